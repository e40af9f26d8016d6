#include "platform/sdl/image.h"

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/page_file.h"

namespace glovane {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// All that SDL_image looks at to take a file for a PNG.
constexpr std::string_view kPngStart = kPngSignature.substr(0, 4);

/// Left to itself SDL_image sets its decoders up on first use, which is not safe from two threads.
void prepareDecoders() {
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void premultiply(std::span<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        if (alpha == 0) {
            std::memset(pixel, 0, Image::kBytesPerPixel);
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

std::string readWhole(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

/// Whether the chunks run whole up to the closing one. libpng stops reading once it has the pixels, and would
/// take a file cut after them for a whole one.
bool reachesItsEnd(std::string_view file) {
    constexpr std::size_t kFraming = 12;  // length, type, and after the data a check sum
    for (std::size_t at = kPngSignature.size(); file.size() - at >= kFraming;) {
        if (file.substr(at + 4, 4) == "IEND") return true;
        const std::size_t dataBytes = png_get_uint_32(reinterpret_cast<png_const_bytep>(file.data() + at));
        if (dataBytes > file.size() - at - kFraming) return false;
        at += kFraming + dataBytes;
    }
    return false;
}

// libpng's own reader, which returns from every fault: SDL_image's spins for ever on some files cut short.
Image decodePng(std::string_view file) {
    if (!file.starts_with(kPngSignature) || !reachesItsEnd(file)) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!image.surface()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), image.surface()->pitch, nullptr))
        return {};
    return image;
}

// Into the surface's own pixels, which are one block of the page's size.
Image decodePage(const std::string& path) {
    const std::string file = readWhole(path);
    if (const auto size = page_file::sizeOf(file)) {
        Image image = Image::mapped(size->width, size->height);
        if (image.surface() && page_file::decode(file, image.pixels())) return image;
    }
    return {};
}

}  // namespace

Image::Image(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {}

Image::Image(SDL_Surface* surface) : surface_(surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface_.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
}

Image Image::mapped(int width, int height) {
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * kBytesPerPixel;
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return {};
    Image image;
    image.mapping_ = std::make_unique<Mapping>(start, bytes);
    image.surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        start, width, height, 32, width * static_cast<int>(kBytesPerPixel), SDL_PIXELFORMAT_RGBA32));
    return image;
}

Image::Mapping::~Mapping() {
    munmap(start, bytes);
}

void Image::Free::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

int Image::width() const {
    return surface_ ? surface_->w : 0;
}

int Image::height() const {
    return surface_ ? surface_->h : 0;
}

// Rows of four-byte pixels need no padding, so the surface is one block.
std::span<std::uint8_t> Image::pixels() const {
    if (!surface_) return {};
    return {static_cast<std::uint8_t*>(surface_->pixels),
            static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h)};
}

std::span<std::uint8_t> Image::row(int y) const {
    const auto pitch = static_cast<std::size_t>(surface_->pitch);
    return pixels().subspan(static_cast<std::size_t>(y) * pitch, pitch);
}

Colour Image::at(int x, int y) const {
    const auto pixel = row(y).subspan(static_cast<std::size_t>(x) * kBytesPerPixel, kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Image decodeImage(const std::string& path) {
    if (path.ends_with(page_file::kExtension)) return decodePage(path);
    const std::string file = readWhole(path);
    Image image;
    if (file.starts_with(kPngStart)) {
        image = decodePng(file);
    } else {
        prepareDecoders();
        image = Image(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    }
    premultiply(image.pixels());
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    prepareDecoders();
    return image.surface() && IMG_SavePNG(image.surface(), path.c_str()) == 0;
}

}  // namespace glovane
