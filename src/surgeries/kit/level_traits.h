#pragma once

namespace glovane {

/// The few points in which the levels' frames differ.
struct LevelTraits {
    bool restartsMusic;
    int hintLayers;
    /// How long a tapping hand waits before it shows.
    float tapHintDelay;
    /// How long after a tool is put back its hint is given again.
    float reminderDelay;
    /// Whether a tool that stays in hand shows its guide again when the finger lifts.
    bool repeatsGuide;
    /// Whether the level button is back as soon as a step ends, or only once the finger lifts.
    bool showsButtonAtStepEnd;
    bool buttonClicks;
    float barX;
    bool emptiesBarAtViewChange;
    /// The debug line for a touch end; null for none.
    const char* touchEndLine;
};

/// By the level's index in the level list.
LevelTraits traitsOf(int level);

}  // namespace glovane
