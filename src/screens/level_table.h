#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/layer.h"

namespace glovane {

/// The levels' titles, in the order of their numbers. The game has as many levels as titles: the level list
/// makes a cell for each, and the app's catalogue must have a row for each.
inline constexpr auto kLevelTitles = std::to_array<std::string_view>({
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
});

inline constexpr int kLevelCount = static_cast<int>(kLevelTitles.size());

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

/// Says which scene plays the level. The app does this at launch, so that the screens know no operation.
void registerLevel(int level, SceneFactory createScene);

/// A new scene of the level. An index outside the table means the first level; a level that nobody has
/// registered gives the level list.
std::unique_ptr<Scene> createLevelScene(int level);

/// Switches to the level that the player picked, without its story.
void startSelectedLevel();

/// The name on the level's plate, which is also its key in the translation table.
std::string_view levelTitle(int level);

}  // namespace glovane
