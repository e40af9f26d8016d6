/*
 * Runs as a chain: a method starts a step or an animation, and its last callback calls the next
 * method, from drainTumour() to the popup in stitchScalp(). The methods share the sprites made in
 * createFirstView() and the cursor, which carries the tool in hand. A tool that stays after its
 * step has to be parked or moved off by the callback. The two flaps and the two rows of stitches
 * go through pullFlap() and stitch(), so the layers differ just in their data.
 */
#include "surgeries/levels_14_17/brain_surgery.h"

// The second half of the brain operation: the tumour comes out, and the layers are closed from the inside
// out.
namespace glovane {
namespace {

// The order matters: the index of a piece also picks the tissue picture shown once that piece is
// done.
const Points kTissuePieces = {{560, 225}, {493, 204}, {424, 237}};
// Offset from the cursor's position to the working end, subtracted to find where the cursor must
// be for the tip to land on a piece.
constexpr Vec2 kTweezersTip{-200, 155};
constexpr Vec2 kPluckerOnTumour{545, 182};

}  // namespace

void BrainSurgery::drainTumour() {
    begin<ReachStep>({
        .tool = {.slot = slots_.suction,
                 .picture = "DS_S_cementTool.png",
                 .anchor = Vec2{0.75f, 0.85f},
                 .staysAtEnd = true,
                 .guide = arrowHint({496, 398})},
        .hit = meets(tipBox({245, 95}, pad(0.2f)), *drainedTumour_),
        .onDone =
            [this] {
                cursor().setPosition({240, 213});
                // The drained tumour lies over the swollen one at the same position and starts at
                // opacity 0. The swollen one is hidden after the two seconds of fading, when it is
                // fully covered, so the swap cannot be seen.
                drainedTumour_->run({fadeIn(2), call([this] {
                                         swollenTumour_->hide();
                                         cursor().setPosition(kParked);
                                         ToolCmpltPart(0.1f, drainedTumour_->position());
                                         freeTumour();
                                     })});
            },
    });
}

void BrainSurgery::freeTumour() {
    begin<SitesStep>({
        .tool = {.slot = slots_.tweezers,
                 .picture = "BS_UseTwizzer.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .staysAtEnd = true},
        .probe = heldBox(),
        .sites = boxesAround(kTissuePieces, dot(2.5f)),
        .arrow = Vec2{0, 50},
        .touchLock = 0.5f,
        .pass =
            [](int piece) {
                // For piece 0 the cursor goes to {560, 225} - {-200, 155} = {760, 70}, which puts
                // the tip on the piece, and then tugs 10 down.
                return sequence({place(kTissuePieces[piece] - kTweezersTip), moveBy(0.2f, {0, -10})});
            },
        .onSiteDone =
            [this](int piece) { tissue_->setTexture(numbered("BS_SkinAroundTumer%d.png", piece + 2)); },
        .onDone =
            [this] {
                slots_.tweezers->showActive();  // For as long as the tweezers stay.
                // The tweezers stay in view for half a second with their slot lit before they are
                // parked and the plucker's turn comes.
                busyFor(0.5f, [this] {
                    slots_.tweezers->showIdle();
                    cursor().setPosition(kParked);
                    ToolCmpltPart(0.1f, tissue_->position());
                    gripTumour();
                });
            },
    });
}

void BrainSurgery::gripTumour() {
    // The jaw is a child of the cursor, so it travels with the tool, and z -1 puts it behind the
    // tool's own picture. It is created on picking up the plucker, so pluckerJaw_ must not be used
    // before that.
    const auto addOpenJaw = [this] {
        pluckerJaw_ = &addSprite(cursor(), "BS_UsePlucker2.png", cursor().contentSize().centre(), {.z = -1});
    };
    begin<ReachStep>({
        .tool = {.slot = slots_.plucker,
                 .picture = "BS_UsePlucker1.png",
                 .staysAtEnd = true,
                 .guide = arrowHint(drainedTumour_->position()),
                 .onPick = addOpenJaw},
        .hit = meets(tipBox({-120, 135}, pad(0.2f)), *drainedTumour_),
        .onDone =
            [this] {
                pluckerJaw_->setTexture("BS_UsePlucker3.png");
                // Snaps the tool to the point where the hint of the next step starts, however the
                // tumour was touched.
                cursor().setPosition(kPluckerOnTumour);
                pullTumourOut();
            },
    });
}

// The thing to tap is the cursor itself, which still shows the plucker because gripTumour() lets
// the tool stay at its end.
void BrainSurgery::pullTumourOut() {
    begin<TapStep>({
        .target = cursor(),
        .hint = slideHint(0.1f, kPluckerOnTumour, kPluckerOnTumour - Vec2{100, 0}, 1),
        .onDone =
            [this] {
                // Tumour and cursor run the same move, so they leave together as if one held the
                // other. The next step hangs on the cursor's run and starts when both are 1000
                // further left.
                const Action away = moveBy(0.5f, {-1000, 0});
                tissue_->hide();
                drainedTumour_->run(away);
                cursor().run({away, call([this] {
                                  ToolCmpltPart(0.1f, skull_.ground->position());
                                  closeMembrane();
                              })});
            },
    });
}

void BrainSurgery::closeMembrane() {
    pullFlap(*membraneFlap_, 100, slideHint(0.1f, {748, 203}, {419, 319}, 1), [this] {
        // The pictures run backwards from 4 to 1, which folds the flap shut. Not until then are
        // the flap and the brain hidden and the cut line shown in their place, ready for
        // stitching.
        membraneFlap_->run({animate(0.1f, numbered("BS_SecondSkinPartAnim%d.png", 4, 1)), call([this] {
                                ToolCmpltPart(0.1f, membraneFlap_->position());
                                membraneFlap_->hide();
                                membrane_.cut->show();
                                brain_->hide();
                                stitchMembrane();
                            })});
    });
}

void BrainSurgery::stitchMembrane() {
    stitch(brain::kMembraneStitches, membraneThreads_, pad(0.18f), [this] {
        ToolCmpltPart(0.1f, membraneThreads_.front()->position());
        after(1, [this] { returnBoneFlap(); });
    });
}

void BrainSurgery::returnBoneFlap() {
    // This timer runs beside the flap's moves below. The flap needs 0.2 seconds to slide in, so at
    // 0.3 it is already over the opening when the threads and the cut line vanish.
    after(0.3f, [this] {
        for (MSSprite* thread : membraneThreads_) thread->hide();
        membrane_.cut->hide();
    });
    // The moves are relative, so the flap must be waiting at {-513, 330} to come down on its first
    // place, {487, 300}.
    boneFlap_->run({moveBy(0.2f, {1000, 0}), moveBy(0.5f, {0, -30}),
                    call([this] { boneFlap_->setTexture("BS_Skin2.png"); }), delay(1), call([this] {
                        // The staples wait above the window, and a drop of 1000 takes the first
                        // from {282, 1180} to {282, 180}. closeScalp() is called at once, while
                        // they are still falling.
                        for (MSSprite* staple : staples_) staple->run(moveBy(0.5f, {0, -1000}));
                        closeScalp();
                    })});
}

void BrainSurgery::closeScalp() {
    pullFlap(*scalpFlap_, 100, slideHint(0.1f, {787, 102}, {567, 311}, 1), [this] {
        // The flap's five pictures take 0.15 seconds each, so after 0.6 the last one comes up. The
        // bone, its staples and the membrane's ground are cleared away beneath it, before the flap
        // itself is hidden.
        after(0.6f, [this] {
            for (MSSprite* part : {skull_.ground, boneFlap_, membrane_.ground}) part->hide();
            for (MSSprite* staple : staples_) staple->hide();
            scalp_.cut->show();
        });
        scalpFlap_->run({animate(0.15f, numbered("BS_FirstSkinPartAnim%d.png", 5, 1)), call([this] {
                             ToolCmpltPart(0.1f, skull_.ground->position());
                             scalpFlap_->hide();
                             stitchScalp();
                         })});
    });
}

void BrainSurgery::stitchScalp() {
    stitch(brain::kScalpStitches, scalpThreads_, pad(0.25f), [this] { endWithPopup(); });
}

// Sews one row, showing a thread for each mark done. Both lists are captured by reference and read
// long after this method has returned, so they must outlive the step: pass constants or members,
// not temporaries. They must also have the same length and order, since one index serves both.
void BrainSurgery::stitch(const std::vector<brain::Stitch>& stitches, const std::vector<MSSprite*>& threads,
                          Size target, Callback next) {
    Points marks;
    for (const brain::Stitch& each : stitches) marks.push_back(each.position);
    begin<SitesStep>({
        .tool = {.slot = slots_.needle,
                 .picture = "NS_S_StichTool.png",
                 .rotation = 0,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-90, 10}, pad(0.8f)),
        .sites = boxesAround(marks, target),
        .arrow = Vec2{0, 50},
        .touchLock = 0.5f,
        .pass =
            [&stitches](int mark) {
                const brain::Stitch& swing = stitches[mark];
                return needlePass(swing.entry, swing.exit, {}, swing.needleAngle);
            },
        .onSiteDone = [&threads](int mark) { threads[mark]->show(); },
        .bar = {},
        .onDone = std::move(next),
    });
}

}  // namespace glovane
