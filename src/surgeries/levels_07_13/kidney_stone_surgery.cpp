/*
 * Runs the operation in two views: the flank is cleaned, marked and cut, the laser goes in, the
 * stones are broken in the kidney's view, and the flank is then wiped and stitched. The end of one
 * step starts the next, in some places after a pause or a change of view. The flank's sprites are
 * used again on the return, so what was changed for the laser has to be put back. Both views are
 * built before the first step, since the steps hold to pointers into them.
 */
#include "surgeries/levels_07_13/kidney_stone_surgery.h"

namespace glovane {
namespace {

const Points kSpiritPoints = {{391, 420}, {416, 400}, {435, 391}, {451, 379}, {464, 369},
                              {481, 361}, {493, 353}, {516, 337}, {531, 327}};
const Points kMarkerDots = {{409, 395}, {429, 385}, {443, 376}, {461, 368}, {473, 360},
                            {486, 355}, {503, 346}, {514, 336}, {528, 330}};
const Points kIncision = {{411, 394}, {433, 384}, {460, 370}, {477, 358}, {495, 349}, {509, 344}, {524, 332}};
// The stitches run back along the cut, from its lower right end to the upper left, where kIncision
// starts. The needle's entries and exits follow the same order, six of each.
const Points kStitches = {{520, 337}, {505, 345}, {487, 352}, {463, 364}, {439, 377}, {420, 389}};
const Points kNeedleEntries = {{590, 395}, {579, 403}, {559, 412}, {537, 422}, {511, 436}, {494, 448}};
const Points kNeedleExits = {{419, 344}, {406, 351}, {387, 359}, {364, 370}, {341, 383}, {319, 397}};
// The length of this list sets both the number of stone sprites and the number of taps, so a stone
// added here also needs its numbered picture.
const Points kStones = {{556, 346}, {612, 360}, {656, 334}, {661, 398}};

/// Where the beam draws each stone to.
constexpr Vec2 kBeamFocus{537, 335};
constexpr Size kTip = pad(0.2f);
constexpr Size kMark = pad(0.18f);
/// What the cotton's slot shows before its first use and after its last.
constexpr std::string_view kRestingCotton = "ES_F_PanelTool1Off.png";

}  // namespace

KidneyStoneSurgery::KidneyStoneSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    cleanFlank();
}

void KidneyStoneSurgery::createFirstView() {
    Layer& view = addView();
    flank_.view = &view;
    flank_.skin = &addSprite(view, "KDS_Bg.png");
    flank_.spirit = &addSprite(view, "KDS_Spirit.png", {477, 374}, kHidden);
    // The surface is added after the skin and the spirit but before the lines and the wound, so
    // those are drawn over it.
    flank_.surface = &addEraseSurface(view);
    flank_.guideLine = &addSprite(view, "KDS_LineHint.png", {469, 363}, kHidden);
    flank_.markerLine = &addBar(view, "KDS_MarkerLine.png", {469, 363}, kTopToBottom);
    flank_.blood = &addSprite(view, "KDS_CutBack.png", {521, 427}, kHidden);
    flank_.wound = &addSprite(view, "KDS_CutAnim0.png", {521, 427});
    flank_.panel = &addPanel(view, {.position = {1065, 216}},
                             {"KS_panelTool0_%s.png", "ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png",
                              "TS_PanelTool2_%s.png", "ES_S_panelTool6%s.png"});
    // This replaces the picture that the panel gave the slot, and wipeWound() sets it once more at
    // the end.
    flank_.panel->slot(kCotton)->setTexture(kRestingCotton);
    // The needle's slot is left out until stitchWound() shows it in place of the cotton's.
    flank_.panel->showOnly({kCotton, kMarker, kCutter, kLaser});

    // These two hang on the scene so that they can lie over the cursor, which carries the laser.
    // They do not belong to the flank's view, so they have to be hidden by hand when it is left.
    const Look overCursor{.z = 50, .hidden = true};
    flank_.woundCover = &addSprite(*this, "KDS_CutUp.png", kCentre, overCursor);
    flank_.laserGlow = &addSprite(*this, "KDS_LaserInPart1.png", {523, 436}, overCursor);
}

