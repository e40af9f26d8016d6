/*
 * Lays out the pictures of three views, for the mouth, the bench and the cast. Each function adds
 * a view, fills it from back to front and keeps pointers to the parts that will change later in
 * mouth_, bench_ or cast_; the rest is scenery. No step is started here: hidden, shrunk and
 * off-window parts are just laid ready.
 */
#include "surgeries/levels_07_13/dental_surgery.h"

// Loose parts wait outside the window until their step brings them in.
namespace glovane {
namespace {

// The broken tooth and the new one share this place, so the second stands exactly where the first
// stood.
constexpr Vec2 kToothPlace{604, 381};
// Scale 0 leaves nothing to see although the part is not hidden, so it has to be scaled up, not
// merely shown.
constexpr Look kShrunk{.scale = 0};
constexpr Look kLoose{.z = 5};

}  // namespace

void DentalSurgery::createFirstView() {
    Layer& view = addView();
    mouth_.view = &view;
    addSprite(view, "DS_BG.png");
    addSprite(view, "DS_BGGum.png");
    addSprite(view, "DS_TeethBack.png", {750, 504});
    mouth_.blood = &addSprite(view, "DS_TeethBlood.png", {627, 345});
    mouth_.looseTooth = &addSprite(view, "DS_TeethNew.png", {274, -390}, kLoose);
    mouth_.brokenTooth = &addSprite(view, "DS_TeethBreak.png", kToothPlace);
    mouth_.injection = &addSprite(view, "DS_Injection1.png", {552, 377}, kShrunk);
    mouth_.water = &addSprite(view, "DS_WaterAnim1.png", {455, 285}, kHidden);
    addSprite(view, "DS_BGUp.png");
    mouth_.forceps = &addSprite(view, "DS_Plucker2.png", {638, 471}, {.anchor = {0.2f, 0.4f}, .scale = 0});
    // This tooth is a child of the forceps, so it moves and scales with them, and z -1 draws it
    // behind them.
    addSprite(*mouth_.forceps, "DS_TeethBreak.png", {80, -58}, {.z = -1, .anchor = {0.5f, 0}});
    mouth_.cut = &addSprite(view, "DS_CutAnim0.png", {617, 312});
    mouth_.hole = &addSprite(view, "DS_HoleSmall.png", {621, 268}, kHidden);
    // The rim belongs to the scene and not to the view, so its z of 50 is weighed against the
    // scene's own children.
    mouth_.holeRim = &addSprite(*this, "DS_HoleUp1.png", {629, 261}, {.z = 50, .hidden = true});
    mouth_.implant = &addSprite(view, "DS_ScrewSmall.png", {608, 365}, kShrunk);
    mouth_.glue = &addSprite(view, "DS_F_ScrewGlue.png", {608, 365}, kShrunk);
    mouth_.newTooth = &addSprite(view, "DS_TeethNew.png", kToothPlace, kShrunk);
    mouth_.frontTeeth = &addSprite(view, "DS_TeethUp.png", {287, 287});
    // The implant and its cap wait at one and the same point below the window.
    mouth_.looseImplant = &addSprite(view, "DS_ScrewInTeeth.png", {839, -364}, kLoose);
    mouth_.looseCap = &addSprite(view, "DS_ScrewInCap.png", {839, -364}, kLoose);
    mouth_.cap = &addSprite(view, "DS_ScrewInCap.png", {605, 368}, kShrunk);
    mouth_.plug = &addSprite(view, "DS_BigPlug.png", {521, 1820}, kShrunk);
    mouth_.glueBottle = &addSprite(view, "DS_F_GlueBottle.png", {266, -317}, kLoose);
    mouth_.rightPanel = &addPanel(
        view, {.position = {1065, 216}},
        {"ES_F_PanelTool2%s.png", "DS_PanelTool2%s.png", "TS_PanelTool4_%s.png", "TS_PanelTool5_%s.png"});
    mouth_.leftPanel = &addPanel(
        view, {.position = {67, 216}},
        {"ES_S_panelTool3%s.png", "DS_SPanelTool2%s.png", "DS_SPanelTool3%s.png", "ES_S_panelTool6%s.png"});
}

void DentalSurgery::createSecondView() {
    Layer& view = addView();
    bench_.view = &view;
    addSprite(view, "DS_SBg.png");
    addSprite(view, "DS_S_Plate.png", {578, 322});
    bench_.plug = &addSprite(view, "DS_S_Plug.png", {576, 301});
    bench_.looseScrew = &addSprite(view, "DS_S_Screw1.png", {850, 224});
    bench_.cement = &addSprite(view, "DS_S_cement.png", {570, 346}, kHidden);
    bench_.screw = &addSprite(view, "DS_S_Screw2.png", {666, 266}, kHidden);
    bench_.surface = &addEraseSurface(view, 3);
    bench_.cementTool =
        &addSprite(view, "DS_S_cementTool.png", {-429, 215}, {.z = 5, .anchor = {0.75f, 0.85f}});
    bench_.cover = &addSprite(view, "DS_S_UpLayer.png", {1932, 175}, kLoose);
}

void DentalSurgery::createThirdView() {
    Layer& view = addView();
    cast_.view = &view;
    addSprite(view, "DS_SBg.png");
    addSprite(view, "DS_T_Gum.png", {531, 331});
    addSprite(view, "DS_TeethBack.png", {750, 505});
    cast_.screwPlace = &addSprite(view, "DS_T_ScrewPlace.png", {608, 363});
    addSprite(view, "DS_TeethUp.png", {285, 285});
    cast_.cap = &addSprite(view, "DS_ScrewInCap.png", {789, 128});
    // The tooth waits 500 below the cap at the same x, as 128 - 500 is -372.
    cast_.tooth = &addSprite(view, "DS_TeethNew.png", {789, -372});
}

}  // namespace glovane
