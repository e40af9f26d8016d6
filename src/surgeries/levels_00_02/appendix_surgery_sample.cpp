// The first half of the appendix level: the blood sample and the count of its white cells.
#include "surgeries/levels_00_02/appendix_surgery.h"

namespace glovane {
namespace {

const Points kSpiritPoints = {{607, 340}, {666, 325}, {645, 280}, {585, 289}};
constexpr Vec2 kNeedleOut{545, 241};
// The push is 64 to the right and 15 up from kNeedleOut; bandageArm() reverses it.
constexpr Vec2 kNeedleIn{609, 256};
constexpr int kDrops = 3;

}  // namespace

void AppendixSurgery::tieTourniquet() {
    // The finger is tested, not the picture it carries: its box must meet the one around the place
    // of the still hidden tourniquet.
    begin<ReachStep>({
        .tool = {.slot = arm_.panel->slot(0), .picture = "AS_HandBelt.png"},
        .hit = meets(fingerBox(square(30)), Rect::around(arm_.tourniquet->position(), square(30))),
        .onDone =
            [this] {
                arm_.tourniquet->show();
                arm_.tourniquetGuide->hide();
                cleanArm();
            },
    });
}

void AppendixSurgery::cleanArm() {
    // The step has kNoBar, so the bar is both filled and hidden from here: four checkpoints of 25
    // make 100.
    begin<EraseStep>({
        .tool = {.slot = arm_.panel->slot(1),
                 .picture = "KS_CottonWithSpirit.png",
                 .guide = pulseHint(arm_.spirit->position())},
        .surface = arm_.surface,
        .cover = {arm_.drySkin},
        .reveals = {arm_.spirit},
        .brush = {.blend = Blend::EraseByColour},
        .checkpoints = boxesAround(kSpiritPoints, pad(0.15f)),
        // In this view the bar comes with the first progress, not with the pick.
        .onCheckpoint = [this](int) { bar().addToolProgress(25); },
        .bar = kNoBar,
        .onDone =
            [this] {
                hideBarAfter(0.5f);
                ToolCmpltPart(0.1f, {634, 302});
                busyFor(1.0f, [this] { placeMachine(); });
            },
    });
}

void AppendixSurgery::placeMachine() {
    const Hint dippingArrow = [](Hints& hints) {
        hints.arrows().ShowArrowHint(kNeedleOut + Vec2{35, 60}, 0, 0.2f, 0);
    };
    begin<ReachStep>({
        .tool = {.slot = arm_.panel->slot(2), .picture = "ASBloodMachine0.png", .guide = dippingArrow},
        .hit = meets(heldBox(), *arm_.machine),
        .onDone =
            [this] {
                arm_.machine->show();
                arm_.skinOverNeedle->show();
                pushNeedleIn();
            },
    });
}

void AppendixSurgery::pushNeedleIn() {
    // The motion time equals the 0.4 seconds of the machine's move. Change the two together, so
    // that the bottle step does not begin while the machine is on its way.
    begin<TapStep>({
        .target = *arm_.machine,
        .onTap = [this](int) { arm_.machine->run(moveTo(0.4f, kNeedleIn)); },
        .motion = 0.4f,
        .onDone = [this] { attachBottle(); },
    });
}

void AppendixSurgery::attachBottle() {
    begin<ReachStep>({
        .tool = {.slot = arm_.panel->slot(3), .picture = "ASBloodMachine1.png"},
        .hit = meets(heldBox(), *arm_.machine),
        .onDone = [this] { fillBottle(); },
    });
}

void AppendixSurgery::fillBottle() {
    // Four seconds cover all that follows: three drops of 0.7 make 2.1, a pause of 0.4 leads to
    // bandageArm() at 2.5, and its 0.4 + 0.3 + 0.5 end at 3.7.
    busyFor(4.0f);
    for (MSSprite* part : arm_.bottleParts) part->show();
    // The drop's start is read once, while the action is built, so each round falls from the same
    // place.
    const Action fall =
        sequence({glovane::show(), moveTo(0.7f, {17, 7}), glovane::hide(), place(arm_.drop->position())});
    arm_.drop->run(repeat(kDrops, fall));
    // The scale is read when a drop lands, not when the action is built, so the level climbs to
    // 0.33, 0.66 and 0.99 instead of aiming at 0.33 three times.
    const Action rise = instant([](Node& level) { level.run(scaleTo(0.1f, 1, level.scaleY() + 0.33f)); });
    arm_.bloodLevel->run(
        {repeat(kDrops, sequence({delay(0.7f), rise})), delay(0.4f), call([this] { bandageArm(); })});
}

void AppendixSurgery::bandageArm() {
    // Called once the needle is out. The bandage needs 0.25 + 0.3 = 0.55 seconds and the view
    // changes 0.8 seconds after the call, so it arrives in time.
    const auto coverPuncture = [this] {
        arm_.blood->show();
        arm_.bandage->run({delay(0.25f), moveTo(0.3f, {634, 305})});
    };
    const auto leave = [this] { ChangeView(*laboratory_, [this] { countWhiteCells(); }); };
    arm_.machine->run(
        {moveTo(0.4f, kNeedleOut), call(coverPuncture), moveTo(0.3f, {545, -200}), delay(0.5f), call(leave)});
}

void AppendixSurgery::countWhiteCells() {
    const auto enterTheatre = [this] {
        slide_->stopCells();
        busyFor(0.5f, [this] { cleanBelly(); });
    };
    // enterTheatre is copied into the callbacks, since they run after this method has returned.
    begin<WhiteCellQuiz>({
        .slide = &*slide_,
        .onDone = [=, this] { busyFor(0.5f, [=, this] { ChangeView(*belly_.view, enterTheatre); }); },
    });
}

}  // namespace glovane
