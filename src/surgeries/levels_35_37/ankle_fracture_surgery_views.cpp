/*
 * Builds the leg view and the bone view, and holds the coordinates and values that the steps work
 * with. The first view gets the incision and the bandage, each configured by a function that
 * returns a table of values; the second gets the bone pieces, the plate, the holes, the screws and
 * the panel. Sprites that come in later start 1000 away from their final place. The surgery
 * addresses holes and screws by index, so the order in which the lists are filled matters as much
 * as the positions.
 */
#include "surgeries/levels_35_37/ankle_fracture_surgery.h"

namespace glovane {
namespace {

const Points kMarkerDots = {{578, 494}, {582, 471}, {585, 446}, {589, 424}, {594, 402},
                            {597, 379}, {600, 355}, {601, 332}, {603, 310}, {604, 288},
                            {605, 266}, {608, 241}, {609, 218}, {611, 195}, {612, 174}};
const Points kIncision = {{570, 492}, {591, 371}, {595, 296}, {600, 240}, {598, 193}, {605, 164}};
// Runs from the low end of the cut upwards, the opposite way to kIncision.
const Points kStitches = {{598, 203}, {595, 244}, {592, 293}, {591, 353}, {585, 421}, {574, 476}};
// Five holes but only four small screws: the third hole, at (421, 326), is left for the big screw,
// which comes to rest at (328, 324).
const Points kPlateHoles = {{418, 243}, {418, 283}, {421, 326}, {421, 369}, {422, 408}};
const Points kRightHoles = {{595, 288}, {582, 238}};

/// The small screws wait out of sight, below the view and to its left.
const Points kRightScrews = {{622, -725}, {606, -772}};
// Moved right by 1000 they stop at x 388 to 390, left of the plate's holes. The jump in y from 287
// to 371 skips the third hole.
const Points kPlateScrews = {{-612, 245}, {-610, 287}, {-610, 371}, {-610, 410}};

// Shared by the antiseptic and the wiping, so both cover the same area.
constexpr Rect kRubArea{323, 187, 360, 200};
constexpr Vec2 kStain{598, 327};
constexpr Vec2 kWound{596, 328};
constexpr Vec2 kLegPanel{1065, 81};

// A plain table, built afresh on call and handed to the incision in createFirstView(). Where a
// constant appears more than once, as kWound does for the wound, its sparkle and the blood, the
// pictures have to stay aligned with each other.
SkinIncision::Values ankleIncision() {
    return {
        .antiseptic = {{"AFS_F_Sprit.png", kStain}, kRubArea, {600, 365}},
        .marking = {.guideLine = {"AFS_F_Line.png", {590, 327}},
                    .ink = {"AFS_F_Marker.png", {590, 327}},
                    .dots = kMarkerDots,
                    .hintFrom = {528, 494},
                    .hintTo = {562, 153},
                    .sparkle = kStain},
        .cut = {.wound = {"AFS_F_Cut_%d.png", kWound},
                .marks = kIncision,
                .arrow = {-10, 50},
                .sparkle = kWound,
                .scalpel = {.picture = "ES_S_Cutter.png"},
                .tip = {-130, 165},
                .keepsBar = true,
                .closingPicture = 6},
        .wipe = {{"AFS_F_Cut_Blood.png", kWound}, kRubArea, {568, 389}},
        .stitching = {.pictures = "AFS_F_Stitch%d.png",
                      .marks = kStitches,
                      .needle = {.picture = "AFS_F_NeedleTool.png",
                                 .rotation = 0,
                                 .flipped = false,
                                 .appears = Tool::Appears::AtFirstMove},
                      .swing = {.tip = {90, -10},
                                .entry = {-97, 7},
                                .exit = {103, -15},
                                .fromAngle = -20,
                                .toAngle = 0}},
        .panel = {.position = kLegPanel, .z = 5, .firstSlot = {74, 560}},
        .closingPanel = kLegPanel,
        .lastSlot = "TNS_PanelTool5%s.png",
    };
}

// Each turn holds two points, the first at x 579 to 612 and the second at x 361 to 376, so they
// lie on either side of the leg. The turns do not go steadily along it: their first points have y
// 176, 333, 252, 478, 381 and 420. Sorting the list would therefore change the wrapping.
Bandage::Values ankleBandage() {
    return {
        .strips = "AFS_F_Bandage%d.png",
        .firstStrip = 1,
        .corner = {404, 124},
        .turns = {{{1, 0.15f}, {609, 176}, {364, 229}},
                  {{0.95f, 0.5f}, {604, 333}, {367, 324}},
                  {{0.95f, 0.32f}, {612, 252}, {361, 269}},
                  {{0.85f, 0.9f}, {579, 478}, {376, 438}},
                  {{0.95f, 0.65f}, {607, 381}, {372, 391}},
                  {{0.9f, 0.75f}, {601, 420}, {370, 381}}},
        .roll = "AFS_F_BandageTool.png",
        .arrow = {638, 192},
        .sparkle = kWound,
    };
}

}  // namespace

void AnkleFractureSurgery::createFirstView() {
    Layer& view = addView();
    const std::vector<Node*> patient{&addSprite(view, "AFS_F_BG.png"),
                                     &addSprite(view, "AFS_F_Leg.png", {523, 319})};
    // Hidden until closeLeg() shows it, once the stitching is done and before the bandage is
    // wrapped.
    leg_.redSkin = &addSprite(view, "AFS_F_Cut_RedSkin.png", {588, 315}, kHidden);
    // The incision and the bandage are optional members because they need the view, which does not
    // exist before this method runs.
    leg_.incision.emplace(*this, view, patient, ankleIncision());
    leg_.bandage.emplace(*this, view, ankleBandage());
}

void AnkleFractureSurgery::createSecondView() {
    Layer& view = addView();
    // Appends to the list and does not clear it, which lets two calls with different pictures fill
    // smallScrews.
    const auto addAll = [&view](std::vector<MSSprite*>& list, const char* picture, const Points& places,
                                const Look& look = {}) {
        for (const Vec2 place : places) list.push_back(&addSprite(view, picture, place, look));
    };
    bone_.view = &view;
    addSprite(view, "AFS_F_BG.png");
    addSprite(view, "AFS_S_LegBack.png", {512, 320});
    addSprite(view, "AFS_S_BoneDown.png", {495, 127});
    bone_.leftPiece = &addSprite(view, "AFS_S_BoneL1.png", {444, 388});
    bone_.rightPiece = &addSprite(view, "AFS_S_BoneR1.png", {555, 405});
    bone_.plate = &addSprite(view, "AFS_S_ScrewNut.png", {-576, 325});
    // Added after the plate, so that the holes appear on top of it.
    addAll(bone_.plateHoles, "AFS_S_ScrewHole.png", kPlateHoles, kHidden);
    addAll(bone_.rightHoles, "AFS_S_HoleR.png", kRightHoles, kHidden);
    // The right piece's screws must go in first: isRightScrew() tells the two kinds apart by index
    // alone, 0 and 1 for the right piece and 2 to 5 for the plate.
    addAll(bone_.smallScrews, "AFS_S_Screw1.png", kRightScrews);
    addAll(bone_.smallScrews, "AFS_S_Screw2.png", kPlateScrews);
    bone_.bigScrew = &addSprite(view, "AFS_S_ScrewBig1.png", {-672, 324});
    // The drill comes first and the screwdriver second, as BoneSlot expects.
    bone_.panel = &addPanel(view, {.position = {1065, -39}, .z = 5, .firstSlot = {74, 560}},
                            {"ES_S_panelTool5%s.png", "SCS_PanelScrewDriver_%s.png"});

    const Look overCursor{.z = 51, .hidden = true};
    // The overlays are children of the scene, like the cursor they have to cover, and stay hidden
    // except while a hole is being drilled.
    bone_.plateOverlay = &addSprite(*this, "AFS_S_ScrewNutUp.png", {514, 326}, overCursor);
    bone_.boneOverlay = &addSprite(*this, "AFS_S_BoneUp.png", {548, 285}, overCursor);
}

}  // namespace glovane