void KidneyStoneSurgery::createSecondView() {
    Layer& view = addView();
    kidney_.view = &view;
    addSprite(view, "KDS_Bg1.png");
    // The pictures count from 1 while the vector counts from 0: stones[0] is KDS_Stone1.png at
    // (556, 346).
    for (int number = 1; const Vec2 place : kStones) {
        kidney_.stones.push_back(&addSprite(view, numbered("KDS_Stone%d.png", number++), place));
    }
    kidney_.laser = &addSprite(view, "KDS_LaserTool.png", {391, 160});
    // The beam is a child of the laser, drawn behind it, and the anchor at its lower left corner
    // makes it start at the given point.
    kidney_.beam = &addSprite(*kidney_.laser, "KDS_Laser.png", {239, 310.5f},
                              {.z = -1, .anchor = {0, 0}, .hidden = true});
}

// Rubbing the skin away along nine checkpoints brings out the spirit's picture, which is hidden
// until then.
void KidneyStoneSurgery::cleanFlank() {
    begin<EraseStep>({
        .tool = {.slot = flank_.panel->slot(kCotton),
                 .picture = "KS_CottonWithSpirit.png",
                 .guide = arrowHint(flank_.spirit->position() + Vec2{0, 30})},
        .surface = flank_.surface,
        .cover = {flank_.skin},
        .reveals = {flank_.spirit},
        .checkpoints = boxesAround(kSpiritPoints, kMark),
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, flank_.spirit->position());
                busyFor(1.0f, [this] { markFlank(); });
            },
    });
}

void KidneyStoneSurgery::markFlank() {
    begin<MarkerStep>({
        .tool = marker(flank_.panel->slot(kMarker), slideHint(0.1f, {350, 385}, {509, 306}, 1)),
        .dots = boxesAround(kMarkerDots, dot(2.5f)),
        .guideLine = flank_.guideLine,
        .line = flank_.markerLine,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, flank_.markerLine->position());
                cutFlank();
            },
    });
}

// The incision has seven marks, and the first of them just bleeds. The blood lies beneath the
// wound and is shown at the end, ready for wipeWound(), while the spirit and the marker line are
// cleared away.
void KidneyStoneSurgery::cutFlank() {
    begin<CutStep>({
        .tool = {.slot = flank_.panel->slot(kCutter),
                 .picture = "KDS_CutterTool.png",
                 .guide = arrowHint({412, 450})},
        .probe = tipBox({-197, 15}, kTip),
        .marks = boxesAround(kIncision, kMark),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {flank_.wound, "KDS_CutAnim%d.png"},
        .onDone =
            [this] {
                flank_.blood->show();
                flank_.spirit->hide();
                flank_.markerLine->hide();
                ToolCmpltPart(0.2f, flank_.wound->position());
                bringLaser();
            },
    });
}

// The laser must stay on the cursor at the end, because slideLaserIn() moves the cursor to push it
// into the wound.
void KidneyStoneSurgery::bringLaser() {
    begin<ReachStep>({
        .tool = {.slot = flank_.panel->slot(kLaser),
                 .picture = "KDS_LaserToolUse.png",
                 .anchor = Vec2{0.6f, 0.95f},
                 .staysAtEnd = true,
                 .guide = arrowHint({485, 409})},
        .hit = meets(tipBox({60, 80}, kTip), *flank_.wound),
        .onDone = [this] { slideLaserIn(); },
    });
}

