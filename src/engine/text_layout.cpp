/*
 * Turns UTF-8 text into letters with pen positions. Typesetter decodes and measures the text once
 * at font size 1, so trying another size only means wrapping again in a room divided by that size
 * and multiplying the result back. layOutText lowers the size until the wrapped block fits, then
 * walks the lines from the top and places each letter. The label's origin is its lower left
 * corner, with y up.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/font.h"

namespace glovane {
namespace {

constexpr float kSmallestSize = 4;
constexpr float kBoldSpread = 0.015f;  // Of the font size.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A malformed sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // The leading one bits give the sequence's length, and the shift masks them off. For 0xC3
        // 0xA9 there are two: 0xC3 & 0x3F is 3, and 3 << 6 | 0x29 gives 0xE9.
        const int ones = std::countl_one(lead);
        char32_t code = lead & (0xFFU >> ones);
        int length = 1;
        // Stops in front of a byte that does not continue the sequence, so that byte is then read
        // as the start of the next character.
        for (; length < ones && i < text.size() && isContinuation(text[i]); ++length) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        // A stray continuation byte has one leading one and would pass the length test, hence the
        // lower limit of 2.
        decoded += ones == 0 || (length == ones && ones >= 2 && ones <= 4) ? code : U'\uFFFD';
    }
    return decoded;
}

/// Sets text at font size 1.
class Typesetter {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };
    struct Block {
        std::vector<Line> lines;
        Size size;
    };

    // pitch_ is worked out from lineHeight_, so lineHeight_ must stay declared before it. Line
    // spacing is divided by the style's size and therefore shrinks along with the text.
    Typesetter(std::string_view text, const TextStyle& style, Font& font)
        : text_(decodeUtf8(text)),
          lineHeight_(font.lineHeight()),
          pitch_(lineHeight_ + style.lineSpacing / std::max(style.size, 1.f)) {
        const float tracking = style.bold ? 2 * kBoldSpread : 0;
        // pens_ starts with a 0 and so has one entry more than the text: pens_[i] is the pen
        // before letter i. For the last letter, text_[i + 1] is the string's terminating zero.
        for (std::size_t i = 0; i < text_.size(); ++i) {
            pens_.push_back(pens_.back() + font.advance(text_[i], text_[i + 1]) + tracking);
        }
    }

    char32_t letter(std::size_t index) const { return text_[index]; }
    float widthOf(std::size_t begin, std::size_t end) const { return pens_[end] - pens_[begin]; }
    float pitch() const { return pitch_; }

    /// A word wider than `room` is not broken: it makes the block too wide.
    Block wrap(float room) const {
        Block block{.lines = {{}}};
        for (std::size_t word = 0; word <= text_.size();) {
            const std::size_t end = std::min(text_.find_first_of(U" \n", word), text_.size());
            if (end > word) {
                const Line& last = block.lines.back();
                // A line without a word yet takes one of any width. After a break the new line
                // begins at the word itself, so the spaces before it are dropped.
                if (last.end > last.begin && widthOf(last.begin, end) > room) block.lines.push_back({word});
                // Fetched anew, because push_back may have moved the lines that `last` refers to.
                Line& line = block.lines.back();
                line = {line.begin, end, widthOf(line.begin, end)};
                block.size.width = std::max(block.size.width, line.width);
            }
            word = end + 1;
            if (text_[end] == U'\n') block.lines.push_back({word, word});
        }
        block.size.height = lineHeight_ + pitch_ * static_cast<float>(block.lines.size() - 1);
        return block;
    }

private:
    std::u32string text_;
    std::vector<float> pens_{0};
    float lineHeight_;
    float pitch_;
};

/// The share of the spare room that lies before the text.
float shareBefore(auto alignment) {
    // Values 0, 1 and 2 give shares of 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Font& font) {
    const Typesetter typesetter(text, style, font);
    const Size room{style.box.width > 0 ? style.box.width : kUnlimited,
                    style.box.height > 0 ? style.box.height : kUnlimited};
    float size = style.size;
    auto block = typesetter.wrap(room.width / size);
    // Ends at the first size of 4 or less, even if the text still does not fit.
    while (size > kSmallestSize &&
           (block.size.width * size > room.width || block.size.height * size > room.height)) {
        size -= 1;
        block = typesetter.wrap(room.width / size);
    }

    TextLayout layout{.fontSize = size,
                      .boldSpread = style.bold ? kBoldSpread * size : 0,
                      .size = {style.box.width > 0 ? room.width : block.size.width * size,
                               style.box.height > 0 ? room.height : block.size.height * size}};
    const float spareHeight = layout.size.height - block.size.height * size;
    float baseline = layout.size.height - spareHeight * shareBefore(style.vertical) - font.ascent() * size;
    for (const auto& line : block.lines) {
        // Each bold advance was widened by two spreads; starting one spread in centres the letter
        // in it.
        const float left =
            (layout.size.width - line.width * size) * shareBefore(style.horizontal) + layout.boldSpread;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.letters.push_back(
                {typesetter.letter(i), {left + typesetter.widthOf(line.begin, i) * size, baseline}});
        }
        baseline -= typesetter.pitch() * size;
    }
    return layout;
}

}  // namespace glovane
