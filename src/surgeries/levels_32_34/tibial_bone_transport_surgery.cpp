/*
 * Takes the bone from the sawing out of the diseased segment to the nail lying inside it. The
 * constructor builds both views and hands control to the skin incision; from then on a method
 * begins a step or an animation, and its completion callback calls the next method, so the order
 * of the operation lives in those callbacks. The wire, the reamer and the nail share mount() for
 * the drag to the guide and then have their own taps. driveNailIn() hands over to
 * drillScrewHoles().
 */
#include "surgeries/levels_32_34/tibial_bone_transport_surgery.h"

#include "surgeries/steps/routines.h"

// The first half of the work on the bone: the cuts, the wire and the rods.
namespace glovane {
namespace {

constexpr Rect kGuide{888, 334, 250, 250};
constexpr Size kCutTarget = square(84);
const Points kCutTargets = {{521, 338}, {216, 297}};

/// A tapping hand on the part of a long piece that is on screen.
Hint tapLeftOf(const Node& piece, float distance) {
    // Uses the position the piece has when the step begins, so the hint follows a piece that has
    // moved. With a distance of 290 the reamer waiting at (1380, 446) gives (1090, 406), and once
    // driven to (604, 342) it gives (314, 302).
    return tapHint(piece.position() - Vec2{distance, 40}, 0.1f);
}

}  // namespace

TibialBoneTransportSurgery::TibialBoneTransportSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    // Both views must be built before open(): the first fills skin_ and the second sets
    // tibia_.view, and the next statement dereferences both.
    createFirstView();
    createSecondView();
    skin_->open(*tibia_.view, [this] { busyFor(0.5f, [this] { sawOutSegment(); }); });
}

Tool TibialBoneTransportSurgery::saw() const {
    return {.slot = tibia_.panel->slot(0), .picture = "TBTS_S_cuttertool.png", .flipped = false};
}

void TibialBoneTransportSurgery::sawOutSegment() {
    begin<SawRunStep>({
        .tool = saw(),
        .runs = {{Rect::around(kCutTargets[0], kCutTarget), {577, 327}, {509, 388}, false, overlays_.cuts[0]},
                 {Rect::around(kCutTargets[1], kCutTarget), {209, 277}, {256, 293}, true, overlays_.cuts[1]}},
        .order = SawRunStep::Order::Any,
        .arrow = Vec2{},
        .onStart = [this](int) { overlays_.segment->show(); },
        .onCut =
            [this](int cut) {
                overlays_.segment->hide();
                // The two runs may be finished in either order, so the index of the cut picks the
                // mark and the sparkle. cutMarks and kCutTargets must therefore keep the order of
                // the runs.
                tibia_.cutMarks[cut]->show();
                ToolCmpltPart(0.1f, kCutTargets[cut]);
            },
        .onDone = [this] { dropSegment(); },
    });
}

void TibialBoneTransportSurgery::dropSegment() {
    for (MSSprite* mark : tibia_.cutMarks) mark->hide();
    tibia_.bone->setTexture("TBTS_S_MainBone1.png");
    tibia_.segment->run({moveBy(0.5f, {0, -500}), call([this] { mount(wire_, [this] { driveWireIn(); }); })});
}

// The loose piece rises 500 from below the view, the wire for instance from y -402 to 98. On the
// hit it is parked and its twin appears at the right, so the later steps only move the mounted
// sprite. The lambda copies insert, which is just two pointers.
void TibialBoneTransportSurgery::mount(const Insert& insert, Callback then) {
    begin<ReachStep>({
        .tool = slidingIn(*insert.loose, insert.loose->position() + Vec2{0, 500}, arrowHint({887, 411}),
                          {.handDelay = 0.1f}),
        .hit = fingerIn(kGuide),
        .touchLock = 1.0f,
        .onHit =
            [insert] {
                insert.loose->setPosition(kParked);
                insert.mounted->show();
            },
        .onDone = std::move(then),
    });
}

