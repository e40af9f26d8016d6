#pragma once

#include "surgeries/kit/tool_step.h"

namespace glovane {

/// Bring a tool or drag a part to one target. What follows is the level's script.
class ReachStep : public ToolStep {
public:
    struct Options {
        Tool tool;
        StrokeTest hit;
        /// Seconds without touches from the hit on.
        float touchLock = 0;
        Callback onHit;
        /// What the held thing does by itself after the hit, such as gliding into place. The step ends with
        /// it.
        std::optional<Action> pass;
        BarRule bar = kNoBar;
        Callback onDone;
    };

    ReachStep(SurgeryScene& level, Options options);

private:
    void work(const Stroke& stroke) override;

    Options options_;
};

}  // namespace glovane
