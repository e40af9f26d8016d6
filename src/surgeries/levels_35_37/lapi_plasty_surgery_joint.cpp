/*
 * Plays the third view's stages, from pinning the guide to driving the bone screws, then returns
 * to the first view's incision to close it. Each method begins a step and names its successor in
 * that step's end callback, so the stages form a chain. The sprites they show, move and hide come
 * from createThirdView(), which has to run before pinGuide(). Many stages rely on where the
 * previous one left those sprites.
 */
#include "surgeries/levels_35_37/lapi_plasty_surgery.h"

#include <array>

namespace glovane {
namespace {

// Indexes into the third view's panel, in the order in which createThirdView() lists the panel
// pictures. Change both together.
enum JointSlot { kScrewPlacer, kCutter, kScissor, kScrewdriver };

// Seconds before each bone screw starts down, by its index in boneScrews, which needs at least
// this many entries. The last to start, at 1.08 s, lands at 1.58 s, just before driveScrews()
// begins at 1.6 s.
constexpr std::array<float, 4> kScrewDelays{0.6f, 0.36f, 0.72f, 1.08f};

// Both moves are relative, so a sprite that is used again has to be put back afterwards. The two
// durations add up to the `motion` a tap step has to allow: 0.2 + 0.5 gives the 0.7 of the middle
// pin.
Action liftAndLeave(float lift, float liftSeconds, float sideways, float leaveSeconds) {
    return sequence({moveBy(liftSeconds, {0, lift}), moveBy(leaveSeconds, {sideways, 0})});
}

}  // namespace

void LapiPlastySurgery::pinGuide() {
    begin<SitesStep>({
        .tool = {.slot = joint_.panel->slot(kScrewPlacer), .picture = "LP_T_ScrewMove.png"},
        .probe = heldBox(),
        .sites = boxesOf(joint_.innerScrews),
        .arrow = Vec2{-20, 30},
        .touchLock = 1.0f,
        .onHit =
            [this](int pin) {
                // Sites are made from the pins in order, so the site's index is also the pin's.
                joint_.innerScrews[pin]->show();
                ToolCmpltPart(0.1f, joint_.innerScrews[pin]->position());
                levelButton().setVisible(true);
            },
        .isPickedAgain = true,
        .onDone = [this] { busyFor(0.5f, [this] { sawJoint(); }); },
    });
}

void LapiPlastySurgery::sawJoint() {
    // The count is shared because both callbacks outlive this call: onCut raises it and the guide
    // reads it, moving the arrow from y 290 to 321 after the first cut.
    const auto cutsMade = std::make_shared<int>(0);
    // Only the middle pin is pulled here; the outer two stay until removeRod() fades them.
    const auto pullMiddlePin = [this] {
        MSSprite& pin = *joint_.innerScrews[1];
        begin<TapStep>({.target = pin,
                        .hint = tapHint(pin.position() - Vec2{0, 10}, 0.5f),
                        .touchLock = 1.0f,
                        .onTap = [&pin](int) { pin.run(liftAndLeave(50, 0.2f, -1000, 0.5f)); },
                        .motion = 0.7f,
                        .onDone = [this] { removeGuide(); }});
    };
    // The overlay takes picture 2 for cut 0 and picture 3 for cut 1.
    begin<SawRunStep>({
        .tool = {.slot = joint_.panel->slot(kCutter),
                 .picture = "LP_S_Cutter.png",
                 .guide =
                     [cutsMade](Hints& hints) {
                         hints.show(arrowHint({557, *cutsMade == 0 ? 290.f : 321.f}));
                     }},
        .runs =
            {{.target = *joint_.guide, .from = {562, 360}, .to = {618, 360}, .overlay = joint_.guideOverlay},
             {.target = *joint_.guide, .from = {575, 370}, .to = {621, 378}, .overlay = joint_.guideOverlay}},
        .seconds = 2,
        .bob = -10,
        .rests = 0,
        .touchLock = 2.5f,
        .onStart = [this](int cut) { joint_.guideOverlay->setTexture(numbered("LP_T_Guid%d.png", cut + 2)); },
        .onCut =
            [this, cutsMade](int) {
                ++*cutsMade;
                ToolCmpltPart(0.1f, joint_.guide->position());
                levelButton().setVisible(true);
            },
        .onDone = pullMiddlePin,
    });
}

void LapiPlastySurgery::removeGuide() {
    MSSprite& guide = *joint_.guide;
    ToolCmpltPart(0.1f, guide.position());
    const Vec2 hand = guide.position() - Vec2{70, 0};
    begin<TapStep>({
        .target = guide,
        .hint = slideHint(0, hand, hand + Vec2{0, 80}, 2),
        .touchLock = 2.0f,
        .onTap =
            [this, &guide](int) {
                guide.setZOrder(1);
                // The cut appears at 0.5 s, as the guide's jump ends and its slide away begins.
                // Jump and slide together fill the 1.5 s of `motion`.
                joint_.cuts[0]->run({delay(0.5f), glovane::show()});
                guide.run(
                    {jumpBy(0.5f, {0, 70}, 50, 1), together({moveBy(1.0f, {0, -500}), fadeTo(1.0f, 0)})});
            },
        .motion = 1.5f,
        .onDone = [this] { trimJoint(0); },
    });
}

// The pass picks the scissor mark, what the pull changes and what comes next. Pass 0 swaps the
// first cut picture for the second, and pass 1 gives the bone piece a new picture.
void LapiPlastySurgery::trimJoint(int pass) {
    MSSprite& scissor = *joint_.scissor;
    const auto pullSliver = [this, &scissor, pass](int) {
        if (pass == 0) {
            joint_.cuts[0]->hide();
            joint_.cuts[1]->show();
        } else {
            joint_.bonePiece->setTexture("LP_T_Bone1.png");
        }
        // Hiding comes before the reset, so the jump back is not seen. Without the reset, pass 1
        // would find the scissor 1000 units to the right.
        scissor.run({liftAndLeave(30, 0.3f, 1000, 1.0f), glovane::hide(), place({804, 287})});
    };
    const auto sliverIsOut = [this, pass] {
        ToolCmpltPart(0.1f, {603, 285});
        if (pass == 0) return trimJoint(1);
        removeRod();
    };
    // Reaching the plucker only brings in the view's own scissor; the sliver comes out in the tap
    // step that follows.
    begin<ReachStep>({
        .tool = {.slot = joint_.panel->slot(kScissor),
                 .picture = "LP_T_Scissor2.png",
                 .guide = arrowHint({598, 328}),
                 .onPick =
                     [this] {
                         // The tool is made of two pictures, the second centred behind the first,
                         // as on the view's own scissor.
                         addSprite(cursor(), "LP_T_Scissor1.png", cursor().contentSize().centre(), {.z = -1});
                     }},
        .hit = meets(heldBox(), *joint_.plucker),
        .touchLock = 1.0f,
        .onDone =
            [this, &scissor, pass, pullSliver, sliverIsOut] {
                scissor.show();
                // The mark is a child of the scissor and so travels with it when it is pulled out.
                joint_.scissorMarks[pass]->show();
                begin<TapStep>({.target = scissor,
                                .hint = tapHint(scissor, 0.1f),
                                .touchLock = 2.0f,
                                .onTap = pullSliver,
                                .motion = 1.3f,
                                .onDone = sliverIsOut});
            },
    });
}

void LapiPlastySurgery::removeRod() {
    begin<TapStep>({
        .target = *joint_.rod,
        .hint = tapHint(*joint_.rod, 0.2f),
        .touchLock = 2.0f,
        .onTap =
            [this](int) {
                joint_.rod->run(together({moveBy(1.0f, {1000, 0}), fadeTo(1.0f, 0)}));
                for (MSSprite* pin : joint_.innerScrews) pin->run({delay(1.0f), fadeTo(0.5f, 0)});
                // The plucker waits for the rod to leave. Its delay and two moves, 1.0 + 0.5 +
                // 0.5, set the 2.0 s of `motion`.
                joint_.plucker->run({delay(1.0f), liftAndLeave(80, 0.5f, -1000, 0.5f)});
            },
        .motion = 2.0f,
        .onDone = [this] { closeJoint(); },
    });
}

void LapiPlastySurgery::closeJoint() {
    MSSprite& piece = *joint_.bonePiece;
    ToolCmpltPart(0.1f, {600, 277});
    begin<TapStep>({
        .target = piece,
        .hint = tapHint(piece.position() + Vec2{0, 60}, 0.5f),
        .touchLock = 2.0f,
        .onTap =
            [&piece](int) {
                piece.run(moveTo(0.5f, {630, 123}));
            },
        .motion = 0.5f,
        .onDone =
            [this, &piece] {
                ToolCmpltPart(0.1f, piece.position());
                joint_.cuts[1]->hide();
                // One relative move serves the clip and all the screws: the clip goes from y 1272
                // to 272. Its own sequence starts driveScrews(), which needs the screws at rest
                // because it takes their boxes as sites.
                const Action lower = moveBy(0.5f, {0, -1000});
                joint_.clip->run({delay(0.1f), lower, delay(1.0f), call([this] { driveScrews(); })});
                for (std::size_t i = 0; i < kScrewDelays.size(); ++i)
                    joint_.boneScrews[i]->run({delay(kScrewDelays[i]), lower});
            },
    });
}

void LapiPlastySurgery::driveScrews() {
    const auto closeFoot = [this] {
        foot_.leg->setTexture("LP_F_Leg2.png");
        foot_.incision->close();
    };
    begin<SitesStep>({
        .tool = {.slot = joint_.panel->slot(kScrewdriver), .picture = "LP_T_ScrewDriver1.png"},
        .probe = tipBox({30, -110}, pad(0.2f)),
        .sites = boxesOf(joint_.boneScrews),
        .arrow = Vec2{-10, 60},
        .touchLock = 1.5f,
        .onHit =
            [this](int screw) {
                cursor().run(repeat(2, animate(0.1f, numbered("LP_T_ScrewDriver%d.png", 1, 3))));
                joint_.boneScrews[screw]->run(animate(0.2f, numbered("LP_T_Screw%d.png", 1, 3)));
            },
        .pass =
            [this](int screw) {
                // The offsets follow the screw being driven. For screw 0, resting at {616, 216},
                // the tool is placed at {586, 348} and glides to {590, 304}.
                return sequence(
                    {place(joint_.boneScrews[screw]->position() + Vec2{-30, 132}), moveBy(0.6f, {4, -44})});
            },
        .onSiteDone =
            [this](int screw) {
                ToolCmpltPart(0.1f, joint_.boneScrews[screw]->position());
                levelButton().setVisible(true);
            },
        .onDone = [this, closeFoot] { busyFor(1.0f, closeFoot); },
    });
}

}  // namespace glovane
