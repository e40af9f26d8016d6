/*
 * Turns a script's text into a list of commands, and a command back into its line. parseScript
 * cuts each line into words, looks up the keyword in kSyntax and takes the point, number and name
 * that the row asks for. The opening lines set the seed and level and are not kept as commands;
 * the others are appended in order. A `play` line puts another script's commands in its place.
 * Errors gain the script's path and line on their way out.
 */
#include "replay/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace glovane {
namespace {

constexpr double kDefaultDragStep = 8;
constexpr double kLargestNumber = UINT32_MAX;

enum class Number { None, Seconds, Count, DragStep, Volume };

/// A line is its keyword, then a point or a name, then a number; each as far as it has one.
struct Syntax {
    std::string_view keyword;
    std::string_view usage;
    Verb verb;
    Number number = Number::None;

    // The usage text steers the parser as well as the messages, so rewording it can change what a
    // line accepts. A bare number must stay one letter, such as `N` or `S`: `N%|hidden` is longer
    // and is read as a name.
    bool hasPoint() const { return usage.starts_with("X Y"); }
    bool hasName() const { return !hasPoint() && usage.size() > 1; }
};

// Each verb that can reach Command::text() needs a row here. `play` has none, because parseScript
// handles it itself once the game has started.
constexpr Syntax kSyntax[] = {
    {"seed", "N", Verb::Seed, Number::Count},
    {"launch", "", Verb::Launch},
    {"level", "N", Verb::Level, Number::Count},
    {"wait", "S", Verb::Wait, Number::Seconds},
    {"frame", "S", Verb::Frame, Number::Seconds},
    {"down", "X Y", Verb::Down},
    {"grab", "FILE", Verb::Grab},
    {"move", "X Y", Verb::Move},
    {"up", "", Verb::Up},
    {"tap", "X Y", Verb::Tap},
    {"drag", "X Y [STEP]", Verb::Drag, Number::DragStep},
    {"rub", "X Y N", Verb::Rub, Number::Count},
    {"down2", "X Y", Verb::SecondDown},
    {"up2", "", Verb::SecondUp},
    {"back", "", Verb::Back},
    {"background", "", Verb::Background},
    {"foreground", "", Verb::Foreground},
    {"expect scene", "CLASS", Verb::ExpectScene},
    {"expect popup", "CLASS|none", Verb::ExpectPopup},
    {"expect bar", "N%|hidden", Verb::ExpectBar},
    {"expect shown", "FILE", Verb::ExpectShown},
    {"expect hidden", "FILE", Verb::ExpectHidden},
    {"expect played", "FILE N", Verb::ExpectPlayed, Number::Count},
    {"expect called", "METHOD N", Verb::ExpectCalled, Number::Count},
    {"expect music", "playing|stopped V", Verb::ExpectMusic, Number::Volume},
    {"expect effects", "playing|paused V", Verb::ExpectEffects, Number::Volume},
    {"count", "NAME", Verb::Count},
    {"shot", "NAME", Verb::Shot},
};

/// Views into one line, in order.
using Words = std::span<const std::string_view>;

// The words are views into `line`, which must outlive them. A `#` cuts off the rest of the line
// wherever it stands, so a name cannot contain one.
std::vector<std::string_view> wordsOf(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(kBlanks, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

// The whole word must be a number, so `12px` fails. The size limit also turns away `inf`, and
// `nan`, for which the comparison is false.
template <class T>
bool readNumber(std::string_view word, T& number) {
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc{} && end == word.end() && std::abs(number) <= kLargestNumber;
}

bool takePoint(Words& words, Command& command) {
    command.isAtHint = !words.empty() && words[0] == "hint";
    if (!command.isAtHint && (words.size() < 2 || !readNumber(words[0], command.point.x) ||
                              !readNumber(words[1], command.point.y)))
        return false;
    words = words.subspan(command.isAtHint ? 1 : 2);
    return true;
}

// Takes the number from the back, so that a name with spaces can stand before it: `expect played
// big door.ogg 2` gives 2 and leaves `big door.ogg`. With no word left, only a drag may go without
// its number, and it gets 8.
bool takeLastNumber(Words& words, Number kind, double& number) {
    if (words.empty()) {
        number = kDefaultDragStep;
        return kind == Number::DragStep;
    }
    if (!readNumber(words.back(), number) || number < 0) return false;
    words = words.first(words.size() - 1);
    if (kind == Number::Count) return number == std::floor(number);
    if (kind == Number::Volume) return number <= 1;
    return kind == Number::Seconds || number >= 0.1;
}

/// File names may hold spaces, so a name is all that is left, as written. Quotes round it do no harm.
bool takeName(Words& words, std::string& name) {
    if (words.empty()) return false;
    // The first and last words are views into the same line, so this range takes in everything
    // between them, inner blanks included.
    name.assign(words.front().begin(), words.back().end());
    std::erase(name, '"');
    words = {};
    return !name.empty();
}

Command parseCommand(Words words) {
    const Words keywords = words.first(words[0] == "expect" && words.size() > 1 ? 2 : 1);
    const std::string keyword = fmt::to_string(fmt::join(keywords, " "));
    const auto* syntax = std::ranges::find(kSyntax, keyword, &Syntax::keyword);
    if (syntax == std::end(kSyntax)) throw PlayFailure(fmt::format("no line starts with `{}`", keyword));

    Command command{syntax->verb};
    Words rest = words.subspan(keywords.size());
    // The order matters: the point comes off the front and the number off the back before the name
    // takes what is left. A leftover word fails the line, such as the 3 in `tap 1 2 3`.
    const bool fits =
        (!syntax->hasPoint() || takePoint(rest, command)) &&
        (syntax->number == Number::None || takeLastNumber(rest, syntax->number, command.number)) &&
        (!syntax->hasName() || takeName(rest, command.name)) && rest.empty();
    if (!fits) {
        throw PlayFailure(
            fmt::format("expected `{} {}`, found `{}`", keyword, syntax->usage, fmt::join(words, " ")));
    }
    return command;
}

// A shot is saved under its name, so two shots with the same name would go to the same file.
void checkShotName(const Script& script, const std::string& name) {
    if (name.find('/') != std::string::npos) throw PlayFailure("a shot's name cannot hold a slash");
    for (const Command& earlier : script.commands) {
        if (earlier.verb == Verb::Shot && earlier.name == name)
            throw PlayFailure(fmt::format("line {} already takes a shot called {}", earlier.line, name));
    }
}

/// Returns whether the game has been started, by this line or before it.
bool addCommand(Script& script, Command command, bool hasStarted) {
    // Relies on the order of the Verb enum, in which Seed, Launch and Level must come before all
    // the others.
    const bool isOpening = command.verb <= Verb::Level;
    if (isOpening && hasStarted) throw PlayFailure("the game has already started");
    if (!isOpening && !hasStarted) throw PlayFailure("expected `launch` or `level N` first");

    const Verb verb = command.verb;
    if (verb == Verb::Seed) script.seed = static_cast<std::uint32_t>(command.number);
    // A count can reach 4294967295, so it is capped at 2147483647 before the cast to int.
    if (verb == Verb::Level) script.level = static_cast<int>(std::min<double>(command.number, INT32_MAX));
    if (verb == Verb::Shot) checkShotName(script, command.name);
    if (!isOpening) script.commands.push_back(std::move(command));
    return verb != Verb::Seed;
}

/// `play FILE` stands for that script's lines, without its start and its shots.
void addPlayedScript(Script& script, Words words, int line) {
    const std::filesystem::path own = script.path;
    Words rest = words.subspan(1);
    std::string name;
    if (!takeName(rest, name) || name == own.filename())
        throw PlayFailure("expected `play` and another script");
    // The name is resolved against this script's own folder, not the working directory. Only the
    // commands are taken over, so the other script's seed and level have no effect.
    for (Command& command : readScript(own.parent_path() / name).commands) {
        // atLine() prints the outer script's path, so the line must be that of the `play` in it.
        command.line = line;
        // Counts run from the launch, so they hold only where the script starts the game itself.
        const bool isCount = command.verb == Verb::ExpectPlayed || command.verb == Verb::ExpectCalled;
        if (command.verb != Verb::Shot && !isCount) script.commands.push_back(std::move(command));
    }
}

}  // namespace

// Writes out a default as well: `drag 10 20` comes back as `drag 10 20 8`.
std::string Command::text() const {
    const Syntax& syntax = *std::ranges::find(kSyntax, verb, &Syntax::verb);
    std::string text(syntax.keyword);
    if (syntax.hasPoint()) text += isAtHint ? " hint" : fmt::format(" {} {}", point.x, point.y);
    if (syntax.hasName()) text += ' ' + name;
    if (syntax.number != Number::None) text += fmt::format(" {}", number);
    return text;
}

std::string Script::name() const {
    return std::filesystem::path(path).stem();
}

// The seed goes first, since the parser takes no seed after `launch` or `level N`.
std::string Script::opening() const {
    return fmt::format("seed {}\n{}\n", seed, level ? fmt::format("level {}", *level) : "launch");
}

Script parseScript(std::string path, std::string_view text) {
    Script script{std::move(path)};
    std::istringstream lines{std::string(text)};
    bool hasStarted = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        try {
            if (hasStarted && words[0] == "play") {
                addPlayedScript(script, words, number);
                continue;
            }
            Command command = parseCommand(words);
            command.line = number;
            hasStarted = addCommand(script, std::move(command), hasStarted);
        } catch (const PlayFailure& failure) {
            // A failure in a played script passes through here a second time and gains the outer
            // line in front, as in `main.play:4: part.play:9: ...`.
            throw PlayFailure(fmt::format("{}:{}: {}", script.path, number, failure.what()));
        }
    }
    if (!hasStarted) throw PlayFailure(script.path + ": expected `launch` or `level N`, found neither");
    return script;
}

Script readScript(const std::string& path) {
    const std::ifstream file(path);
    if (!file) throw PlayFailure(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return parseScript(path, text.str());
}

}  // namespace glovane
