/*
 * Shows text as a picture that is painted once and reused until the text, the style or the pixel
 * density changes. Changes end in refresh(), which sets the size at once and marks the picture
 * stale; painting waits for draw(), where the renderer is known. The engine must exist before a
 * label does, since the constructor fetches the font from it.
 */
#include "engine/label.h"

#include <algorithm>

#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/text_painter.h"

namespace glovane {
namespace {

/// Text seldom lies exactly on the window's pixels; painted finer than they are, it stays sharp anyway.
constexpr float kLeastDensity = 2;

// Takes the larger ratio of the two axes: 1920 by 1080 pixels for 640 by 480 units give 3 and
// 2.25, so 3.
float densityFor(const Renderer& renderer) {
    const Size pixels = renderer.pixelSize();
    const Size units = engine().windowSize();
    return std::max({kLeastDensity, pixels.width / units.width, pixels.height / units.height});
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
    setAnchor({0.5f, 0.5f});
    setStyle(std::move(style));
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    FontLibrary& fonts = engine().fonts();
    font_ = style_.isSystemFont ? fonts.fromSystem(style_.font) : fonts.fromFile(style_.font);
    refresh();
}

void Label::centreText() {
    style_.horizontal = HorizontalAlignment::Centre;
    style_.vertical = VerticalAlignment::Centre;
    refresh();
}

void Label::setBold() {
    style_.bold = true;
    refresh();
}

void Label::setOutline(Colour colour, float width) {
    style_.outline = {colour, width};
    refresh();
}

void Label::setShadow(Colour colour, Vec2 offset) {
    style_.shadow = {colour, offset};
    refresh();
}

void Label::refresh() {
    // densityFor() never gives less than 2, so 0 can't match and the next draw paints anew.
    density_ = 0;
    const bool hasBox = style_.box.width > 0 && style_.box.height > 0;
    // A box counts only if both sides are above 0. Without a font there is nothing to measure, so
    // the box is taken as it is.
    setContentSize(hasBox || !font_ ? style_.box : layOutText(text_, style_, *font_).size);
}

void Label::draw(Renderer& renderer, const Transform& toTarget) {
    if (!font_) return;
    if (const float density = densityFor(renderer); density != density_) {
        density_ = density;
        picture_ = paintText(layOutText(text_, style_, *font_), style_, *font_, density, renderer);
    }
    // Opacity is applied to the finished picture, so a fade needs no repainting.
    drawPicture(renderer, picture_, toTarget, {.alpha = static_cast<std::uint8_t>(opacity())});
}

}  // namespace glovane
