/*
 * Wraps cairo handles so that they free themselves, and lets cairo draw straight into an Image,
 * which must outlive both kinds of handle.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "export_art/image.h"

namespace glovane::art {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Lets cairo work on the image's own pixels.
inline Surface surfaceOf(Image& image) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.row(0)),
                                                CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                                image.width() * 4),
            cairo_surface_destroy};
}

inline Canvas canvasOn(Image& image) {
    // The temporary surface may go at once, as the cairo context holds its own reference to it.
    return {cairo_create(surfaceOf(image).get()), cairo_destroy};
}

}  // namespace glovane::art
