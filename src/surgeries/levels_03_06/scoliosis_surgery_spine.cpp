/*
 * Carries out the work on the spine: holes are drilled, holders set over them, and screws turned
 * pair by pair while the bones, rods, screws and holders move through the stages of a table. The
 * steps follow one another through their onDone callbacks, from drillHoles() through setHolders()
 * to driveScrews(), which finally sends the player back to close the skin. Progress is kept partly
 * in the sprites themselves: a visible hole has been drilled, and a visible screw may be turned.
 * drillsLeftSide_ and screwsTurned_ hold the rest, and both only move forwards.
 */
#include "surgeries/levels_03_06/scoliosis_surgery.h"

namespace glovane {
namespace {

// The order matches the picture list of the panel in createThirdView().
enum SlotIndex { kDrill, kHolder, kScrewdriver };

// Also the number of holes and holders. Each stage must list this many screw points, because the
// loops index them without a check.
constexpr int kScrews = 8;
constexpr Vec2 kSpine{549, 294};
/// The point of the drill or screwdriver, as a hit box.
constexpr Size kToolPoint = square(26 * 0.18f);

/// Where the rods and screws lie, from the curved spine to the straight one.
struct Stage {
    Vec2 leftRod;
    Vec2 rightRod;
    Points screws;
};

// The index is the number of finished pairs, from 0 to 3. Within a stage the points run in pairs
// from the top of the spine, left before right: in stage 0, screw 0 is at {507, 450} and screw 1
// at {586, 439}. The fourth pair changes nothing, so four pairs need only four stages.
const Stage kStages[] = {
    {{501, 246},
     {586, 254},
     {{507, 450}, {586, 439}, {496, 326}, {576, 322}, {493, 200}, {574, 202}, {502, 68}, {584, 73}}},
    {{505, 232},
     {595, 232},
     {{504, 446}, {600, 445}, {497, 325}, {586, 324}, {497, 201}, {586, 201}, {506, 69}, {596, 69}}},
    {{515, 242},
     {600, 237},
     {{512, 445}, {603, 445}, {509, 325}, {599, 324}, {512, 201}, {601, 201}, {512, 69}, {603, 69}}},
    {{514, 251},
     {599, 252},
     {{521, 446}, {610, 445}, {521, 325}, {611, 324}, {520, 201}, {612, 201}, {521, 69}, {611, 69}}},
};

bool isLeft(int hole) {
    return hole % 2 == 0;
}

}  // namespace

void ScoliosisSurgery::createThirdView() {
    const Stage& curved = kStages[0];
    Layer& view = addView();
    spine_.view = &view;
    addSprite(view, "SCS_TH_BG.png");
    addSprite(view, "SCS_TH_BG2.png", {585, 320});
    addSprite(view, "SCS_TH_BackBodyUp.png", kCentre, {.z = 5});
    spine_.bones = &addSprite(view, "SCS_BackBone0.png", kSpine);
    // This one belongs to the level and not to the view, unlike the bones, and is shown only while
    // a hole is being drilled.
    spine_.boneOverDrill = &addSprite(*this, "SCS_BackBoneUP.png", kSpine, {.z = 55, .hidden = true});
    spine_.panel =
        &addPanel(view, {.position = {1065, 83}, .z = 10},
                  {"KS_panelTool3_%s.png", "SCS_PanelScrew_%s.png", "SCS_PanelScrewDriver_%s.png"});

    // Makes one hidden sprite per hole at its place on the curved spine. The same index therefore
    // means the same hole in the lists of holes, holders and screws, and the steps rely on that.
    const auto addAtHoles = [&](std::string_view left, std::string_view right) {
        std::vector<MSSprite*> sprites;
        sprites.reserve(kScrews);
        for (int hole = 0; hole < kScrews; ++hole) {
            sprites.push_back(&addSprite(view, isLeft(hole) ? left : right, curved.screws[hole], kHidden));
        }
        return sprites;
    };
    spine_.holes = addAtHoles("SCS_HoleLeft.png", "SCS_HoleRight.png");
    spine_.holders = addAtHoles("SCS_BlueScrewHolderLeft.png", "SCS_BlueScrewHoldeRight.png");
    // The rods are added after the holders and before the screws, so they are drawn between the
    // two.
    spine_.leftRod = &addSprite(view, "SCS_StillWire_L_1.png", curved.leftRod, kHidden);
    spine_.rightRod = &addSprite(view, "SCS_StillWire_R_1.png", curved.rightRod, kHidden);
    spine_.screws = addAtHoles("SCS_StillScrew.png", "SCS_StillScrew.png");
}

// The right side is drilled first; then the drill turns round for the left.
void ScoliosisSurgery::drillHoles() {
    // Mirrors an offset for the left side. It reads drillsLeftSide_ at the time of the call, so
    // the probe and the pass follow the change of side within the same step: (175, -6) is {175,
    // -6} on the right and {-175, -6} on the left.
    const auto outwards = [this](float x, float y) { return Vec2{drillsLeftSide_ ? -x : x, y}; };
    begin<SitesStep>({
        .tool = {.slot = spine_.panel->slot(kDrill),
                 .picture = "KS_UseDrillMachine1.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .scale = 0.84f,
                 .animation = repeatForever(animate(0.1f, numbered("KS_UseDrillMachine%d.png", 1, 2))),
                 .onPick = [this] { turnDrill(); }},
        .probe = [outwards](const Stroke& stroke) { return tipBox(outwards(-180, 10), kToolPoint)(stroke); },
        .sites = boxesOf(spine_.holes),
        .when = [this](const Stroke&, int hole) { return isOnDrillSide(hole); },
        .order = SitesStep::Order::Any,
        .onHit =
            [this](int hole) {
                // Showing the hole also marks it as drilled, so it has to come before
                // pointAtNextHole(), which would otherwise point at this hole again.
                spine_.holes[hole]->show();
                spine_.boneOverDrill->show();
                pointAtNextHole();
            },
        .pass =
            [this, outwards](int hole) {
                // The drill starts outside the spine, moves in and draws back. For hole 1 at {586,
                // 439} it is placed at {761, 433}, goes to {749, 429} and returns.
                const Vec2 point = spine_.holes[hole]->position();
                const Vec2 out = point + outwards(175, -6);
                return sequence({place(out), moveTo(0.4f, point + outwards(163, -10)), moveTo(0.4f, out)});
            },
        .onSiteDone =
            [this](int) {
                spine_.boneOverDrill->hide();
                // The side changes once, when the fourth hole on the right is done. The flag must
                // be set before turnDrill(), which reads it for the flip, the angle and the next
                // arrow.
                if (drillsLeftSide_ || nextHole()) return;
                drillsLeftSide_ = true;
                turnDrill();
            },
        .bar = {},
        .onDone = [this] { setHolders(); },
    });
}

bool ScoliosisSurgery::isOnDrillSide(int hole) const {
    return isLeft(hole) == drillsLeftSide_;
}

// Finds the lowest undrilled hole on the current side, or null when that side is finished. It is
// meaningful only while drilling, since setHolders() hides the holes again.
const Node* ScoliosisSurgery::nextHole() const {
    for (int hole = 0; hole < kScrews; ++hole) {
        if (isOnDrillSide(hole) && !spine_.holes[hole]->isVisible()) return spine_.holes[hole];
    }
    return nullptr;
}

void ScoliosisSurgery::pointAtNextHole() {
    if (const Node* hole = nextHole()) hints().show(arrowHint(hole->position()));
}

// The angles 15 and 345 are mirror images, 15 degrees to either side of upright. It runs at every
// pick as well as at the change of side, so a drill picked up again later gets the right pose.
void ScoliosisSurgery::turnDrill() {
    cursor().setFlippedX(drillsLeftSide_);
    cursor().setRotation(drillsLeftSide_ ? 345 : 15);
    pointAtNextHole();
}

void ScoliosisSurgery::setHolders() {
    const auto layRods = [this] {
        spine_.leftRod->show();
        spine_.rightRod->show();
        // The first pair must be visible before the step begins, because driveScrews() accepts
        // only visible screws.
        showScrewPair(0);
        driveScrews();
    };
    begin<SitesStep>({
        .tool = {.slot = spine_.panel->slot(kHolder),
                 .picture = "SCS_BlueScrewHoldeRight.png",
                 .rotation = 0,
                 .scale = 1,
                 .flipped = false,
                 .grip = {0, 80},
                 .appears = Tool::Appears::AtFirstMove},
        .probe = heldBox(),
        .sites = boxesOf(spine_.holders),
        .order = SitesStep::Order::Any,
        .arrow = Vec2{},
        .onHit =
            [this](int hole) {
                // The holder takes the place of the hole, which lies at the same point.
                spine_.holders[hole]->show();
                spine_.holes[hole]->hide();
            },
        .isPickedAgain = true,
        .onDone = [this, layRods] { busyFor(0.3f, layRods); },
    });
}

void ScoliosisSurgery::driveScrews() {
    const auto spin = [this] {
        cursor().run(repeat(2, animate(0.1f, numbered("LF_ScrewDriver%d.png", 0, 2))));
    };
    begin<SitesStep>({
        .tool = {.slot = spine_.panel->slot(kScrewdriver),
                 .picture = "LF_ScrewDriver0.png",
                 .anchor = Vec2{0.4f, 0.8f},
                 .rotation = 79,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-160, -65}, kToolPoint),
        .sites = boxesOf(spine_.screws),
        .when = [this](const Stroke&, int screw) { return spine_.screws[screw]->isVisible(); },
        .order = SitesStep::Order::Any,
        .pass =
            [this, spin](int screw) {
                // The pass is built before this screw is counted, hence the + 1. For the eighth
                // screw 7 + 1 is not below 8, so the closing pause is dropped.
                const float rest = screwsTurned_ + 1 < kScrews ? 0.3f : 0;
                return sequence({place(spine_.screws[screw]->position() + Vec2{158, 62}), call(spin),
                                 delay(0.5f), call([this] { countTurnedScrew(); }), delay(rest)});
            },
        .bar = {},
        .onDone = [this] { busyFor(0.5f, [this] { back_->close(0.5f); }); },
    });
}

