/*
 * Opens scalable typefaces through FreeType, measures them as shares of the font size and turns
 * letters into coverage bitmaps. Each open typeface has a FreeType library of its own, which is
 * released with it. Advances and bitmaps are worked out on first request and then kept in the
 * font's maps. FontLibrary keeps fonts by name in the same way, failures included, so a bad name
 * is tried once. Nothing here locks, so a font must be used by one thread at a time.
 */
#include "engine/font.h"

#include <ft2build.h>
#include <strings.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/files.h"

namespace glovane {
namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype";
constexpr const char* kFallbackFont = "ariblk.ttf";
/// Text that shrinks as it is typed goes through many sizes; the cache starts afresh at this many glyphs.
constexpr std::size_t kMostGlyphs = 2000;

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    // Rounds to the nearest step: 12.3 pixels are 787.2 steps, so 787.
    return std::lround(pixels * 64);
}

// Replaces `shape` with its outer border. If the stroker can't be made or fails, `shape` stays as
// it was and the letter is drawn unswollen.
void swell(FT_Library library, FT_Glyph& shape, float spread) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // `false` picks the outside border; `true` frees the old glyph once the new one has taken its
    // place.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Glyph rasterise(FT_Face face, char32_t letter, float size, float spread) {
    FT_Glyph shape = nullptr;
    // The size is set for each letter because one face serves all sizes. Resolutions of 0 mean 72
    // dpi, where a point is a pixel. The outline is loaded unhinted and never as an embedded
    // bitmap, since the stroker needs an outline.
    if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) != 0 ||
        FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (spread > 0) swell(face->glyph->library, shape, spread);
    Glyph glyph;
    // On success the bitmap takes the outline's place in `shape`, which the cast below relies on.
    // On failure `shape` is still the outline and the glyph stays empty.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = drawn.bitmap;
        glyph = {drawn.left, drawn.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        // Rows may be padded, so they are copied one by one to leave exactly width x height bytes.
        // With a width of 5 and a pitch of 8, the rows start at bytes 0, 8 and 16.
        for (std::ptrdiff_t y = 0; y < glyph.height; ++y) {
            const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
            glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

/// FreeType passes over a table that runs past the end of the file, so a font cut short still opens, with no
/// letters to draw. A whole one keeps every table that its directory lists.
bool isWhole(FT_Face face) {
    // Only SFNT files have the table directory that is counted below.
    if (!FT_IS_SFNT(face)) return true;
    constexpr std::string_view kCollection = "ttcf";  // whose directories are further on
    std::array<FT_Byte, 12> header{};
    FT_ULong length = header.size();
    FT_ULong kept = 0;
    // Tag 0 reads from the start of the file instead of from a table. The null tag makes the
    // second call return the number of tables kept.
    if (FT_Load_Sfnt_Table(face, 0, 0, header.data(), &length) != 0 ||
        FT_Sfnt_Table_Info(face, 0, nullptr, &kept) != 0)
        return false;
    if (std::equal(kCollection.begin(), kCollection.end(), header.begin())) return true;
    // The count is stored high byte first: bytes 1 and 2 make 256 + 2 = 258.
    const FT_ULong listed = FT_ULong{header[4]} << 8 | header[5];
    return kept == listed;
}

// Compares names without regard to case, so "sans" finds Sans.ttf in any subfolder. A match that
// doesn't open is passed over and the search goes on.
std::unique_ptr<Font> openSystemFont(const std::string& name) {
    std::error_code error;
    // With an error code, a missing or unreadable folder ends the search instead of throwing.
    for (std::filesystem::recursive_directory_iterator file(kSystemFontFolder, error), end;
         !error && file != end; file.increment(error)) {
        if (strcasecmp(file->path().stem().c_str(), name.c_str()) != 0) continue;
        if (auto font = Font::open(file->path())) return font;
    }
    return nullptr;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;

    // Frees `handle` too, since FreeType destroys the faces of a library along with it.
    ~Face() { FT_Done_FreeType(library); }
    float share(FT_Pos fontUnits) const {
        // 500 units of a 2000-unit em are a share of 0.25, or 5 pixels at size 20. Only scalable
        // faces have an em to divide by, and open() turns the others away.
        return static_cast<float>(fontUnits) / static_cast<float>(handle->units_per_EM);
    }
};

std::unique_ptr<Font> Font::open(const std::string& path) {
    auto face = std::make_unique<Face>();
    // Each test needs what the one before it set up. An early return drops `face`, whose
    // destructor releases whatever was opened by then.
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, path.c_str(), 0, &face->handle) != 0 || !FT_IS_SCALABLE(face->handle) ||
        !isWhole(face->handle)) {
        return nullptr;
    }
    return std::make_unique<Font>(std::move(face));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

// Defined here because Face is incomplete in the header.
Font::~Font() = default;

float Font::ascent() const {
    return face_->share(face_->handle->ascender);
}

float Font::lineHeight() const {
    // The descender is negative below the baseline, so subtracting it adds: 1900 - (-500) = 2400
    // units.
    return face_->share(face_->handle->ascender - face_->handle->descender);
}

float Font::advance(char32_t letter, char32_t next) {
    const auto [known, isNew] = advances_.try_emplace({letter, next});
    if (isNew) {
        FT_Face face = face_->handle;
        const FT_UInt index = FT_Get_Char_Index(face, letter);
        FT_Fixed width = 0;
        FT_Vector kerning{};
        // Both figures are asked for in unscaled font units, so they can be added and one entry
        // serves all sizes. An advance of 1100 and a kerning of -100 make 1000, a share of 0.5 at
        // 2000 units an em.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &width);
        FT_Get_Kerning(face, index, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
        known->second = face_->share(width + kerning.x);
    }
    return known->second;
}

const Glyph& Font::glyph(char32_t letter, float size, float spread) {
    // Clearing must come before the look-up, or it would destroy the glyph about to be returned.
    if (glyphs_.size() >= kMostGlyphs) glyphs_.clear();
    const auto [known, isNew] = glyphs_.try_emplace({letter, size, spread});
    if (isNew) known->second = rasterise(face_->handle, letter, size, spread);
    return known->second;
}

Font* FontLibrary::fromFile(const std::string& name) {
    // The entry goes in before the file is opened, so a failure leaves a null that later calls
    // return without reporting it again.
    const auto [known, isNew] = fileFonts_.try_emplace(name);
    if (isNew) {
        if (const auto path = files_.require(name)) {
            known->second = Font::open(*path);
            if (!known->second) files_.reportDamaged(name);
        }
    }
    return known->second.get();
}

Font* FontLibrary::fromSystem(const std::string& name) {
    const auto [known, isNew] = systemFonts_.try_emplace(name);
    if (isNew) known->second = openSystemFont(name);
    // The fallback belongs to `fileFonts_` and is not stored under the system name. The result is
    // null if the fallback can't be opened either.
    return known->second ? known->second.get() : fromFile(kFallbackFont);
}

}  // namespace glovane
