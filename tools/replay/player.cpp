/*
 * Turns script commands into touches, keys and checks on a running game. play() takes one command:
 * a check only looks at the current scene, while a command that acts is broken into events that
 * take a frame each. A frame runs onFrameStart, delivers its input, updates the engine and then
 * runs onFrameEnd. start() must come before play(), because scene() relies on the running scene
 * that start() makes sure of. Failures are thrown as PlayFailure, and playScript() names the line
 * through atLine().
 */
#include "replay/player.h"

#include <fmt/core.h>

#include <cmath>

#include "replay/gestures.h"
#include "replay/inspection.h"

namespace glovane {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

template <class Expected, class Found>
void expectEqual(const Expected& expected, const Found& found) {
    if (expected != found) throw PlayFailure(fmt::format("expected {}, found {}", expected, found));
}

/// A volume is compared as the device holds it.
void expectSound(const Command& expectation, std::string_view state, float volume) {
    expectEqual(fmt::format("{} at volume {}", expectation.name, static_cast<float>(expectation.number)),
                fmt::format("{} at volume {}", state, volume));
}

}  // namespace

// The engine gets pointers to the renderer, audio and Java members and a callback that writes to
// missingFiles_, so these are declared ahead of engine_ and constructed before it. The script is
// held by reference and must outlive the player.
Player::Player(const GameSetup& setup, const Script& script, GlRenderer* renderer)
    : script_(script),
      renderer_(renderer ? std::optional<CountingRenderer>(*renderer) : std::nullopt),
      engine_({.assetFolder = setup.assetFolder,
               .renderer = renderer_ ? &*renderer_ : nullptr,
               .audio = &audio_,
               .java = &java_,
               .randomSeed = script.seed,
               // Before the engine reads its first file.
               .onMissingFile =
                   [this](std::string_view name, bool isDamaged) {
                       // The lock keeps reports from different threads from changing the map at
                       // once. A file reported again keeps a single entry with its latest state.
                       const std::scoped_lock lock(missingFilesMutex_);
                       missingFiles_.insert_or_assign(std::string(name), isDamaged);
                   }}),
      game_(setup.makeGame()) {
    game_->launch();
}

void Player::start() {
    // The hook runs before the level is opened, so a meter attached to it counts the opening as
    // part of the first frame.
    onFrameStart();
    if (script_.level && !game_->openLevel(*script_.level))
        throw PlayFailure(fmt::format("{}: there is no level {}", script_.path, *script_.level));
    engine_.update(0);
    if (!engine_.stage().runningScene()) throw PlayFailure(script_.path + ": the game shows no scene");
    onFrameEnd();
}

void Player::playScript() {
    start();
    for (const Command& command : script_.commands) atLine(script_, command, [&] { play(command); });
}

// play() looks the hint up once, before the command is split into events, so a drag heads for one
// fixed point even if the hint moves on the way. Clearing isAtHint makes text() write the
// coordinates.
Command Player::resolved(Command command) {
    if (!command.isAtHint) return command;
    const auto point = game_->hintPoint(scene());
    if (!point) throw PlayFailure("expected a hint, found none");
    command.point = *point;
    command.isAtHint = false;
    return command;
}

void Player::play(const Command& command) {
    if (command.verb == Verb::Shot) {
        onShot(command.name);
    } else if (command.onlyLooks()) {
        check(command);
    } else if (command.verb == Verb::Grab) {
        const auto place = placeOfPicture(scene(), command.name);
        if (!place) throw PlayFailure("expected to grab it, but " + whyNotShown(scene(), command.name));
        frame({Verb::Down, *place});
    } else if (command.verb == Verb::Wait) {
        // Seconds are rounded to whole frames: 0.5 gives 30, 0.01 gives 0.6 and so one frame, and
        // 0.005 gives 0.3 and so none. deliver() ignores Wait, so these frames only let time pass.
        for (long left = std::lround(command.number * kFramesPerSecond); left > 0; --left) frame(command);
    } else {
        for (const Command& event : eventsOf(resolved(command), finger_)) frame(event);
    }
}

void Player::frame(const Command& event) {
    onFrameStart();
    deliver(event);
    engine_.update(event.verb == Verb::Frame ? toTicks(event.number) : kTicksPerSecond / kFramesPerSecond);
    onFrameEnd();
}

