#pragma once

#include <vector>

#include "export_art/image.h"

namespace glovane::art {

/// Where an image went. A wholly transparent one has no page.
struct Placement {
    int page = -1;
    PixelRect rect;
};

struct Atlas {
    std::vector<Image> pages;
    /// One for each image, in the order given.
    std::vector<Placement> placements;
};

/// Packs small images onto shared pages and gives each big one a page of exactly its size. Images with
/// the same pixels share a place.
Atlas pack(const std::vector<Image>& images);

}  // namespace glovane::art
