/*
 * Carries the operation from the first cut, through the work inside the joint, to the stitches and
 * the bandage. As in the preparation, each step's onDone leads to the next method, mostly after a
 * wait that lets an animation finish. The portal index ties together cuts, cutter runs, needle
 * swings and stitches, so these lists must keep the same order. The skin patches and the flap
 * belong to the scene and not to a view, so the methods hide, show and reorder them by hand when
 * the view or the tool changes.
 */
#include "surgeries/levels_35_37/knee_surgery_2.h"

// From the first portal to the last stitch.
namespace glovane {
namespace {

struct Run {
    Vec2 from;
    Vec2 to;
};

// A needle's path for one portal, with the angle it has at the start and at the end of the pass.
struct NeedleSwing {
    Run run;
    float fromAngle;
    float toAngle;
};

// By portal.
constexpr Run kCutterRuns[] = {{{251, 446}, {228, 429}}, {{233, 272}, {207, 274}}, {{359, 307}, {332, 298}}};
constexpr NeedleSwing kNeedleSwings[] = {{{{532, 403}, {372, 510}}, 20, 40},
                                         {{{474, 205}, {413, 382}}, 50, 80},
                                         {{{638, 265}, {492, 392}}, 20, 50}};

constexpr Size kTip = pad(0.4f);
constexpr Vec2 kCutterTip{190, 5};
constexpr Vec2 kAbovePortal{0, 40};
constexpr Vec2 kAboveStitch{0, 50};
// The same point at which createFirstView() places the arthroscope, so that withdrawing it
// retraces the way it went in.
constexpr Vec2 kArthroscopeOut{696, -70};
/// Any higher, and the end of the arthroscope's cable would show.
constexpr float kArthroscopeCeiling = 470;
// The overlays are created at z 51, above the cursor. A patch or flap moved to this level lets the
// next tool pass in front of it.
constexpr int kUnderCursor = 49;

// Placing the cutter first makes the cut start at the same point wherever the tool touched the
// portal. Portal 0, for example, is cut from {251, 446} to {228, 429} in half a second.
Action cutterRun(int portal) {
    return sequence({place(kCutterRuns[portal].from), moveTo(0.5f, kCutterRuns[portal].to)});
}

Action needleSwing(int portal) {
    const auto& [run, fromAngle, toAngle] = kNeedleSwings[portal];
    return needlePass(run.from, run.to, fromAngle, toAngle);
}

/// The scissors and the graspers, which have their jaws in the lower-left corner of their pictures.
Tool jawedTool(Slot* slot, std::string picture, Vec2 arrow) {
    return {.slot = slot,
            .picture = std::move(picture),
            .anchor = Vec2{0.3f, 0.25f},
            .staysAtEnd = true,
            .guide = arrowHint(arrow)};
}

// Gives a square measured from the lower-left corner of the held picture, read afresh at each call
// so that it moves with the tool. With the box at {400, 300}, an inset of {15, 10} and a side of
// 25, the square starts at {415, 310}. The values are captured by copy because the probe outlives
// this call.
Probe jaws(Vec2 inset, float side) {
    return [=](const Stroke& stroke) {
        const Rect box = stroke.held->boundingBox();
        return Rect{box.x + inset.x, box.y + inset.y, side, side};
    };
}

}  // namespace

void KneeSurgery2::openPortal(int portal) {
    MSSprite& cut = *knee_.portals[portal];
    cut.show();
    // The inner numbered() fills in the portal and leaves the second %d for the frame: portal 1
    // gives "KS2_F_Cut1_%d.png", which the outer call turns into the frames from 0 on.
    cut.run(animate(0.15f, numbered(numbered("KS2_F_Cut%d_%d.png", portal), 0, 2)));
    levelButton().setVisible(true);
    ToolCmpltPart(0.5f, cut.position());
}

// The cut is still hidden at this point, but its sprite is already in place and serves as the
// target and as the anchor of the arrow.
void KneeSurgery2::cutFirstPortal() {
    begin<ReachStep>({
        .tool = {.slot = knee_.panel->slot(kCutter),
                 .picture = "KS2_F_CutterTool.png",
                 .guide = arrowHint(knee_.portals[0]->position() + kAbovePortal)},
        .hit = meets(tipBox(kCutterTip, kTip), *knee_.portals[0]),
        .onDone =
            [this] {
                openPortal(0);
                cursor().run({cutterRun(0), place(kParked)});
                // The cutter's run takes 0.5 seconds and then parks the cursor, so 0.7 seconds
                // leave it free before the cannula is offered.
                busyFor(0.7f, [this] { insertCannula(); });
            },
    });
}

void KneeSurgery2::insertCannula() {
    const MSSprite& portal = *knee_.portals[0];
    begin<ReachStep>({
        .tool = {.slot = knee_.panel->slot(kCannula),
                 .picture = "KS2_F_CannulaTool.png",
                 .guide = arrowHint(portal.position() + kAbovePortal)},
        .hit = meets(tipBox({200, -170}, kTip), portal),
        .onDone =
            [this, &portal] {
                // glovane::show() is an action that takes its turn in the sequence, unlike the
                // member show() below, which acts at once.
                knee_.cannula->run({glovane::show(), moveTo(0.5f, {297, 588})});
                skinOver_.cannula->show();
                knee_.swelling->run(
                    {glovane::show(), animate(0.1f, numbered("KS2_F_SkinSprit%d.png", 0, 4))});
                ToolCmpltPart(1.0f, portal.position());
                busyFor(1.0f, [this] {
                    // The patch has hidden the end of the cannula during its slide. It now goes
                    // below the cursor, or the cutter would pass behind it.
                    skinOver_.cannula->setZOrder(kUnderCursor);
                    cutOtherPortals();
                });
            },
    });
}

// Portal 0 is open already, so the sites are numbered from portal 1: site 0 is portal 1 and site 1
// is portal 2. Hence the `site + 1` in both callbacks.
void KneeSurgery2::cutOtherPortals() {
    begin<SitesStep>({
        .tool = {.slot = knee_.panel->slot(kCutter), .picture = "KS2_F_CutterTool.png", .staysAtEnd = true},
        .probe = tipBox(kCutterTip, kTip),
        .sites = {*knee_.portals[1], *knee_.portals[2]},
        .order = SitesStep::Order::Any,
        .arrow = kAbovePortal,
        .guidesAfterEach = true,
        .touchLock = 0.5f,
        .onHit = [this](int site) { openPortal(site + 1); },
        .pass = [](int site) { return cutterRun(site + 1); },
        .onDone =
            [this] {
                busyFor(0.5f, [this] {
                    // The cutter stays on the cursor after the last cut and has to be parked by
                    // hand before the next tool is offered.
                    cursor().setPosition(kParked);
                    insertArthroscope();
                });
            },
    });
}

void KneeSurgery2::insertArthroscope() {
    const MSSprite& portal = *knee_.portals[2];
    begin<ReachStep>({
        .tool = {.slot = knee_.panel->slot(kArthroscope),
                 .picture = "KS2_F_ArthoscopeTool.png",
                 .anchor = Vec2{0.7f, 0.8f},
                 .follow =
                     [](const Stroke& stroke) {
                         // At or above the ceiling the tool keeps its last position, sideways as
                         // well: a finger at y 480 leaves it where it is, and one at y 300 carries
                         // it along.
                         return stroke.finger.y < kArthroscopeCeiling ? stroke.finger
                                                                      : stroke.held->position();
                     },
                 .guide = arrowHint(portal.position() + kAbovePortal)},
        .hit = meets(tipBox({-200, 150}, kTip), portal),
        .onDone =
            [this, &portal] {
                knee_.arthroscope->run({glovane::show(), moveTo(0.5f, {635, -16})});
                skinOver_.arthroscope->show();
                ToolCmpltPart(0.5f, portal.position());
                busyFor(1.0f, [this] { focusScreen(); });
            },
    });
}

// The screen is shrunk to nothing before it is shown, so it grows from a point instead of flashing
// up at full size. Its image is a child of the screen and grows with it. The hint shows a slide,
// but a tap on the adjuster is what ends the step.
void KneeSurgery2::focusScreen() {
    skinOver_.arthroscope->setZOrder(kUnderCursor);
    knee_.adjuster->show();
    knee_.screen->setScale(0);
    knee_.screen->run({glovane::show(), scaleTo(0.5f, 1)});
    begin<TapStep>({
        .target = *knee_.adjuster,
        .hint = slideHint(0.5f, {838, 69}, {758, 69}, 1),
        .onDone =
            [this] {
                knee_.screenImage->run(animate(0.15f, numbered("KS2_F_ArthoscreenImg%d.png", 0, 2)));
                knee_.adjuster->run({animate(0.15f, numbered("KS2_F_Adjuster%d.png", 0, 2)), delay(1.0f),
                                     call([this] { enterJoint(); })});
            },
    });
}

void KneeSurgery2::enterJoint() {
    ChangeView(*joint_.view, [this] {
        // The screen and the patches hang on the scene, so the change of view would leave them
        // standing in front of the joint.
        for (Node* node : {knee_.adjuster, knee_.screen, skinOver_.arthroscope, skinOver_.cannula})
            node->hide();
        busyFor(0.5f, [this] { cutFlap(); });
    });
}

void KneeSurgery2::cutFlap() {
    const auto partFlap = [this] {
        joint_.bone->setTexture("KS2_S_Bone2.png");
        joint_.boneOverlay->setTexture("KS2_S_BoneUp2.png");
    };
    const auto goOn = [this] {
        ToolCmpltPart(0.1f, {509, 335});
        // The target moves from the place of the cut to where the graspers must grip, before
        // removeFlap() begins its step. The flap goes below the cursor so that the graspers appear
        // in front of it.
        joint_.flapTarget->setPosition({515, 323});
        joint_.flap->setZOrder(kUnderCursor);
        removeFlap();
    };
    begin<ReachStep>({
        .tool = jawedTool(joint_.panel->slot(kScissors), "KS2_S_Scissor1.png", {468, 430}),
        .hit = meets(jaws({15, 10}, 25), *joint_.flapTarget),
        .touchLock = 2.0f,
        .onDone =
            [this, partFlap, goOn] {
                // Two cursor sequences run together, one working the jaws and one holding the
                // scissors in place for 0.7 seconds before they leave. The flap waits 0.5 seconds,
                // the bone pictures change, and it slides for another 0.5, so both the slide and
                // the scissors' exit end at about 1.0 second, when goOn runs.
                cursor().run(
                    animate(0.16f, {"KS2_S_Scissor1.png", "KS2_S_Scissor2.png", "KS2_S_Scissor1.png"}));
                cursor().run(
                    {place({551, 532}), delay(0.7f), moveBy(0.3f, {1500, 0}), place(kParked), call(goOn)});
                joint_.flap->run({glovane::show(), delay(0.5f), call(partFlap), moveTo(0.5f, {546, 262})});
            },
    });
}

void KneeSurgery2::removeFlap() {
    begin<ReachStep>({
        .tool = jawedTool(joint_.panel->slot(kGraspers), "KS2_S_Graspers1.png", {515, 373}),
        .hit = meets(jaws({10, 10}, 40), *joint_.flapTarget),
        .touchLock = 2.0f,
        .onDone =
            [this] {
                // The flap's own sprite disappears as the cursor changes to the second graspers
                // picture, which then leaves the scene alone. The rasp is offered 1.5 seconds
                // later.
                joint_.flap->hide();
                ToolCmpltPart(0.1f, joint_.flap->position());
                cursor().setTexture("KS2_S_Graspers2.png");
                cursor().setPosition({628, 456});
                cursor().run({delay(0.5f), moveBy(0.5f, {0, 100}), moveBy(0.5f, {1000, 0}),
                              call([this] { smoothCartilage(); })});
            },
    });
}

// The smooth surface starts at opacity 0 and gains 2 with each move that counts: 127 moves give
// 254, just below the full 255. The number of moves and the size of the fade therefore have to be
// changed together.
void KneeSurgery2::smoothCartilage() {
    begin<RubStep>({
        .tool = {.slot = joint_.panel->slot(kRasp),
                 .picture = "KS2_F_RaspTool.png",
                 .anchor = Vec2{0.18f, 0.82f},
                 .appears = Tool::Appears::AtFinger,
                 .guide = arrowHint({535, 446})},
        .counts = meets(heldBox(), *joint_.smoothSurface),
        .moves = 127,
        .fades = {{joint_.smoothSurface, 2}},
        .bar = {.fillsAtEnd = true},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, joint_.smoothSurface->position());
                busyFor(1.0f, [this] { returnToKnee(); });
            },
    });
}

