/*
 * Plays a level in two views: the chest is cleaned and opened, the heart is cut in four places,
 * two wires are set, the cuts are sealed by laser, and the chest is closed. Each stage begins the
 * next from a callback. The four cuts share one index across their sprites, arrows and pass
 * tables. The visibility of a cut's sprite is the record of its progress: hidden until it is made,
 * shown while open, hidden again once sealed.
 */
#include "surgeries/levels_00_02/heart_surgery.h"

namespace glovane {
namespace {

const Points kAntisepticPoints = {{656, 94},  {525, 92},  {444, 175}, {683, 211}, {563, 261},
                                  {445, 312}, {575, 392}, {683, 341}, {683, 461}, {463, 461}};
// The marker goes down from y 446 to 112 and the cut follows it from 475 to 99, while the stitches
// climb back from 142 to 456.
const Points kMarkerDots = {{572, 446}, {571, 394}, {570, 342}, {569, 286},
                            {569, 221}, {569, 164}, {569, 112}};
const Points kIncision = {{568, 475}, {569, 405}, {570, 332}, {570, 261}, {568, 201}, {566, 148}, {566, 99}};
const Points kStitches = {{561, 142}, {563, 192}, {566, 244}, {571, 316}, {573, 394}, {570, 456}};
// Goes with the exits and stitches by index: for stitch 0 the needle crosses from x 656 to 498,
// right to left.
const Points kNeedleEntries = {{656, 187}, {657, 238}, {659, 290}, {684, 354}, {666, 434}, {656, 498}};
const Points kNeedleExits = {{498, 215}, {498, 265}, {498, 315}, {504, 386}, {508, 463}, {506, 525}};

/// Where the scalpel's handle starts and ends its pass over each cut in the heart.
const Points kPassStarts = {{738, 357}, {752, 212}, {584, 404}, {552, 259}};
// Indexed by cut, like the starts: cut 0 goes from {738, 357} to {734, 343}, 4 to the left and 14
// down.
const Points kPassEnds = {{734, 343}, {764, 200}, {588, 390}, {543, 247}};
// Added to both ends of a pass, because the tables hold places for the scalpel. For cut 0 the
// laser starts at {787, 351}.
constexpr Vec2 kLaserFromScalpel{49, -6};
/// The two cuts that each wire joins.
constexpr int kCutsOfWire[2][2] = {{2, 3}, {0, 1}};

// Goes with the anchor and rotation set in scalpel(); a change to either moves the tip and calls
// for a new offset.
constexpr Vec2 kScalpelTip{-111, 83};

Tool scalpel(Slot* slot, Hint guide) {
    return {.slot = slot,
            .picture = "KS_ScapleUSE.png",
            .anchor = Vec2{0.35f, 0.35f},
            .rotation = 82,
            .guide = std::move(guide)};
}

}  // namespace

StoryIncision::Values HeartSurgery::chestIncision() {
    // The scalpel gets no slot here; openChest() hands the slots over when it opens the incision.
    return {
        .marking = {.guideLine = {"HS_MarkerLine.png", {569, 283}},
                    .ink = {"HS_MarkerSign.png", {570, 281}},
                    .growth = kTopToBottom,
                    .dots = boxesAround(kMarkerDots, pad(0.2f)),
                    .direction = kDown},
        .wound = {{570, 288},
                  "HS_CutterCutBlood.png",
                  "HS_CutterCut.png",
                  "HS_CutAnim%d.png",
                  "HS_StitchCut%d.png"},
        .cut = {.scalpel = scalpel(nullptr, {}),
                .tip = tipBox(kScalpelTip, pad(0.2f)),
                .marks = boxesAround(kIncision, pad(0.3f)),
                .direction = kDown},
        .wipe = {.cotton = {.anchor = Vec2{0.5f, 0.5f}},
                 .probe = heldBox(),
                 .area = Rect{522, 96, 90, 390},
                 .sparkleAfter = 0.2f},
        .stitching = {.needle = {.rotation = 233},
                      .tip = tipBox({-80, -44}, pad(0.25f)),
                      .marks = boxesAround(kStitches, pad(0.18f)),
                      .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .toAngle = 325},
                      .sparkleAfter = 0.2f},
    };
}

HeartSurgery::HeartSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    CreateFirstView();
    createSecondView();
    cleanChest();
}

void HeartSurgery::cleanChest() {
    rubAntiseptic(*this, chest_.antiseptic, {.slot = chest_.panel->slot(0)},
                  boxesAround(kAntisepticPoints, pad(0.4f)), [this] { openChest(); });
}

void HeartSurgery::openChest() {
    chest_.incision->open(chest_.panel->slot(1), chest_.panel->slot(2), [this] {
        ChangeView(*heart_.view, [this] { after(0.5f, [this] { cutHeart(); }); });
    });
}

void HeartSurgery::cutHeart() {
    // The cut must be shown before pointAtWaitingCuts() runs, which takes a visible cut as done
    // and would otherwise bring its indicator back.
    const auto showCut = [this](int cut) {
        heart_.cuts[cut]->show();
        heart_.indicators[cut]->hide();
        bar().addToolProgress(25);
        pointAtWaitingCuts();
        ToolCmpltPart(0.2f, heart_.cuts[cut]->position());
    };
    // The step's own share is 0; showCut adds 25 when the scalpel arrives after 0.4 seconds, and
    // four cuts make 100.
    begin<SitesStep>({
        .tool = scalpel(heart_.panel->slot(0), [this](Hints&) { pointAtWaitingCuts(); }),
        .probe = tipBox(kScalpelTip, pad(0.18f)),
        .sites = boxesOf(heart_.indicators),
        .order = SitesStep::Order::Any,
        .pass =
            [showCut](int cut) {
                return sequence({place(kPassStarts[cut]), moveTo(0.4f, kPassEnds[cut]),
                                 call([=] { showCut(cut); }), delay(0.5f)});
            },
        .bar = {.share = 0},  // The share comes in the middle of the pass.
        .onDone =
            [this] {
                heart_.wirePlate->run({moveTo(0.5f, {16, 312}), call([this] { setWires(); })});
            },
    });
}

