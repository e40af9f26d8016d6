/*
 * Replays a level's commands with random mishaps, then repeats them with slightly unsteady aim
 * until the level ends or the attempts run out. Commands are split into single events for
 * performEvent, which drops or prepares for those that do not suit the state of finger, popup and
 * level, and hands the rest to record for the journal and the player. The watch looks at the scene
 * at the end of each frame, and its verdict stops the playing. Random choices need the generator
 * that play() seeds, while rehearse() makes none.
 */
#include "replay/clumsy_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "replay/gestures.h"
#include "replay/inspection.h"

namespace glovane {
namespace {

constexpr Vec2 kLevelButton{54, 584};
constexpr Vec2 kNoButton{701, 238};
constexpr int kSecond = 60;  // Frames.
constexpr int kAttempts = 5;
constexpr float kUnsteadiness = 5;
constexpr int kLongestClumsySpell = 12;  // Script lines.
/// Each is named in the journal before it happens.
constexpr std::array<std::string_view, 8> kMishaps{
    "lifted finger", "double tap", "stray tap",   "stray drag",
    "second finger", "long frame", "pause popup", "background",
};

// Rounds to whole milliseconds, which still gives the same frames back: 10 frames become 0.167 s,
// and 0.167 * 60 rounds to 10.
Command waiting(int frames) {
    return {.verb = Verb::Wait, .number = std::round(frames * 1000.0 / kSecond) / 1000};
}

/// As eventsOf, with a wait cut into short ones so that mishaps can fall into animations and locks.
std::vector<Command> momentsOf(const Command& command, Vec2 finger) {
    if (command.verb != Verb::Wait) return eventsOf(command, finger);
    constexpr int kMoment = 6;
    std::vector<Command> moments;
    // The last piece takes what is left: 0.25 s is 15 frames, cut into 6, 6 and 3. A wait that
    // rounds to no frames gives no moments.
    for (auto left = static_cast<int>(std::lround(command.number * kSecond)); left > 0; left -= kMoment)
        moments.push_back(waiting(std::min(left, kMoment)));
    return moments;
}

}  // namespace

ClumsyPlayer::ClumsyPlayer(Player& player, SharedText& journal) : player_(player), journal_(journal) {
    // Set before the start so that frames played there are watched too. It captures `this`, so
    // this object must stay in place while the player runs frames.
    player_.onFrameEnd = [this] { watch_.look(player_.scene()); };
    player_.start();
}

void ClumsyPlayer::rehearse(const Script& script) {
    for (const Command& line : script.commands) {
        if (line.onlyLooks()) continue;
        atLine(script, line, [&] { record(player_.resolved(line)); });
        // Stopping here keeps lines after the level's end out of the journal.
        if (watch_.hasEnded()) return;
    }
    throw PlayFailure(script.path + ": expected the level's end in an undisturbed run, found none");
}

void ClumsyPlayer::play(std::span<const Command> commands, std::uint32_t seed) {
    random_.emplace(seed);
    for (const Command& command : commands) {
        if (command.verb == Verb::Down || command.verb == Verb::Tap) touchPoints_.push_back(command.point);
    }
    // Plays a random share from the front, at least one line, so `commands` must not be empty.
    // With 10 commands it is the first 1 to 10.
    stumbleThrough(commands.first(1 + random_->below(static_cast<int>(commands.size()))));
    finish(commands);
    journal_.addLine("# The level has ended, and must not end again.");
    // Goes straight to record, because performEvent plays nothing once the level has ended.
    record(waiting(5 * kSecond));
}

// One mishap can derail all the lines after it, and then the later steps would never be disturbed at all. So
// most seeds play well up to a spell of mishaps at the end of their share.
void ClumsyPlayer::stumbleThrough(std::span<const Command> commands) {
    const bool isClumsyThroughout = chance(0.2f);
    const std::size_t spell = isClumsyThroughout ? commands.size() : 1 + random_->below(kLongestClumsySpell);
    const float mishapsPerLine = isClumsyThroughout ? 0.02f + 0.2f * random_->unit() : 0.3f + random_->unit();
    // With 40 lines and a spell of 5, the first 35 are played without mishaps. A spell longer than
    // the share covers all of it.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::size_t linesLeft = commands.size() - i;
        stumble(commands[i], linesLeft <= spell ? mishapsPerLine : 0, linesLeft == 1);
    }
}

