/*
 * Builds the single view of the tonsil operation and fills both Side records, so that the steps
 * can treat either side through the same pointers. Stumps and dots are visible from the start but
 * added before the tonsils, which lie over them until they are carried off.
 */
#include "surgeries/levels_07_13/tonsil_surgery.h"

namespace glovane {
namespace {

std::vector<MSSprite*> addDots(Node& view, std::string_view pattern, const Points& places) {
    std::vector<MSSprite*> dots;
    for (int number = 1; const Vec2 place : places) {
        dots.push_back(&addSprite(view, numbered(pattern, number++), place));
    }
    return dots;
}

}  // namespace

void TonsilSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "TS_BG.png");
    left_.stump = &addSprite(view, "TS_SmallTon1.png", {364, 335});
    right_.stump = &addSprite(view, "TS_SmallTon2.png", {763, 335});
    water_ = &addSprite(view, "TS_WaterAnim1.png", {557, 384}, kHidden);
    // Four dots here and three on the right: sealStump() takes its spots from the list itself, so
    // the two numbers need not match.
    left_.dots = addDots(view, "TS_LeftDot%d.png", {{364, 326}, {391, 324}, {385, 343}, {371, 362}});
    right_.dots = addDots(view, "TS_RightDot%d.png", {{737, 345}, {746, 323}, {757, 347}});
    left_.tonsil = &addSprite(view, "TS_BigTon1.png", {408, 369});
    left_.cut = &addSprite(view, "TS_TonsilCut1.png", {383, 386}, kHidden);
    right_.tonsil = &addSprite(view, "TS_BigTon2.png", {718, 369});
    right_.cut = &addSprite(view, "TS_TonsilCut2.png", {744, 380}, kHidden);
    foreground_ = &addSprite(view, "TS_BG2.png");
    left_.scissors = &addSprite(view, "TS_LeftScissor.png", {599, 288}, kHidden);
    right_.scissors = &addSprite(view, "TS_RightScissor.png", {529, 287}, kHidden);
    surface_ = &addEraseSurface(view, 3);
    // The pictures follow the order of PanelSlot.
    panel_ = &addPanel(view, {.position = {1065, 216}},
                       {"TS_PanelTool1_%s.png", "TS_PanelTool2_%s.png", "TS_PanelTool3_%s.png",
                        "TS_PanelTool4_%s.png", "TS_PanelTool5_%s.png"});
    // Leaves out the suction, which rinseThroat() puts up later.
    panel_->showOnly({kScissors, kCautery, kForceps, kWaterPipe});
}

}  // namespace glovane
