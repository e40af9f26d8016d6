/*
 * Packs pixels into a checked, compressed file and unpacks them again. The header has the magic at
 * 0, the width at 8, the height at 12 and the check at 16, and the zstd frame starts at 20.
 * decode() relies on sizeOf() to vet the header before it reads the check or unpacks anything.
 */
#include "engine/page_file.h"

#include <zstd.h>

#include "engine/check_sum.h"

namespace glovane::page_file {
namespace {

constexpr std::string_view kMagic = "GLVPAGE2";
constexpr std::size_t kWidthAt = kMagic.size();
constexpr std::size_t kHeightAt = kWidthAt + sizeof(std::uint32_t);
constexpr std::size_t kCheckAt = kHeightAt + sizeof(std::uint32_t);
constexpr std::size_t kHeaderBytes = kCheckAt + sizeof(std::uint32_t);
/// Well above any page, and low enough that a damaged header cannot ask for gigabytes.
constexpr std::uint32_t kLongestSide = 16384;
/// Most of what the strongest levels save, at a fraction of their time.
constexpr int kCompressionLevel = 6;

void putNumber(std::string& out, std::uint32_t number) {
    // Lowest byte first on any machine: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift & 0xff);
}

std::uint32_t numberAt(std::string_view file, std::size_t offset) {
    std::uint32_t number = 0;
    for (int byte = 3; byte >= 0; --byte) {
        // A plain char may be signed; without the cast, a byte of 0x80 or more would set all the
        // higher bits as well.
        number = number << 8 | static_cast<std::uint8_t>(file[offset + static_cast<std::size_t>(byte)]);
    }
    return number;
}

/// Of every byte but the check itself, so that one damaged byte anywhere shows, in the header as in the
/// pixels.
std::uint32_t checkOf(std::string_view file) {
    return crc32Of(file.substr(kHeaderBytes), crc32Of(file.substr(0, kCheckAt)));
}

}  // namespace

std::string encode(Size size, std::span<const std::uint8_t> pixels) {
    std::string out(kMagic);
    putNumber(out, static_cast<std::uint32_t>(size.width));
    putNumber(out, static_cast<std::uint32_t>(size.height));
    // Holds the place of the check, which can be computed only once the packed pixels are in. The
    // check skips these four bytes, so their value here does not affect it.
    putNumber(out, 0);
    // Room for zstd's worst case, which can exceed the input; the excess is cut off after packing.
    out.resize(kHeaderBytes + ZSTD_compressBound(pixels.size()));
    const std::size_t packed = ZSTD_compress(out.data() + kHeaderBytes, out.size() - kHeaderBytes,
                                             pixels.data(), pixels.size(), kCompressionLevel);
    out.resize(kHeaderBytes + packed);
    std::string check;
    putNumber(check, checkOf(out));
    out.replace(kCheckAt, check.size(), check);
    return out;
}

std::optional<Size> sizeOf(std::string_view file) {
    if (file.size() < kHeaderBytes || !file.starts_with(kMagic)) return std::nullopt;
    const std::uint32_t width = numberAt(file, kWidthAt);
    const std::uint32_t height = numberAt(file, kHeightAt);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    const Size size{static_cast<int>(width), static_cast<int>(height)};
    // Reads the frame's own header, without unpacking. For an unknown length or a bad frame zstd
    // returns values near the top of 64 bits, which cannot equal a size whose limit is 16384 x
    // 16384 x 4, or 1 GiB.
    const auto unpacked = ZSTD_getFrameContentSize(file.data() + kHeaderBytes, file.size() - kHeaderBytes);
    if (unpacked != size.bytes()) return std::nullopt;
    return size;
}

bool decode(std::string_view file, std::span<std::uint8_t> pixels) {
    const auto size = sizeOf(file);
    // The order matters: sizeOf() has made sure that the header is there before checkOf() and
    // numberAt() index into it. A refusal here leaves the pixels untouched.
    if (!size || size->bytes() != pixels.size() || checkOf(file) != numberAt(file, kCheckAt)) return false;
    const std::size_t unpacked =
        ZSTD_decompress(pixels.data(), pixels.size(), file.data() + kHeaderBytes, file.size() - kHeaderBytes);
    return !ZSTD_isError(unpacked) && unpacked == pixels.size();
}

}  // namespace glovane::page_file
