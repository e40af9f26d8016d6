/*
 * Carries the operation on from the opened skull to its closing. The membrane and then the pocket
 * beneath it are cut, the growth is pulled out, and the layers are closed in the opposite order,
 * until the bone is back, the plate is on and the skin is closed. The two flaps are the main
 * shared state: a step leaves a flap with a certain picture, shown or hidden, and a later step
 * goes on from there. Most steps begin the next from onDone, while some leave that to the end of
 * an animation.
 */
#include "surgeries/levels_32_34/craniectomy_surgery.h"

// The work under the skull, and closing it again.
namespace glovane {
namespace {

// Both cuts run downwards, here from y 270 to 23, but the stitches below run upwards, from y 37 to
// 250.
const Points kMembraneCut = {{570, 270}, {570, 177}, {570, 101}, {570, 58}, {570, 23}};
const Points kPocketCut = {{551, 307}, {534, 270}, {526, 253}, {516, 242}, {510, 223}};
const Points kMembraneStitches = {{563, 37}, {563, 90}, {563, 144}, {563, 201}, {563, 250}};

/// The growth sticks: however far the finger goes, each move to the right eases it out by this much.
constexpr Vec2 kGrowthGives{1.2f, -0.5f};
// An x position. At 1.2 a move, 100 units to the right take 84 moves, and the growth sinks by 42
// on the way.
constexpr float kGrowthIsFreeAt = 550;

/// A hand that slides to the right from wherever the growth has got to.
Hint pullHint(const Node& growth, float delay) {
    // Reads the position when the hint is shown, not when it is made. It holds a reference, so the
    // growth must outlive the hint.
    return [&growth, delay](Hints& hints) {
        hints.show(slideHint(delay, growth.position() - Vec2{20, 0}, growth.position() + Vec2{80, 0}, 1));
    };
}

Hint closingHint(float delay) {
    return slideHint(delay, {470, 299}, {525, 226}, 1);
}

}  // namespace

// The handler keeps its own copy of the cut, which is just two sprite pointers, since it runs
// after this method has returned. The dashed line appears when the scalpel is taken up.
Tool CraniectomySurgery::scalpel(const InnerCut& cut, float rotation, Vec2 grip) const {
    return {.slot = skull_.panel->slot(kScalpel),
            .picture = "KDS_CutterTool.png",
            .rotation = rotation,
            .flipped = false,
            .grip = grip,
            .onPick = [cut] { cut.guide->show(); }};
}

Tool CraniectomySurgery::needle(Slot* slot) {
    // Starts from the default needle of the skin stitching, so a change there also reaches this
    // one. Only the slot, the picture and the grip differ.
    Tool tool = SkinIncision::Stitching{}.needle;
    tool.slot = slot;
    tool.picture = "CP_NeedleTool.png";
    tool.grip = {0, -25};
    return tool;
}

void CraniectomySurgery::finishCut(const InnerCut& cut) {
    ToolCmpltPart(0, cut.flap->position());
    cut.guide->hide();
    // The scalpel was turned by 80 degrees for the membrane or 32 for the pocket; the next tool
    // must not inherit that.
    cursor().setRotation(0);
    TouchMethod(1.0f);
}

void CraniectomySurgery::cutMembrane() {
    begin<CutStep>({
        .tool = scalpel(brain_.membrane, 80, {0, -170}),
        .probe = tipBox({-20, 20}, pad(0.4f)),
        .marks = spots(kMembraneCut),
        .wound = {brain_.membrane.flap, "CP_S_InnerCut%d.png", 1},
        .arrow = Vec2{-10, 30},
        .onDone =
            [this] {
                finishCut(brain_.membrane);
                openMembrane();
            },
    });
}

void CraniectomySurgery::openMembrane() {
    MSSprite* flap = brain_.membrane.flap;
    begin<TapStep>({
        .target = *flap,
        .hint = slideHint(0.5f, {512, 239}, {492, 279}, 1),
        .touchLock = 1.0f,
        .onTap =
            [this, flap](int) {
                // Folds the flap open. closeMembrane starts its animation from this same picture.
                flap->setTexture("CP_S_InnerCut6.png");
                ToolCmpltPart(0.5f, flap->position());
            },
        .motion = 0.5f,
        .onDone = [this] { cutPocket(); },
    });
}

void CraniectomySurgery::cutPocket() {
    begin<CutStep>({
        .tool = scalpel(brain_.pocket, 32, {}),
        .probe = tipBox({-150, 120}, pad(0.2f)),
        .marks = spots(kPocketCut),
        .wound = {brain_.pocket.flap, "CP_S_2InnerCut%d.png", 1},
        .arrow = Vec2{0, 30},
        .onDone =
            [this] {
                finishCut(brain_.pocket);
                // The growth and the lip in front of it are kept back until the pocket is open.
                brain_.growth->show();
                brain_.pocketLip->show();
                pullGrowthOut();
            },
    });
}

// The growth itself is the tool and has no slot. Let go, it stays where it is, so the player can
// free it in several pulls.
void CraniectomySurgery::pullGrowthOut() {
    MSSprite* growth = brain_.growth;
    begin<ReachStep>({
        .tool = {.part = growth,
                 .follow =
                     [growth](const Stroke& stroke) {
                         // Any finger position to the right of the stroke's start counts, even
                         // while the finger is moving back. Otherwise the growth keeps its place.
                         return growth->position() +
                                (stroke.finger.x > stroke.start.x ? kGrowthGives : Vec2{});
                     },
                 .onLift = Tool::OnLift::StaysWhereLeft,
                 .invite = pullHint(*growth, 0.5f),
                 .reminder = pullHint(*growth, 0)},
        .hit = [growth](const Stroke&) { return growth->position().x > kGrowthIsFreeAt; },
        .touchLock = 1.0f,
        .pass = together({moveBy(0.5f, {0, -500}), fadeOut(0.5f)}),
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, brain_.pocket.flap->position());
                // The lip has done its work once the growth has passed it and faded.
                brain_.pocketLip->hide();
                closePocket();
            },
    });
}

