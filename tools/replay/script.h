#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace glovane {

/// A play-through that did not go as written. The message is for the script's author.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a script line does. Those from ExpectScene on only look at the game.
enum class Verb {
    Seed,
    Launch,
    Level,
    Wait,
    Frame,
    Down,
    Grab,
    Move,
    Up,
    Tap,
    Drag,
    Rub,
    SecondDown,
    SecondUp,
    Back,
    Background,
    Foreground,
    ExpectScene,
    ExpectPopup,
    ExpectBar,
    ExpectShown,
    ExpectHidden,
    ExpectPlayed,
    ExpectCalled,
    ExpectMusic,
    ExpectEffects,
    Count,
    Shot,
};

/// One line of a script.
struct Command {
    Verb verb;
    Vec2 point;
    /// Seconds, a count or the length of a drag's step.
    double number = 0;
    std::string name;
    /// Whether the line says `hint` in place of the point.
    bool isAtHint = false;
    int line = 0;

    bool onlyLooks() const { return verb >= Verb::ExpectScene; }
    /// The line as it would be written; reading it gives exactly this command back.
    std::string text() const;
};

struct Script {
    std::string path;
    std::uint32_t seed = 0;
    /// The level it starts in; none to start at the splash.
    std::optional<int> level;
    std::vector<Command> commands;

    /// The file's name without folder and extension.
    std::string name() const;
    /// The `seed` line and the line that starts the game.
    std::string opening() const;
};

/// Both throw a PlayFailure that names the line at fault.
Script parseScript(std::string path, std::string_view text);
Script readScript(const std::string& path);

}  // namespace glovane