void KidneyStoneSurgery::slideLaserIn() {
    // This runs as the callback of the view change, so the covers and the laser stay in place
    // until then. The laser seen in the kidney is another sprite, so the cursor is parked.
    const auto enterKidney = [this] {
        flank_.woundCover->hide();
        flank_.laserGlow->hide();
        cursor().setPosition(kParked);
        breakStones();
    };
    flank_.wound->setTexture("KDS_CutlaserIn.png");
    // The cover is shown before the cursor moves, so that the laser's end passes behind the edge
    // of the cut.
    flank_.woundCover->show();
    cursor().setPosition({405, 261});
    cursor().run(moveTo(1.0f, {530, 448}));
    // This chain runs beside the cursor's motion and decides when the view changes. Its two delays
    // alone come to 1.4 seconds, longer than the 1.0 the laser needs to go in. The show action is
    // written with its namespace because a plain name would first be looked up among the class's
    // own members.
    flank_.laserGlow->run({delay(0.4f), glovane::show(),
                           animate(0.1f, numbered("KDS_LaserInPart%d.png", 1, 2)),
                           call([this] { ToolCmpltPart(0.1f, flank_.wound->position()); }), delay(1.0f),
                           call([this, enterKidney] { ChangeView(*kidney_.view, enterKidney); })});
}

// One tap breaks one stone, and the tap's number is used directly as an index into the stones, so
// it must run from 0 to 3.
void KidneyStoneSurgery::breakStones() {
    begin<TapStep>({
        .target = *kidney_.laser,
        .taps = static_cast<int>(kStones.size()),
        .onTap =
            [this](int stone) {
                kidney_.beam->show();
                // The stone flies to the beam's focus and shrinks there, 0.2 seconds for each,
                // which makes up the 0.4 given as the motion below. A shorter motion could let
                // this stone's end switch off the beam of the next.
                kidney_.stones[stone]->run(
                    {moveTo(0.2f, kBeamFocus), scaleTo(0.2f, 0), call([this] { kidney_.beam->hide(); })});
            },
        .motion = 0.4f,
        .onDone = [this] { busyFor(1.0f, [this] { returnToFlank(); }); },
    });
}

void KidneyStoneSurgery::returnToFlank() {
    ChangeView(*flank_.view, [this] {
        // Picture 6 takes the place of the one with the laser in the cut. The number is one less
        // than the marks of the incision, as the first mark just bleeds.
        flank_.wound->setTexture("KDS_CutAnim6.png");
        wipeWound();
    });
}

// A move counts while the cotton touches the blood and the finger is between x 415 and 540 and y
// 337 and 387. At a loss of 1 each, 253 moves bring the blood from 255 down to 2.
void KidneyStoneSurgery::wipeWound() {
    begin<RubStep>({
        .tool = {.slot = flank_.panel->slot(kCotton),
                 .picture = "KS_CottonClean.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .guide = arrowHint({489, 409})},
        .counts = both(meets(heldBox(), *flank_.blood), fingerIn(Rect{415, 337, 125, 50})),
        .moves = 253,
        .fades = {{flank_.blood, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f, .fillsAtEnd = true},
        .onDone =
            [this] {
                flank_.panel->slot(kCotton)->setTexture(kRestingCotton);
                ToolCmpltPart(0.1f, flank_.blood->position());
                busyFor(1.0f, [this] { stitchWound(); });
            },
    });
}

void KidneyStoneSurgery::stitchWound() {
    // The panel keeps to four slots: the needle comes in for the cotton, whose work is over, and
    // has to be there before the step that picks it.
    flank_.panel->showOnly({kMarker, kCutter, kLaser, kNeedle});
    begin<StitchStep>({
        .tool = {.slot = flank_.panel->slot(kNeedle),
                 .picture = "KDS_NeedleUse.png",
                 .rotation = 0,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-70, -50}, kTip),
        .marks = boxesAround(kStitches, kMark),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .fromAngle = -40, .toAngle = 40},
        .wound = {flank_.wound, "KDS_StichAnim%d.png", 1},
        .touchLock = 0.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, flank_.wound->position());
                // Nothing follows the last stitch but the closing popup.
                endWithPopup();
            },
    });
}

}  // namespace glovane
