#pragma once

#include <map>

#include "platform/sdl/quad_batch.h"

namespace glovane {

/// The shaders and buffers that turn a batch into one draw call. They end with their context.
class GlPipeline {
public:
    /// Throws std::runtime_error when the driver cannot build the shaders.
    GlPipeline();

    /// Draws into the bound framebuffer, stretching `area` to the viewport. The textures must have pixels.
    void draw(const QuadBatch& batch, Size area, bool topRowFirst);

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
        int colourMatrix = -1;
    };

    const Program& programFor(std::size_t textureCount, bool hasColourMatrix);

    std::map<std::pair<std::size_t, bool>, Program> programs_;
};

}  // namespace glovane
