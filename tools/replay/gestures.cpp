/*
 * Turns taps, drags and rubs into single touch events, where only a tap presses and lifts the
 * finger, so drags and rubs need it to be down already if they are to carry anything.
 */
#include "replay/gestures.h"

#include <fmt/core.h>

#include <cmath>

namespace glovane {
namespace {

constexpr float kRubReach = 3;
/// Half an hour of moves, one a frame: far more than a drag across the screen needs, and few enough to hold.
constexpr double kMostDragMoves = 100'000;

std::vector<Command> dragEvents(Vec2 from, Vec2 to, float step) {
    std::vector<Command> events;
    const float length = distance(from, to);
    const double wanted = std::ceil(static_cast<double>(length) / step);
    // Negated so that NaN, from a step of 0 over no distance, is refused along with infinity. It
    // must come before the cast to int, which cannot hold either.
    if (!(wanted <= kMostDragMoves))
        throw PlayFailure(
            fmt::format("expected a drag of at most {} moves, found {}", kMostDragMoves, wanted));
    const int moves = static_cast<int>(wanted);
    // A length of 10 in steps of 4 takes 3 moves, at 4, 8 and 10. The last uses `to` itself, so
    // rounding cannot make the drag miss its end.
    for (int i = 1; i <= moves; ++i)
        events.push_back(
            {Verb::Move, i == moves ? to : from + (to - from) * (static_cast<float>(i) * step / length)});
    return events;
}

std::vector<Command> rubEvents(Vec2 centre, std::size_t moves) {
    std::vector<Command> events(moves, {Verb::Move, centre});
    // Around x = 100 the finger goes to 103, 97, 103 and so on, with y unchanged.
    for (std::size_t i = 0; i < moves; ++i) events[i].point.x += i % 2 == 0 ? kRubReach : -kRubReach;
    return events;
}

}  // namespace

std::vector<Command> eventsOf(const Command& command, Vec2 finger) {
    switch (command.verb) {
        case Verb::Tap:
            return {{Verb::Down, command.point}, {Verb::Up}};
        case Verb::Drag:
            return dragEvents(finger, command.point, static_cast<float>(command.number));
        case Verb::Rub:
            return rubEvents(command.point, static_cast<std::size_t>(command.number));
        default:
            return {command};
    }
}

}  // namespace glovane
