#pragma once

#include "common/ms_sprite.h"

namespace glovane {

/// The button in the top left corner of every level and story, which opens the pause popup.
class LevelButton {
public:
    struct Options {
        float secondsToPopup = 0.5f;
        bool isSilent = false;
    };

    /// Adds the button to the layer that the popup will cover.
    explicit LevelButton(Node& layer) : LevelButton(layer, {}) {}
    LevelButton(Node& layer, Options options);

    /// Takes a touch at that point of the layer, if it is on the button and the button is visible and idle.
    bool tryTap(Vec2 point);
    void setVisible(bool visible) { sprite_.setVisible(visible); }

private:
    Node& layer_;
    MSSprite& sprite_;
    Options options_;
};

}  // namespace glovane
