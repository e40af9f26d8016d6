/*
 * Makes actions of no duration from plain functions. Each one goes through `instant`, which runs
 * its change at the first moment of a run and ignores later ones.
 */
#include <utility>

#include "engine/actions.h"
#include "engine/sprite.h"

namespace glovane {

Action instant(std::function<void(Node&)> change) {
    return {0, [change = std::move(change)](Node& node) -> Action::Run {
                // `isDone` belongs to the run, not the action, so a repeated action makes its
                // change again each time round.
                return [change, &node, isDone = false](const Action::Moment&) mutable {
                    if (!std::exchange(isDone, true)) change(node);
                };
            }};
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.show(); });
}

Action hide() {
    return instant([](Node& node) { node.hide(); });
}

Action flipX(bool flipped) {
    // On a node that is no Sprite the cast throws std::bad_cast.
    return instant([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace glovane
