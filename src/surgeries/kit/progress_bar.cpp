#include "surgeries/kit/progress_bar.h"

#include <fmt/core.h>

#include "common/helpers.h"
#include "engine/label.h"
#include "surgeries/kit/scenery.h"

namespace glovane {

ProgressBar::ProgressBar()
    : MSSprite("KS_ProgressBack.png"),
      fill_(addBar(*this, "KS_ProgressFill.png", {120, 40}, kLeftToRight)),
      label_(createLabelTTF(*this, "0%", "ariblk_0.ttf", 50, {105, 40}, contentSize().centre() + Vec2{45, 0},
                            kWhite, 0)),
      icon_(addSprite(*this, "KS_panelTool0_Off.png", {33, contentSize().height / 2}, {.scale = 0.65f})) {
    label_.setName("progress label");
    label_.setOutline({0, 65, 60, 255}, 2);  // Keeps the white figures readable on the bright fill.
    hide();
}

void ProgressBar::setToolProgress(float percentage) {
    show();
    fill_.setPercentage(percentage);
    label_.setText(fmt::format("{:.0f}%", fill_.percentage()));
}

float ProgressBar::getToolProgress() const {
    return fill_.percentage();
}

}  // namespace glovane
