/*
 * Gives screens a tap animation, a touch test, translated labels and particles with sound, and
 * keeps item levels in the store. Text lookup and label styling both read the language number in
 * globals at the moment of the call, so it has to be set before a label is made.
 */
#include "common/helpers.h"

#include <fmt/core.h>

#include "common/globals.h"
#include "engine/actions.h"
#include "engine/engine.h"

namespace glovane {
namespace {

// Reading and writing a level share this key, so they cannot drift apart: item 7 is kept under
// ItemLevel_7.
std::string itemLevelKey(int item) {
    return fmt::format("ItemLevel_{}", item);
}

}  // namespace

void TapEffect(Node& node) {
    node.run({scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 0.9f, 1.1f), scaleTo(0.1f, 1)});
}

void TapSound() {
    engine().audio().playEffect("ui common tap.mp3");
}

// The point goes through world space into the space of the node's parent, where its box is
// measured. A node without a parent counts as not tapped.
bool isTapped(const Node& layer, const Node& node, Vec2 point) {
    const Node* parent = node.parent();
    return parent && node.boundingBox().contains(parent->toNodeSpace(layer.toWorldSpace(point)));
}

bool isTapped(const Node& layer, const Node* node, Vec2 point) {
    return node && isTapped(layer, *node, point);
}

std::string MultiLanguage(std::string_view key) {
    const PropertyList& text = globals.towerPositions[key][static_cast<std::size_t>(globals.LanguageID)];
    return text.isMissing() ? std::string(key) : text.text();
}

// Language 0 keeps the given font and line spacing. Other languages ignore both, take a system
// font and get 95% of the box: 200 by 100 becomes 190 by 95.
Label& createLabelTTF(Node& parent, std::string_view text, std::string_view font, int size, Size box,
                      Vec2 position, Colour colour, float lineSpacing) {
    TextStyle style{
        .font = std::string(font), .size = static_cast<float>(size), .colour = colour, .box = box};
    if (globals.LanguageID == 0) {
        style.lineSpacing = lineSpacing;
    } else {
        style.font = "Arial Rounded MT Bold";
        style.isSystemFont = true;
        style.box = {box.width * 0.95f, box.height * 0.95f};
    }
    auto& label = parent.add<Label>(MultiLanguage(text), std::move(style));
    label.setPosition(position);
    return label;
}

ParticleSystem& AddParticle(Node& parent, std::string_view file, Vec2 position, bool stopAtOnce, int z) {
    engine().audio().playEffect("particle.mp3");
    auto& particles = parent.addChild(std::make_unique<ParticleSystem>(file), z);
    particles.setPosition(position);
    if (stopAtOnce) particles.stop();
    return particles;
}

int getItemLevel(int item) {
    return engine().store().getInt(itemLevelKey(item));
}

void setItemLevel(int item, int level) {
    engine().store().setInt(itemLevelKey(item), level);
}

}  // namespace glovane
