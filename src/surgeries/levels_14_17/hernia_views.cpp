/*
 * Builds the three views of the hernia operation and stores the nodes that the steps later change.
 * Backgrounds and other fixed pictures are added without being kept. What lies over what follows
 * from the order of adding, and from explicit z values around the pipes.
 */
#include "surgeries/levels_14_17/hernia.h"

namespace glovane {

void Hernia::createFirstLayer() {
    constexpr Vec2 kOverlays{498, 241};
    constexpr Vec2 kPipeStarts[] = {{689, 455}, {485, 534}};
    // The lines grow the way the marker goes: on the right from y 220 down to 196, on the left
    // from x 392 to 420.
    constexpr BarGrowth kLineGrowths[] = {kTopToBottom, kLeftToRight};

    Layer& view = addView();
    abdomen_.view = &view;
    addSprite(view, "HR_F_BG.png");
    for (const int i : {0, 1}) {
        Keyhole& keyhole = keyholes_[i];
        // Transparent and not hidden, because cleanSkin() raises the opacity bit by bit.
        keyhole.antiseptic = &addSprite(view, numbered("HR_Spirit%d.png", i), kOverlays, {.opacity = 0});
        keyhole.guideLine = &addSprite(view, numbered("HR_LineHint%d.png", i), kOverlays, kHidden);
        keyhole.markerLine = &addBar(view, numbered("HR_Mark%d.png", i), kOverlays, kLineGrowths[i]);
        keyhole.incision = &addSprite(view, numbered("HR_CutPart%d.png", i), kOverlays, kHidden);
        keyhole.pipe = &addSprite(view, "HR_Pipe.png", kPipeStarts[i], {.z = 4, .hidden = true});
    }
    // The picture numbers run against the keyhole numbers: part 0 belongs to the left keyhole,
    // part 1 to the right. At z 5 the patches cover the pipes at z 4.
    keyholes_[1].skinOverPipe = &addSprite(view, "HR_tummyUpPart0.png", {345, 153}, {.z = 5, .hidden = true});
    keyholes_[0].skinOverPipe = &addSprite(view, "HR_tummyUpPart1.png", {466, 164}, {.z = 5, .hidden = true});
    abdomen_.bulge = &addSprite(view, "HR_F_Bulge.png", {400, 124}, {.z = 6});
    abdomen_.panel = &addPanel(
        view, {.position = {1065, 83}},
        {"ES_F_PanelTool1%s.png", "ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png", "HR_T_PanelTool1%s.png"});
    // The needle in slot 3 stays away until returnToAbdomen().
    abdomen_.panel->showOnly({0, 1, 2});
}

void Hernia::createSecondLayer() {
    Layer& view = addView();
    inner_.view = &view;
    addSprite(view, "HR_S_BG.png");
    addSprite(view, "HR_StaticIntestine.png", {510, 104});
    inner_.gut = &addSprite(view, "HR_IntestineAnim0.png", {510, 104});
    // Added after the gut, so it covers the gut until openLining() changes its picture.
    inner_.lining = &addSprite(view, "HR_S_Skin0.png", {544, 135});
    addSprite(view, "HR_S_BGUp.png");
    inner_.panel =
        &addPanel(view, {.position = {1065, -28}}, {"HR_S_PanelTool1%s.png", "HR_S_PanelTool2%s.png"});
}

void Hernia::createThirdLayer() {
    Layer& view = addView();
    repair_.view = &view;
    addSprite(view, "HR_T_BG.png");
    addSprite(view, "HR_T_UpPart.png", {557, 114});
    repair_.mesh = &addSprite(view, "HR_T_Bandage.png", {1328, 330});
    // All ten share one position, so the pictures themselves set the stitches apart. Picture 1
    // goes to index 0, matching the first mark in kMeshStitches.
    for (const std::string& picture : numbered("HR_T_Stich_%d.png", 1, 10)) {
        repair_.stitches.push_back(&addSprite(view, picture, {428, 336}, kHidden));
    }
    repair_.panel = &addPanel(view, {.position = {1065, -175}}, {"HR_T_PanelTool1%s.png"});
}

}  // namespace glovane
