/*
 * Lets the replay tool drive the real application through the Game interface. Launching and
 * background switches are passed straight on, while a level is opened by selecting it in the
 * globals and replacing the scene. Hints are found by searching the scene's tree for overlays.
 */
#include "replay/hospital_game.h"

#include "app/native_entry.h"
#include "common/globals.h"
#include "common/hint_animation.h"
#include "common/scene_switch.h"
#include "engine/engine.h"
#include "replay/inspection.h"
#include "screens/level_table.h"

namespace glovane {
namespace {

using HintQuery = std::optional<Vec2> (HintAnimation::*)() const;

/// The answer of the first hint overlay that has one, as a point of the window.
std::optional<Vec2> askOverlays(const Node& node, HintQuery query) {
    // An overlay without an answer does not end the search, which goes on through its children and
    // the nodes after it. Answers are in the overlay's own space and so need converting.
    if (const auto* overlay = dynamic_cast<const HintAnimation*>(&node)) {
        if (const auto point = (overlay->*query)()) return overlay->toWorldSpace(*point);
    }
    for (const auto& child : node.children()) {
        if (const auto point = askOverlays(*child, query)) return point;
    }
    return std::nullopt;
}

class HospitalGame : public Game {
public:
    void launch() override { application_.launch(); }

    bool openLevel(int level) override {
        if (level >= kLevelCount) return false;
        // Set before the scene is created, so that code run while building it sees the chosen
        // level.
        globals.SelectedSurgery = level;
        replaceScene(createLevelScene(level));
        // The table answers with the level list where it has no level.
        return classOf(mainLayerOf(*engine().stage().nextScene())) != "LevelScreen";
    }

    void enterBackground() override { application_.enterBackground(); }
    void enterForeground() override { application_.enterForeground(); }

    std::optional<Vec2> hintPoint(const Scene& scene) const override {
        // The whole tree is searched for a tap first, so a tap wins even over a slide in an
        // earlier overlay.
        const auto tap = askOverlays(scene, &HintAnimation::tapPoint);
        return tap ? tap : askOverlays(scene, &HintAnimation::slideStart);
    }

private:
    Application& application_ = nativeEntry();
};

}  // namespace

std::unique_ptr<Game> makeHospitalGame() {
    return std::make_unique<HospitalGame>();
}

}  // namespace glovane
