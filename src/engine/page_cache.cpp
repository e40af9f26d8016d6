#include "engine/page_cache.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/files.h"
#include "engine/renderer.h"

namespace glovane {
namespace {

/// Pages that were asked for may be on the graphics device. This leaves room for render textures and labels
/// below 128 MB.
constexpr float kDeviceBudget = 108e6;
/// With those loaded on a guess, which stay in main memory until they are drawn.
constexpr float kWholeBudget = 160e6;
constexpr float kBytesPerPixel = 4;

}  // namespace

void PageCache::declare(const std::string& file, Size pixels) {
    pages_.try_emplace(file, Page{.sheet = file.substr(0, file.rfind('-')),
                                  .family = file.substr(0, file.find('-')),
                                  .bytes = pixels.width * pixels.height * kBytesPerPixel});
}

std::shared_ptr<Texture> PageCache::textureOf(const std::string& file) {
    Page& page = pages_.at(file);
    if (page.timesAsked++ == 0 || !page.texture) hasNews_ = true;
    load(file, page);
    return page.texture;
}

void PageCache::releaseUnused() {
    for (auto& [file, page] : pages_) {
        page.timesAsked = page.isInUse() ? static_cast<int>(page.texture.use_count()) : 0;
    }
    hasNews_ = true;
}

void PageCache::load(const std::string& file, Page& page) {
    if (page.texture) return;
    if (const auto path = files_.require(file)) page.texture = renderer_.loadTexture(*path);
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
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::likelihood);

    float bytes = 0;
    for (const auto& [likelihood, file, page] : candidates) {
        const float budget = page->timesAsked > 0 ? kDeviceBudget : kWholeBudget;
        if (page->isInUse() || bytes + page->bytes <= budget) {
            bytes += page->bytes;
            load(*file, *page);
        } else {
            page->texture.reset();
        }
    }
}

}  // namespace glovane
