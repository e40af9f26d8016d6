/*
 * Measures, crops and pastes premultiplied pixel images and moves them to and from disk. Pixels
 * stay premultiplied in memory and in page files; the PNG path alone divides the alpha out, one
 * row at a time. savePage and loadPage mirror each other's byte order, so a change to one must be
 * made in the other. A failed write throws, while an unreadable page comes back as an empty image.
 */
#include "export_art/image.h"

#include <fmt/format.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/page_file.h"

namespace glovane::art {
namespace {

// Divides the alpha out, rounding to nearest: value 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. Alpha 0 is passed through because it cannot be divided by, and the cap holds a colour
// larger than its alpha to one byte.
void toStraightRgba(const std::uint32_t* pixels, int count, png_byte* out) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t alpha = pixels[i] >> 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t value = pixels[i] >> shift & 0xff;
            *out++ = alpha == 255 || alpha == 0 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
}

// libpng reports errors by longjmp, so nothing with a destructor may be made in here.
bool writeRows(png_structp png, png_infop info, const Image& image, png_byte* rowBuffer) {
    // An error in any libpng call below lands here a second time, with a non-zero result. The row
    // buffer belongs to the caller, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The cheapest filter to undo, and on smooth gradients it leaves long runs.
    png_set_filter(png, 0, PNG_FILTER_UP);
    // Near the fast end of zlib's scale, trading some file size for speed.
    png_set_compression_level(png, 2);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        toStraightRgba(image.row(y), image.width(), rowBuffer);
        png_write_row(png, rowBuffer);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

// right and bottom are exclusive. In a 10 x 10 image that shows only columns 3 to 5 of row 4, the
// bounds 3, 6, 4, 5 grow to {2, 3, 5, 3}.
PixelRect Image::visibleBounds() const {
    const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        const int first = std::find_if(row(y), row(y) + width_, shows) - row(y);
        if (first == width_) continue;
        // Needs no lower limit, since the pixel at `first` shows and stops the loop.
        int end = width_;
        while (!shows(row(y)[end - 1])) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // A row that shows sets bottom to at least 1, so 0 means none did.
    if (bottom == 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width_) - left, std::min(bottom + 1, height_) - top};
}

// The rectangle must lie inside the image; nothing checks it.
Image Image::cropped(const PixelRect& rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(row(rect.y + y) + rect.x, rect.width, part.row(y));
    return part;
}

void Image::paste(const Image& source, int x, int y, int border) {
    // The source must not be empty, and the target needs room for the border on every side. With
    // height 3 and border 2, the lines -2 to 4 read rows 0, 0, 0, 1, 2, 2, 2, so the corners fill
    // with corner pixels.
    for (int line = -border; line < source.height_ + border; ++line) {
        const std::uint32_t* from = source.row(std::clamp(line, 0, source.height_ - 1));
        std::uint32_t* to = row(y + line) + x;
        std::fill_n(to - border, border, from[0]);
        std::copy_n(from, source.width_, to);
        std::fill_n(to + source.width_, border, from[source.width_ - 1]);
    }
}

void Image::savePng(const std::filesystem::path& file) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    std::vector<png_byte> rowBuffer(std::size_t(width_) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, stream.get());
    const bool written = stream && info && writeRows(png, info, *this, rowBuffer.data());
    png_destroy_write_struct(&png, &info);
    // The last bytes may still sit in the stream's buffer, so a full disk may show only at this
    // flush.
    if (!written || std::fflush(stream.get()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

// Cairo's 0xAARRGGBB words, byte by byte, on any machine.
void Image::savePage(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const std::uint32_t pixel : pixels_) {
        // Red, green, blue, alpha: 0x80402010 is written as 40 20 10 80.
        for (const int shift : {16, 8, 0, 24}) bytes.push_back(pixel >> shift & 0xff);
    }
    std::ofstream out(file, std::ios::binary);
    out << page_file::encode({width_, height_}, bytes) << std::flush;
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Image Image::loadPage(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string page = std::move(content).str();
    const auto size = page_file::sizeOf(page);
    if (!size) return {};
    std::vector<std::uint8_t> bytes(size->bytes());
    if (!page_file::decode(page, bytes)) return {};
    Image image(size->width, size->height);
    for (std::size_t i = 0; i < image.pixels_.size(); ++i) {
        const std::uint8_t* pixel = &bytes[i * 4];
        image.pixels_[i] = std::uint32_t(pixel[3]) << 24 | std::uint32_t(pixel[0]) << 16 |
                           std::uint32_t(pixel[1]) << 8 | pixel[2];
    }
    return image;
}

}  // namespace glovane::art
