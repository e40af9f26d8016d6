#include "surgeries/kit/progress_bar.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/helpers.h"
#include "engine/label.h"
#include "surgeries/kit/scenery.h"

namespace glovane {
namespace {

/// What the icon's picture has round its plate.
constexpr float kIconMargin = 1;

}  // namespace

ProgressBar::ProgressBar()
    : MSSprite("KS_ProgressBack.png"),
      fill_(addBar(*this, "KS_ProgressFill.png", {120, 40}, kLeftToRight)),
      label_(createLabelTTF(*this, "0%", "ariblk_0.ttf", 50, {105, 40}, contentSize().centre() + Vec2{45, 0},
                            kWhite, 0)),
      icon_(addSprite(*this, "KS_panelTool0_Off.png", {33, contentSize().height / 2}, {.scale = 0.65f})),
      underIcon_(std::clamp(100 * (icon_.boundingBox().right() - kIconMargin - fill_.boundingBox().x) /
                                fill_.boundingBox().width,
                            0.f, 100.f)) {
    label_.setName("progress label");
    label_.setOutline({0, 65, 60, 255}, 2);  // Keeps the white figures readable on the bright fill.
    hide();
}

// The fill runs from the icon's edge, so that all of it shows: 0% is the part under the icon.
void ProgressBar::setToolProgress(float percentage) {
    show();
    percentage_ = std::clamp(percentage, 0.f, 100.f);
    fill_.setPercentage(underIcon_ + percentage_ * (100 - underIcon_) / 100);
    label_.setText(fmt::format("{:.0f}%", percentage_));
}

float ProgressBar::getToolProgress() const {
    return percentage_;
}

}  // namespace glovane
