/*
 * Runs the operation half of the level as a chain in which the end of one step begins the next.
 * cleanBelly() and openBelly() play in the belly view, gripBowel() to closeStump() in the
 * intestine view, and returnToBelly() goes back to sew the skin. Progress is shown by swapping
 * sprites made beforehand, so the views are built before the first step begins. Waits with
 * busyFor() leave time for sprites to move or a view to settle.
 */
#include "surgeries/levels_00_02/appendix_surgery.h"

namespace glovane {
namespace {

const Points kSpiritPoints = {{629, 346}, {580, 325}, {531, 301}, {490, 278}, {444, 246}};
const Points kMarkerDots = {{650, 355}, {610, 338}, {564, 318}, {516, 291},
                            {474, 265}, {438, 240}, {400, 211}};
const Points kIncision = {{394, 209}, {435, 241}, {484, 269}, {540, 298}, {590, 327}, {628, 342}, {659, 361}};
const Points kStitches = {{625, 339}, {593, 320}, {552, 300}, {504, 276}, {452, 246}, {409, 218}};
// Stitches, entries and exits go together by index: stitch 0 at {625, 339} belongs with entry
// {720, 342} and exit {574, 425}. Keep the three lists equally long.
const Points kNeedleEntries = {{720, 342}, {689, 324}, {647, 304}, {597, 281}, {546, 249}, {504, 221}};
const Points kNeedleExits = {{574, 425}, {541, 408}, {502, 386}, {452, 362}, {399, 332}, {353, 308}};

/// Across the root of the appendix: first cut, then sewn.
const Points kRoot = {{756, 221}, {769, 193}, {792, 171}};
const Points kStumpEntries = {{696, 138}, {701, 125}, {715, 115}};
const Points kStumpExits = {{814, 280}, {819, 268}, {829, 260}};

/// Tweezers are two pictures, so that they can hold something between them.
Tool tweezers(SurgeryScene& level, Slot* slot, bool fromAbove, Vec2 arrow) {
    // Has to run at each pick, since pick() has just removed the cursor's children and the front
    // half with them.
    const auto addFront = [&level, fromAbove] {
        MSSprite& back = level.cursor();
        addSprite(back, "AS_TwizerUseUp.png", back.contentSize().centre(), {.flipped = fromAbove});
    };
    // From above, the same pictures are mirrored and turned to 154. Both values are also set in
    // the plain case, because the cursor keeps what an earlier tool gave it.
    return {.slot = slot,
            .picture = "AS_TwizerUseBack.png",
            .rotation = fromAbove ? 154 : 0,
            .flipped = fromAbove,
            .appears = Tool::Appears::AtFirstMove,
            .inviteAfter = fromAbove ? 0.2f : 0,
            .guide = arrowHint(arrow),
            .onPick = addFront};
}

}  // namespace

StoryIncision::Values AppendixSurgery::bellyIncision() {
    // The marker goes left and down, from {650, 355} to {400, 211}, and the scalpel comes back
    // right and up, from {394, 209} to {659, 361}. Each direction agrees with the order of its
    // points.
    return {
        .marking = {.guideLine = {"AS_TMarkerIndi.png", {527, 280}},
                    .ink = {"AS_TMarkerSign.png", {524, 280}},
                    .growth = kRightToLeft,
                    .dots = boxesAround(kMarkerDots, pad(0.18f)),
                    .direction = kLeft + kDown},
        .wound =
            {{536, 265}, "AS_CutBlood.png", "AS_CutterCut.png", "AS_CutAnim%d.png", "AS_StitchCut_%d.png"},
        .cut = {.scalpel = {.rotation = 347, .scale = 0.7f, .onLift = Tool::OnLift::SeemsToGoBack},
                .tip = tipBox({-79, -121}, pad(0.2f)),
                .marks = boxesAround(kIncision, pad(0.18f)),
                .direction = kRight + kUp},
        .wipe = {.cotton = {.rotation = 0}, .area = Rect{436, 232, 225, 140}},
        .stitching = {.needle = {.rotation = 255, .appears = Tool::Appears::AtFirstMove},
                      .tip = tipBox({-89, -13}, pad(0.25f)),
                      .marks = boxesAround(kStitches, pad(0.18f)),
                      .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .toAngle = 332},
                      .sparkleAfter = 0.1f},
    };
}

AppendixSurgery::AppendixSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    createForthView();
    // Reads slots and sprites from arm_, so it must follow createFirstView().
    tieTourniquet();
}

