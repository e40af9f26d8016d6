#pragma once

#include "engine/layer.h"

namespace glovane {

/// Counts how often a level ends: each level-complete popup laid over it, and each switch to the story.
class LevelWatch {
public:
    /// To be called after every frame, from the level's first. Throws a PlayFailure when the level ends a
    /// second time, or gives way to anything but the story.
    void look(const Scene& running);
    bool hasEnded() const { return popups_ + storySwitches_ > 0; }

private:
    const Scene* lastScene_ = nullptr;
    long popups_ = 0;
    long storySwitches_ = 0;
};

}  // namespace glovane
