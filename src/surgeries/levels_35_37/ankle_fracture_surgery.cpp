/*
 * Sets both pieces of the broken ankle, drills them, drives the screws and closes the leg. The
 * constructor builds the views and opens the skin; after that each stage starts the next from its
 * completion callback, with waits that cover the sprites still sliding in. Both rounds of drilling
 * go through drill() and differ only in the values of a Drilling. The small screws form one list,
 * those of the right piece first, and screwsDriven_ tells which is next and so which way the
 * screwdriver faces. showFixedBone() finally trades the separate parts for one picture.
 */
#include "surgeries/levels_35_37/ankle_fracture_surgery.h"

namespace glovane {
namespace {

// Must match the order of the pictures given to the bone panel in createSecondView().
enum BoneSlot { kDrill, kScrewdriver };
// Counted in the incision's panel on the leg view, not in the bone panel that BoneSlot refers to.
constexpr int kBandageSlot = 5;

/// The first two small screws go into the right piece, and are driven from the right.
constexpr int kRightScrews = 2;

bool isRightScrew(int screw) {
    return screw < kRightScrews;
}

Action turnScrewdriver() {
    return repeat(2, animate(0.1f, numbered("AFS_S_ScrewDriver%d.png", 1, 3)));
}

// The approach follows the screw's own line. From the right the cursor starts at (150, -59) off
// the screw, tilted by 20 and flipped, and ends at (102, -39); from the left it starts at (-162,
// -3), level, and ends at (-108, 1).
Action driveSmallScrew(Vec2 screw, bool isFromRight) {
    return sequence({place(screw + (isFromRight ? Vec2{150, -59} : Vec2{-162, -3})),
                     rotateTo(0, isFromRight ? 20 : 0), flipX(isFromRight),
                     moveBy(0.5f, isFromRight ? Vec2{-48, 20} : Vec2{54, 4})});
}

/// A small square just beyond the screwdriver's blade.
Rect bladeOf(const Stroke& stroke, bool pointsLeft, float side) {
    const Rect box = stroke.held->boundingBox();
    // Pointing left, the square begins 10 before the picture's edge, so with a side of 15 it also
    // covers the outer 5 of the blade. Pointing right, it begins at the edge itself.
    return {pointsLeft ? box.x - 10 : box.right(), box.centre().y, side, side};
}

}  // namespace

AnkleFractureSurgery::AnkleFractureSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    // open() needs the incision from the first view and bone_.view from the second, so both are
    // built before it.
    createFirstView();
    createSecondView();
    leg_.incision->open(*bone_.view, [this] { busyFor(0.5f, [this] { setLeftPiece(); }); });
}

void AnkleFractureSurgery::setLeftPiece() {
    begin<TapStep>({
        .target = Rect{367, 159, 80, 160},
        .hint = tapHint(Vec2{420, 238}, 1.0f),
        .onDone =
            [this] {
                bone_.leftPiece->setTexture("AFS_S_BoneL2.png");
                ToolCmpltPart(0.1f, {414, 325});
                setRightPiece();
            },
    });
}

void AnkleFractureSurgery::setRightPiece() {
    begin<TapStep>({
        .target = Rect{545, 190, 100, 160},
        .hint = tapHint(Vec2{602, 244}, 1.0f),
        .onDone =
            [this] {
                bone_.rightPiece->setTexture("AFS_S_BoneR2.png");
                ToolCmpltPart(0.1f, {563, 283});
                // The plate slides exactly 1000, from x -576 to 424. Drilling waits for its
                // arrival, because the plate's holes have fixed places of their own and do not
                // travel with it.
                bone_.plate->run(
                    {delay(1.0f), moveTo(0.5f, {424, 325}), call([this] { drillPlateHoles(); })});
            },
    });
}

