/*
 * Plays an ankle replacement as a chain of steps over three views: the skin is cleaned, marked and
 * cut, the joint is sawn and fitted with implants, and the wound is wiped and sewn. Most steps
 * start their successor from onDone. Two parts differ: the bone cuts follow a table and are run by
 * a drill that moves by itself, and the two implant steps are open side by side and meet in a
 * shared callback.
 */
#include "surgeries/levels_18_25/ankle_replacement.h"

namespace glovane {
namespace {

// The finger has to stay in here, x 493 to 573 and y 263 to 513, both for the antiseptic and for
// wiping the blood.
constexpr Rect kRubbingArea{493, 263, 80, 250};
const Points kMarkerDots = {{532, 490}, {535, 463}, {537, 435}, {539, 408}, {540, 380},
                            {538, 351}, {536, 321}, {533, 291}, {532, 264}};
const Points kIncision = {{527, 487}, {526, 447}, {528, 403}, {531, 361}, {533, 322}, {537, 292}};
const Points kStitches = {{537, 297}, {534, 327}, {533, 357}, {529, 399}, {528, 444}, {529, 478}};
// Entries and exits are paired by index with kStitches, so the three lists must keep the same
// length of six.
const Points kNeedleEntries = {{651, 366}, {651, 392}, {651, 424}, {648, 464}, {645, 508}, {645, 545}};
const Points kNeedleExits = {{478, 319}, {476, 345}, {474, 377}, {472, 416}, {470, 460}, {473, 496}};

/// One run of the drill, which a finger on it sets off.
struct DrillCut {
    // The hint slides from here to hintTo. It shows the direction of the cut and need not match
    // the path of the drill.
    Vec2 hintFrom;
    Vec2 hintTo;
    Vec2 end;
    /// Where the drill is set up, and at what angle, if the next cut does not go on from this one.
    std::optional<Vec2> nextStart;
    // Read only when nextStart has a value.
    float nextAngle = 0;
};

// The first two cuts free the tibia and the other three the talus. After the first, the drill is
// turned to 90 and set up at (310, 433), from where the second runs down to (310, 371). The last
// three have no new start, so each goes on from the end of the one before.
constexpr DrillCut kDrillCuts[] = {
    {{450, 346}, {570, 346}, {621, 111}, Vec2{310, 433}, 90},
    {{512, 453}, {512, 333}, {310, 371}, Vec2{545, 30}, 0},
    {{475, 244}, {575, 244}, {588, 14}},
    {{523, 239}, {623, 239}, {629, 2}},
    {{561, 206}, {661, 206}, {650, 0}},
};
constexpr int kDrillCutCount = std::size(kDrillCuts);
// An index, not a count: cut 1 is the second one.
constexpr int kLastCutOfTibia = 1;
constexpr float kCutSeconds = 0.7f;

Hint hintFor(const DrillCut& cut, float delay) {
    return slideHint(delay, cut.hintFrom, cut.hintTo, 2);
}

// Without a new start the run is the whole motion. Otherwise the drill is hidden while it turns
// and jumps to its next place, which keeps the jump out of sight and makes the motion 0.1 seconds
// longer.
Action motionOf(const DrillCut& cut) {
    Action run = moveTo(kCutSeconds, cut.end);
    if (!cut.nextStart) return run;
    return sequence({run, hide(), rotateTo(0.1f, cut.nextAngle), place(*cut.nextStart), show()});
}

}  // namespace

AnkleReplacement::AnkleReplacement(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    rubAntisepticIn();
}

void AnkleReplacement::rubAntisepticIn() {
    MSSprite& stain = *opening_.antiseptic;
    // A move counts when the cotton touches the stain and the finger is in the rubbing area. With
    // 2 for each of 127 moves the stain changes by 254, nearly the full range of opacity.
    begin<RubStep>({
        .tool = {.slot = opening_.panel->slot(0),
                 .picture = "KS_CottonWithSpirit.png",
                 .guide = arrowHint(stain.position() + Vec2{0, 30})},
        .counts = both(meets(heldBox(), stain), fingerIn(kRubbingArea)),
        .moves = 127,
        .fades = {{&stain, 2}},
        .bar = {.fillsAtEnd = true},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, opening_.antiseptic->position());
                busyFor(1.0f, [this] { markLine(); });
            },
    });
}

void AnkleReplacement::markLine() {
    begin<MarkerStep>({
        .tool = marker(opening_.panel->slot(1), slideHint(0.1f, {478, 491}, {482, 264}, 1)),
        .dots = boxesAround(kMarkerDots, pad(0.2f)),
        .guideLine = opening_.guideLine,
        .line = opening_.markerLine,
        .bar = {.fillsAtEnd = true},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, opening_.markerLine->position());
                cutSkin();
            },
    });
}

void AnkleReplacement::cutSkin() {
    begin<CutStep>({
        .tool = {.slot = opening_.panel->slot(2), .picture = "KDS_CutterTool.png"},
        .probe = tipBox({-197, 15}, pad(0.2f)),
        .marks = spots(kIncision),
        .wound = {opening_.incision, "AR_CutAnim%d.png", 1},
        .arrow = Vec2{0, 40},
        .onDone =
            [this] {
                // The blood and the opened skin take over from the stain and the drawn line, which
                // are hidden so that they do not lie across the wound.
                opening_.blood->show();
                opening_.antiseptic->hide();
                opening_.markerLine->hide();
                ToolCmpltPart(0.2f, opening_.incision->position());
                after(1.0f, [this] { ChangeView(*joint_.view, [this] { cutBones(); }); });
            },
    });
}