void AppendixSurgery::cleanBelly() {
    // SeemsToGoBack lets the finger lift and rub on without picking the cotton again.
    const Tool cotton{.slot = belly_.panel->slot(0),
                      .onLift = Tool::OnLift::SeemsToGoBack,
                      .guide = pulseHint(belly_.antiseptic.stain->position())};
    rubAntiseptic(*this, belly_.antiseptic, cotton, boxesAround(kSpiritPoints, pad(0.18f)),
                  [this] { openBelly(); });
}

void AppendixSurgery::openBelly() {
    belly_.incision->open(belly_.panel->slot(1), belly_.panel->slot(2), [this] {
        ChangeView(*intestine_.view, [this] { busyFor(0.5f, [this] { gripBowel(); }); });
    });
}

void AppendixSurgery::gripBowel() {
    begin<ReachStep>({
        .tool = tweezers(*this, intestine_.panel->slot(2), false, {763, 278}),
        .hit = meets(heldBox(), *intestine_.tweezersOnBowel),
        .onDone =
            [this] {
                // This sprite brings its own picture between its two halves, so the separate
                // appendix sprite gives way to it at the same moment.
                intestine_.tweezersOnBowel->show();
                intestine_.appendix->hide();
                liftAppendix();
            },
    });
}

void AppendixSurgery::liftAppendix() {
    begin<ReachStep>({
        .tool = tweezers(*this, intestine_.panel->slot(2), true, {806, 399}),
        .hit = meets(heldBox(), *intestine_.tweezersOnAppendix),
        .onDone =
            [this] {
                // Two sprites take over from one, so that the piece cut off can later leave while
                // the stump stays.
                intestine_.tweezersOnAppendix->show();
                intestine_.tweezersOnStump->show();
                intestine_.tweezersOnBowel->hide();
                after(0.2f, [this] { cutAppendixOff(); });
            },
    });
}

void AppendixSurgery::cutAppendixOff() {
    begin<CutStep>({
        .tool = {.slot = intestine_.panel->slot(1),
                 .picture = "KS_ScapleUSE.png",
                 .rotation = 65,
                 .flipped = false,
                 .appears = Tool::Appears::AtFirstMove,
                 .onPick = [this] { intestine_.cutGuide->show(); }},
        .probe = tipBox({-196, 76}, pad(0.25f)),
        .marks = boxesAround(kRoot, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .bleeds = false,
        .onMark =
            [this](int mark) {
                intestine_.cutGuide->hide();
                // Marks 1 and 2 shift the tweezers from {775, 421} to {777, 423}, a small tug. The
                // place is absolute, so the second of them adds nothing.
                if (mark > 0) intestine_.tweezersOnAppendix->setPosition({777, 423});
            },
        .onDone =
            [this] {
                // The moves take 0.4 + 0.3 + 0.5 = 1.2 seconds, inside the 2 seconds of waiting,
                // so the tweezers are gone before the sewing begins.
                intestine_.tweezersOnAppendix->run(
                    {moveTo(0.4f, {806, 426}), delay(0.3f), moveTo(0.5f, {806, -500})});
                busyFor(2.0f, [this] { closeStump(); });
            },
    });
}

void AppendixSurgery::closeStump() {
    begin<StitchStep>({
        .tool = {.slot = intestine_.panel->slot(3),
                 .picture = "KS_Soy.png",
                 .rotation = 35,
                 .appears = Tool::Appears::AtFirstMove,
                 .guide = arrowHint({759, 275})},
        .probe = tipBox({62, 64}, pad(0.25f)),
        .marks = boxesAround(kRoot, pad(0.18f)),
        .swing = {.entries = kStumpEntries, .exits = kStumpExits},
        .wound = {intestine_.openStump, "AS_AppenCutPart%d.png", 1},
        .arrow = std::nullopt,
        .bar = {.share = 33.33f},
        .onDone =
            [this] {
                // openStump is a child of tweezersOnStump and would leave with it; closedStump
                // belongs to the view and stays.
                intestine_.openStump->hide();
                intestine_.closedStump->show();
                intestine_.tweezersOnStump->run(moveBy(0.3f, {0, -500}));
                busyFor(0.5f, [this] { returnToBelly(); });
            },
    });
}

void AppendixSurgery::returnToBelly() {
    ChangeView(*belly_.view, [this] {
        // The place is read before the working panel is parked; in the other order both panels
        // would end at kParked.
        belly_.suturePanel->setPosition(belly_.panel->position());
        belly_.panel->setPosition(kParked);
        belly_.incision->hideInk();
        belly_.antiseptic.stain->hide();
        busyFor(0.5f,
                [this] { belly_.incision->close(belly_.suturePanel->slot(0), belly_.suturePanel->slot(3)); });
    });
}

}  // namespace glovane
