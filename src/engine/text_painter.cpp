/*
 * Paints text in memory and hands it to the renderer as one texture. paintText first collects a
 * stamp for each visible glyph of each coat while growing the bounds, since the buffer's size is
 * known only after the last one. It then presses the stamps in that same order, so later coats
 * cover earlier ones. Pixel coordinates run y down, layout units y up.
 */
#include "engine/text_painter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/font.h"
#include "engine/renderer.h"

namespace glovane {
namespace {

/// One pass over all the letters.
struct Coat {
    Colour colour;
    float spread = 0;
    Vec2 offset;
};

/// A glyph in its place: the pixel of its upper-left corner, y down.
struct Stamp {
    Glyph glyph;
    Colour colour;
    int x = 0;
    int y = 0;
};

std::vector<Coat> coatsOf(const TextStyle& style, float boldSpread) {
    // The outline is added to the bold spread, so that it still shows around swollen letters. The
    // shadow takes the same rim and matches the outlined shape.
    const float rim = boldSpread + (style.outline ? style.outline->width : 0);
    std::vector<Coat> coats;
    if (style.shadow) coats.push_back({style.shadow->colour, rim, style.shadow->offset});
    if (style.outline) coats.push_back({style.outline->colour, rim});
    coats.push_back({style.colour, boldSpread});
    return coats;
}

/// Lays the stamp over premultiplied pixels, of which `corner` is the one under its own corner.
void press(const Stamp& stamp, std::uint8_t* corner, std::ptrdiff_t pitch) {
    // With 255 as the fourth ink, one formula blends colour and alpha alike. Red 200 at alpha 128
    // on a clear pixel stores 200 * 128 / 255 = 100 and an alpha of 128, which is premultiplied.
    const std::array<unsigned, 4> ink{stamp.colour.red, stamp.colour.green, stamp.colour.blue, 255};
    const std::uint8_t* coverage = stamp.glyph.coverage.data();
    for (int y = 0; y < stamp.glyph.height; ++y) {
        std::uint8_t* pixel = corner + y * pitch;
        for (int x = 0; x < stamp.glyph.width; ++x, pixel += ink.size()) {
            const unsigned alpha = *coverage++ * stamp.colour.alpha / 255U;
            if (alpha == 0) continue;
            for (std::size_t i = 0; i < ink.size(); ++i) {
                pixel[i] = static_cast<std::uint8_t>((ink[i] * alpha + pixel[i] * (255 - alpha)) / 255);
            }
        }
    }
}

}  // namespace

SpriteFrame paintText(const TextLayout& layout, const TextStyle& style, Font& font, float density,
                      Renderer& renderer) {
    const auto toPixel = [density](float units) { return static_cast<int>(std::lround(units * density)); };
    std::vector<Stamp> stamps;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const Coat& coat : coatsOf(style, layout.boldSpread)) {
        for (const auto& letter : layout.letters) {
            const Glyph& glyph = font.glyph(letter.code, layout.fontSize * density, coat.spread * density);
            if (glyph.coverage.empty()) continue;
            // Pen and offset are rounded separately, so that a coat's offset comes to the same
            // whole pixels for every letter.
            const int x = toPixel(letter.pen.x) + toPixel(coat.offset.x) + glyph.left;
            const int y = -toPixel(letter.pen.y) - toPixel(coat.offset.y) - glyph.top;
            stamps.push_back({glyph, coat.colour, x, y});
            // With a clear pixel all round, for the filter to fade into.
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + glyph.width + 1);
            bottom = std::max(bottom, y + glyph.height + 1);
        }
    }
    // Text with nothing to ink gets an empty frame. The bounds still hold their starting extremes
    // here, and subtracting them would overflow.
    if (stamps.empty()) return {};

    const int width = right - left;
    const int height = bottom - top;
    const std::ptrdiff_t pitch = std::ptrdiff_t{width} * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch * height));
    for (const Stamp& stamp : stamps) {
        press(stamp, pixels.data() + (stamp.y - top) * pitch + std::ptrdiff_t{stamp.x - left} * 4, pitch);
    }
    const auto toUnits = [density](int count) { return static_cast<float>(count) / density; };
    // The lower edge is -bottom because y flips. At density 2, a top of -20 and a bottom of 4 give
    // a lower edge of -2 and a height of 12. The drawn area may reach beyond the label's size, as
    // with a shadow.
    return {.size = layout.size,
            .drawn = {toUnits(left), toUnits(-bottom), toUnits(width), toUnits(height)},
            .uv = {0, 0, 1, 1},
            .texture = renderer.makeTexture(width, height, pixels)};
}

}  // namespace glovane
