/*
 * Counts what is alive in a run and words the growth between two counts. Textures are noted as
 * they pass from the wrapped renderer to the caller, by weak pointers only, so counting them never
 * prolongs their life.
 */
#include "replay/census.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/node.h"

namespace glovane {

// Each figure is compared by itself, and one that fell or stayed is left out: 10 nodes growing to
// 12 with equal textures gives just "nodes from 10 to 12".
std::string Census::growthSince(const Census& earlier) const {
    std::vector<std::string> grown;
    if (nodes > earlier.nodes) grown.push_back(fmt::format("nodes from {} to {}", earlier.nodes, nodes));
    if (textures > earlier.textures)
        grown.push_back(fmt::format("textures from {} to {}", earlier.textures, textures));
    if (textureBytes > earlier.textureBytes)
        grown.push_back(fmt::format("texture bytes from {} to {}", earlier.textureBytes, textureBytes));
    return fmt::format("{}", fmt::join(grown, ", "));
}

std::size_t countNodes(const Node& root) {
    std::size_t count = 1;
    for (const auto& child : root.children()) count += countNodes(*child);
    return count;
}

std::shared_ptr<Texture> CountingRenderer::loadTexture(const std::string& path,
                                                       std::function<void()> onDamaged) {
    return counted(renderer_.loadTexture(path, std::move(onDamaged)));
}

std::shared_ptr<Texture> CountingRenderer::makeTexture(int width, int height,
                                                       std::span<const std::uint8_t> pixels) {
    return counted(renderer_.makeTexture(width, height, pixels));
}

std::shared_ptr<Texture> CountingRenderer::makeTarget() {
    return counted(renderer_.makeTarget());
}

// Entries must be tested here too, because textures can die after the last sweep in counted().
std::size_t CountingRenderer::liveTextures() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(made_, [](const auto& made) { return !made.expired(); }));
}

std::shared_ptr<Texture> CountingRenderer::counted(std::shared_ptr<Texture> texture) {
    // Sweeping at each new texture keeps the list from growing with all that were ever made. A
    // null texture leaves an expired entry, which is never counted as alive.
    std::erase_if(made_, [](const auto& made) { return made.expired(); });
    made_.push_back(texture);
    return texture;
}

}  // namespace glovane
