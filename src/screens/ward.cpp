#include "screens/ward.h"

#include <fmt/core.h>

#include <algorithm>

#include "screens/screen.h"
#include "screens/story_script.h"

namespace glovane {

Node& addWard(Node& layer, int view) {
    // The ward's picture has a hole where the glass is, and the view lies under it.
    constexpr Vec2 kFromCentreToGlass{16, 161};
    const int day = std::clamp(view, 0, kStoryLevelCount - 1);
    addPicture(layer, fmt::format("ConvoWindow{}.png", day), windowCentre() + kFromCentreToGlass, -1);
    return addPicture(layer, "WD_BG.png", windowCentre());
}

}  // namespace glovane