void ScoliosisSurgery::showScrewPair(int pair) {
    // Pair 0 is screws 0 and 1, and pair 3 is screws 6 and 7; a higher pair would run past the
    // list.
    for (const int screw : {2 * pair, 2 * pair + 1}) spine_.screws[screw]->show();
}

// Each pair but the last draws the spine a stage straighter, and brings out the next pair.
void ScoliosisSurgery::countTurnedScrew() {
    ++screwsTurned_;
    // After one screw the count is odd and nothing moves; after two, pairs is 1 and stage 1 is
    // applied. The eighth screw must return here, since 8 / 2 = 4 lies beyond the last stage.
    if (screwsTurned_ % 2 != 0 || screwsTurned_ == kScrews) return;
    const int pairs = screwsTurned_ / 2;
    const Stage& stage = kStages[pairs];
    spine_.bones->setTexture(numbered("SCS_BackBone%d.png", pairs));
    // The rod pictures are numbered from 1 and the bones from 0, so stage 1 uses bone picture 1
    // with rod pictures 2.
    spine_.leftRod->setTexture(numbered("SCS_StillWire_L_%d.png", pairs + 1));
    spine_.leftRod->setPosition(stage.leftRod);
    spine_.rightRod->setTexture(numbered("SCS_StillWire_R_%d.png", pairs + 1));
    spine_.rightRod->setPosition(stage.rightRod);
    // Hidden screws are moved too, so the pair brought out below appears at its place on the
    // straightened spine.
    for (int screw = 0; screw < kScrews; ++screw) {
        spine_.screws[screw]->setPosition(stage.screws[screw]);
        spine_.holders[screw]->setPosition(stage.screws[screw]);
    }
    showScrewPair(pairs);
}

}  // namespace glovane
