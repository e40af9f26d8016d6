#include "surgeries/levels_07_13/cautery.h"

namespace glovane {

Tool cautery(SurgeryScene& level, Slot* slot, Hint guide) {
    const auto switchOn = [&level] {
        addSprite(level.cursor(), "TS_MoveTool2_1.png", {1.5f, 773}, {.z = -1, .anchor = {0.5f, 1}});
    };
    return {.slot = slot,
            .picture = "TS_MoveTool2.png",
            .anchor = Vec2{0.25f, 0.8f},
            .rotation = 0,
            .guide = std::move(guide),
            .onPick = switchOn};
}

}  // namespace glovane
