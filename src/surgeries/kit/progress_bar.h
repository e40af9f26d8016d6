#pragma once

#include "common/ms_sprite.h"

namespace glovane {

class BarTimer;
class Label;

/// The bar at the top of a level: how far the step in hand has come, and with which tool. It starts hidden.
class ProgressBar : public MSSprite {
public:
    ProgressBar();

    /// Shows the bar at that percentage, held to 0-100.
    void setToolProgress(float percentage);
    float getToolProgress() const;
    void addToolProgress(float share) { setToolProgress(getToolProgress() + share); }
    void setProgressIcon(std::string_view picture) { icon_.setTexture(picture); }

private:
    BarTimer& fill_;
    Label& label_;
    MSSprite& icon_;
    /// The share of the fill, in percent, that lies under the icon at its left end.
    float underIcon_;
    float percentage_ = 0;
};

}  // namespace glovane