void Player::deliver(const Command& event) {
    Input& input = engine_.input();
    switch (event.verb) {
        case Verb::Down:
            setFingerDown(true);
            finger_ = event.point;
            return input.touchBegan(kFirstFinger, finger_);
        case Verb::Move:
            if (!isFingerDown_) throw PlayFailure("expected the finger down, found it up");
            finger_ = event.point;
            return input.touchMoved(kFirstFinger, finger_);
        case Verb::Up:
            setFingerDown(false);
            // An `up` line has no point, so the finger lifts where it last was.
            return input.touchEnded(kFirstFinger, finger_);
        case Verb::SecondDown:
            secondFinger_ = event.point;
            return input.touchBegan(kSecondFinger, event.point);
        case Verb::SecondUp:
            if (secondFinger_) input.touchEnded(kSecondFinger, *secondFinger_);
            return secondFinger_.reset();
        case Verb::Back:
            return input.keyReleased(Key::Back);
        case Verb::Background:
            isInBackground_ = true;
            // isFingerDown_ is left alone here, so a finger that was down still needs an `up` line
            // before the next `down`.
            input.cancelTouch();
            return game_->enterBackground();
        case Verb::Foreground:
            isInBackground_ = false;
            return game_->enterForeground();
        default:
            return;
    }
}

void Player::setFingerDown(bool down) {
    if (down == isFingerDown_)
        throw PlayFailure(down ? "expected the finger up, found it down"
                               : "expected the finger down, found it up");
    isFingerDown_ = down;
}

// A file that does not exist fails the run when it ends, so an expectation about one is passed over: the
// script can go on while art is unfinished, and a misspelt name is still caught.
void Player::check(const Command& expectation) {
    const std::string& name = expectation.name;
    switch (expectation.verb) {
        case Verb::ExpectScene:
            return expectEqual(name, classOf(mainLayerOf(scene())));
        case Verb::ExpectPopup:
            return expectEqual(name, popupOver(scene()));
        case Verb::ExpectBar:
            return expectEqual(name, barReading(scene()));
        case Verb::ExpectCalled:
            return expectEqual(expectation.number, java_.timesCalled(name));
        case Verb::ExpectPlayed:
            if (engine_.files().require(name)) expectEqual(expectation.number, audio_.timesPlayed(name));
            return;
        case Verb::ExpectMusic:
            return expectSound(expectation, audio_.musicState(), audio_.musicVolume());
        case Verb::ExpectEffects:
            return expectSound(expectation, audio_.effectsState(), audio_.effectsVolume());
        case Verb::Count:
            return count(name);
        default:
            if (engine_.pictures().find(name).name.empty()) return;
            // The reason is empty when the picture is drawn, so `expect shown` wants it empty and
            // `expect hidden` wants it filled.
            const std::string reason = whyNotShown(scene(), name);
            if (expectation.verb == Verb::ExpectHidden && reason.empty())
                throw PlayFailure("expected it hidden, found it drawn on screen");
            if (expectation.verb == Verb::ExpectShown && !reason.empty())
                throw PlayFailure("expected it drawn on screen, found that " + reason);
    }
}

void Player::count(const std::string& name) {
    Census now{.nodes = countNodes(scene())};
    // Without a renderer the texture figures stay at the same defaults in every count, so only the
    // nodes can differ.
    if (renderer_) {
        now.textures = renderer_->liveTextures();
        now.textureBytes = renderer_->textureBytes();
    }
    fmt::print("{}: {}: {} nodes, {} textures, {:.1f} MB of textures\n", script_.name(), name, now.nodes,
               now.textures, static_cast<double>(now.textureBytes) / (1 << 20));
    // A later count leaves the first in place, so slow growth adds up against that baseline
    // instead of being measured from one count to the next.
    const auto [first, isFirst] = firstCounts_.try_emplace(name, now);
    if (isFirst) return;
    const std::string growth = now.growthSince(first->second);
    if (!growth.empty())
        throw PlayFailure("expected nothing more alive than at its first count, found " + growth);
}

void atLine(const Script& script, const Command& command, const Callback& play) {
    try {
        play();
    } catch (const PlayFailure& failure) {
        // Only a PlayFailure gets the prefix, as in `a.play:12: down 100 200: expected the finger
        // up, found it down`. Other exceptions pass through unchanged.
        throw PlayFailure(
            fmt::format("{}:{}: {}: {}", script.path, command.line, command.text(), failure.what()));
    }
}

}  // namespace glovane
