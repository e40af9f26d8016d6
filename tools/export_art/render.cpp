/*
 * Draws a picture's self-contained SVG with librsvg, cuts off the margin that was there only for
 * filters to draw from, and trims the rest to what shows. The sizes must round as isolate in
 * sheet.cpp rounds them, or the drawing would be scaled to fit.
 */
#include "export_art/render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

#include "export_art/canvas.h"

namespace glovane::art {
namespace {

void draw(const std::string& svg, Image& image) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvasOn(image).get(), &viewport, &error)) {
        throw std::runtime_error(error ? error->message : "cannot be drawn");
    }
}

}  // namespace

Rendering render(const Picture& picture) {
    const double resolution = picture.pixelsPerUnit;
    const int width = std::lround(picture.width * resolution);
    const int height = std::lround(picture.height * resolution);
    Image image(width + 2 * picture.margin, height + 2 * picture.margin);
    draw(picture.svg, image);
    if (picture.margin > 0) image = image.cropped({picture.margin, picture.margin, width, height});

    const PixelRect visible = image.visibleBounds();
    if (visible.width == 0) return {};
    // Flips y to count from below: height 100 with 30 visible rows from row 10, at 2 pixels a
    // unit, gives (100 - 10 - 30) / 2 = 30.
    return {image.cropped(visible), double(visible.x) / resolution,
            double(height - visible.y - visible.height) / resolution};
}

}  // namespace glovane::art