void CraniectomySurgery::closePocket() {
    MSSprite* flap = brain_.pocket.flap;
    begin<TapStep>({
        .target = *flap,
        .hint = tapHint(*flap, 0.5f),
        .onDone =
            [this, flap] {
                // The pocket is closed by a change of picture; the flap itself stays until
                // closeMembrane.
                flap->setTexture("CP_S_2InnerCut6.png");
                ToolCmpltPart(0.1f, flap->position());
                closeMembrane();
            },
    });
}

void CraniectomySurgery::closeMembrane() {
    MSSprite* flap = brain_.membrane.flap;
    // Runs after the closing animation. The stitches take the place of the flap, ready for
    // stitchMembrane to change their picture.
    const auto whenClosed = [this, flap] {
        flap->hide();
        brain_.stitches->show();
        ToolCmpltPart(0.1f, brain_.stitches->position());
        stitchMembrane();
    };
    // Once the flap has been touched, a swipe from anywhere closes it.
    begin<ReachStep>({
        .tool = {.pickArea = *flap,
                 .onLift = Tool::OnLift::StaysInHand,
                 .invite = closingHint(0.5f),
                 .guide = closingHint(0),
                 .guideAgainAfter = 0,
                 .onPick = [this] { hints().clear(); }},
        .hit = [](const Stroke& stroke) { return stroke.finger.x - stroke.start.x > 50; },
        .onDone =
            [this, flap, whenClosed] {
                // The pocket lies under the membrane and would still show while the flap closes
                // over it.
                brain_.pocket.flap->hide();
                flap->run({animate(0.1f, numbered("CP_S_InnerCut%d.png", 6, 4)), call(whenClosed)});
            },
    });
}

// The ends of the needle's swing are worked out from the marks, so moving a stitch moves its swing
// too. The first, at (563, 37), swings from (583, 37) to (474, 93).
void CraniectomySurgery::stitchMembrane() {
    begin<StitchStep>({
        .tool = needle(skull_.panel->slot(kNeedle)),
        .probe = tipBox(kNeedleTip, pad(0.4f)),
        .marks = spots(kMembraneStitches),
        .swing = {shifted(kMembraneStitches, {20, 0}), shifted(kMembraneStitches, kNeedleExit), -40, 40},
        .wound = {brain_.stitches, "CP_S_InnerStich%d.png", 1},
        .arrow = Vec2{0, 10},
        .touchLock = 0.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, brain_.stitches->position());
                TouchMethod(1.5f);
                // The bone comes back on a new path and not the way it left: from x -348 it slides
                // by 500 to (152, 146). putBoneBack waits for that, as its hint is tied to the
                // piece.
                skull_.bonePiece->setPosition({-348, 146});
                skull_.bonePiece->setZOrder(4);
                skull_.bonePiece->run({moveBy(0.5f, {500, 0}), call([this] { putBoneBack(); })});
            },
    });
}

// The bone is dragged as a tool without a slot, and it is enough for its box to touch the
// stitches.
void CraniectomySurgery::putBoneBack() {
    begin<ReachStep>({
        .tool = {.part = skull_.bonePiece,
                 .appears = Tool::Appears::AtFinger,
                 .invite = tapHint(*skull_.bonePiece, 0.1f),
                 .guide = arrowHint(skull_.groove->position())},
        .hit = meets(heldBox(), *brain_.stitches),
        .touchLock = 2.5f,
        .onDone = [this] { plateBone(); },
    });
}

void CraniectomySurgery::plateBone() {
    // The groove picture now stands for the bone in its place, so the loose piece and all that
    // lies under it can go, and the holes with them.
    for (MSSprite* covered : {skull_.bonePiece, brain_.stitches, brain_.covered}) covered->hide();
    for (MSSprite* hole : skull_.holes) hole->hide();
    skull_.groove->show();
    // The plate arrives after 0.5 + 0.5 = 1 second and stays in view for 2 more, so the skin
    // begins to close 3 seconds after the start.
    skull_.plate->run({delay(0.5f), moveBy(0.5f, {0, 500}),
                       call([this] { ToolCmpltPart(0.1f, skull_.plate->position()); }), delay(2.0f),
                       call([this] { skin_->close(); })});
}

}  // namespace glovane
