/*
 * Holds the measurements of the skin incision and builds the two views of the elbow operation. The
 * first view creates skin_, which the constructor uses to open and close the arm; the second fills
 * bones_, ulna_ and radius_ for the steps in between. Its sprites are all created at once, and
 * those not needed yet are hidden or wait outside the window, so their starting places count on
 * the later moves by 500 or 700.
 */
#include "surgeries/levels_18_25/elbow_surgery.h"

namespace glovane {
namespace {

constexpr Rect kRubbingArea{384, 275, 440, 125};
constexpr Vec2 kRubbingArrow{568, 350};
constexpr Vec2 kWound{587, 326};
constexpr Vec2 kSparkle{567, 329};

// The dots and the cut run from right to left, from x 768 to 385 and from 734 to 396, while the
// stitches run back from 427 to 774. The order in each list is the order of the work.
const SkinIncision::Values kSkin{
    .antiseptic = {{"ELB_F_Sprit.png", {582, 328}}, kRubbingArea, kRubbingArrow},
    .marking = {.guideLine = {"ELB_F_Line.png", {581, 329}},
                .ink = {"ELB_F_Marker.png", {577, 327}},
                // clang-format off
                .dots = {{768, 346}, {740, 343}, {710, 339}, {680, 337}, {650, 334}, {620, 332}, {591, 330},
                         {561, 326}, {532, 325}, {500, 322}, {473, 320}, {442, 316}, {413, 315}, {385, 313}},
                // clang-format on
                .hintFrom = {700, 344},
                .hintTo = {310, 311},
                .sparkle = kSparkle},
    .cut = {.wound = {"ELB_F_Cut_%d.png", kWound},
            .marks = {{734, 336}, {655, 329}, {579, 328}, {504, 323}, {451, 321}, {396, 319}},
            .arrow = {30, 30},
            .sparkle = kSparkle},
    .wipe = {{"ELB_F_Cut_Blood.png", kWound}, kRubbingArea, kRubbingArrow},
    .stitching = {.pictures = "ELB_F_Stich_%d.png",
                  .marks = {{427, 322}, {477, 325}, {540, 326}, {617, 328}, {704, 334}, {774, 343}}},
};

// The bone, its broken head and its near wall share this centre, so their pictures fit together
// only as long as they are moved together.
constexpr Vec2 kRadius{309, 337};
/// The screws wait below the window, as do the plate and the tray.
const Points kScrews = {{494, -275}, {525, -277}, {554, -280}, {581, -282},
                        {609, -282}, {634, -276}, {623, -263}};

}  // namespace

void ElbowSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "ELB_F_BG.png");
    // emplace() cannot deduce a type from a bare braced list, so the vector is spelled out.
    skin_.emplace(*this, view, std::vector<Node*>{&addSprite(view, "ELB_F_Hand.png", {568, 387})}, kSkin);
}

// The depths work together: implant 1, ulna, fragments and tray 5, a carried piece 6, plate and
// screws 7, drill and hole 10, implant panel 20. The radius wall changes its depth during the
// drilling.
void ElbowSurgery::createSecondView() {
    Layer& view = addView();
    bones_.view = &view;
    addSprite(view, "ELB_S_BG.png");

    addSprite(view, "ELB_S_BackBorn.png", kRadius);
    radius_.brokenHead = &addSprite(view, "ELB_S_BackBornCut.png", kRadius, {.z = 5});
    radius_.drill = &addSprite(view, "ES_S_DrillMachine1.png", {706, 274},
                               {.z = 10, .rotation = 17, .flipped = true, .hidden = true});
    radius_.hole = &addSprite(view, "ELB_S_BackDrillHall.png", {557, 346}, {.z = 10, .hidden = true});
    radius_.wall = &addSprite(view, "ELB_S_BackBornUp.png", kRadius);
    radius_.setImplant = &addSprite(view, "ELB_S_BackScrew.png", {560, 347}, {.z = 1, .hidden = true});
    radius_.saw = &addSprite(view, "ELB_S_UseTool2.png", {475, 408}, kHidden);

    addSprite(view, "ELB_S_Bone.png", {462, 425}, {.z = 5});
    bones_.tray = &addSprite(view, "ELB_S_Plate.png", {559, -489}, {.z = 5});
    for (const std::string& picture : numbered("ELB_S_BoneParts_%d.png", 1, 4)) {
        // The fragments lie on one point, the fourth on top. Their order here gives the index used
        // for their places on the tray.
        ulna_.fragments.push_back(&addSprite(view, picture, {588, 261}, {.z = 5}));
    }
    ulna_.graft = &addSprite(view, "ELB_S_BoneParts_5.png", {564, -435}, {.z = 5});
    ulna_.plate = &addSprite(view, "ELB_S_SteelPlate.png", {564, -259}, {.z = 7});
    // The number of places has to equal kScrewCount, or the count of driven screws would not match
    // the screws in view.
    for (const Vec2 place : kScrews) {
        ulna_.screws.push_back(&addSprite(view, "ELB_S_Screw_1.png", place, {.z = 7}));
    }

    // A move by 700 brings the panel from x -630 to 70, at the left edge. At 20 it lies over the
    // rest of the view.
    bones_.implantPanel = &addSprite(view, "KS_ToolPanel.png", {-630, 96}, {.z = 20, .flipped = true});
    radius_.waitingImplant = &addSprite(*bones_.implantPanel, "ELB_S_LastTool.png", {74, 432});
    bones_.panel = &addPanel(view, {.position = {1065, 96}, .z = 10, .firstSlot = {74, 560}},
                             {"JS_S_PanelTool_%s_3.png", "ELB_S_PanelTool2_%s.png", "ES_S_panelTool5%s.png"});
}

}  // namespace glovane