void ClumsyPlayer::stumble(const Command& command, float mishaps, bool breaksOff) {
    // A drag is split from where the finger is now, which an earlier mishap may have changed.
    std::vector<Command> moments = momentsOf(command, player_.finger());
    if (moments.empty()) return;
    const auto count = static_cast<int>(moments.size());
    // `count` keeps the full number of moments, so cutting the line short does not raise the
    // chance per moment: a rate of 0.6 over 6 moments stays 0.1 after each. The cut lets the
    // disturbed part stop in the middle of a drag or a wait.
    if (breaksOff) moments.resize(1 + random_->below(count));
    for (const Command& moment : moments) {
        if (moment.verb == Verb::Down) latestTouchPoint_ = moment.point;
        performEvent(moment);
        if (chance(mishaps / static_cast<float>(count))) haveMishap();
    }
}

// Each attempt replays the whole script from its first line, after clearing away held fingers,
// background and pause popup. If the level ends midway, the remaining commands run through without
// effect, since performEvent no longer records them.
void ClumsyPlayer::finish(std::span<const Command> commands) {
    for (int attempt = 1; attempt <= kAttempts && !watch_.hasEnded(); ++attempt) {
        journal_.addLine(fmt::format("# Attempt {} to finish.", attempt));
        letGo();
        dismissPausePopup();
        for (Command command : commands) {
            command.point = near(command.point, kUnsteadiness);
            perform(command);
        }
    }
    if (watch_.hasEnded()) return;
    throw PlayFailure(
        fmt::format("expected the level's end, found a dead end after {} attempts (bar {}, popup {})",
                    kAttempts, barReading(player_.scene()), popupOver(player_.scene())));
}

void ClumsyPlayer::haveMishap() {
    // Kept from before the mishap, which may move or lift the finger.
    const Vec2 finger = player_.finger();
    const bool wasDown = player_.isFingerDown();
    // The number also picks the name in kMishaps, so the cases must stay in that order; the
    // default is the last one, "background".
    const int kind = random_->below(static_cast<int>(kMishaps.size()));
    if (!watch_.hasEnded()) journal_.addLine(fmt::format("# Mishap: {}", kMishaps[kind]));
    switch (kind) {
        case 0:
            lift();
            wait(random_->below(kSecond));
            break;
        case 1:
            perform({Verb::Tap, finger});
            perform({Verb::Tap, finger});
            break;
        case 2:
            perform({Verb::Tap, strayPoint()});
            break;
        case 3:
            strayDrag();
            break;
        case 4:
            perform({Verb::SecondDown, strayPoint()});
            wait(random_->below(10));
            perform({Verb::SecondUp});
            break;
        case 5:
            perform({.verb = Verb::Frame, .number = (1 + random_->below(30)) / 10.0});
            break;
        case 6:
            openPausePopup();
            break;
        default:
            leaveAndReturn();
    }
    // Half of the time a finger that the mishap lifted goes down again where it was. Otherwise the
    // script's next moves are dropped until it touches again.
    if (wasDown && !player_.isFingerDown() && chance(0.5f)) perform({Verb::Down, finger});
}

/// Wanders off with whatever is in hand, or with whatever a stray touch picks up.
void ClumsyPlayer::strayDrag() {
    const bool wasDown = player_.isFingerDown();
    if (!wasDown) perform({Verb::Down, strayPoint()});
    for (int legs = 1 + random_->below(3); legs > 0; --legs)
        perform({Verb::Drag, strayPoint(), 8.0 + random_->below(120)});
    // A stray touch always ends with a lift. A finger that was already down stays down half of the
    // time, so the script goes on from the wrong place.
    if (!wasDown || chance(0.5f)) lift();
}

// The popup opens half a second after the tap. Playing on meanwhile makes it open with a tool in hand.
void ClumsyPlayer::openPausePopup() {
    perform({Verb::Tap, kLevelButton});
    // In 30% of cases the popup is waited for and closed, in 42% (0.7 * 0.6) a tool is taken
    // meanwhile, and in the other 28% the next lines of the script run into it.
    if (chance(0.3f)) {
        wait(kSecond / 2 + random_->below(2 * kSecond));
        dismissPausePopup();
    } else if (chance(0.6f)) {
        const Vec2 tool = chance(0.7f) ? latestTouchPoint_ : strayPoint();
        perform({Verb::Down, tool});
        // 40 frames, 10 more than the popup needs to open.
        wait(kSecond * 2 / 3);
        // The paused level never hears of the lift, and is then asked for the same tool again.
        if (chance(0.5f)) perform({Verb::Down, tool});
    }
}