// Undoes only part of enterJoint(): the arthroscope's patch comes back because the instrument is
// still in the knee, while the cannula goes and its patch stays hidden. The bandage joins the
// panel here, ahead of its use in stitchPortals().
void KneeSurgery2::returnToKnee() {
    ChangeView(*knee_.view, [this] {
        skinOver_.arthroscope->show();
        knee_.cannula->hide();
        knee_.panel->showOnly({kCannula, kArthroscope, kNeedle, kBandage});
        busyFor(0.5f, [this] { withdrawArthroscope(); });
    });
}

void KneeSurgery2::withdrawArthroscope() {
    const auto goOn = [this] {
        // The patch stays until the arthroscope is out and away, otherwise the end inside the knee
        // would show during the withdrawal.
        skinOver_.arthroscope->hide();
        stitchPortals();
    };
    begin<TapStep>({
        .target = *knee_.arthroscope,
        .hint = tapHint(Vec2{677, 188}, 1.0f),
        .onDone =
            [this, goOn] {
                knee_.arthroscope->run({moveTo(0.5f, kArthroscopeOut), moveBy(0.5f, {1000, 0}), call(goOn)});
                ToolCmpltPart(0.5f, skinOver_.arthroscope->position());
            },
    });
}

void KneeSurgery2::stitchPortals() {
    Points marks;
    // Positions are collected in portal order, so the index passed to needleSwing() and onSiteDone
    // also selects the right swing, stitch and cut.
    for (const Node* portal : knee_.portals) marks.push_back(portal->position());
    begin<SitesStep>({
        .tool = {.slot = knee_.panel->slot(kNeedle),
                 .picture = "CP_NeedleTool.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = 0,
                 .grip = {0, -5},
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-80, 5}, kTip),
        .sites = spots(marks),
        .arrow = kAboveStitch,
        .guidesAfterEach = true,
        .touchLock = 0.5f,
        .pass = needleSwing,
        .onSiteDone =
            [this](int portal) {
                // Stitch and cut share one position, so showing one and hiding the other closes
                // the portal in place.
                knee_.stitches[portal]->show();
                knee_.portals[portal]->hide();
                ToolCmpltPart(0.1f, knee_.portals[portal]->position());
            },
        .bar = {},
        .onDone =
            [this] {
                // The bandage object is created in createFirstView() and must exist by now, as it
                // is used here without a check.
                busyFor(0.5f,
                        [this] { knee_.bandage->wrap(knee_.panel->slot(kBandage), *knee_.portals[0]); });
            },
    });
}

}  // namespace glovane
