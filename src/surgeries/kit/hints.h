#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/hint_animation.h"
#include "surgeries/kit/area.h"

namespace glovane {

class Hints;

/// A way to show the player where to act. Steps keep these, to show them whenever they are needed.
using Hint = std::function<void(Hints&)>;

/// A tapping hand; by default after the level's usual delay.
Hint tapHint(Area where, std::optional<float> delay = {});
/// An arrow that bobs above the point.
Hint arrowHint(Vec2 point);
/// A hand that slides for ever. It is drawn 50 units to the right of both points.
Hint slideHint(float delay, Vec2 from, Vec2 to, int seconds);
/// A hand that slides from edge to edge of a picture. `direction` is -1, 0 or 1 on each axis.
Hint slideAcross(const Node& picture, Vec2 direction);
/// A hand that walks along a bent line, again and again. To close a loop, end it with its first point.
Hint routeHint(Points route);
/// What the walking hand of `routeHint` does, for a level that walks a hand of its own.
Action walkingRound(const Points& route);
/// An arrow that grows and shrinks at the point.
Hint pulseHint(Vec2 point);
/// The hint after a wait that any pick or work cuts short.
Hint later(float seconds, Hint hint);
Hint noHint();

/// A level's hint overlays.
class Hints {
public:
    Hints(Node& level, int layers, float tapDelay);

    /// Does nothing for an empty hint.
    void show(const Hint& hint);
    /// At most one hint waits at a time.
    void showAfter(float seconds, Hint hint);
    /// Hides every hint and forgets the one that waits.
    void clear();

    void ShowRotateHint(const Points& route);

    /// The overlay for hands.
    HintAnimation& hands() const { return layer(0); }
    /// The overlay for arrows: the second, where there is one.
    HintAnimation& arrows() const { return layer(layers_.size() > 1 ? 1 : 0); }
    HintAnimation& layer(int index) const { return *layers_.at(index); }
    float tapDelay() const { return tapDelay_; }

private:
    Node& level_;
    std::vector<HintAnimation*> layers_;
    float tapDelay_;
    /// Made when it is first needed.
    Node* walkingHand_ = nullptr;
};

}  // namespace glovane
