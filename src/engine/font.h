#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glovane {

class Files;

/// How much of each pixel a letter covers, top row first.
struct Glyph {
    int left = 0;  ///< Pixels from the pen to the first column.
    int top = 0;   ///< Pixels from the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A scalable typeface. Its measures are shares of the font size, so text is set alike at any density.
class Font {
public:
    struct Face;

    /// Null when the file is no whole scalable font.
    static std::unique_ptr<Font> open(const std::string& path);
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    float ascent() const;
    float lineHeight() const;
    /// From the pen of `letter` to that of `next`, which is 0 at the end of a line.
    float advance(char32_t letter, char32_t next);
    /// The letter `size` pixels large and swollen by `spread` pixels all round. Valid until the next call.
    const Glyph& glyph(char32_t letter, float size, float spread);

private:
    std::unique_ptr<Face> face_;
    std::map<std::pair<char32_t, char32_t>, float> advances_;
    std::map<std::tuple<char32_t, float, float>, Glyph> glyphs_;
};

/// Opens each font once.
class FontLibrary {
public:
    explicit FontLibrary(const Files& files) : files_(files) {}

    /// One of the app's font files; null when it is missing or damaged, which is reported.
    Font* fromFile(const std::string& name);
    /// The installed font with that file name less its ending, else the game's own.
    Font* fromSystem(const std::string& name);

private:
    const Files& files_;
    std::map<std::string, std::unique_ptr<Font>> fileFonts_;
    std::map<std::string, std::unique_ptr<Font>> systemFonts_;
};

}  // namespace glovane
