/*
 * Maps level numbers to the factories that build their scenes. Until registerLevel has filled a
 * slot, asking for that level gives the level list.
 */
#include "screens/level_table.h"

#include <array>
#include <utility>

#include "common/globals.h"
#include "common/scene_switch.h"
#include "screens/level_screen.h"

namespace glovane {
namespace {

std::array<SceneFactory, kLevelCount> factories{};

}  // namespace

void registerLevel(int level, SceneFactory createScene) {
    // Throws std::out_of_range for a number outside the table, as levelTitle does, whereas
    // createLevelScene falls back to level 0.
    factories.at(level) = std::move(createScene);
}

std::unique_ptr<Scene> createLevelScene(int level) {
    const SceneFactory& createScene = factories[level >= 0 && level < kLevelCount ? level : 0];
    return createScene ? createScene() : LevelScreen::createScene();
}

void startSelectedLevel() {
    replaceScene(createLevelScene(globals.SelectedSurgery), Transition::circularFade(1));
}

std::string_view levelTitle(int level) {
    return kLevelTitles.at(level);
}

}  // namespace glovane
