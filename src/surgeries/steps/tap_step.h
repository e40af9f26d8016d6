#pragma once

#include "surgeries/kit/hints.h"
#include "surgeries/kit/step.h"

namespace glovane {

/// Tap something, once or a number of times.
class TapStep : public Step {
public:
    struct Options {
        Area target = Rect{};
        /// Taps that fail this are ignored.
        std::function<bool()> when;
        int taps = 1;
        /// By default a tapping hand on the target.
        Hint hint;
        float hintAfter = 0;
        /// Whether the hint stays between taps. Otherwise it goes at each tap, and returns after the motion.
        bool keepsHint = false;
        /// Seconds without touches from each tap on.
        float touchLock = 0;
        /// With the tap's index, from 0.
        std::function<void(int)> onTap;
        /// How long the motion that a tap starts lasts. Nothing is picked meanwhile, and the step ends after
        /// it.
        float motion = 0;
        BarRule bar = kNoBar;
        Callback onDone;
    };

    TapStep(SurgeryScene& level, Options options);

    void open() override;
    bool touchBegan(Vec2 finger) override;

private:
    void afterTap();

    Options options_;
    int tapsMade_ = 0;
};

}  // namespace glovane
