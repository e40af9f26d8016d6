#pragma once

#include <string>

#include "common/ms_sprite.h"

/// Effects and actions that no screen or level uses.
namespace glovane {

/// A button's squash and stretch about the given scale; nothing while the node runs an action.
void TapEffect(Node& node, float scaleX, float scaleY);
/// The node vanishes, and after the wait bounces up to the scale with a sound.
void PopupItemEffect(Node& node, float wait, float scale);
void PopupStarEffect(Node& node, float wait, float scale);

/// The scale that fits the sprite into a square of that size.
float getAdjustScale1(const Sprite& sprite, float size);
void AdjustScale1(MSSprite& sprite, float size);

Action ZorderGlobal(unsigned z);
/// Plays the effect until the action ends or is stopped.
Action SoundAction(std::string file, float seconds, bool loop);

}  // namespace glovane
