#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace glovane {

class Scene;

/// What a play-through needs of the game beyond the engine.
class Game {
public:
    virtual ~Game() = default;

    /// Asks for the first scene.
    virtual void launch() = 0;
    /// After launch, asks for the level's scene instead. False when there is no such level.
    virtual bool openLevel(int level) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Where the hint in force asks for the finger, in the window.
    virtual std::optional<Vec2> hintPoint(const Scene& scene) const = 0;
};

/// The game to play and its files.
struct GameSetup {
    std::string assetFolder;
    /// Called once the engine is running.
    std::function<std::unique_ptr<Game>()> makeGame;
};

}  // namespace glovane
