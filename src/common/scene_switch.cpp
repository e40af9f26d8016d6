#include "common/scene_switch.h"

#include "engine/engine.h"

namespace glovane {
namespace {

void releaseRunningScene() {
    Scene* scene = engine().stage().runningScene();
    if (!scene) return;
    scene->stopAllActions();
    scene->setScaleY(1);
}

void scaleNextScene() {
    // Without a stored ratio a scene keeps its size; a scale of 0 would make it invisible.
    if (Scene* scene = engine().stage().nextScene())
        scene->setScaleY(engine().store().getFloat(kScaleRatioKey, 1));
}

}  // namespace

void replaceScene(std::unique_ptr<Scene> scene, Transition transition) {
    engine().stage().replace(std::move(scene), transition);
    releaseRunningScene();
    scaleNextScene();
}

void pushScene(std::unique_ptr<Scene> scene) {
    engine().stage().push(std::move(scene));
    releaseRunningScene();
    scaleNextScene();
}

void popScene() {
    engine().stage().pop();
    scaleNextScene();
}

}  // namespace glovane
