#pragma once

#include "engine/node.h"

namespace glovane {

/// A window-sized node that sits by its lower-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the stage shows.
class Scene : public Layer {};

/// A new scene that holds one new layer of the class, made with the arguments.
template <class T, class... Args>
std::unique_ptr<Scene> sceneWith(Args&&... args) {
    auto scene = std::make_unique<Scene>();
    scene->add<T>(std::forward<Args>(args)...);
    return scene;
}

}  // namespace glovane