void ClumsyPlayer::leaveAndReturn() {
    perform({Verb::Background});
    // Lifting between the two switches means that a finger held when the app left is up when it
    // returns.
    lift();
    wait(random_->below(kSecond));
    perform({Verb::Foreground});
}

void ClumsyPlayer::perform(const Command& command) {
    for (const Command& event : eventsOf(command, player_.finger())) performEvent(event);
}

void ClumsyPlayer::performEvent(const Command& event) {
    // A grab becomes a touch at the picture's present place, so the journal holds a point. It is
    // dropped when the picture is not drawn.
    if (event.verb == Verb::Grab) {
        if (const auto place = placeOfPicture(player_.scene(), event.name))
            performEvent({Verb::Down, *place});
        return;
    }
    // This also lets lift() be called whether or not the finger is down.
    if ((event.verb == Verb::Move || event.verb == Verb::Up) && !player_.isFingerDown()) return;
    if (event.verb == Verb::Down) lift();
    // A new touch could press one of the popup's other buttons.
    if (event.verb == Verb::Down || event.verb == Verb::SecondDown) dismissPausePopup();
    // Tested last, because the lift or the closing of the popup above may have ended the level.
    if (!watch_.hasEnded()) record(event);
}

void ClumsyPlayer::record(const Command& event) {
    // Written before it is played, so that a line whose playing throws is already in the journal.
    journal_.addLine(event.text());
    player_.play(event);
}

void ClumsyPlayer::lift() {
    performEvent({Verb::Up});
}

void ClumsyPlayer::letGo() {
    lift();
    if (player_.isSecondFingerDown()) performEvent({Verb::SecondUp});
    if (player_.isInBackground()) performEvent({Verb::Foreground});
}

// Called from performEvent for new touches, and itself sends only events that do not lead back
// here: lifts, the return to the foreground, a recorded tap and waits.
void ClumsyPlayer::dismissPausePopup() {
    const auto isOpen = [this] { return !watch_.hasEnded() && popupOver(player_.scene()) == kPausePopup; };
    if (!isOpen()) return;
    letGo();
    // Letting go plays events, which may have closed the popup or ended the level.
    if (!isOpen()) return;
    record({Verb::Tap, kNoButton});
    // Looks again every 3 frames and gives up once 123 have passed, the first multiple of 3 above
    // two seconds.
    for (int frames = 0; isOpen(); frames += 3) {
        if (frames > 2 * kSecond)
            throw PlayFailure("expected No to close the pause popup, found it still open");
        wait(3);
    }
}

void ClumsyPlayer::wait(int frames) {
    performEvent(waiting(frames));
}

Vec2 ClumsyPlayer::anywhere() {
    const Size window = engine().windowSize();
    return {std::round(random_->unit() * window.width), std::round(random_->unit() * window.height)};
}

// The square root spreads the points evenly over the disc. Without it they would crowd at the
// centre: half of them, not a quarter, would fall within half the reach.
Vec2 ClumsyPlayer::near(Vec2 point, float reach) {
    const float angle = random_->unit() * 2 * std::numbers::pi_v<float>;
    const Vec2 off = point + Vec2{std::cos(angle), std::sin(angle)} * (reach * std::sqrt(random_->unit()));
    const Size window = engine().windowSize();
    return {std::clamp(off.x, 0.f, window.width), std::clamp(off.y, 0.f, window.height)};
}

// With touch points known, 30% of strays go anywhere, 28% (0.7 * 0.4) to the latest touch point,
// and 42% within 20 units of a random one.
Vec2 ClumsyPlayer::strayPoint() {
    if (touchPoints_.empty() || chance(0.3f)) return anywhere();
    if (chance(0.4f)) return latestTouchPoint_;
    return near(touchPoints_[random_->below(static_cast<int>(touchPoints_.size()))], 20);
}

}  // namespace glovane
