/*
 * Plays a skin graft as a chain of steps, in which a method begins one step and names its
 * successor in a callback. The arm is shown briefly, then the work moves to the donor site, to the
 * machine and back to the arm. Tools come from one panel that serves all three views. Two members
 * carry state between touches: nextMarkerDot_ remembers how far the outline has been traced, and
 * takenAt_ where the finger took hold of a tool that does not follow it.
 */
#include "surgeries/levels_14_17/skin_surgery.h"

#include "surgeries/levels_14_17/skin_surgery_points.h"
#include "surgeries/steps/routines.h"

namespace glovane {

using namespace skin_graft;

namespace {

// The order must match the pictures given to addPanel in createFirstView. The blade's slot serves
// twice, for cutting the strip and for trimming the graft.
enum PanelSlot { kMarker, kBlade, kNeedle };

/// The outline closes by itself over its last few dots.
constexpr int kDotsToTrace = 127;
constexpr Vec2 kAbove{0, 50};
// Way from a supply's waiting place to its place in view: from y -392 it comes up to 108.
constexpr Vec2 kSlideIn{0, 500};

// The index is that of kStitches, which is also the order of the sites and of arm_.stitches.
Action swingThrough(int index) {
    const Stitch& stitch = kStitches[index];
    return needlePass(stitch.entry, stitch.exit, {}, stitch.angle);
}

}  // namespace

// The first view builds the shared panel, so it must be created before any step asks for a slot.
// The player sees the wound for 1.5 seconds before the view changes to the thigh.
SkinSurgery::SkinSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    busyFor(1.5f, [this] { ChangeView(*donor_.view, [this] { markDonorSite(); }); });
}

void SkinSurgery::markDonorSite() {
    // The hint reads nextMarkerDot_ when it is shown, not when the tool is made, so a pen picked
    // up again points to where the tracing stopped.
    Tool pen = marker(panel_->slot(kMarker), [this](Hints& hints) {
        hints.show(arrowHint(kMarkerPath[nextMarkerDot_] + Vec2{-10, 35}));
    });
    // The outline is long: a player who has lost the place taps the slot again to be shown it.
    pen.onPick = [this] { panel_->slot(kMarker)->setOffered(true); };
    // The surface is covered with the thigh, the guide line and the shorts, and the marker line is
    // the ink that the brush brings out. The bar's share is reckoned on the whole path, yet the
    // step ends after kDotsToTrace dots, so the bar falls short and has to be filled at the end.
    begin<MarkerStep>({
        .tool = pen,
        .dots = boxesAround(kMarkerPath, dot(2.5f)),
        .needed = kDotsToTrace,
        .guideLine = donor_.guideLine,
        .erased = {.surface = donor_.surface,
                   .cover = {donor_.thigh, donor_.guideLine, donor_.shorts},
                   .ink = donor_.markerLine,
                   .brush = {.scale = 0.35f}},
        .onDot = [this](int dot) { nextMarkerDot_ = dot + 1; },
        .bar = {.share = 100.f / static_cast<float>(kMarkerPath.size()), .fillsAtEnd = true},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, donor_.markerLine->position());
                // The cutter needs half a second to arrive from beyond the right edge. The next
                // step waits a full second, so the cutter is at rest when its hint starts from
                // there.
                donor_.cutter->run(moveTo(0.5f, kCutterPath.front()));
                busyFor(1.0f, [this] { runSkinCutter(); });
            },
    });
}

// Picking up clears the old hold, and the first move stores where its stroke began; later moves
// keep that value. The tests in runSkinCutter and cutStripFree dereference takenAt_, so they
// depend on this move handler having run before them.
Tool SkinSurgery::heldInPlace(const Node& thing, Hint invite) {
    return {.pickArea = thing,
            .onLift = Tool::OnLift::StaysInHand,
            .invite = std::move(invite),
            .onPick = [this] { takenAt_.reset(); },
            .onMove = [this](const Stroke& stroke) { takenAt_ = takenAt_.value_or(stroke.start); }};
}

