/*
 * Builds the row of teeth and the close-up of one tooth, and fills the pointers that the
 * operation's steps use; both functions must have run before the first step, as the pointers start
 * out null. Pictures of the tooth share one place and lie over each other in the order they are
 * added, with an explicit depth where a piece must stand out of that order.
 */
#include "surgeries/levels_26_31/root_canal_surgery.h"

namespace glovane {

void RootCanalSurgery::createTeethView() {
    teethRow_ = &addView();
    addSprite(*teethRow_, "RC_T_Bg.png");
    damagedTooth_ = &addSprite(*teethRow_, "RC_T_DamagePart.png", {651, 349});
    // The film beside the mouth shows the treated tooth once the level is done.
    treatedXray_ = &addSprite(*teethRow_, "RC_T_XrayDone.png", {990, 240}, kHidden);
}

// The rubber piece and the sprayer wait outside the window until their steps bring them in.
void RootCanalSurgery::createFirstView() {
    constexpr Vec2 kToothPlace{532, 276};
    Layer& view = addView();
    tooth_.view = &view;
    addSprite(view, "RC_F_Bg.png");
    addSprite(view, "RC_F_Teeth.png", kToothPlace);
    tooth_.top = &addSprite(view, "RC_F_TeethUp.png", kToothPlace);
    tooth_.damage = &addSprite(view, "RC_F_Damage.png", kToothPlace);
    tooth_.drilled = &addSprite(view, "RC_F_Drill.png", kToothPlace, kHidden);
    addSprite(view, "RC_F_Infacted.png", kToothPlace);
    // A bar rather than a sprite, so that suckPulp can shrink it by percentage.
    tooth_.pulp = &addBar(view, "RC_F_Pulp.png", {531, 103}, kBottomToTop);
    tooth_.pulp->setPercentage(100);
    tooth_.water = &addSprite(view, "RC_F_WaterAnim1.png", kToothPlace, kHidden);
    tooth_.surface = &addEraseSurface(view, 3);
    tooth_.canals = {&addSprite(view, "RC_F_1_1.png", {432, -52}, kHidden),
                     &addSprite(view, "RC_F_2_1.png", {621, -52}, kHidden)};
    // Shares x 890 with the target in plugCanal, so it rises straight up by 500.
    tooth_.rubber = &addSprite(view, "RC_F_UseRubber.png", {890, -224}, {.z = 50});
    tooth_.sprayer =
        &addSprite(view, "RC_F_CementSpray.png", {1843, 414}, {.z = 50, .anchor = {0.2f, 0.95f}});
    tooth_.cement = &addSprite(view, "RC_F_WhiteCement1.png", kToothPlace, kHidden);
    // The pictures follow the order of PanelSlot, whose values select the slots.
    tooth_.panel = &addPanel(view, {.position = {1065, 216}, .z = 5, .firstSlot = {74, 560}},
                             {"DFAC_F_PanelTool_%s_1.png", "TS_PanelTool5_%s.png", "TS_PanelTool4_%s.png",
                              "RC_F_PanelTool4%s.png", "RC_F_PanelTool5%s.png"});
    tooth_.cleaningWater = &addSprite(*this, "RC_F_WaterAnim6.png", kToothPlace, {.z = 50, .hidden = true});
}

}  // namespace glovane
