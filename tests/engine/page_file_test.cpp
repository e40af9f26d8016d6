/*
 * Checks that pixels survive encoding and decoding unchanged and that damaged files are refused.
 * Reading goes in two steps: sizeOf gives the size or nothing, and decode then fills a buffer of
 * just that many bytes. Refusal may come at either step.
 */
#include "engine/page_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace glovane::page_file {
namespace {

std::vector<std::uint8_t> gradient(Size size) {
    std::vector<std::uint8_t> pixels(size.bytes());
    // The values climb in a regular pattern (0, 1, 2, 4, 5, 7) and wrap at 256, which the size
    // check below relies on to compress well.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 / 5);
    return pixels;
}

TEST(PageFileTest, GivesBackThePixelsItWasGiven) {
    const Size size{300, 7};
    const auto pixels = gradient(size);
    const std::string file = encode(size, pixels);
    EXPECT_LT(file.size(), pixels.size() / 2);
    ASSERT_EQ(sizeOf(file)->bytes(), size.bytes());
    EXPECT_EQ(sizeOf(file)->width, 300);

    std::vector<std::uint8_t> decoded(size.bytes());
    ASSERT_TRUE(decode(file, decoded));
    EXPECT_EQ(decoded, pixels);
    decoded.pop_back();
    EXPECT_FALSE(decode(file, decoded)) << "a buffer of another size";
}

TEST(PageFileTest, ADamagedPageHasNoSize) {
    const Size size{40, 30};
    const std::string whole = encode(size, gradient(size));
    std::string wider = whole;
    wider[8] = 41;
    std::string huge = whole;
    huge[11] = 1;
    std::string empty = encode({0, 30}, {});
    std::string noise(200, '\x5a');
    noise.replace(0, 8, "GLVPAGE2");
    // These must be refused by sizeOf alone, before a caller sets aside memory for pixels. An
    // image with no width is encoded without complaint but has no size either.
    for (const std::string& damaged :
         {std::string(), whole.substr(0, 10), std::string("PNG") + whole, wider, huge, empty, noise}) {
        EXPECT_FALSE(sizeOf(damaged)) << damaged.size() << " bytes";
    }
}

TEST(PageFileTest, EveryCutAndEveryFlippedByteIsDamage) {
    const Size size{24, 16};
    const std::string whole = encode(size, gradient(size));
    std::vector<std::uint8_t> pixels(size.bytes());
    // The order matters: decode runs only on a file that has a size. The buffer stays that of the
    // whole page throughout.
    const auto decodes = [&](const std::string& file) { return sizeOf(file) && decode(file, pixels); };
    ASSERT_TRUE(decodes(whole));
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(decodes(whole.substr(0, length))) << "the first " << length << " bytes";
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // The masks change the lowest bit, one in the middle, the highest, and all eight, so no
        // pass leaves the byte as it was.
        for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xff}) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            EXPECT_FALSE(decodes(damaged)) << "byte " << at << " ^ " << int(flip);
        }
    }
}

}  // namespace
}  // namespace glovane::page_file