void AnkleFractureSurgery::drillPlateHoles() {
    // The tip and the stance are opposites but for a small remainder: (200, 187) and (-202, -187)
    // leave (-2, 0), which puts the bit on the hole when the pass begins. The right holes mirror
    // this from the other side.
    drill({.holes = bone_.plateHoles,
           .overlay = bone_.plateOverlay,
           .isFromLeft = true,
           .tip = {200, 187},
           .stance = {-202, -187},
           .thrust = {45, 15},
           .touchLock = 1.1f},
          [this] { busyFor(0.5f, [this] { drillRightHoles(); }); });
}

void AnkleFractureSurgery::drillRightHoles() {
    drill({.holes = bone_.rightHoles,
           .overlay = bone_.boneOverlay,
           .isFromLeft = false,
           .tip = {-200, 190},
           .stance = {201, -188},
           .thrust = {-50, 15},
           .touchLock = 1.5f},
          [this] {
              bringSmallScrews();
              // The last of the six screws sets off after 0.5 s and needs 0.5 s more, so 1.2 s
              // lets all of them arrive.
              busyFor(1.2f, [this] { driveSmallScrews(); });
          });
}

// The callbacks keep their own copy of drilling, since the callers pass a temporary that is gone
// before the first hole is hit.
void AnkleFractureSurgery::drill(const Drilling& drilling, Callback then) {
    begin<SitesStep>({
        .tool = {.slot = bone_.panel->slot(kDrill),
                 .picture = "AFS_S_DrillTool1.png",
                 .flipped = drilling.isFromLeft},
        .probe = tipBox(drilling.tip, pad(0.2f)),
        .sites = boxesOf(drilling.holes),
        .arrow = Vec2{-10, 40},
        .guidesAfterEach = true,
        .touchLock = drilling.touchLock,
        .onHit =
            [this, drilling](int hole) {
                drilling.holes[hole]->show();
                // One overlay serves all the holes of a round, so it is shown on each hit and
                // hidden again after each hole.
                drilling.overlay->show();
                cursor().run(repeat(3, animate(0.1f, numbered("AFS_S_DrillTool%d.png", 1, 2))));
            },
        .pass =
            [drilling](int hole) {
                const Vec2 stance = drilling.holes[hole]->position() + drilling.stance;
                return sequence({place(stance), moveBy(0.5f, drilling.thrust), moveTo(0.5f, stance)});
            },
        .onSiteDone =
            [this, drilling](int hole) {
                drilling.overlay->hide();
                levelButton().setVisible(true);
                ToolCmpltPart(0.1f, drilling.holes[hole]->position());
            },
        .onDone = std::move(then),
    });
}

// Each screw starts 0.1 s after the one before. Those for the right piece rise from below, and
// those for the plate come in from the left, both by 1000.
void AnkleFractureSurgery::bringSmallScrews() {
    for (int screw = 0; MSSprite * sprite : bone_.smallScrews) {
        sprite->run({delay(0.1f * static_cast<float>(screw)),
                     moveBy(0.5f, isRightScrew(screw) ? Vec2{0, 1000} : Vec2{1000, 0})});
        ++screw;
    }
}