void HeartSurgery::pointAtWaitingCuts() {
    for (std::size_t cut = 0; cut < heart_.cuts.size(); ++cut) {
        if (heart_.cuts[cut]->isVisible()) continue;
        heart_.indicators[cut]->show();
        hints().show(arrowHint(heart_.indicators[cut]->position() + Vec2{0, 30}));
    }
}

void HeartSurgery::setWires() {
    // Both wire steps are open at once and may end in either order; the second to end runs this
    // callback.
    const Callback wireSet = whenAllDone(2, [this] {
        heart_.wirePlate->run(moveBy(0.5f, {-500, 0}));
        sealCuts();
    });
    for (const int wire : {0, 1}) {
        MSSprite* loose = heart_.looseWires[wire];
        MSSprite* set = heart_.setWires[wire];
        // With both a part and a picture, the loose wire hides at the pick and the cursor stands
        // in for it. Pictures count from one: wire 0 uses HS_SWireUse1.png.
        begin<ReachStep>({
            .tool = {.part = loose,
                     .picture = numbered("HS_SWireUse%d.png", wire + 1),
                     .rotation = 0,
                     .appears = Tool::Appears::AtFinger,
                     .invite = wire == 0 ? tapHint(*loose) : noHint(),
                     .reminder = tapHint(*loose),
                     .onPick = [this, wire] { showArrowsOfWire(wire, true); },
                     .onPutBack = [this, wire] { showArrowsOfWire(wire, false); }},
            .hit = meets(heldBox(), Rect::around(set->position(), square(20))),
            .onDone =
                [this, wire, set, wireSet] {
                    set->show();
                    // Closing a step does not call onPutBack, so the arrows lit at the pick are
                    // put out here.
                    showArrowsOfWire(wire, false);
                    ToolCmpltPart(0.1f, set->position());
                    busyFor(0.8f, wireSet);
                },
        });
    }
}

void HeartSurgery::showArrowsOfWire(int wire, bool shown) {
    // Wire 0 switches the arrows of cuts 2 and 3, wire 1 those of cuts 0 and 1.
    for (const int cut : kCutsOfWire[wire]) heart_.arrows[cut]->setVisible(shown);
}

void HeartSurgery::sealCuts() {
    const auto armLaser = [this] {
        // pick() removes the cursor's children, so beam and sparks are built anew at each pick,
        // and the two members point to the current pair.
        laserBeam_ = &addSprite(cursor(), "HS_LaserLight.png", {31, 757}, {.z = -1});
        laserBeam_->setScaleX(0);
        laserSparks_ = &cursor().add<ParticleSystem>("LaserEnd.plist");
        laserSparks_->setPosition({4, 758});
        laserSparks_->stop();
        showArrowsOfOpenCuts(true);
    };
    const auto sealCut = [this](int cut) {
        heart_.cuts[cut]->hide();
        heart_.arrows[cut]->hide();
        bar().addToolProgress(25);
        ToolCmpltPart(0.1f, heart_.cuts[cut]->position());
        laserSparks_->stop();
        laserBeam_->setScaleX(0);
    };
    begin<SitesStep>({
        .tool = {.slot = heart_.panel->slot(1),
                 .picture = "HS_LaserUse.png",
                 .anchor = Vec2{0.24f, 0.85f},
                 .onPick = armLaser,
                 .onPutBack = [this] { showArrowsOfOpenCuts(false); }},
        .probe = tipBox({-158, 99}, pad(0.18f)),
        .sites = boxesOf(heart_.cuts),
        .order = SitesStep::Order::Any,
        .onHit =
            [this](int) {
                // The beam grows for 0.2 seconds, less than the 0.3 that the pass waits in place
                // before it moves.
                laserBeam_->run({scaleTo(0.2f, 1), call([this] { laserSparks_->restart(); })});
            },
        .pass =
            [sealCut](int cut) {
                return sequence({place(kPassStarts[cut] + kLaserFromScalpel), delay(0.3f),
                                 moveTo(0.4f, kPassEnds[cut] + kLaserFromScalpel),
                                 call([=] { sealCut(cut); }), delay(0.2f)});
            },
        .bar = {.share = 0},
        .onDone = [this] { after(0.5f, [this] { returnToChest(); }); },
    });
}

void HeartSurgery::showArrowsOfOpenCuts(bool shown) {
    for (std::size_t cut = 0; cut < heart_.cuts.size(); ++cut) {
        // A visible cut is one still open here, whereas in pointAtWaitingCuts() it is one already
        // made. With `shown` false, all arrows go out.
        heart_.arrows[cut]->setVisible(shown && heart_.cuts[cut]->isVisible());
    }
}

void HeartSurgery::returnToChest() {
    ChangeView(*chest_.view, [this] {
        chest_.suturePanel->setPosition({1065, -37});
        chest_.panel->setPosition(kParked);
        // The ink goes before the sewing starts; the stain waits for the callback of close().
        chest_.incision->hideInk();
        after(0.5f, [this] {
            chest_.incision->close(chest_.suturePanel->slot(0), chest_.suturePanel->slot(1),
                                   [this] { chest_.antiseptic.stain->hide(); });
        });
    });
}

}  // namespace glovane
