#pragma once

#include <optional>

#include "common/ms_sprite.h"
#include "engine/layer.h"

namespace glovane {

/// The overlay that shows where to act next. It has one tapping or dragging hand, one sliding hand and one
/// arrow; showing one again restarts it. Times are in seconds.
class HintAnimation : public Layer {
public:
    /// For `repeats`: until the hint is hidden.
    static constexpr int kEndless = -1;

    HintAnimation();

    /// A hand that taps the point: from below it, or from above where it would leave the window.
    void ShowTapHintHand(Vec2 point, float rotation, float wait);
    /// An arrow that pulses at the point.
    void ShowTapHintArrow(Vec2 point, float rotation, float wait);
    /// An arrow that bobs: 0 down, 1 up, 2 right, 3 left, 4 down left, 5 up right, 6 down right, 7 up left.
    /// With any other direction it stands still.
    void ShowArrowHint(Vec2 point, float rotation, float wait, int direction);
    /// A hand that slides, drawn 50 units to the right of the two points.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, float seconds);
    /// A hand that presses, drags and lets go.
    void ShowHandHint(float wait, Vec2 from, Vec2 to);

    void HideArrowHint();
    void HideRoundHint();
    void HideHint();

    /// The point that the tapping hand, else the pulsing arrow, is showing or waiting to show.
    std::optional<Vec2> tapPoint() const { return handTapPoint_ ? handTapPoint_ : arrowTapPoint_; }
    /// Where the sliding hand, else the dragging hand, is drawn as it sets off.
    std::optional<Vec2> slideStart() const { return slideStart_ ? slideStart_ : dragStart_; }

    // Hints that no level uses, in spare/hints.cpp.
    static std::unique_ptr<Scene> scene();
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int repeats, float seconds);
    void BlinkHint(Vec2 point, int blinks);
    void BlinkHint(Vec2 point, float wait, int blinks);
    void RoundHint(Vec2 point, float wait);
    void RoundHint_small(Vec2 point, float wait);
    void ShowHandHint(const std::vector<Vec2>& points);
    static void setScalingEffect(Node& node);
    static void StopScalingEffect(Node& node);

private:
    static constexpr Vec2 kParked{10000, 10000};
    static constexpr Vec2 kSlideOffset{50, 0};

    /// Plays `pass` with the sliding hand, which starts at `start` and is parked after the last pass.
    void slide(float wait, Vec2 start, int repeats, Action pass);
    /// The tap hand's move between two points, at its steady speed.
    static Action drag(Vec2 from, Vec2 to);
    void stopTapHand();
    /// Gives the tap hand back its upright picture, after one that pointed from above.
    void standTapHandUpright();
    void pulseRoundMarker(Vec2 point, float wait, float scale);

    MSSprite& hand_;
    MSSprite& roundMarker_;
    Sprite& tapHand_;
    MSSprite& arrow_;
    std::optional<Vec2> handTapPoint_;
    std::optional<Vec2> arrowTapPoint_;
    std::optional<Vec2> slideStart_;
    std::optional<Vec2> dragStart_;
    /// Whether the tap hand shows the picture that points down, for a point near the bottom edge.
    bool pointsFromAbove_ = false;
};

}  // namespace glovane