void AnkleReplacement::cutBones() {
    const auto setUp = [this] {
        joint_.drill->show();
        joint_.tibia.line->show();
        joint_.talus.line->show();
    };
    // The five sites are the drill itself, so a finger on it starts the next cut. The check for
    // running actions stops a resting finger from setting off a new cut early; it also covers the
    // 0.1 seconds of turning, which the pass of 0.7 leaves out.
    begin<SitesStep>({
        // The drill is not carried: it stands on the leg and runs by itself.
        .tool = {.slot = joint_.panel->slot(3),
                 .onLift = Tool::OnLift::StaysInHand,
                 .guide = hintFor(kDrillCuts[0], 0.1f),
                 .onPick = setUp},
        .sites = Areas(kDrillCutCount, *joint_.drill),
        .when = [this](const Stroke&, int) { return !joint_.drill->isRunningActions(); },
        .onHit =
            [this](int cut) {
                joint_.drill->run(motionOf(kDrillCuts[cut]));
                // The next hint waits until the drill has finished its run. After the last cut
                // there is no entry left to point to.
                if (cut + 1 < kDrillCutCount) hints().show(hintFor(kDrillCuts[cut + 1], kCutSeconds));
            },
        .pass = [](int) { return delay(kCutSeconds); },
        .onSiteDone =
            [this](int cut) {
                // The tibia comes off as soon as its second cut is done; the talus follows in
                // onDone, after the fifth.
                if (cut == kLastCutOfTibia) joint_.tibia.remove();
            },
        .sharesWhenDone = true,
        .bar = {},
        .onDone =
            [this] {
                joint_.talus.remove();
                joint_.drill->hide();
                ToolCmpltPart(0.2f, joint_.setImplants[0]->position());
                joint_.implantPanel->run(
                    {easeBackOut(moveTo(0.3f, {70, 216})), call([this] { setImplants(); })});
            },
    });
}

void AnkleReplacement::setImplants() {
    // Each of the two steps gets a copy of this callback, and the second call goes on, whichever
    // implant came first. The panel slides away before the view changes.
    const Callback implantSet = whenAllDone(2, [this] {
        const auto returnToSkin = [this] { ChangeView(*closing_.view, [this] { wipeWound(); }); };
        joint_.implantPanel->run({easeBackIn(moveTo(0.3f, {-1000, 216})), call(returnToSkin)});
    });
    for (const int implant : {0, 1}) {
        MSSprite* set = joint_.setImplants[implant];
        // Both steps are open at once, so the implants can be set in either order. An implant is
        // invited only to an empty hand.
        begin<ReachStep>({
            .tool = {.part = joint_.waitingImplants[implant],
                     .picture = numbered("AR_MachineOnLeg%d.png", implant),
                     .needsEmptyHand = true,
                     .invite = [this](Hints&) { pointAtWaitingImplant(); },
                     .guide = arrowHint(set->position() + Vec2{0, 50})},
            .hit = meets(heldBox(), set->position()),
            .onDone =
                [this, set, implantSet] {
                    set->show();
                    ToolCmpltPart(0.2f, set->position());
                    pointAtWaitingImplant();
                    implantSet();
                },
        });
    }
}

// Points at the first implant that is still visible, and leaves the hints alone when none is.
void AnkleReplacement::pointAtWaitingImplant() {
    for (const MSSprite* implant : joint_.waitingImplants) {
        if (implant->isVisible()) return hints().show(tapHint(*implant));
    }
}

void AnkleReplacement::wipeWound() {
    MSSprite& blood = *closing_.blood;
    // It is the same cotton each time, with all that it has soaked up so far.
    const auto keepSoakedBlood = [this, &blood] {
        // The cotton is as red as the blood is faded: with the blood at 155 the cotton's red part
        // starts at 100. This runs at each pick, and needs the cursor to have a child already.
        cursor().children().front()->setOpacity(255 - blood.opacity());
    };
    // The blood loses 1 in each of 254 moves while the cotton reddens by 1. A share of 0.4 gives
    // 101.6 over that many moves, just enough to fill the bar.
    begin<RubStep>({
        .tool = {.slot = closing_.panel->slot(0),
                 .picture = "KS_CottonClean.png",
                 .guide = arrowHint(blood.position() + Vec2{0, blood.contentSize().height / 2 - 50}),
                 .onPick = keepSoakedBlood},
        .counts = both(meets(heldBox(), blood), fingerIn(kRubbingArea)),
        .moves = 254,
        .fades = {{&blood, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, closing_.blood->position());
                stitchWound();
            },
    });
}

void AnkleReplacement::stitchWound() {
    Slot* needle = closing_.panel->slot(1);
    // The needle swings from the entry to the exit that has the stitch's index. Six shares of
    // 16.67 come to 100.02, so the bar is full with the last stitch.
    begin<StitchStep>({
        .tool = {.slot = needle, .picture = "ES_S_StichTool.png", .anchor = Vec2{0.7f, 0.65f}, .rotation = 0},
        .probe = tipBox({-100, -68}, pad(0.25f)),
        .marks = boxesAround(kStitches, pad(0.18f)),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .toAngle = 57},
        .wound = {closing_.incision, "AR_StichAnim%d.png", 1},
        .bar = {.share = 16.67f},
        .onDone =
            [this, needle] {
                needle->showActive();
                ToolCmpltPart(0.1f, closing_.incision->position());
                endWithPopup({.marksPopup = false});
            },
    });
}

}  // namespace glovane