void SkinSurgery::runSkinCutter() {
    const Vec2 start = kCutterPath.front();
    // There is one site for each point of the path, and each site is the cutter itself. A hit
    // needs the finger on the cutter and left of where it took hold: taken at x 700, a finger at
    // 690 counts and one at 710 does not.
    begin<SitesStep>({
        .tool = heldInPlace(*donor_.cutter, slideHint(0.1f, start, start - Vec2{200, 0}, 1)),
        // The finger has to keep up with the cutter, which jumps ahead at each move.
        .sites = Areas(kCutterPath.size(), *donor_.cutter),
        .when = [this](const Stroke& stroke, int) { return stroke.finger.x < takenAt_->x; },
        .onHit = [this](int move) { advanceCutter(move); },
        .onDone =
            [this] {
                donor_.curledStrip->setTexture("ST_S_SkinCutAnim3.png");
                // Brings the patch to exactly 100, whatever the steps of a twelfth have added up
                // to, in the same 0.45 seconds as the cutter's last slide.
                donor_.rawPatch->run(progressTo(0.45f, 100));
                donor_.cutter->run({moveTo(0.45f, {474, 288}), call([this] { foldStripBack(); })});
            },
    });
}

void SkinSurgery::advanceCutter(int move) {
    donor_.cutter->setPosition(kCutterPath[move]);
    // Each move uncovers a twelfth of the patch, about 8.33 percent. Move 5 is the sixth, so the
    // strip changes its picture when half the patch is bare.
    donor_.rawPatch->setPercentage(donor_.rawPatch->percentage() + 100.f / 12);
    donor_.curledStrip->show();
    if (move == 5) donor_.curledStrip->setTexture("ST_S_SkinCutAnim2.png");
}

void SkinSurgery::foldStripBack() {
    ToolCmpltPart(0.1f, donor_.cutter->position());
    // The curled strip is a child of the cutter and would travel away with it. It is therefore
    // replaced by the folded strip, which belongs to the view, before the cutter leaves to the
    // right.
    begin<TapStep>({
        .target = *donor_.curledStrip,
        .hint = slideHint(0.1f, {370, 253}, {290, 253}, 1),
        .onTap =
            [this](int) {
                donor_.curledStrip->hide();
                donor_.foldedStrip->show();
                ToolCmpltPart(0.1f, donor_.foldedStrip->position());
            },
        .motion = 1.0f,
        .onDone =
            [this] {
                donor_.cutter->run(moveBy(0.5f, {1500, 0}));
                reachStrip();
            },
    });
}

void SkinSurgery::reachStrip() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kBlade), .picture = "ES_S_Cutter.png", .guide = arrowHint({330, 447})},
        .hit = meets(tipBox({-120, 120}, pad(0.2f)), *donor_.foldedStrip),
        .onDone = [this] { cutStripFree(); },
    });
}

void SkinSurgery::cutStripFree() {
    constexpr Vec2 kAtHinge{465, 251};
    // The strip jumps 10 to the left to open a gap, then slides off the screen. The blade is
    // parked before the view changes, since the cursor would otherwise still be at the cut.
    const auto carryStripOff = [this] {
        donor_.foldedStrip->setPosition(donor_.foldedStrip->position() - Vec2{10, 0});
        donor_.foldedStrip->run({delay(0.3f), moveBy(0.5f, {-500, 0}), call([this] {
                                     cursor().setPosition(kParked);
                                     ChangeView(*machine_.view, [this] { startMachine(); });
                                 })});
    };
    cursor().setPosition(kAtHinge);
    // The blade stays at the hinge while the finger pulls down. The pull has to be more than 100:
    // taken at y 251, a finger at 151 is not enough and one at 150 is. The hint shows a longer
    // way, 150.
    begin<ReachStep>({
        .tool = heldInPlace(cursor(), slideHint(0.5f, kAtHinge, kAtHinge - Vec2{0, 150}, 1)),
        .hit = [this](const Stroke& stroke) { return takenAt_->y - stroke.finger.y > 100; },
        .onDone =
            [this, carryStripOff] {
                cursor().run({moveTo(0.45f, {465, -10}), call(carryStripOff)});
            },
    });
}

void SkinSurgery::startMachine() {
    begin<TapStep>({
        .target = *machine_.buttons,
        .hint = tapHint(Vec2{526, 104}),
        .onTap =
            [this](int) {
                // Three movements of one second run side by side: the carrier goes right, the
                // plain skin shrinks to nothing and the meshed skin comes out. The step's motion
                // has the same length, so stopping is offered after they end.
                machine_.buttons->setTexture("ST_T_ButtonOn.png");
                machine_.carrier->run(moveBy(1.0f, {350, 0}));
                machine_.plainSkin->run(progressTo(1.0f, 0));
                machine_.meshedSkin->show();
                machine_.meshedSkin->run(moveBy(1.0f, {250, 0}));
            },
        .motion = 1.0f,
        .onDone = [this] { stopMachine(); },
    });
}

