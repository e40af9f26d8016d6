#pragma once

#include <span>

#include "engine/random.h"
#include "replay/isolation.h"
#include "replay/level_watch.h"
#include "replay/player.h"

namespace glovane {

/// Plays a level's script badly, and then well again, to find the states a level cannot be finished from.
/// Whatever it does goes into the journal as script lines. A dead end throws a PlayFailure.
class ClumsyPlayer {
public:
    ClumsyPlayer(Player& player, SharedText& journal);

    /// Plays the script undisturbed up to the level's end. The journal gets its touches and waits, with a
    /// point in place of each `hint`.
    void rehearse(const Script& script);
    /// Plays a rehearsed script with mishaps, and then until the level ends.
    void play(std::span<const Command> commands, std::uint32_t seed);

private:
    void stumbleThrough(std::span<const Command> commands);
    void stumble(const Command& command, float mishaps, bool breaksOff);
    void finish(std::span<const Command> commands);

    void haveMishap();
    void strayDrag();
    void openPausePopup();
    void leaveAndReturn();

    /// Plays a command as far as it makes sense with the finger and the popups as they are.
    void perform(const Command& command);
    void performEvent(const Command& event);
    void record(const Command& event);
    void lift();
    /// Lifts both fingers and brings the app back, so that a new touch gets through.
    void letGo();
    void dismissPausePopup();
    void wait(int frames);

    bool chance(float share) { return random_->unit() < share; }
    Vec2 anywhere();
    Vec2 near(Vec2 point, float reach);
    Vec2 strayPoint();

    Player& player_;
    SharedText& journal_;
    LevelWatch watch_;
    /// Apart from the game's own source, which must give a reproducing script the same numbers.
    std::optional<Random> random_;
    /// Where the script puts the finger down; stray touches favour these places.
    std::vector<Vec2> touchPoints_;
    /// The latest of them so far, which is most often the tool of the step under way.
    Vec2 latestTouchPoint_;
};

}  // namespace glovane
