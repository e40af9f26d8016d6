/*
 * Wraps a bandage turn by turn, with the roll held as the cursor. wrap() waits for the roll to
 * reach the wound, and awaitTurns() then counts one tap for each strip. Every tap runs wrapTurn(),
 * which grows a strip while the roll travels, and the last one leads to the closing popup.
 */
#include "surgeries/steps/bandage.h"

namespace glovane {
namespace {

constexpr float kRunSeconds = 0.3f;
constexpr float kPauseSeconds = 0.2f;

}  // namespace

// There must be at least one turn, as the roll's first resting place is read from it. That read
// uses `values_`, which is initialised before `rest_`.
Bandage::Bandage(SurgeryScene& level, Layer& view, Values values)
    : level_(level), values_(std::move(values)), rest_(values_.turns.front().from) {
    for (int number = values_.firstStrip; const Turn& turn : values_.turns) {
        MSSprite& strip =
            addSprite(view, numbered(values_.strips, number++), values_.corner, {.anchor = turn.anchor});
        strip.setPlacedByCorner(true);
        strip.setScaleX(0);
        strips_.push_back(&strip);
    }
}

void Bandage::wrap(Slot* slot, Area wound) {
    level_.begin<ReachStep>({
        .tool = {.slot = slot,
                 .picture = values_.roll,
                 .rotation = 0,
                 .grip = values_.grip,
                 .appears = Tool::Appears::AtFirstMove,
                 .staysAtEnd = true,
                 .guide = arrowHint(values_.arrow)},
        .hit = meets(heldBox(), wound),
        .bar = {.share = 0, .hidesAfter = std::nullopt},
        .onDone = [this] { awaitTurns(); },
    });
}

void Bandage::awaitTurns() {
    // The cursor is still the roll, because the reach step was told to keep it at its end.
    level_.cursor().setPosition(rest_);
    level_.begin<TapStep>({
        .target = level_.cursor(),
        .taps = static_cast<int>(strips_.size()),
        .hint = [this](Hints& hints) { hints.show(tapHint(rest_, values_.hintDelay)); },
        .touchLock = 0.6f,
        .onTap = [this](int turn) { wrapTurn(turn); },
        .motion = kRunSeconds + kPauseSeconds,
        .bar = {.share = 0, .hidesAfter = 0},  // The share comes at the end of the run.
        .onDone =
            [this] {
                level_.ToolCmpltPart(0.1f, values_.sparkle);
                level_.endWithPopup({.particleAfter = 0.5f});
            },
    });
}

void Bandage::wrapTurn(std::size_t turn) {
    const Turn& run = values_.turns[turn];
    // Set before the run, which ends by placing the roll here. After the last turn there is no
    // next start, so the roll is parked.
    rest_ = turn + 1 < strips_.size() ? values_.turns[turn + 1].from : kParked;
    strips_[turn]->run(scaleTo(kRunSeconds, 1));
    level_.cursor().setRotation(run.rollAngle);
    level_.cursor().run({moveTo(kRunSeconds, run.to), delay(kPauseSeconds), place(rest_)});
    // With four strips, each adds 25 as it reaches full width.
    level_.busyFor(kRunSeconds,
                   [this] { level_.bar().addToolProgress(100.f / static_cast<float>(strips_.size())); });
}

}  // namespace glovane
