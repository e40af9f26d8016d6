#pragma once

#include "surgeries/kit/tool_step.h"

namespace glovane {

/// Keep moving the tool over each of several spots, in any order. One move works on every spot it meets.
class RubSpotsStep : public ToolStep {
public:
    struct Options {
        Tool tool;
        Probe probe;
        Areas spots;
        int movesEach = 1;
        /// Each pick shows an arrow this far from the last unfinished spot, in place of the tool's guide.
        std::optional<Vec2> arrow;
        /// With the spot's index, for each move that counts on it.
        std::function<void(int)> onRub;
        std::function<void(int)> onSpotDone;
        /// Whether the bar gets a share for each finished spot, rather than for each move.
        bool sharesWhenDone = false;
        BarRule bar;
        Callback onDone;
    };

    RubSpotsStep(SurgeryScene& level, Options options);

private:
    void showGuide() override;
    void work(const Stroke& stroke) override;
    void rub(int spot);
    int spotCount() const { return static_cast<int>(movesLeft_.size()); }

    Options options_;
    std::vector<int> movesLeft_;
    int spotsDone_ = 0;
};

}  // namespace glovane