void TibialBoneTransportSurgery::driveWireIn() {
    begin<TapStep>({
        .target = *wire_.mounted,
        .hint = tapLeftOf(*wire_.mounted, 290),
        .touchLock = 1.0f,
        .onTap =
            [this](int) {
                // The wall has to be visible before the wire starts to move, or the wire would be
                // seen sliding over the bone instead of into it.
                tibia_.wall->show();
                wire_.mounted->run(moveTo(1.0f, {470, 324}));
            },
        .motion = 1.0f,
        .onDone =
            [this] {
                // The wire now rests at (470, 324) and stays there, which is why the reamer and
                // the nail can use its position for their sparkles too.
                sparkleAtWire();
                mount(reamer_, [this] { driveReamerIn(); });
            },
    });
}

void TibialBoneTransportSurgery::driveReamerIn() {
    tapReamer(1.5f, [this] {
        // The wall changes its picture 0.3 s into the one-second move, while the reamer is still
        // on its way.
        after(0.3f, [this] { tibia_.wall->setTexture("TBTS_S_BoneUp2.png"); });
        reamer_.mounted->run({moveTo(1.0f, {604, 342}), call([this] { drawReamerOut(); })});
    });
}

void TibialBoneTransportSurgery::drawReamerOut() {
    tapReamer(2.0f, [this] {
        after(0.3f, [this] { tibia_.canal->show(); });
        reamer_.mounted->run({moveTo(0.6f, {1333, 432}), place(kParked), call([this] {
                                  sparkleAtWire();
                                  mount(nail_, [this] { sawSlice(); });
                              })});
    });
}

void TibialBoneTransportSurgery::tapReamer(float touchLock, const Callback& then) {
    // A tap on the bone does as well as one on the reamer: whichever comes first withdraws the other.
    const auto taps = std::make_shared<std::vector<Step*>>();
    // Both steps need this callback before either exists, so the list is shared and filled by the
    // loop below. then is copied because the callback outlives this call. Cancelling comes first,
    // so that the second tap cannot start the same move again.
    const auto tapped = [taps, then] {
        for (Step* tap : *taps) tap->cancel();
        then();
    };
    for (const MSSprite* target : {reamer_.mounted, tibia_.bone}) {
        taps->push_back(&begin<TapStep>({.target = *target,
                                         .hint = tapLeftOf(*reamer_.mounted, 290),
                                         .touchLock = touchLock,
                                         .onDone = tapped}));
    }
}

void TibialBoneTransportSurgery::sawSlice() {
    MSSprite* overlay = overlays_.cuts[2];
    begin<SawRunStep>({
        .tool = saw(),
        .runs = {{*overlay, {650, 323}, {622, 354}, false, overlay}},
        .arrow = Vec2{618, 401} - overlay->position(),
        .onDone =
            [this] {
                // The mark has the same picture and place as the overlay, but lies in the view, so
                // the cut stays visible after the saw has gone.
                tibia_.sliceMark->show();
                ToolCmpltPart(0.1f, tibia_.sliceMark->position());
                driveNailIn();
            },
    });
}

void TibialBoneTransportSurgery::driveNailIn() {
    begin<TapStep>({
        .target = *nail_.mounted,
        .hint = tapLeftOf(*nail_.mounted, 210),
        .touchLock = 1.0f,
        .onTap =
            [this](int) {
                nail_.mounted->run(moveTo(1.0f, {487, 326}));
            },
        .motion = 1.0f,
        .onDone =
            [this] {
                sparkleAtWire();
                // The nail shows through the bone while it is being fixed.
                tibia_.wall->setOpacity(150);
                // The slice mark lies over the wall, so it has to fade with it. driveScrews()
                // brings the wall back to 255.
                tibia_.sliceMark->setOpacity(150);
                busyFor(0.5f, [this] { drillScrewHoles(); });
            },
    });
}

}  // namespace glovane
