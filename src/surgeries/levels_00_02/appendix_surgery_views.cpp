/*
 * Builds the four views of the level and fills the members that the steps use later. Sprites for
 * later stages are made here too, but hidden, out of sight or at zero height, ready to be shown,
 * moved or scaled. Parts added to another sprite move and turn with it, and the order of adding
 * decides what lies on top.
 */
#include "surgeries/levels_00_02/appendix_surgery.h"

namespace glovane {
namespace {

const std::vector<std::string> kBellySlots = {"KS_panelTool0_%s.png", "KS_panelTool1_%s.png",
                                              "KS_panelTool2_%s.png", "KS_panelTool6_%s.png"};

/// Puts the front half on the tweezers, over whatever they hold.
void closeTweezers(MSSprite& back, bool flipped = false) {
    addSprite(back, "AS_TwizerUseUp.png", back.contentSize().centre(), {.flipped = flipped});
}

}  // namespace

void AppendixSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "AS_F_BG.png");
    addSprite(view, "AS_F_Hand.png");
    arm_.panel = &addPanel(
        view, {.position = {1065, 216}},
        {"AS_PanelBelt%s.png", "KS_panelTool0_%s.png", "AS_PanelNeedle%s.png", "AS_PanelBloodbottol%s.png"});
    arm_.tourniquetGuide = &addSprite(view, "AS_HandBeltIndi.png", {877, 352});
    arm_.tourniquet = &addSprite(view, "AS_HandBelt.png", {875, 345}, kHidden);
    arm_.spirit = &addSprite(view, "AS_F_HandSpirit.png", kCentre, kHidden);
    // Stays hidden itself; cleanArm() hands it to the erase step as the cover.
    arm_.drySkin = &addSprite(view, "AS_F_HandUP.png", kCentre, kHidden);
    arm_.surface = &addEraseSurface(view, 3);

    // Must match kNeedleOut, the place to which bandageArm() draws the machine back.
    MSSprite& machine = addSprite(view, "ASBloodMachine0.png", {545, 241}, kHidden);
    arm_.machine = &machine;
    arm_.bottleParts.push_back(&addSprite(machine, "ASBloodMachine1.png", {15, -22}, kHidden));
    arm_.drop = &addSprite(machine, "ASBloodMachine2.png", {16, 17}, kHidden);
    arm_.bloodLevel = &addSprite(machine, "ASBloodMachine3.png", {}, {.anchor = {0.5f, 0}});
    // The anchor is at the bottom edge, so this puts the foot of the blood where it would be if
    // the picture were centred on y -22: a height of 40 gives -42. Scaling then grows it upward
    // from there.
    arm_.bloodLevel->setPosition({15, -22 - arm_.bloodLevel->contentSize().height / 2});
    // Flat rather than hidden, as fillBottle() adds 0.33 to this scale with each drop.
    arm_.bloodLevel->setScaleY(0);
    arm_.bottleParts.push_back(&addSprite(machine, "ASBloodMachine4.png", {16, -22}, kHidden));
    arm_.bottleParts.push_back(&addSprite(machine, "ASBloodMachine5.png", {94, 80}, kHidden));

    // Added after the machine, so that it covers the needle when the machine slides in.
    arm_.skinOverNeedle = &addSprite(view, "AS_F_HandUPSkin.png", kCentre, kHidden);
    arm_.blood = &addSprite(view, "ASBloodOnHand.png", kCentre, kHidden);
    // Waits below the view instead of being hidden; bandageArm() moves it up.
    arm_.bandage = &addSprite(view, "ASBanded.png", {635, -194});
}

void AppendixSurgery::createSecondView() {
    laboratory_ = &addView();
    slide_.emplace(*laboratory_);
}

void AppendixSurgery::createThirdView() {
    Layer& view = addView();
    belly_.view = &view;
    addSprite(view, "AS_TBG.png");
    belly_.panel = &addPanel(view, {.position = {1065, 216}}, kBellySlots);
    belly_.antiseptic = {.drySkin = &addSprite(view, "AS_T_SpiritBG.png", kCentre, kHidden),
                         .stain = &addSprite(view, "AS_T_SpiritIMG.png", {528, 286}, kHidden),
                         .surface = &addEraseSurface(view, 3)};
    belly_.incision.emplace(*this, view, bellyIncision());
    // The same slots again, 1000 to the right of the working panel until returnToBelly() swaps the
    // two.
    belly_.suturePanel = &addPanel(view, {.position = {2065, 216}}, kBellySlots);
}

void AppendixSurgery::createForthView() {
    Layer& view = addView();
    intestine_.view = &view;
    addSprite(view, "FR_BG.png");
    addSprite(view, "FR_Intestine.png", {601, 339});
    intestine_.panel = &addPanel(
        view, {.position = {1065, 217}},
        {"KS_panelTool0_%s.png", "KS_panelTool2_%s.png", "KS_panelTwizzer_%s.png", "KS_panelTool6_%s.png"});
    intestine_.appendix = &addSprite(view, "AS_Appendix.png", {803, 262});

    intestine_.tweezersOnBowel = &addSprite(view, "AS_TwizerUseBack.png", {719, 73}, kHidden);
    addSprite(*intestine_.tweezersOnBowel, "AS_AppenWiTwiz.png", {140, 362});
    closeTweezers(*intestine_.tweezersOnBowel);

    // Shares the place of tweezersOnBowel, so that liftAppendix() can exchange them without a
    // jump.
    intestine_.tweezersOnStump = &addSprite(view, "AS_TwizerUseBack.png", {719, 73}, kHidden);
    // Added before closeTweezers(), so that it lies between the two halves.
    intestine_.openStump = &addSprite(*intestine_.tweezersOnStump, "AS_AppenCutPart0.png", {88, 294});
    closeTweezers(*intestine_.tweezersOnStump);

    intestine_.tweezersOnAppendix = &addSprite(view, "AS_TwizerUseBack.png", {775, 421},
                                               {.rotation = 154, .flipped = true, .hidden = true});
    // The child inherits its parent's turn, so -154 sets it upright again: 154 - 154 = 0.
    addSprite(*intestine_.tweezersOnAppendix, "AS_AppendixCut.png", {74, 331}, {.rotation = -154});
    closeTweezers(*intestine_.tweezersOnAppendix, true);

    intestine_.cutGuide = &addSprite(view, "AS_CutterIndi.png", {778, 197}, kHidden);
    intestine_.closedStump = &addSprite(view, "AS_AppenCutPart4.png", {754, 192}, kHidden);
}

}  // namespace glovane
