#pragma once

#include "surgeries/kit/tool_step.h"

namespace glovane {

/// Keep moving the tool over something for a number of moves: rubbing antiseptic in, wiping blood, sucking.
class RubStep : public ToolStep {
public:
    struct Fade {
        Node* node;
        /// The change of opacity on each move. At the end the node is wholly opaque or wholly gone.
        int perMove;
    };

    struct Options {
        Tool tool;
        /// Which moves count.
        StrokeTest counts;
        int moves = 1;
        std::vector<Fade> fades;
        /// How much blood the cotton soaks up on each move. Each pick takes a clean one.
        int reddens = 0;
        /// With the number of moves counted so far, from 1.
        std::function<void(int)> onRub;
        BarRule bar;
        Callback onDone;
    };

    RubStep(SurgeryScene& level, Options options);

private:
    void picked(bool isFirstPick) override;
    void work(const Stroke& stroke) override;

    Options options_;
    Node* soakedBlood_ = nullptr;
    int movesCounted_ = 0;
};

}  // namespace glovane
