#pragma once

#include <optional>
#include <string>

#include "engine/action.h"
#include "surgeries/kit/hints.h"
#include "surgeries/kit/stroke.h"
#include "surgeries/kit/tool_panel.h"

namespace glovane {

/// What the player holds during a step, where it is picked up, and what a lift of the finger does to it.
///
///   slot + picture   a tool from the panel, shown by the cursor
///   slot alone       the bare finger works, as with the marker
///   part + picture   the part hides while the cursor shows the picture
///   part alone       the part itself follows the finger
///   neither          nothing to pick: it is in hand from the start, and stays there
struct Tool {
    enum class Appears { AtSource, AtFinger, AtFirstMove };
    enum class OnLift {
        GoesBack,        ///< To its slot or its home.
        StaysInHand,     ///< The next touch goes on with it, wherever it lands.
        SeemsToGoBack,   ///< It shows in its slot again, but the next stroke goes on with it.
        StaysWhereLeft,  ///< A part lies there until it is picked again.
    };

    Slot* slot = nullptr;
    Sprite* part = nullptr;
    std::string picture;

    // The cursor keeps whichever of these a tool leaves out, as the tool before left them.
    std::optional<Vec2> anchor;
    /// Set again on each move, so that a pass may turn the tool.
    std::optional<float> rotation;
    std::optional<float> scale;
    std::optional<bool> flipped;

    /// Where it is held, from the finger.
    Vec2 grip;
    /// Replaces `grip`, for something that slides along a rail or stops at a limit.
    std::function<Vec2(const Stroke&)> follow;
    Appears appears = Appears::AtSource;
    /// Runs from each pick on, like a drill's frames.
    std::optional<Action> animation;

    /// Where a touch picks it; by default the box of the slot or part.
    std::optional<Area> pickArea;
    /// Whether it refuses to be picked while anything is held. Otherwise the held thing is put back.
    bool needsEmptyHand = false;
    OnLift onLift = OnLift::GoesBack;
    /// A part's resting place; by default where it is when the step opens. Picking it stops a slide-in.
    std::optional<Vec2> home;
    /// Whether the cursor stays where it is when the step ends, instead of being parked.
    bool staysAtEnd = false;

    /// Shows what to pick; by default a tapping hand on it.
    Hint invite;
    float inviteAfter = 0;
    /// Shown after a put-back, or a lift that keeps it in hand; else the invitation or the guide.
    Hint reminder;
    /// After a lift, the wait before `reminder` or the invitation shows; by default the level's.
    std::optional<float> remindAfter;
    /// Shows where to work, from the pick until the work starts.
    Hint guide;
    /// Whether the guide stays during the work.
    bool keepsGuide = false;
    /// After a lift that leaves it in hand, the wait before the guide shows again; by default the level's.
    std::optional<float> guideAgainAfter;

    Callback onPick;
    /// After `onPick`, at the step's first pick only: for what the work lays out once.
    Callback onFirstPick;
    /// After it has followed the finger, before the step's own test.
    std::function<void(const Stroke&)> onMove;
    Callback onPutBack;
};

}  // namespace glovane
