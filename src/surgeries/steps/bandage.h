#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// The last step of an operation on a limb: the roll is laid on the wound, and each tap on it wraps one turn.
class Bandage {
public:
    struct Turn {
        /// The point of its picture that the strip grows from.
        Vec2 anchor;
        /// The roll's run.
        Vec2 from;
        Vec2 to;
        float rollAngle = 0;
    };

    struct Values {
        /// One picture a turn, numbered from `firstStrip` and placed by their common lower-left corner.
        std::string strips;
        int firstStrip = 0;
        Vec2 corner;
        std::vector<Turn> turns;
        std::string roll;
        /// Where the roll is held, from the finger.
        Vec2 grip;
        Vec2 arrow;
        /// How long the tapping hand waits before each turn.
        float hintDelay = 0;
        Vec2 sparkle;
    };

    /// Adds the strips to the view, still unseen.
    Bandage(SurgeryScene& level, Layer& view, Values values);

    /// Plays the step and ends the level.
    void wrap(Slot* slot, Area wound);

private:
    void awaitTurns();
    void wrapTurn(std::size_t turn);

    SurgeryScene& level_;
    Values values_;
    std::vector<MSSprite*> strips_;
    /// Where the roll waits for the next tap.
    Vec2 rest_;
};

}  // namespace glovane
