/*
 * Follows the running scene from frame to frame and throws once a level has ended twice or has
 * switched to something other than the story.
 */
#include "replay/level_watch.h"

#include <algorithm>

#include "replay/inspection.h"
#include "replay/script.h"

namespace glovane {
namespace {

constexpr std::string_view kStory = "Conversation";

}  // namespace

void LevelWatch::look(const Scene& running) {
    const Node& layer = mainLayerOf(running);
    if (lastScene_ && lastScene_ != &running) {
        if (classOf(layer) != kStory)
            throw PlayFailure("expected the level or the story, found " + classOf(layer));
        ++storySwitches_;
    }
    lastScene_ = &running;

    if (storySwitches_ == 0) {
        const auto isEnd = [](const auto& child) { return classOf(*child) == kLevelCompletePopup; };
        // The maximum keeps a popup that stays for many frames at a count of 1, and remembers it
        // once it is gone.
        popups_ = std::max(popups_, std::ranges::count_if(layer.children(), isEnd));
    }
    if (popups_ + storySwitches_ > 1) throw PlayFailure("expected the level to end once, found a second end");
}

}  // namespace glovane
