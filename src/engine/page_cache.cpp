/*
 * Keeps one entry per declared page and decides which of them hold a texture. textureOf() loads at
 * once what a caller needs and counts the ask. prefetch() later ranks the pages by those counts,
 * fills the budget from the top and drops the rest. A texture's reference count tells whether
 * anyone besides the cache still holds it, so callers must keep their pointer for as long as they
 * draw.
 */
#include "engine/page_cache.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/files.h"
#include "engine/renderer.h"

namespace glovane {
namespace {

/// All pages held, in main memory or on the graphics device. The renderer keeps the device's share in bounds.
constexpr float kBudget = 200e6;
constexpr float kBytesPerPixel = 4;

}  // namespace

void PageCache::declare(const std::string& file, Size pixels) {
    // "00-knee-skin-3" gives the sheet "00-knee-skin" and the family "00". Declaring a file again,
    // as each picture on a page does, changes nothing.
    pages_.try_emplace(file, Page{.sheet = file.substr(0, file.rfind('-')),
                                  .family = file.substr(0, file.find('-')),
                                  .bytes = pixels.width * pixels.height * kBytesPerPixel});
}

std::shared_ptr<Texture> PageCache::textureOf(const std::string& file) {
    Page& page = pages_.at(file);
    // A repeated ask for a loaded page cannot bring in a new sheet or family, so it does not call
    // for a new guess.
    if (page.timesAsked++ == 0 || !page.texture) hasNews_ = true;
    load(file, page);
    return page.texture;
}

void PageCache::releaseUnused() {
    for (auto& [file, page] : pages_) {
        // The count restarts from the references still held, the cache's own included: two holders
        // outside give 3.
        page.timesAsked = page.isInUse() ? static_cast<int>(page.texture.use_count()) : 0;
    }
    hasNews_ = true;
}

void PageCache::load(const std::string& file, Page& page) {
    if (page.texture) return;
    if (const auto path = files_.require(file))
        page.texture = renderer_.loadTexture(*path, files_.damageReporter(file));
}

void PageCache::prefetch() {
    if (!std::exchange(hasNews_, false)) return;
    std::set<std::string_view> askedSheets;
    std::map<std::string_view, int> familyAsks;
    for (const auto& [file, page] : pages_) {
        if (page.timesAsked == 0) continue;
        askedSheets.insert(page.sheet);
        familyAsks[page.family] += page.timesAsked;
    }

    struct Candidate {
        std::tuple<bool, bool, bool, int> likelihood;
        const std::string* file;
        Page* page;
    };
    std::vector<Candidate> candidates;
    for (auto& [file, page] : pages_) {
        if (const auto family = familyAsks.find(page.family); family != familyAsks.end()) {
            candidates.push_back(
                {{page.isInUse(), page.timesAsked > 0, askedSheets.contains(page.sheet), family->second},
                 &file,
                 &page});
        } else {
            page.texture.reset();
        }
    }
    // Tuples compare from the left, so use outweighs asks, asks outweigh the sheet, and family
    // counts only break ties.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::likelihood);

    float bytes = 0;
    for (const auto& [likelihood, file, page] : candidates) {
        // Pages in use are sorted first and count even beyond the budget. Three idle pages of 4096
        // x 4096 take 67.1 MB each: two fit, the third would make 201.3 MB and is dropped, while a
        // smaller one after it may still fit.
        if (page->isInUse() || bytes + page->bytes <= kBudget) {
            bytes += page->bytes;
            load(*file, *page);
        } else {
            page->texture.reset();
        }
    }
}

}  // namespace glovane