void AnkleFractureSurgery::driveSmallScrews() {
    // Goes by the count of driven screws, so it faces the one that is next. The pass for a right
    // screw leaves the cursor tilted by 20, hence the reset for the plate's screws; a right
    // screw's tilt is set in its own pass.
    const auto faceScrew = [this] {
        cursor().setFlippedX(isRightScrew(screwsDriven_));
        if (!isRightScrew(screwsDriven_)) cursor().setRotation(0);
    };
    // The first frame has no number in its name, so the frames are listed by hand instead of with
    // numbered().
    const auto sinkScrew = [this](int screw) {
        const std::string name = isRightScrew(screw) ? "AFS_S_Screw1" : "AFS_S_Screw2";
        bone_.smallScrews[screw]->run(animate(0.2f, {name + ".png", name + "_1.png", name + "_2.png"}));
        cursor().run(turnScrewdriver());
    };
    begin<SitesStep>({
        .tool = {.slot = bone_.panel->slot(kScrewdriver),
                 .picture = "AFS_S_ScrewDriver1.png",
                 .guide = [this](Hints&) { pointAtSmallScrew(); },
                 .onPick = faceScrew,
                 // It turns round for the plate's screws once it has crossed the leg.
                 .onMove =
                     [faceScrew](const Stroke& stroke) {
                         if (stroke.finger.x < 490) faceScrew();
                     }},
        .probe = [this](const Stroke& stroke) { return bladeOf(stroke, isRightScrew(screwsDriven_), 15); },
        .sites = boxesOf(bone_.smallScrews),
        .guidesAfterEach = true,
        .touchLock = 0.6f,
        .onHit = sinkScrew,
        .pass =
            [this](int screw) {
                return driveSmallScrew(bone_.smallScrews[screw]->position(), isRightScrew(screw));
            },
        .onSiteDone =
            [this](int screw) {
                // The count doubles as the index of the next screw, which relies on the screws
                // being driven in list order. The guide, the probe and faceScrew all read it.
                ++screwsDriven_;
                levelButton().setVisible(true);
                ToolCmpltPart(0.1f, bone_.smallScrews[screw]->position());
            },
        .onDone =
            [this] {
                // Delay and move add up to the 1 s of the wait below, so the screw is at (328,
                // 324) when driveBigScrew() begins.
                bone_.bigScrew->run({delay(0.5f), moveTo(0.5f, {328, 324})});
                busyFor(1.0f, [this] { driveBigScrew(); });
            },
    });
}

// A function and not a fixed hint, because its target changes with each screw. It may be called
// only while a screw is left, as the count is used as an index.
void AnkleFractureSurgery::pointAtSmallScrew() {
    const Vec2 offset = isRightScrew(screwsDriven_) ? Vec2{15, 30} : Vec2{-40, 50};
    hints().show(arrowHint(bone_.smallScrews[screwsDriven_]->position() + offset));
}

void AnkleFractureSurgery::driveBigScrew() {
    MSSprite& screw = *bone_.bigScrew;
    begin<ReachStep>({
        .tool = {.slot = bone_.panel->slot(kScrewdriver),
                 .picture = "AFS_S_ScrewDriver1.png",
                 .guide = arrowHint({219, 350})},
        .hit = meets([](const Stroke& stroke) { return bladeOf(stroke, false, 10); }, screw),
        .touchLock = 1.0f,
        .onHit =
            [this, &screw] {
                // Capturing screw by reference is sound after this method returns: it refers to
                // the sprite, not to a local variable.
                screw.run(animate(0.15f, numbered("AFS_S_ScrewBig%d.png", 1, 6)));
                // Wherever the blade met the screw, the cursor snaps to one starting point, here
                // (110, 324), because the pass is a relative move and would otherwise end
                // somewhere else. It goes 177 to the right, to x 287.
                cursor().setPosition(screw.position() + Vec2{-218, 0});
                cursor().run(turnScrewdriver());
            },
        .pass = moveBy(0.9f, {177, 0}),
        .onDone =
            [this, &screw] {
                ToolCmpltPart(0.1f, screw.position());
                showFixedBone();
                busyFor(1.0f, [this] { closeLeg(); });
            },
    });
}

void AnkleFractureSurgery::showFixedBone() {
    bone_.leftPiece->setTexture("AFS_S_BoneL3.png");  // This has the plate and its screws on it.
    bone_.plate->hide();
    bone_.bigScrew->hide();
    for (Node* hole : bone_.plateHoles) hole->hide();
    for (Node* hole : bone_.rightHoles) hole->hide();
    // The new picture belongs to the left piece only, so the two screws of the right piece have to
    // stay visible.
    for (int screw = 0; Node * sprite : bone_.smallScrews) sprite->setVisible(isRightScrew(screw++));
}

void AnkleFractureSurgery::closeLeg() {
    // The bandage waits for the skin to be closed and takes its slot from the incision's panel, so
    // the incision must still exist at this point.
    leg_.incision->close([this] {
        leg_.redSkin->show();
        busyFor(0.5f, [this] {
            leg_.bandage->wrap(leg_.incision->panel().slot(kBandageSlot), leg_.incision->blood());
        });
    });
}

}  // namespace glovane
