#pragma once

#include "engine/sprite.h"

namespace glovane {

/// A sprite that shows a share of its picture. Its box stays that of the whole picture.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    /// Clamped to 0-100.
    void setPercentage(float percentage);

private:
    float percentage_ = 0;
};

/// Where a bar grows from and along which axes (1 grows, 0 is always whole), as shares of the picture.
struct BarGrowth {
    Vec2 midpoint;
    Vec2 changeRate;
};

inline constexpr BarGrowth kLeftToRight{{0, 0.5f}, {1, 0}};
inline constexpr BarGrowth kRightToLeft{{1, 0.5f}, {1, 0}};
inline constexpr BarGrowth kTopToBottom{{0.5f, 1}, {0, 1}};
inline constexpr BarGrowth kBottomToTop{{0.5f, 0}, {0, 1}};

class BarTimer : public ProgressTimer {
public:
    BarTimer(SpriteFrame frame, BarGrowth growth) : ProgressTimer(std::move(frame)), growth_(growth) {}

    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    BarGrowth growth_;
};

/// Sweeps clockwise from twelve o'clock, about the picture's centre.
class RadialTimer : public ProgressTimer {
public:
    using ProgressTimer::ProgressTimer;

    void draw(Renderer& renderer, const Transform& toTarget) override;
};

}  // namespace glovane
