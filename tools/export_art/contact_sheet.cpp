/*
 * Draws every picture of a sheet into one image to look through. The pictures are first rendered
 * in parallel, each into a cell that also fixes its scale; layOut then gives the cells their
 * places and returns the total height, and only then can the image be made and the cells drawn one
 * after another. Each cell is drawn in layers, chequer, picture, then outline and label, so the
 * chequer shows through clear parts.
 */
#include "export_art/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "export_art/canvas.h"
#include "export_art/parallel.h"
#include "export_art/render.h"

namespace glovane::art {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 14;
constexpr int kLabelHeight = 34;
constexpr int kLetterWidth = 7;
constexpr int kSquare = 12;
constexpr double kLargestSide = 568;
constexpr double kSmallSide = 64;

struct Cell {
    const Picture* picture = nullptr;
    Rendering rendering;
    double scale = 1;
    PixelRect frame;
};

Cell makeCell(const Picture& picture) {
    const double side = std::max(picture.width, picture.height);
    // Pictures up to 64 units are shown at kPixelsPerUnit, larger ones at one pixel per unit or
    // shrunk to fit: 1136 units across give 568 / 1136 = 0.5.
    const double scale = side <= kSmallSide ? kPixelsPerUnit : std::min(1.0, kLargestSide / side);
    try {
        return {&picture,
                render(picture),
                scale,
                {0, 0, int(std::ceil(picture.width * scale)), int(std::ceil(picture.height * scale))}};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", picture.name, error.what()));
    }
}

/// Sets the cells in rows, the tallest first, and returns the height they take.
int layOut(std::vector<Cell>& cells) {
    std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell.frame.height; });
    int x = kGap, y = kGap, nextRow = kGap;
    for (Cell& cell : cells) {
        // A long name widens the cell, at an estimated 7 pixels a letter, to leave its label room
        // beside the next one.
        const int width = std::max({cell.frame.width, int(cell.picture->name.size()) * kLetterWidth, 80});
        if (x + width + kGap > kSheetWidth) {
            x = kGap;
            y = nextRow;
        }
        cell.frame.x = x;
        cell.frame.y = y;
        x += width + kGap;
        nextRow = std::max(nextRow, y + cell.frame.height + kLabelHeight + kGap);
    }
    return nextRow;
}

void drawChequer(cairo_t* canvas, const PixelRect& frame) {
    for (int y = 0; y < frame.height; y += kSquare) {
        for (int x = 0; x < frame.width; x += kSquare) {
            // x and y are multiples of 12, so this is the parity of column plus row: (0, 0) is
            // light, (12, 0) dark and (12, 12) light again.
            const double grey = (x + y) / kSquare % 2 ? 0.52 : 0.58;
            cairo_set_source_rgb(canvas, grey, grey, grey);
            cairo_rectangle(canvas, frame.x + x, frame.y + y, std::min(kSquare, frame.width - x),
                            std::min(kSquare, frame.height - y));
            cairo_fill(canvas);
        }
    }
}

void drawPicture(cairo_t* canvas, Cell& cell) {
    auto& [image, left, bottom] = cell.rendering;
    if (image.empty()) return;
    cairo_save(canvas);
    // The origin goes to the lower-left corner of the trimmed image. bottom counts upwards from
    // the frame's lower edge, so a height of 60 and a bottom of 44.5 put it 15.5 units below the
    // frame's top.
    cairo_translate(canvas, cell.frame.x + left * cell.scale,
                    cell.frame.y + (cell.picture->height - bottom) * cell.scale);
    const double resolution = cell.picture->pixelsPerUnit;
    cairo_scale(canvas, cell.scale / resolution, cell.scale / resolution);
    cairo_set_source_surface(canvas, surfaceOf(image).get(), 0, -image.height());
    cairo_paint(canvas);
    cairo_restore(canvas);
}

void drawOutlineAndLabel(cairo_t* canvas, const Cell& cell) {
    const auto [x, y, width, height] = cell.frame;
    cairo_set_source_rgb(canvas, 1, 0.85, 0.3);
    // Half a pixel out, a line one pixel wide fills whole pixels just outside the frame.
    cairo_rectangle(canvas, x - 0.5, y - 0.5, width + 1, height + 1);
    cairo_stroke(canvas);

    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, x, y + height + 16);
    cairo_show_text(canvas, cell.picture->name.c_str());
    cairo_set_source_rgb(canvas, 0.7, 0.75, 0.8);
    cairo_move_to(canvas, x, y + height + 31);
    const char* note = cell.rendering.image.empty() ? ", empty" : "";
    cairo_show_text(canvas,
                    fmt::format("{} x {}{}", cell.picture->width, cell.picture->height, note).c_str());
}

}  // namespace

Image drawContactSheet(const Sheet& sheet, unsigned jobs) {
    std::vector<Cell> cells(sheet.pictures.size());
    // Each job writes its own element of a vector already at full size, so no lock is needed.
    parallelFor(cells.size(), jobs, [&](std::size_t i) { cells[i] = makeCell(sheet.pictures[i]); });

    Image image(kSheetWidth, layOut(cells));
    const Canvas canvas = canvasOn(image);
    cairo_set_source_rgb(canvas.get(), 0.16, 0.19, 0.23);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 13);
    cairo_set_line_width(canvas.get(), 1);
    for (Cell& cell : cells) {
        drawChequer(canvas.get(), cell.frame);
        drawPicture(canvas.get(), cell);
        drawOutlineAndLabel(canvas.get(), cell);
    }
    return image;
}

}  // namespace glovane::art
