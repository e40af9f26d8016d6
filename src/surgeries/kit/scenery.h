#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ms_sprite.h"
#include "engine/progress_timer.h"

/// Short ways to put a view together.
namespace glovane {

inline constexpr Vec2 kCentre{568, 320};
/// Where sprites wait while they are out of play.
inline constexpr Vec2 kParked{100000, 100000};

struct Look {
    int z = 0;
    Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    float scale = 1;
    int opacity = 255;
    bool flipped = false;
    bool hidden = false;
};

inline constexpr Look kHidden{.hidden = true};

struct Placed {
    std::string picture;
    Vec2 position = kCentre;
};

MSSprite& addSprite(Node& parent, const Placed& placed, const Look& look = {});
MSSprite& addSprite(Node& parent, std::string_view picture, Vec2 position = kCentre, const Look& look = {});
/// An empty bar over the picture, such as a marker line that grows as it is drawn.
BarTimer& addBar(Node& parent, std::string_view picture, Vec2 position, BarGrowth growth, int z = 0);

/// The pattern with its "%d" replaced.
std::string numbered(std::string_view pattern, int number);
/// The names for `first` to `last`, both included; counts down if `last` is the smaller.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

/// A sprite that steps through numbered pictures, such as a wound that opens.
struct PictureSeries {
    MSSprite* sprite = nullptr;
    std::string pattern;
    /// The number of the picture for index 0.
    int first = 0;

    /// Shows the sprite with that picture. Without a sprite it does nothing.
    void show(int index) const;
};

/// Moves to and fro for ever.
Action bobbing(float secondsEachWay, Vec2 from, Vec2 to);

}  // namespace glovane
