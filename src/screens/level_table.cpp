#include "screens/level_table.h"

#include <array>
#include <utility>

#include "common/globals.h"
#include "common/scene_switch.h"
#include "screens/level_screen.h"

namespace glovane {
namespace {

constexpr std::array<std::string_view, kLevelCount> kTitles = {
    "KNEE SURGERY",
    "HEART SURGERY",
    "APPENDIX SURGERY",
    "LEG SURGERY",
    "HAND SURGERY",
    "STOMACH SURGERY",
    "SCOLIOSIS SURGERY",
    "TONSIL SURGERY",
    "EAR SURGERY",
    "GLASS REMOVAL SURGERY",
    "BURN TREATMENT SURGERY",
    "KIDNEY STONE SURGERY",
    "DENTAL SURGERY",
    "NOSE SURGERY",
    "BRAIN SURGERY",
    "SKIN SURGERY",
    "JAW SURGERY",
    "INGUINAL HERNIA SURGERY",
    "COLORECTAL CANCER SURGERY",
    "ANKLE REPLACEMENT SURGERY",
    "ELBOW SURGERY",
    "LEG AMPUTATION SURGERY",
    "RADIAL IMPLANT SURGERY",
    "HAMSTRING REPAIR SURGERY",
    "INTRAMEDULLARY SURGERY",
    "LEFT HAND FRACTURE SURGERY",
    "ACHILLES TENDON RUPTURE SURGERY",
    "DENTAL FILLING AMALGAM COMPOSITE",
    "WISDOM TOOTH EXTRACTION SURGERY",
    "HIP REPLACEMENT SURGERY",
    "TOENAIL SURGERY",
    "ROOT CANAL SURGERY",
    "TIBIAL BONE TRANSPORT SURGERY",
    "HAIR TRANSPLANT SURGERY",
    "CRANIECTOMY PROCEDURAL SURGERY",
    "LAPIPLASTY SURGERY",
    "ANKLE FRACTURE SURGERY",
    "KNEE FRACTURE SURGERY",
};

std::array<SceneFactory, kLevelCount> factories{};

}  // namespace

void registerLevel(int level, SceneFactory createScene) {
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
    return kTitles.at(level);
}

}  // namespace glovane
