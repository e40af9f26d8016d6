#pragma once

#include "surgeries/kit/erase_surface.h"
#include "surgeries/kit/tool_step.h"

namespace glovane {

/// Rub a cover away until the tool has passed enough hidden checkpoints, in any order.
class EraseStep : public ToolStep {
public:
    struct Options {
        Tool tool;
        EraseSurface* surface = nullptr;
        /// Copied onto the surface at the first pick.
        std::vector<Node*> cover;
        /// Shown then, under the surface.
        std::vector<Node*> reveals;
        Brush brush;
        Areas checkpoints;
        /// A checkpoint is passed when it is this near to a move's last stamp...
        float radius = 10;
        /// ...or, if there is a probe, when that meets it.
        Probe probe;
        /// Moves that fail this neither erase nor count.
        StrokeTest when;
        /// By default all of them.
        std::optional<int> needed;
        std::function<void(int)> onCheckpoint;
        BarRule bar{.fillsAtEnd = true};
        Callback onDone;
    };

    EraseStep(SurgeryScene& level, Options options);

private:
    void picked(bool isFirstPick) override;
    void work(const Stroke& stroke) override;

    Options options_;
    std::vector<bool> passed_;
    int passedCount_ = 0;
};

}  // namespace glovane
