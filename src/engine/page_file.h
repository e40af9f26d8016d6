#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A page of exported pictures as it lies among the assets: a short header that ends in a check of the rest
/// of the file, then the pixels, premultiplied RGBA from the top row, in one zstd frame. It unpacks several
/// times faster than a PNG and needs no pass to premultiply, which is most of what opening a level costs.
namespace glovane::page_file {

constexpr std::string_view kExtension = ".page";

struct Size {
    int width = 0;
    int height = 0;

    std::size_t bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
};

/// `pixels` holds size.bytes() bytes.
std::string encode(Size size, std::span<const std::uint8_t> pixels);
/// The size that the header gives, if the file is a page whose pixels fit it.
std::optional<Size> sizeOf(std::string_view file);
/// Fills `pixels`, of sizeOf(file)->bytes() bytes. False if the file is damaged, by as little as one byte.
bool decode(std::string_view file, std::span<std::uint8_t> pixels);

}  // namespace glovane::page_file
