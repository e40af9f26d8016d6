/*
 * Builds the options of steps and tools that recur across operations, so that a level fills in
 * only what differs and begins the step itself. Wiping is swabbing with a set cotton and fade, and
 * the short form of sewing wraps the general one. The callbacks and fades keep references or
 * pointers to the level and nodes passed in, so these must outlive the step. No step is begun
 * here, but a part that slides in starts moving at once.
 */
#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

constexpr int kMovesPerWaterPicture = 10;
// With the finger at this y or beyond, the pipe keeps its whole position, x included, instead of
// sliding along the limit.
constexpr float kHighestPipe = 534;
/// Where the jet lands, from the water pipe's grip.
constexpr Vec2 kJet{-271, 57};

}  // namespace

Tool needleFrom(Slot* slot) {
    return {.slot = slot,
            .picture = "JS_NeedleTool.png",
            .anchor = Vec2{0.5f, 0.5f},
            .rotation = 0,
            .appears = Tool::Appears::AtFirstMove};
}

// Entries and exits are worked out from the marks, in the same order, so that the index of a mark
// finds its swing. With the default swing a mark at {300, 200} gives the entry {320, 200} and the
// exit {320, 295}.
StitchStep::Options sewing(Tool needle, const Points& marks, Size tip, const NeedleSwing& swing) {
    return {
        .tool = std::move(needle),
        .probe = tipBox(swing.tip, tip),
        .marks = spots(marks),
        .swing = {shifted(marks, swing.entry), shifted(marks, swing.exit), swing.fromAngle, swing.toAngle},
        .touchLock = 0.5f,
    };
}

StitchStep::Options sewing(Slot* slot, const Points& marks, Size tip) {
    return sewing(needleFrom(slot), marks, tip);
}

// A move counts only if the held picture meets the patch and the finger is inside the area. With a
// `perMove` of 2, the first 126 moves change the opacity by 252 and the last one takes it to the
// end.
RubStep::Options swabbing(Tool cotton, Node& patch, Rect area, int perMove) {
    return {
        .tool = std::move(cotton),
        .counts = both(meets(heldBox(), patch), fingerIn(area)),
        .moves = 127,
        .fades = {{&patch, perMove}},
        .bar = {.fillsAtEnd = true},
    };
}

RubStep::Options wiping(Slot* slot, Node& blood, Rect area, Vec2 arrow) {
    const Tool cotton{.slot = slot,
                      .picture = "KS_CottonClean.png",
                      .anchor = Vec2{0.5f, 0.5f},
                      .rotation = 0,
                      .guide = arrowHint(arrow)};
    RubStep::Options step = swabbing(cotton, blood, area, -2);
    step.reddens = 2;
    return step;
}

RubStep::Options rinsing(SurgeryScene& level, const Rinse& rinse) {
    // For 5 pictures the step lasts 60 moves: pictures 1 to 5 come at moves 10 to 50, each with 20
    // for the bar, and move 60 would be picture 6, so it is dropped. With no pictures the return
    // comes before the division by zero.
    const auto raiseWater = [&level, rinse](int moves) {
        const int picture = moves / kMovesPerWaterPicture;
        if (moves % kMovesPerWaterPicture != 0 || picture > rinse.pictures) return;
        level.bar().addToolProgress(100.f / static_cast<float>(rinse.pictures));
        rinse.water.show(picture);
    };
    return {
        .tool = {.slot = rinse.pipe,
                 .picture = "TS_MoveTool4.png",
                 .anchor = Vec2{0.6f, 0.9f},
                 .follow =
                     [](const Stroke& stroke) {
                         return stroke.finger.y < kHighestPipe ? stroke.finger : stroke.held->position();
                     },
                 .guide = arrowHint(rinse.arrow),
                 .onPick =
                     [&level] {
                         // As a child of the cursor, the jet goes wherever the pipe goes.
                         auto jet = std::make_unique<ParticleSystem>("Waterparticle.plist");
                         level.cursor().addChild(std::move(jet), 50).setPosition({3, 637});
                     }},
        .counts =
            meets([](const Stroke& stroke) { return Area(stroke.held->position() + kJet); }, *rinse.target),
        .moves = (rinse.pictures + 1) * kMovesPerWaterPicture,
        .onRub = raiseWater,
        .bar = {.share = 0},
    };
}

Tool draggedPart(MSSprite& part, Vec2 home, Hint guide, const Invitation& invitation) {
    return {.part = &part,
            .appears = Tool::Appears::AtFinger,
            .home = home,
            .invite = tapHint(home + invitation.hand, invitation.delay),
            .inviteAfter = invitation.after,
            .guide = std::move(guide)};
}

// The slide starts in this call, so the invitation waits for both times: a wait of 1 and a slide
// of 0.5 give 1.5 seconds.
Tool slidingIn(MSSprite& part, Vec2 home, Hint guide, const Arrival& arrival) {
    part.run(arrival.wait > 0 ? sequence({delay(arrival.wait), moveTo(arrival.seconds, home)})
                              : moveTo(arrival.seconds, home));
    return draggedPart(
        part, home, std::move(guide),
        {.hand = arrival.hand, .after = arrival.wait + arrival.seconds, .delay = arrival.handDelay});
}

Action screwdriverRun(std::string_view frames, Vec2 onScrew, Vec2 travel, const Slot& slot) {
    std::vector<std::string> turns;
    for (const int frame : {2, 3, 1, 2, 3}) turns.push_back(numbered(frames, frame));
    // The travel is relative, so the screw is left at `onScrew + travel`. The slot's place is read
    // now, when the action is built, not when the flight back begins.
    return sequence({moveTo(0.25f, onScrew), delay(0.5f),
                     together({animate(0.1f, turns), moveBy(0.5f, travel)}), delay(0.5f),
                     moveTo(0.5f, placeOf(slot)), place(kParked)});
}

}  // namespace glovane
