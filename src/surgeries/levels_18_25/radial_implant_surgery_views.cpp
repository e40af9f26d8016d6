/*
 * Lays out the arm view with its skin incision and the bone view in which the implant is set.
 * armValues gives the incision its pictures, areas and marks, and createFirstView passes them on
 * with the scene and the table. createSecondView fills bone_ for the steps, with later sprites
 * hidden or parked outside the working area. The layers and starting points matter, since the
 * steps move several sprites by fixed distances.
 */
#include "surgeries/levels_18_25/radial_implant_surgery.h"

namespace glovane {
namespace {

SkinIncision::Values armValues() {
    constexpr Rect kRubbed{422, 170, 280, 140};
    constexpr Vec2 kRubArrow{572, 281};
    constexpr Vec2 kWound{554, 234};
    constexpr Vec2 kSparkle{567, 233};
    // The dots run from right to left, as do the hint and the marks of the cut. The stitches go
    // back the other way, from x 465 to 668.
    const Points dots = {{665, 242}, {641, 238}, {618, 234}, {594, 230}, {569, 227},
                         {547, 225}, {522, 222}, {497, 221}, {475, 220}, {450, 220}};
    return {
        .antiseptic = {{"RIS_F_Sprit.png", {568, 227}}, kRubbed, kRubArrow},
        .marking = {.guideLine = {"RIS_F_Line.png", {558, 225}},
                    .ink = {"RIS_F_Marker.png", {561, 226}},
                    .dots = dots,
                    .hintFrom = {606, 245},
                    .hintTo = {380, 220},
                    .sparkle = kSparkle},
        .cut = {.wound = {"RIS_F_Cut_%d.png", kWound},
                .marks = {{651, 239}, {615, 231}, {562, 227}, {519, 226}, {476, 225}, {446, 223}},
                .arrow = {20, 30},
                .sparkle = kSparkle},
        .wipe = {{"RIS_F_Cut_Blood.png", kWound}, kRubbed, kRubArrow},
        .stitching = {.pictures = "RIS_F_Stich_%d.png",
                      .marks = {{465, 225}, {494, 228}, {526, 228}, {571, 231}, {624, 236}, {668, 240}}},
    };
}

}  // namespace

// Runs in the constructor's initializer list, before bone_ has been initialized. Anything written
// to bone_ here would be wiped by its own initializer afterwards.
SkinIncision RadialImplantSurgery::createFirstView() {
    Layer& view = addView();
    MSSprite& table = addSprite(view, "RIS_BG.png");
    // Once the implant is in, the film on the table shows it.
    mendedXray_ = &addSprite(view, "RIS_F_XrayMended.png", {440, 472}, kHidden);
    return {*this, view, {&table}, armValues()};
}

void RadialImplantSurgery::createSecondView() {
    Layer& view = addView();
    bone_.view = &view;
    addSprite(view, "RIS_S_BG.png");
    bone_.radius = &addSprite(view, "RIS_S_Defect_Bone.png", {990, 336});
    // Same place as the radius, but at z 10 it lies above the drill at z 8, so the drill can pass
    // behind it.
    bone_.radiusWall = &addSprite(view, "RIS_S_Defect_Bone_Up.png", {990, 336}, {.z = 10, .hidden = true});
    bone_.drill = &addSprite(view, "ES_S_DrillMachine1.png", {603, 256}, {.z = 8, .hidden = true});
    bone_.saw = &addSprite(view, "ELB_S_UseTool2.png", {805, 412}, {.flipped = true, .hidden = true});
    bone_.brokenHead = &addSprite(view, "RIS_S_Defect_Cut.png", {719, 337});
    bone_.socket = &addSprite(view, "RIS_S_Defect_Hall.png", {747, 340}, kHidden);
    // Same order as loosePieces, since setPiece uses one index for both.
    bone_.placedPieces = {&addSprite(view, "RIS_S_LeftSideUseTool1.png", {738, 335}, kHidden),
                          &addSprite(view, "RIS_S_LeftSideUseTool2.png", {716, 335}, kHidden)};
    addSprite(view, "RIS_S_Bone2.png", {356, 206});
    bone_.upperBone = &addSprite(view, "RIS_S_UpBone.png", {528, 297});
    addSprite(view, "RIS_S_Bone1.png", {884, 235});
    // setUpperBone lowers the pegs by a fixed 700, to y 337 and 348. A change to these heights
    // moves where they land, and the points in kBlows must then follow.
    bone_.pegs = {Peg{&addSprite(view, "RIS_S_KhiliAni1.png", {515, 1037}, {.rotation = 13})},
                  Peg{&addSprite(view, "RIS_S_KhiliAni1.png", {424, 1048}, {.rotation = -18})}};

    // Starts beyond the left edge. boreFrom moves it 700 to the right, to x 70, and setPiece sends
    // it back by the same distance. The loose pieces are its children and travel with it.
    bone_.sidePanel = &addSprite(view, "KS_ToolPanel.png", {-630, 96}, {.z = 15, .flipped = true});
    bone_.loosePieces = {&addSprite(*bone_.sidePanel, "RIS_S_LeftSideTool1.png", {74, 500}),
                         &addSprite(*bone_.sidePanel, "RIS_S_LeftSideTool2.png", {74, 340})};
    bone_.panel = &addPanel(view, {.position = {1065, 96}, .z = 15, .firstSlot = {74, 560}},
                            {"ELB_S_PanelTool2_%s.png", "ES_S_panelTool5%s.png", "KS_panelTool4_%s.png"});
}

}  // namespace glovane
