/*
 * Runs the exporter on small SVG sheets in a folder made for each test, then reads the index and
 * pages back to check pixels, trimming, faults and which sheets were redrawn. A sheet goes in
 * through write, run exports it, and exported looks a picture up by name. Expected numbers follow
 * from a window of 1136 x 640 units at two pixels per unit unless a picture asks otherwise. Frames
 * are given as centre and size with y upwards, while SVG counts y downwards. Packing is tested on
 * images directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/picture_index.h"
#include "export_art/exporter.h"
#include "export_art/image.h"
#include "export_art/packing.h"

namespace glovane::art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using Rgba = std::array<int, 4>;
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kClear{};

/// A line of the index, with its page decoded.
struct Exported {
    std::string name, page;
    double width = 0, height = 0, left = 0, bottom = 0;
    PixelRect rect;
    int pageWidth = 0, pageHeight = 0;
    double pixelsPerUnit = 0;
    Image pixels;

    /// Counted from the trimmed part's upper-left corner; the gutter is at -1.
    Rgba at(int x, int y) const {
        // Alpha is in the top byte, then red, green and blue. An offset of -1 leaves the rect, so
        // the picture must not touch that edge of its page.
        const std::uint32_t pixel = pixels.row(rect.y + y)[rect.x + x];
        return {int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff), int(pixel >> 24)};
    }
};

class ExportArt : public testing::Test {
protected:
    ExportArt() { fs::create_directories(art_ / "kit"); }
    ~ExportArt() override { fs::remove_all(root_); }

    void write(const std::string& file, const std::string& content) {
        std::ofstream(art_ / file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1136 640" )"
                                   << R"(xmlns:xi="http://www.w3.org/2001/XInclude" fill="red">)" << content
                                   << "</svg>";
    }

    ExportReport run() { return exportArt(art_, assets_, 2); }

    Exported exported(const std::string& name) {
        std::ifstream index(assets_ / "pictures.index");
        for (Exported e; index >> e.name >> e.page >> e.width >> e.height >> e.left >> e.bottom >> e.rect.x >>
                         e.rect.y >> e.rect.width >> e.rect.height >> e.pageWidth >> e.pageHeight >>
                         e.pixelsPerUnit;) {
            if (e.name != name) continue;
            if (e.page != "-") e.pixels = Image::loadPage(assets_ / e.page);
            return e;
        }
        throw std::runtime_error(name + " is not in the index");
    }

    // The random number keeps test processes that run at once apart. root_ must stay above art_
    // and assets_, whose initialisers use it.
    const fs::path root_ = fs::temp_directory_path() / fmt::format("glovane-art-{}", std::random_device()());
    const fs::path art_ = root_ / "art";
    fs::path assets_ = root_ / "assets";
};

TEST_F(ExportArt, TrimsEachPictureAloneAndKeepsItsPlaceInTheFrame) {
    write("a.svg", R"(
        <g id="cover.png" data-frame="100 100 40 40"><rect width="1136" height="640" fill="blue"/></g>
        <g id="chip.png" data-frame="100 100 40 60"><rect x="90" y="520" width="10" height="5" opacity=".2"/></g>
        <g id="blank.png" data-frame="100 100 30 20"/>)");
    ASSERT_THAT(run().faults, IsEmpty());

    // The frame spans x 80 to 120 and, counted from the top, y 510 to 570, so the rect lies 10
    // units from the left and 570 - 525 = 45 from the bottom. The clear pixel kept around it takes
    // half a unit off each: 9.5 and 44.5.
    const Exported chip = exported("chip.png");
    EXPECT_THAT((std::array{chip.width, chip.height, chip.left, chip.bottom}),
                ElementsAre(40, 60, 9.5, 44.5));
    // 10 x 5 units are 20 x 10 pixels, plus a clear pixel on each side.
    EXPECT_EQ(std::pair(chip.rect.width, chip.rect.height), std::pair(22, 12));
    EXPECT_EQ(std::pair(chip.pageWidth, chip.pageHeight),
              std::pair(chip.pixels.width(), chip.pixels.height()));
    // Opacity 0.2 of 255 is 51, in alpha and in red alike.
    EXPECT_EQ(chip.at(1, 1), (Rgba{51, 0, 0, 51})) << "alpha is premultiplied";
    EXPECT_EQ(chip.at(-1, 5), kClear);

    const Exported cover = exported("cover.png");
    EXPECT_EQ(cover.page, chip.page);
    EXPECT_EQ(cover.at(-1, -1), (Rgba{0, 0, 255, 255})) << "an edge cut by the frame stays solid";
    EXPECT_EQ(exported("blank.png").page, "-");
    EXPECT_EQ(exported("blank.png").width, 30);

    std::ostringstream read;
    read << std::ifstream(assets_ / "pictures.index").rdbuf();
    const std::string index = std::move(read).str();
    const auto [lines, isWhole] = picture_index::linesOf(index);
    EXPECT_TRUE(isWhole) << "the index ends in the line that shows it whole";
    EXPECT_EQ(std::ranges::count(lines, '\n'), 3);
}

TEST_F(ExportArt, DrawsFarOutsideTheWindowWithWhatItsGroupsPassDown) {
    // The group moves the first square to x -500 and y 900, which is the frame centred at -480 and
    // 640 - 920 = -280. The second refers to the square itself, not to the group, so neither the
    // shift nor the green fill applies: it lands at x 2000 and takes the root's red.
    write("a.svg", R"svg(
        <filter id="blur"><feGaussianBlur stdDeviation="1"/></filter>
        <linearGradient id="green"><stop stop-color="lime"/></linearGradient>
        <g transform="translate(-500 900)" fill="url(#green)" display="none">
          <g id="first.png" data-frame="-480 -280 40 40" filter="url(#blur)"><rect width="40" height="40"/></g>
        </g>
        <use id="second.png" data-frame="2020 620 40 40" href="#first.png" x="2000"/>)svg");
    ASSERT_THAT(run().faults, IsEmpty());
    EXPECT_EQ(exported("first.png").at(40, 40), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(exported("second.png").at(40, 40), kRed);
}

TEST_F(ExportArt, ABlurredBackgroundIsSolidToItsCorners) {
    // The rect overshoots the frame by 5%, 56.8 units across and 32 down, well beyond the visible
    // reach of a blur of 4, so the soft edge falls outside.
    write("a.svg", R"svg(
        <filter id="blur"><feGaussianBlur stdDeviation="4"/></filter>
        <g id="bg.png" data-frame="568 320 1136 640">
          <rect x="-5%" y="-5%" width="110%" height="110%" filter="url(#blur)"/>
        </g>)svg");
    ASSERT_THAT(run().faults, IsEmpty());
    const Exported background = exported("bg.png");
    ASSERT_EQ(std::pair(background.pageWidth, background.pageHeight), std::pair(2272, 1280));
    EXPECT_EQ(background.at(0, 0), kRed);
    EXPECT_EQ(background.at(2271, 1279), kRed);
}

TEST_F(ExportArt, DrawsAPictureWithTheFewerPixelsItAsksFor) {
    write("a.svg", R"svg(
        <filter id="blur"><feGaussianBlur stdDeviation="4"/></filter>
        <g id="dim.png" data-frame="568 320 1136 640" data-resolution="0.25">
          <rect x="-5%" y="-5%" width="55%" height="110%" fill="blue" filter="url(#blur)"/>
          <rect x="568" width="568" height="640"/>
        </g>
        <g id="chip.png" data-frame="100 100 40 60" data-resolution=".5"><rect x="90" y="520" width="10" height="6"/></g>)svg");
    ASSERT_THAT(run().faults, IsEmpty());
    const Exported dim = exported("dim.png");
    EXPECT_EQ(dim.pixelsPerUnit, 0.25);
    ASSERT_EQ(std::pair(dim.rect.width, dim.rect.height), std::pair(284, 160));
    EXPECT_EQ(dim.at(0, 0), (Rgba{0, 0, 255, 255})) << "the filter still reaches past the frame";
    EXPECT_EQ(dim.at(283, 159), kRed);
    const Exported chip = exported("chip.png");
    // At half a pixel per unit the 10 x 6 rect is 5 x 3 pixels, and 7 x 5 with its clear border.
    // That border pixel is 2 units wide, so left is 10 - 2 = 8.
    EXPECT_EQ(std::pair(chip.rect.width, chip.rect.height), std::pair(7, 5)) << "a clear pixel all round";
    EXPECT_DOUBLE_EQ(chip.left, 8);

    write("a.svg", R"(<g id="fine.png" data-frame="100 100 40 60" data-resolution="3"/>
        <g id="none.png" data-frame="100 100 40 60" data-resolution="0"/>)");
    EXPECT_THAT(run().faults, ElementsAre(HasSubstr("fine.png: bad data-resolution"),
                                          HasSubstr("none.png: bad data-resolution")));
}

TEST_F(ExportArt, RedrawsOnlyTheSheetsAChangeReaches) {
    const auto writeKit = [&](const char* colour, const char* addition) {
        write("kit/parts.svg", fmt::format(R"svg(<defs>{}<linearGradient id="paint"><stop stop-color="{}"/>
            </linearGradient><rect id="plate" width="9" height="9" fill="url(#paint)"/></defs>)svg",
                                           addition, colour));
    };
    // Both sheets include the kit, but only a.svg draws from it, by way of #plate and its #paint.
    writeKit("blue", "");
    write("a.svg",
          R"(<xi:include href="kit/parts.svg"/><use id="a.png" data-frame="4 636 8 8" href="#plate"/>)");
    write("b.svg", R"(<xi:include href="kit/parts.svg"/><circle id="b.png" data-frame="4 636 8 8" r="5"/>)");
    EXPECT_THAT(run().exported, ElementsAre("a.svg", "b.svg"));

    // Neither a moved asset folder nor a kit shape that no picture refers to may cause a redraw.
    fs::rename(assets_, root_ / "moved");
    assets_ = root_ / "moved";
    writeKit("blue", R"(<circle id="unused" r="1"/>)");
    EXPECT_THAT(run().exported, IsEmpty());

    writeKit("red", "");
    EXPECT_THAT(run().exported, ElementsAre("a.svg"));
    EXPECT_EQ(exported("a.png").at(3, 3), kRed);

    // b.svg is redrawn to the same page name, so the path still serves for the check after its
    // sheet is deleted.
    const fs::path page = assets_ / exported("b.png").page;
    fs::remove(page);
    EXPECT_THAT(run().exported, ElementsAre("b.svg"));

    fs::remove(art_ / "b.svg");
    run();
    EXPECT_FALSE(fs::exists(page));
    EXPECT_ANY_THROW(exported("b.png"));
}

TEST_F(ExportArt, ReportsEveryFaultWithItsSheetAndPicture) {
    write("kit/parts.svg", R"(<filter id="drop"><feDropShadow/></filter><path id="taken"/>)");
    write("a.svg", R"(<circle id="twice.png" data-frame="4 636 8 8" r="5"/>)");
    write("b.svg", R"svg(<xi:include href="kit/parts.svg"/><path id="taken"/>
        <g id="twice.png" data-frame="0 0 8 8"/>
        <g id="frameless.png"/>
        <g id="short.png" data-frame="0 0 8"/>
        <g id="flat.png" data-frame="0 0 8 0"/>
        <g id="lost.png" data-frame="0 0 8 8"><use href="#gone"/><path style="fill:url('#paint')"/></g>
        <g id="shadow.png" data-frame="0 0 8 8" filter="url(#drop)"/>)svg");
    write("c.svg", "\n<g>\n</h>");
    write("d.svg", R"(<xi:include href="kit/absent.svg"/>)");

    const auto fault = [](const char* where, const char* what) {
        return AllOf(StartsWith(where), HasSubstr(what));
    };
    // a.svg comes first in path order, so it owns twice.png and the duplicate is blamed on b.svg.
    const auto everyFault = UnorderedElementsAre(
        fault("b.svg: taken", "parts.svg"), fault("b.svg: twice.png", "a.svg"),
        fault("b.svg: frameless.png", "missing"), fault("b.svg: short.png", "bad data-frame"),
        fault("b.svg: flat.png", "bad data-frame"), fault("b.svg: lost.png", "#gone"),
        fault("b.svg: lost.png", "#paint"), fault("b.svg: shadow.png", "feDropShadow"),
        fault("c.svg", "line 3"), fault("d.svg", "absent.svg"));
    EXPECT_THAT(run().faults, everyFault);
    EXPECT_THAT(run().faults, everyFault) << "a second build must fail as well";
    // b.svg adds no lines to the index while it has faults, so the name finds the picture of
    // a.svg.
    EXPECT_EQ(exported("twice.png").at(1, 1), kRed) << "the sound sheet is still exported";
}

TEST(Packing, FillsPagesTightlyWithoutOverlapAndStoresTwinsOnce) {
    std::mt19937 random(1);
    std::vector<Image> images;
    double imageArea = 0;
    for (std::uint32_t i = 1; i <= 60; ++i) {
        Image& image = images.emplace_back(40 + random() % 600, 40 + random() % 500);
        // One number per image, so a rect that overlaps another shows foreign pixels when cropped.
        // The fill runs from row 0 through the whole image, which needs the rows to lie back to
        // back.
        std::fill_n(image.row(0), image.width() * image.height(), i);
        imageArea += image.width() * image.height();
    }
    // The twin is left out of imageArea, since it must cost no room.
    images.push_back(images.front());

    const Atlas atlas = pack(images);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& [page, rect] = atlas.placements[i];
        EXPECT_TRUE(atlas.pages[page].cropped(rect) == images[i]) << i;
    }
    // Rows are pointers, so this asks for the same page and the same height on it, not just equal
    // pixels.
    EXPECT_EQ(atlas.pages[atlas.placements.back().page].row(atlas.placements.back().rect.y),
              atlas.pages[atlas.placements.front().page].row(atlas.placements.front().rect.y));
    double pageArea = 0;
    for (const Image& page : atlas.pages) pageArea += page.width() * page.height();
    EXPECT_GT(imageArea / pageArea, 0.8);
}

}  // namespace
}  // namespace glovane::art
