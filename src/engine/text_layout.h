#pragma once

#include <string_view>
#include <vector>

#include "engine/label.h"

namespace glovane {

/// Where the letters of a text go, in its label's space.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Letter> letters;
    /// The font size at which the text fits.
    float fontSize = 0;
    /// How far bold letters are swollen all round.
    float boldSpread = 0;
    /// The label's size: the style's box, or the text's own extent where the box leaves that open.
    Size size;
};

/// Wraps UTF-8 text at spaces, shrinks it until it fits the style's box, and aligns it.
TextLayout layOutText(std::string_view text, const TextStyle& style, Font& font);

}  // namespace glovane
