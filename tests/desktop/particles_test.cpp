/*
 * Draws particle effects over a skin-coloured ground and measures them as the hull of the pixels
 * that differ from it. Time moves through advance(), while cloud() draws and measures the moment
 * as it stands, so two clouds with no advance between them show the same particles.
 */
#include "desktop/drawing_test.h"
#include "engine/particle_system.h"

namespace glovane {
namespace {

constexpr Colour kSkin{226, 168, 130};

class ParticlesTest : public DrawingTest {
protected:
    ParticlesTest() { addPlain(scene(), kSkin, {0, 0, 1136, 640}); }

    ParticleSystem& addSystem(const std::string& name) {
        auto& system = scene().add<ParticleSystem>(name + ".plist");
        system.setPosition({568, 320});
        return system;
    }
    Rect cloud(const std::string& shot = {}) {
        shoot(shot);
        return hullOfAllBut(kSkin);
    }
};

TEST_F(ParticlesTest, EveryEffectShowsAndOnlyThoseOfAHeldToolGoOn) {
    const std::pair<std::string, bool> effects[] = {{"ToolCompleteParticle", false},
                                                    {"PhaseCompleteParticle", false},
                                                    {"HairCuttingParticle", false},
                                                    {"LaserEnd", false},
                                                    {"IceParticle", true},
                                                    {"Waterparticle", true},
                                                    {"WaterSpray", true},
                                                    {"CementParticle", true}};
    for (const auto& [name, isEndless] : effects) {
        SCOPED_TRACE(name);
        addSystem(name).removeWhenFinished();
        advance(0.5);
        EXPECT_GT(cloud(name).width, 30);
        advance(5);
        EXPECT_EQ(cloud().isEmpty(), !isEndless);
        // The ground is one child and an unfinished effect the second. A wrong count stops the
        // test here, before back() could pick the ground for removal.
        ASSERT_EQ(scene().children().size(), isEndless ? 2U : 1U);
        if (isEndless) scene().children().back()->removeFromParent();
    }
}

TEST_F(ParticlesTest, ASystemStopsRestartsAndPauses) {
    auto& system = addSystem("LaserEnd");
    system.stop();
    advance(2);
    EXPECT_TRUE(cloud().isEmpty());

    system.restart();
    advance(0.3);
    // stop() ends the supply but lets living particles play out, and pause() freezes those, so two
    // seconds later they are still in sight.
    system.stop();
    system.pause();
    advance(2);
    EXPECT_FALSE(cloud().isEmpty());

    system.resume();
    advance(1);
    EXPECT_TRUE(cloud().isEmpty());
}

TEST_F(ParticlesTest, OnlyGroupedParticlesFollowTheirEmitter) {
    auto& system = addSystem("WaterSpray");
    advance(1);
    const float before = cloud().x;
    system.setPosition(system.position() + Vec2{200, 0});
    // Loose particles stay where they are when the emitter moves; grouping then shifts the very
    // same ones by its 200.
    EXPECT_EQ(cloud().x, before);
    system.setGrouped(true);
    EXPECT_NEAR(cloud().x, before + 200, 1);
}

}  // namespace
}  // namespace glovane
