/*
 * Switches scenes by replace, push and pop, and checks that the vertical scale of the incoming one
 * follows the Scale_Ratio held in the store at that moment.
 */
#include "common/scene_switch.h"

#include "engine/actions.h"
#include "support/engine_test.h"

namespace glovane {
namespace {

using SceneSwitchTest = EngineTest;

TEST_F(SceneSwitchTest, StopsTheOutgoingSceneNodeButNotWhatIsInIt) {
    int sceneCalls = 0;
    int layerCalls = 0;
    Scene& outgoing = scene();
    outgoing.setScaleY(0.5f);
    outgoing.after(0.2f, [&] { ++sceneCalls; });
    outgoing.add<Layer>().after(0.2f, [&] { ++layerCalls; });

    replaceScene(std::make_unique<Scene>(), Transition::circularFade(1));
    EXPECT_EQ(outgoing.scaleY(), 1);
    // Half a second is past both 0.2 s timers but within the 1 s fade.
    advance(0.5);
    EXPECT_EQ(sceneCalls, 0);
    EXPECT_EQ(layerCalls, 1);
    EXPECT_EQ(scene().scaleY(), 1) << "no stored ratio must not flatten the scene";
}

TEST_F(SceneSwitchTest, EveryIncomingSceneTakesTheStoredRatio) {
    const Scene* first = &scene();
    engine_.store().setFloat("Scale_Ratio", 0.9f);
    pushScene(std::make_unique<Scene>());
    frame();
    EXPECT_EQ(scene().scaleY(), 0.9f);

    engine_.store().setFloat("Scale_Ratio", 0.8f);
    popScene();
    frame();
    EXPECT_EQ(&scene(), first);
    EXPECT_EQ(scene().scaleY(), 0.8f);
    EXPECT_EQ(scene().scaleX(), 1);

    // Only the first scene is left by now, so popping it ends the stage.
    popScene();
    EXPECT_TRUE(engine_.stage().hasEnded());
}

}  // namespace
}  // namespace glovane
