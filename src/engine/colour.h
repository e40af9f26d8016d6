#pragma once

#include <cstdint>

namespace glovane {

/// A colour with straight (not premultiplied) alpha.
struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite{};

/// How a drawing meets what is already there. All work on premultiplied colours, on all four channels.
enum class Blend {
    Normal,         ///< (ONE, ONE_MINUS_SRC_ALPHA)
    Add,            ///< (ONE, ONE)
    EraseByColour,  ///< (ZERO, ONE_MINUS_SRC_COLOR)
    EraseByAlpha,   ///< (ZERO, ONE_MINUS_SRC_ALPHA)
};

}  // namespace glovane
