#pragma once

#include <functional>

#include "engine/ticks.h"

namespace glovane {

class Node;

using Callback = std::function<void()>;

/// A recipe for something a node does over time. It is a plain value: it can be copied, nested in other
/// actions and run any number of times. actions.h has the ready-made ones.
struct Action {
    /// How far a run of the action has come.
    struct Moment {
        Ticks elapsed;  ///< An ease may push this below 0 or past the duration.
        bool isLast;
        /// Turns true when a call-back stops or pauses the action, or removes its node. After a pause the
        /// moment is given again, even the last one.
        const bool& stopped;
    };
    /// One run of the action, called once a frame.
    using Run = std::function<void(const Moment&)>;

    Ticks duration = 0;
    /// Called when the action's turn comes, which is when it reads its start values.
    std::function<Run(Node&)> start;
};

}  // namespace glovane
