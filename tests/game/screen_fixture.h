#pragma once

#include <string>
#include <vector>

#include "common/globals.h"
#include "common/scene_switch.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/level_button.h"
#include "screens/level_table.h"
#include "support/engine_test.h"

namespace glovane {

/// The least a level is to the screens: a layer with a level button, which counts the touches it gets.
class PlainLevel : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<PlainLevel>(); }
    PlainLevel() {
        listenToTouches({.onBegan = [this](const Touch& touch) {
            if (!button_.tryTap(touch.location)) ++touches;
            return true;
        }});
    }

    int touches = 0;

private:
    LevelButton button_{*this};
};

/// A fresh run of the game in which every level is a PlainLevel.
class ScreenTest : public EngineTest {
protected:
    static constexpr Vec2 kCornerButton{54, 584};

    ScreenTest() {
        globals = {};
        engine_.store().setFloat(kScaleRatioKey, 1);
        engine_.store().setBool("IsWalkThrough", true);
        for (int level = 0; level < kLevelCount; ++level) registerLevel(level, PlainLevel::createScene);
    }
    ~ScreenTest() override {
        for (int level = 0; level < kLevelCount; ++level) registerLevel(level, nullptr);
    }

    template <class T>
    T& open() {
        showScene(T::createScene());
        return *find<T>();
    }

    /// The first node of that class in the running scene, if any.
    template <class T>
    T* find() {
        const auto nodes = all<T>();
        return nodes.empty() ? nullptr : nodes.front();
    }

    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        collect(scene(), found);
        return found;
    }

    Sprite* sprite(std::string_view picture) {
        for (Sprite* candidate : all<Sprite>()) {
            if (candidate->frame().name == picture) return candidate;
        }
        return nullptr;
    }

    void tapOn(std::string_view picture) {
        const Sprite* target = sprite(picture);
        ASSERT_NE(target, nullptr) << picture;
        tap(target->worldPosition());
    }

    void pressBack() {
        engine_.input().keyReleased(Key::Back);
        frame();
    }

    bool isStored(std::string_view key) { return engine_.store().getBool(key); }

private:
    template <class T>
    static void collect(Node& node, std::vector<T*>& found) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        for (const auto& child : node.children()) collect(*child, found);
    }
};

}  // namespace glovane
