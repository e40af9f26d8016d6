#pragma once

namespace glovane {

/// The few points in which the levels' frames differ. The values here are the usual ones; each level's row in
/// the level catalogue (app/level_catalog.cpp) names only where it differs.
struct LevelTraits {
    bool restartsMusic = false;
    int hintLayers = 2;
    /// How long a tapping hand waits before it shows.
    float tapHintDelay = 0;
    /// How long after a tool is put back its hint is given again.
    float reminderDelay = 0.5f;
    /// Whether a tool that stays in hand shows its guide again when the finger lifts.
    bool repeatsGuide = true;
    /// Whether the level button is back as soon as a step ends, or only once the finger lifts.
    bool showsButtonAtStepEnd = true;
    bool buttonClicks = true;
    float barX = 298;
    bool emptiesBarAtViewChange = false;
    /// The debug line for a touch end; null for none.
    const char* touchEndLine = "Vec2({:.2f},{:.2f})";
};

}  // namespace glovane
