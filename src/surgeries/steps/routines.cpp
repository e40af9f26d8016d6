#include "surgeries/steps/routines.h"

namespace glovane {

StitchStep::Options sewing(Slot* slot, const Points& marks, Size tip) {
    return {
        .tool = {.slot = slot,
                 .picture = "JS_NeedleTool.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = 0,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-48, 67}, tip),
        .marks = spots(marks),
        .swing = {shifted(marks, {20, 0}), shifted(marks, {20, 95}), -40, 40},
        .touchLock = 0.5f,
    };
}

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

Tool slidingIn(MSSprite& part, Vec2 home, Hint guide, const Arrival& arrival) {
    part.run(arrival.wait > 0 ? sequence({delay(arrival.wait), moveTo(arrival.seconds, home)})
                              : moveTo(arrival.seconds, home));
    return {.part = &part,
            .appears = Tool::Appears::AtFinger,
            .home = home,
            .invite = tapHint(home + arrival.hand, arrival.handDelay),
            .inviteAfter = arrival.wait + arrival.seconds,
            .guide = std::move(guide)};
}

Action screwdriverRun(std::string_view frames, Vec2 onScrew, Vec2 travel, const Slot& slot) {
    std::vector<std::string> turns;
    for (const int frame : {2, 3, 1, 2, 3}) turns.push_back(numbered(frames, frame));
    return sequence({moveTo(0.25f, onScrew), delay(0.5f),
                     together({animate(0.1f, turns), moveBy(0.5f, travel)}), delay(0.5f),
                     moveTo(0.5f, placeOf(slot)), place(kParked)});
}

}  // namespace glovane
