/*
 * Builds the two views of the ankle operation and the small switches that later act on them. The
 * first view ends in a SkinIncision, which receives the scene, the layer, its two sprites and a
 * table of places and pictures. The second fills inside_ and sides_ with pointers to the sprites
 * of the opened leg, many of them hidden at first. setPose, showThreads and showOverlays read
 * those pointers, so createSecondView has to run before them.
 */
#include "surgeries/levels_26_31/achilles_tendon_rupture_surgery.h"

namespace glovane {
namespace {

constexpr Look kAboveTools{.z = 51, .hidden = true};

// The dots run from y 495 to y 109, the same way as the hint in ankleIncision, which goes from y
// 510 to y 104. Reverse both or neither.
const Points kMarkerDots = {{420, 495}, {414, 465}, {406, 436}, {403, 406}, {397, 375},
                            {393, 347}, {390, 317}, {387, 285}, {384, 256}, {383, 227},
                            {380, 195}, {379, 167}, {378, 140}, {378, 109}};

// Pictures on the closed skin sit at kLine, those of the cut at kWound. The cut marks go from y
// 460 to y 186, and the stitches come back from y 154 to y 477.
SkinIncision::Values ankleIncision() {
    constexpr Vec2 kLine{390, 297};
    constexpr Vec2 kWound{389, 304};
    constexpr Vec2 kArrow{358, 397};
    return {
        .antiseptic = {{"ATRS_F_Sprit.png", kLine}, {321, 116, 100, 390}, kArrow},
        .marking = {.guideLine = {"ATRS_F_Line.png", kLine},
                    .ink = {"ATRS_F_Marker.png", kLine},
                    .dots = kMarkerDots,
                    .hintFrom = {370, 510},
                    .hintTo = {329, 104},
                    .sparkle = kWound},
        .cut = {.wound = {"ATRS_F_Cut_%d.png", kWound},
                .marks = {{407, 460}, {397, 401}, {395, 326}, {390, 257}, {390, 203}, {385, 186}},
                .arrow = {0, 50},
                .sparkle = kWound},
        .wipe = {{"ATRS_F_Cut_Blood.png", kWound}, {321, 116, 120, 390}, kArrow},
        .stitching = {.pictures = "ATRS_F_Stich_%d.png",
                      .marks = {{387, 154}, {390, 204}, {393, 261}, {395, 336}, {403, 415}, {415, 477}}},
    };
}

}  // namespace

SkinIncision AchillesTendonRuptureSurgery::createFirstView() {
    Layer& view = addView();
    MSSprite& table = addSprite(view, "ATRS_F_BG.png");
    MSSprite& leg = addSprite(view, "ATRS_F_Leg.png", {485, 320});
    return {*this, view, {&table, &leg}, ankleIncision()};
}

void AchillesTendonRuptureSurgery::createSecondView() {
    constexpr Vec2 kTendon{438, 476};
    constexpr std::string_view kNeedle = "ATRS_S_SuaOnAchilies1.png";
    Layer& view = addView();
    inside_.view = &view;
    addSprite(view, "ATRS_F_BG.png");
    addSprite(view, "ATRS_S_LegBack.png", {473, 320});
    inside_.tendon = &addSprite(view, "ATRS_S_AchillesTendon_1.png", kTendon);
    // These are children of the scene, so they do not hide with the view; showOverlays switches
    // them by hand.
    for (const std::string& picture : numbered("ATRS_S_AchillesTendon_Up%d.png", 1, 3)) {
        inside_.overlays.push_back(&addSprite(*this, picture, kTendon, kAboveTools));
    }
    sides_[kRightSide].needle = &addSprite(view, kNeedle, {467, 234}, {.rotation = 14, .hidden = true});
    // 347 degrees is the same as -13, so this needle leans almost as a mirror image of the right
    // one at 14.
    sides_[kLeftSide].needle = &addSprite(view, kNeedle, {413, 237}, {.rotation = 347, .hidden = true});
    addThreads(view);
    addAnchors(view);
    inside_.drillGuide = &addSprite(view, "ATRS_S_ScrewNut1.png", {457, -352});
    inside_.drillGuideFront = &addSprite(*this, "ATRS_S_ScrewNut2.png", kParked, kAboveTools);
    inside_.looseNeedle = &addSprite(*this, kNeedle, kParked, {.z = kAboveTools.z});
    inside_.panel = &addPanel(view, {.position = {1065, 216}, .z = 5, .firstSlot = {74, 560}},
                              {"ES_S_panelTool4%s.png", "ATRS_S_panelTool1%s.png", "ES_S_panelTool5%s.png",
                               "HRS_S_panelTool2%s.png"});
}

void AchillesTendonRuptureSurgery::addThreads(Layer& view) {
    inside_.threadHoles = {&addSprite(view, "ATRS_S_Hole1.png", {441, 476}, kHidden),
                           &addSprite(view, "ATRS_S_Hole2.png", {442, 260}, kHidden),
                           &addSprite(view, "ATRS_S_Hole3.png", {442, 260}, kHidden)};
    Side& left = sides_[kLeftSide];
    Side& right = sides_[kRightSide];
    left.lacing.name = "ATRS_S_UpL";
    right.lacing.name = "ATRS_S_UpR";
    left.ends.name = "ATRS_S_DownL";
    right.ends.name = "ATRS_S_DownR";
    // Both sides of a pass are added before the next pass, so a later pass lies over an earlier
    // one. Files count from 1: pass 0 of the left lacing is ATRS_S_UpL1.png.
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto addPiece = [&](Threads& threads, Vec2 position) {
            threads.pieces[pass] =
                &addSprite(view, numbered(threads.name + "%d.png", pass + 1), position, kHidden);
        };
        for (Side* side : {&left, &right}) addPiece(side->lacing, {440, 475});
        for (Side* side : {&left, &right}) addPiece(side->ends, {442, 259});
    }
}

