#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/layer.h"

namespace glovane {

inline constexpr int kLevelCount = 38;

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

/// Says which scene plays the level. The app does this at launch, so that the screens know no operation.
void registerLevel(int level, SceneFactory createScene);

/// A new scene of the level. An index outside the table means the first level; a level that nobody has
/// registered gives the level list.
std::unique_ptr<Scene> createLevelScene(int level);

/// Switches to the level that the player picked, without its story.
void startSelectedLevel();

/// The name on the level's plate, which is also its key in the translation table.
std::string_view levelTitle(int level);

}  // namespace glovane