void SkinSurgery::stopMachine() {
    begin<TapStep>({
        .target = *machine_.buttons,
        .hint = tapHint(Vec2{606, 114}),
        .onDone =
            [this] {
                machine_.buttons->setTexture("ST_T_ButtonOff.png");
                ToolCmpltPart(0.1f, machine_.meshedSkin->position());
                busyFor(1.0f, [this] { ChangeView(*arm_.view, [this] { layGraft(); }); });
            },
    });
}

void SkinSurgery::layGraft() {
    // The graft appears at its starting place and slides over the wound; trimming begins from the
    // end of this sequence, when the graft lies still.
    arm_.graft->run({delay(0.2f), glovane::show(), moveTo(0.3f, {506, 330}), call([this] {
                         ToolCmpltPart(0.1f, arm_.graft->position());
                         trimGraft();
                     })});
}

void SkinSurgery::trimGraft() {
    begin<CutStep>({
        .tool = {.slot = panel_->slot(kBlade), .picture = "NS_F_CutterTool.png"},
        .probe = tipBox({-177, -120}, pad(0.2f)),
        .marks = boxesAround(kTrimMarks, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {arm_.graft, "ST_T_SkinAnim%d.png", 1},
        .bleeds = false,
        .arrow = kAbove,
        .onMark =
            [this](std::size_t mark) {
                // The arrow is moved on by hand to the mark after this one. After the last mark
                // there is none, and the check keeps the index inside the list.
                if (mark + 1 < kTrimMarks.size()) hints().show(arrowHint(kTrimMarks[mark + 1] + kAbove));
            },
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, arm_.graft->position());
                busyFor(1.0f, [this] { stitchGraft(); });
            },
    });
}

void SkinSurgery::stitchGraft() {
    Points marks;
    for (const Stitch& stitch : kStitches) marks.push_back(stitch.position);
    // A stitch is shown when its needle pass is over, not at the hit. The sites are built from
    // kStitches in order, so the index fits arm_.stitches too.
    begin<SitesStep>({
        .tool = {.slot = panel_->slot(kNeedle),
                 .picture = "NS_S_StichTool.png",
                 .rotation = 0,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-90, 10}, pad(0.8f)),
        .sites = boxesAround(marks, pad(0.18f)),
        .arrow = kAbove,
        .touchLock = 0.5f,
        .pass = swingThrough,
        .onSiteDone = [this](int stitch) { arm_.stitches[stitch]->show(); },
        .bar = {},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, arm_.stitches.front()->position());
                dressWound();
            },
    });
}

void SkinSurgery::dressWound() {
    // The callbacks are written from last to first, because each one needs its successor. They
    // play as sponge, cotton, first bandage, second bandage, and capture by copy since they run
    // long after this method has returned.
    const auto secondBandage = [this] {
        putOnWound(arm_.bandageSupply, 0.5f, *arm_.secondBandage, [this] { endWithPopup(); });
    };
    const auto firstBandage = [=, this] {
        putOnWound(arm_.bandageSupply, 0.5f, *arm_.firstBandage, secondBandage);
    };
    const auto cotton = [=, this] { putOnWound(arm_.cottonSupply, 0.5f, *arm_.cotton, firstBandage); };
    putOnWound(arm_.spongeSupply, 1.0f, *arm_.sponge, cotton);
}

void SkinSurgery::putOnWound(const Supply& supply, float wait, MSSprite& dressing, Callback next) {
    const Vec2 home = supply.waiting + kSlideIn;
    // The same bandage sprite is used twice and was parked after the first time, so it has to be
    // put back at its waiting place before it slides in.
    supply.sprite->setPosition(supply.waiting);
    Tool tool = slidingIn(*supply.sprite, home, arrowHint(dressing.position() + kAbove), {.wait = wait});
    tool.appears = Tool::Appears::AtSource;
    // The finger has to reach the wound, not the spot where the dressing will appear. The supply
    // is then parked and the fixed dressing shown in its stead.
    begin<ReachStep>({
        .tool = std::move(tool),
        .hit = meets(fingerBox(pad(0.8f)), *arm_.wound),
        .onDone =
            [this, supply, &dressing, next = std::move(next)] {
                supply.sprite->setPosition(kParked);
                dressing.show();
                ToolCmpltPart(0.1f, dressing.position());
                next();
            },
    });
}

}  // namespace glovane
