/*
 * Builds the arm's view and the ear's and fills arm_ and ear_ with the parts that the steps work
 * on. Parts needed later start hidden, at opacity 0 or outside the window, and the steps bring
 * them in. The order of adding matters, since at equal z a later sprite is drawn over an earlier
 * one.
 */
#include "surgeries/levels_07_13/ear_surgery.h"

namespace glovane {

void EarSurgery::createFirstView() {
    constexpr Vec2 kArm{kCentre.x, 359};
    Layer& view = addView();
    addSprite(view, "ES_F_Bg.png");
    addSprite(view, "ES_F_Hand.png", kArm);
    arm_.stain = &addSprite(view, "ES_F_Sprit.png", {645, 308}, {.opacity = 0});
    // It shares kArm with the whole hand so that the two pictures line up, and it hangs on the
    // scene at z 51 to lie over the syringe on the cursor.
    arm_.skinOverNeedle = &addSprite(*this, "ES_F_HandUp.png", kArm, {.z = 51, .hidden = true});
    arm_.injectionDot = &addSprite(view, "ES_F_RedDot.png", {640, 303}, kHidden);
    arm_.panel =
        &addPanel(view, {.position = {1065, -54}}, {"ES_F_PanelTool1%s.png", "ES_F_PanelTool2%s.png"});
    arm_.bandage = &addSprite(view, "ES_F_Bandage.png", {846, 88}, kHidden);
}

void EarSurgery::createSecondView() {
    Layer& view = addView();
    ear_.view = &view;
    addSprite(view, "ES_S_Ear.png");
    ear_.stain = &addSprite(view, "ES_S_RubImage.png", {480, 287}, {.opacity = 0});
    ear_.guideLine = &addSprite(view, "ES_S_MarkerHint.png", {483, 279}, kHidden);
    ear_.markerLine = &addBar(view, "ES_S_Marker.png", {483, 279}, kTopToBottom);
    ear_.cut = &addSprite(view, "ES_S_CutAnim0.png", {486, 281});
    ear_.openCut = &addSprite(view, "ES_S_CutBig.png", {483, 278}, kHidden);
    ear_.drillHole = &addSprite(view, "ES_S_DrillPart.png", {481, 277}, kHidden);
    ear_.surface = &addEraseSurface(view);
    // With z 1 the scissors stay in front of the cloth and the motor, although both are added
    // later.
    ear_.scissors = &addSprite(view, "ES_S_UseScissor1.png", {kCentre.x, 138}, {.z = 1, .hidden = true});
    addSprite(view, "ES_S_EarCloth.png");

    ear_.screen = &addSprite(view, "ES_S_Screen.png", {164, 424}, kHidden);
    ear_.screenWire = &addBar(*ear_.screen, "ES_S_ScreenWire.png", {162, 105}, kTopToBottom);
    ear_.motor = &addSprite(view, "ES_S_motor.png", {757, -124});
    // As a child at the motor's centre, the switch travels and hides with it.
    ear_.motorSwitch = &addSprite(*ear_.motor, "ES_S_motorpart1.png", ear_.motor->contentSize().centre());
    ear_.cement = &addSprite(view, "ES_S_Cement.png", {499, 246}, {.opacity = 0});
    ear_.applicator =
        &addSprite(view, "TS_MoveTool5.png", {-334, 225}, {.z = 5, .anchor = {0.8f, 0.95f}, .flipped = true});

    ear_.panel = &addPanel(view, {.position = {1065, 216}},
                           {"ES_F_PanelTool1%s.png", "ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png",
                            "ES_S_panelTool4%s.png", "ES_S_panelTool5%s.png", "ES_S_panelTool6%s.png"});
    // These are the cotton, the marker, the cutter and the scissors; the numbers must keep to the
    // order of the pictures above.
    ear_.panel->showOnly({0, 1, 2, 3});
}

}  // namespace glovane
