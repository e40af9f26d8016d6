#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/particle_system.h"

/// Small jobs that every screen and level has.
namespace glovane {

/// A button's squash and stretch: 0.3 s, ending at scale 1.
void TapEffect(Node& node);
void TapSound();

/// Whether a point of the layer's space lies in the node's box.
bool isTapped(const Node& layer, const Node& node, Vec2 point);
/// False for no node.
bool isTapped(const Node& layer, const Node* node, Vec2 point);

/// The text in the present language; a key without a translation stands for itself.
std::string MultiLanguage(std::string_view key);

/// Adds a label of the translated text, centred on the position, that shrinks its text to fit the box.
Label& createLabelTTF(Node& parent, std::string_view text, std::string_view font, int size, Size box,
                      Vec2 position, Colour colour, float lineSpacing = 0);

/// Adds a particle system, with its sound.
ParticleSystem& AddParticle(Node& parent, std::string_view file, Vec2 position, bool stopAtOnce = false,
                            int z = 0);

int getItemLevel(int item);
void setItemLevel(int item, int level);

}  // namespace glovane
