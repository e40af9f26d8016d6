#include "engine/label.h"

#include "engine/engine.h"

namespace glovane {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
    setAnchor({0.5f, 0.5f});
    setStyle(std::move(style));
}

Label::~Label() = default;

void Label::setText(std::string text) {
    text_ = std::move(text);
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    if (!style_.isSystemFont) engine().files().require(style_.font);
    const Size estimate{style_.size * 0.5f * static_cast<float>(text_.size()), style_.size * 1.15f};
    setContentSize(style_.box.width > 0 ? style_.box : estimate);
}

void Label::centreText() {
    style_.horizontal = HorizontalAlignment::Centre;
    style_.vertical = VerticalAlignment::Centre;
}

void Label::setBold() {
    style_.bold = true;
}

void Label::setOutline(Colour colour, float width) {
    style_.outline = {colour, width};
}

void Label::setShadow(Colour colour, Vec2 offset) {
    style_.shadow = {colour, offset};
}

void Label::draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}

}  // namespace glovane
