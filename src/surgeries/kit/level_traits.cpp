/*
 * Derives a level's traits from its number: ranges choose the values in the initialiser, then
 * single fields are overridden for a few levels.
 */
#include "surgeries/kit/level_traits.h"

namespace glovane {

LevelTraits traitsOf(int level) {
    const auto within = [level](int first, int last) { return level >= first && level <= last; };
    const bool isStoryLevel = within(0, 6);
    const bool isEarlyLevel = within(0, 15) || level == 17 || level == 19;

    // The ranges differ from field to field. Level 17 counts as early, so its tap hint waits 0.5
    // seconds, but its reminder delay is 0.5 where level 19 has 0.
    LevelTraits traits{
        .restartsMusic = isEarlyLevel,
        .hintLayers = isStoryLevel ? 1 : 2,
        .tapHintDelay = isEarlyLevel ? 0.5f : 0,
        .reminderDelay = within(0, 15) || level == 19 ? 0 : 0.5f,
        .repeatsGuide = !isEarlyLevel,
        .showsButtonAtStepEnd = !isStoryLevel,
        .buttonClicks = !within(25, 27) && level != 31,
        .barX = within(0, 10) || level == 12 || level == 14 ? 358.f : 298.f,
        .emptiesBarAtViewChange = within(22, 25) || within(28, 31),
        .touchEndLine = isStoryLevel ? "Vec2({:.0f}, {:.0f});" : "Vec2({:.2f},{:.2f})",
    };
    if (within(7, 15)) traits.touchEndLine = nullptr;
    if (level == 17) traits.hintLayers = 3;
    if (level == 26) traits.barX = 230;
    return traits;
}

}  // namespace glovane
