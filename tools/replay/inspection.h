#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/layer.h"

/// What a script can ask about the running scene.
namespace glovane {

inline constexpr std::string_view kPausePopup = "ExitPopup";
inline constexpr std::string_view kLevelCompletePopup = "WellDone";

/// The name of the node's class, without namespaces.
const std::string& classOf(const Node& node);
/// The screen or level that a scene was made for.
const Node& mainLayerOf(const Scene& scene);
/// The class of the topmost popup, or "none".
std::string_view popupOver(const Scene& scene);

/// The text of the progress label, or "hidden" when it is not drawn on screen.
std::string barReading(const Scene& scene);
/// Empty when a sprite with the picture is drawn on screen; otherwise why none is.
std::string whyNotShown(const Scene& scene, std::string_view picture);
/// The middle of a sprite that is drawn with the picture, or the nearest point to it on screen.
std::optional<Vec2> placeOfPicture(const Scene& scene, std::string_view picture);

}  // namespace glovane
