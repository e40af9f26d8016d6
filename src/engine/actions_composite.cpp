#include <algorithm>
#include <memory>

#include "engine/actions.h"

namespace glovane {
namespace {

/// Actions never change, so every copy and every run of a composite can use the same list.
auto share(std::vector<Action> actions) {
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

/// Runs `count` steps one after the other, going round the list as often as it takes.
Action chain(std::vector<Action> steps, std::uint64_t count, Ticks duration) {
    return {duration, [steps = share(std::move(steps)), count](Node& node) -> Action::Run {
                return [steps, count, &node, index = std::uint64_t{0}, stepStart = Ticks{0},
                        run = Action::Run{}](const Action::Moment& now) mutable {
                    while (index < count && !now.stopped) {
                        const Action& step = (*steps)[index % steps->size()];
                        if (!run) run = step.start(node);
                        const Ticks elapsed = std::clamp<Ticks>(now.elapsed - stepStart, 0, step.duration);
                        const bool stepEnds = elapsed == step.duration;
                        run({elapsed, stepEnds, now.stopped});
                        if (!stepEnds || now.stopped) return;
                        run = nullptr;
                        stepStart += step.duration;
                        ++index;
                    }
                };
            }};
}

Action repeatUpTo(std::uint64_t times, Action action) {
    // Something that takes no time is repeated once a frame: all at once would hang the game.
    if (action.duration == 0 && times > 1) action = sequence({std::move(action), delay(1.f / 60)});
    const bool isEndless =
        action.duration > 0 && times >= static_cast<std::uint64_t>(kForever / action.duration);
    const Ticks duration = isEndless ? kForever : action.duration * static_cast<Ticks>(times);
    return chain({std::move(action)}, times, duration);
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    Ticks duration = 0;
    for (const Action& step : steps) duration = std::min(duration + step.duration, kForever);
    const std::size_t count = steps.size();
    return chain(std::move(steps), count, duration);
}

Action together(std::vector<Action> parts) {
    Ticks duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration);
    return {duration, [parts = share(std::move(parts)), duration](Node& node) -> Action::Run {
                std::vector<Action::Run> runs;
                runs.reserve(parts->size());
                for (const Action& part : *parts) runs.push_back(part.start(node));
                return [parts, duration, runs = std::move(runs)](const Action::Moment& now) mutable {
                    for (std::size_t i = 0; i < runs.size() && !now.stopped; ++i) {
                        if (!runs[i]) continue;
                        // The longest parts follow an ease past their end and back.
                        const Ticks length = (*parts)[i].duration;
                        const bool partEnds =
                            now.isLast || length == 0 || (length < duration && now.elapsed >= length);
                        runs[i]({partEnds ? length : now.elapsed, partEnds, now.stopped});
                        if (partEnds && !now.stopped) runs[i] = nullptr;
                    }
                };
            }};
}

Action repeat(std::uint32_t times, Action action) {
    return repeatUpTo(times, std::move(action));
}

Action repeatForever(Action action) {
    return repeatUpTo(UINT64_MAX, std::move(action));
}

}  // namespace glovane
