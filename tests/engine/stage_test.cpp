/*
 * Checks how the stage switches scenes: replacing with a transition, pushing, popping, and
 * shutting down. Watched scenes count their frames in their own tag and add their input to one
 * shared counter, so a test can tell who ran and who was listening.
 */
#include "engine/actions.h"
#include "support/engine_test.h"

namespace glovane {
namespace {

class SceneSwitches : public EngineTest {
protected:
    /// Counts the scene's frames in its tag, and the touches and keys it gets in `inputs_`.
    void watch(Scene& scene) {
        scene.everyFrame("count", [&scene](float) { scene.setTag(scene.tag() + 1); });
        // Counts the begin and claims the touch in one expression, so that the end is heard too.
        scene.listenToTouches({.onBegan = [this](const Touch&) { return ++inputs_ > 0; },
                               .onEnded = [this](const Touch&) { ++inputs_; }});
        scene.listenToKeys({.onReleased = [this](Key) { ++inputs_; }});
    }
    std::unique_ptr<Scene> watchedScene() {
        auto scene = std::make_unique<Scene>();
        watch(*scene);
        return scene;
    }

    int inputs_ = 0;
};

TEST_F(SceneSwitches, BothScenesRunButNeitherHearsInputUntilTheTransitionEnds) {
    Scene& outgoing = scene();
    watch(outgoing);
    engine_.input().touchBegan(0, {});
    engine_.stage().replace(watchedScene(), Transition::fade(1));
    lift();
    tap({});
    engine_.input().keyReleased(Key::Back);
    // Only the begin before the switch counted. The lift, the tap and the key were heard by
    // neither scene, though both counted frames.
    EXPECT_EQ(inputs_, 1);
    EXPECT_EQ(outgoing.tag(), 3);
    EXPECT_EQ(scene().tag(), 2);

    advance(1);
    tap({});
    engine_.input().keyReleased(Key::Back);
    // The tap adds two and the key one to the earlier 1.
    EXPECT_EQ(inputs_, 4);
}

TEST_F(SceneSwitches, ACallBackMayReplaceItsSceneEvenDuringATransition) {
    const auto leave = [this] { engine_.stage().replace(watchedScene(), Transition::circularFade(0.5f)); };
    bool outlived = false;
    // The second call comes 0.2 seconds into a transition of 0.5. It ends this scene's run, so the
    // last call, due at 0.3, is not reached.
    scene().run({call(leave), delay(0.2f), call(leave), delay(0.1f), call([&] { outlived = true; })});
    advance(1);
    EXPECT_FALSE(outlived);
    EXPECT_FALSE(engine_.stage().isSwitching());
}

TEST_F(SceneSwitches, ASceneSetAsideStandsStill) {
    Scene& first = scene();
    watch(first);
    engine_.stage().push(watchedScene());
    advance(1);
    engine_.stage().pop();
    advance(2.0 / 60);
    EXPECT_EQ(&scene(), &first);
    // Two frames passed after the pop; the second spent under the pushed scene added none.
    EXPECT_EQ(first.tag(), 2);
}

TEST_F(SceneSwitches, NodesCanReachTheEngineWhileItShutsDown) {
    // The scene still holds this node when the fixture is torn down, so its destructor needs an
    // engine whose audio is still alive.
    struct Hum : Node {
        ~Hum() override { engine().audio().stopAllEffects(); }
    };
    scene().add<Hum>();
}

}  // namespace
}  // namespace glovane
