#pragma once

#include <string_view>

#include "engine/label.h"

namespace glovane {

inline constexpr std::string_view kScreenFont = "ariblk_0.ttf";
inline constexpr Colour kPlateInk{0, 65, 60};
inline constexpr Colour kSpeechOutline{0, 101, 80};

/// The look of a text that is centred in a box, and shrinks until it fits.
struct Lettering {
    int size = 0;
    Size box;
    Colour colour = kWhite;
    std::optional<TextStyle::Outline> outline;
    /// Draws the lines closer together. Only English is tightened: other scripts need their room.
    float lineSpacing = 0;
    bool bold = false;
    std::string_view font = kScreenFont;
};

/// Adds the translated text to the parent.
Label& addLettering(Node& parent, std::string_view text, Vec2 position, const Lettering& look);

}  // namespace glovane
