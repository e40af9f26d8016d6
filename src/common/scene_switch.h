#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/transition.h"

/// Every change of scene goes through here. The outgoing scene node loses its own actions and its vertical
/// scale at once, the incoming one takes the stored scale, and the switch follows when the frame ends.
namespace glovane {

/// The stored vertical scale of every scene.
inline constexpr std::string_view kScaleRatioKey = "Scale_Ratio";

/// Also runs the first scene.
void replaceScene(std::unique_ptr<Scene> scene, Transition transition = {});
void pushScene(std::unique_ptr<Scene> scene);
/// Returns to the scene that was set aside; with none, the game ends.
void popScene();

}  // namespace glovane
