#pragma once

#include "export_art/image.h"
#include "export_art/sheet.h"

namespace glovane::art {

/// The part of a picture that shows, and where that sits in its frame.
struct Rendering {
    Image image;
    /// From the frame's lower-left corner, in design units.
    double left = 0;
    double bottom = 0;
};

/// Throws if librsvg refuses the picture.
Rendering render(const Picture& picture);

}  // namespace glovane::art