void AchillesTendonRuptureSurgery::addAnchors(Layer& view) {
    const auto addSet = [&](SideIndex index, Vec2 hole, Vec2 anchor, Vec2 joint) {
        Side& side = sides_[index];
        const bool flipped = index == kLeftSide;
        side.boneHole = &addSprite(view, "ATRS_S_DrilHole.png", hole, kHidden);
        side.anchor = &addSprite(view, "ATRS_S_UseTool4.png", anchor, {.flipped = flipped, .hidden = true});
        const Size size = side.anchor->contentSize();
        // A child of the anchor, placed at the middle of its content size, so it travels along. It
        // has its own hidden flag, and showing the anchor alone leaves it unseen.
        side.anchorThread =
            &addSprite(*side.anchor, "ATRS_S_UseTool4Thread.png", {size.width / 2, size.height / 2},
                       {.z = -1, .flipped = flipped, .hidden = true});
        side.joint = &addSprite(view, "ATRS_S_ScrewJoint.png", joint, {.flipped = flipped, .hidden = true});
    };
    addSet(kRightSide, {506, 183}, {631, 259}, {514, 187});
    addSet(kLeftSide, {373, 207}, {247, 260}, {363, 204});
}

// Puts the pose between the stored name and the number: name ATRS_S_DownR with pose X gives
// ATRS_S_DownRX1.png for pass 0. Hidden pieces change too, so a pose may be set before
// showThreads.
void AchillesTendonRuptureSurgery::Threads::setPose(std::string_view pose) const {
    for (int pass = 0; pass < kPasses; ++pass) {
        pieces[pass]->setTexture(numbered(name + std::string(pose) + "%d.png", pass + 1));
    }
}

// pass counts from 0 and must stay below kPasses. Earlier passes are left as they are, so rising
// values build up the lacing.
void AchillesTendonRuptureSurgery::showThreads(SideIndex side, int pass) {
    sides_[side].lacing.pieces[pass]->show();
    sides_[side].ends.pieces[pass]->show();
}

void AchillesTendonRuptureSurgery::showOverlays(bool shown) {
    for (MSSprite* overlay : inside_.overlays) overlay->setVisible(shown);
}

}  // namespace glovane
