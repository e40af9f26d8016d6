#pragma once

#include "surgeries/kit/hints.h"
#include "surgeries/kit/step.h"

namespace glovane {

inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};

/// Pull the bare finger some way in one direction, measured from where it last came down.
class SwipeStep : public Step {
public:
    struct Options {
        /// Where the finger must come down, once the step is open. Without it, any touch will do.
        std::optional<Area> from;
        /// A further condition on the move that ends the swipe.
        StrokeTest when;
        /// Without it, any way will do.
        std::optional<Vec2> direction;
        /// The finger must get further than this.
        float distance = 0;
        /// Stays until the swipe is made.
        Hint hint;
        float hintAfter = 0;
        Callback onDone;
    };

    SwipeStep(SurgeryScene& level, Options options);

    void open() override;
    bool touchBegan(Vec2 finger) override;
    void touchMoved(const Stroke& stroke) override;

private:
    Options options_;
    /// The start of the touch that came down on `from`.
    std::optional<Vec2> grabbedAt_;
};

}  // namespace glovane
