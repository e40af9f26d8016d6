#pragma once

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace glovane {

/// CRC-32, which finds any one damaged byte and any run of them up to four long. Pass the check so far to
/// go on with more bytes.
inline std::uint32_t crc32Of(std::string_view bytes, std::uint32_t crc = 0) {
    return static_cast<std::uint32_t>(
        crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
}

}  // namespace glovane
