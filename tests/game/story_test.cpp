/*
 * Plays the conversations before and after a level by tapping their buttons, and checks what is
 * shown, stored and opened next. The order is hospital story, doctor story, level, then end story,
 * and a global flag picks the end story when a conversation is opened. Each test opens a
 * conversation, then taps and lets time pass in turns, because the switch to the next scene or
 * popup takes time.
 */
#include "engine/particle_system.h"
#include "game/screen_fixture.h"
#include "screens/conversation.h"
#include "screens/exit_popup.h"
#include "screens/well_done.h"

namespace glovane {
namespace {

class Story : public ScreenTest {
protected:
    void next() {
        tapOn("ConvoNextBTN.png");
        frame();
    }

    /// Reads the story on screen to its end, and checks each line and the side of its speaker.
    void read(StoryKind kind) {
        // The doctors meet in their own room before an operation and at the scrub sinks after it.
        EXPECT_EQ(sprite("ConvoStaffRoom.png") != nullptr, kind == StoryKind::Hospital);
        EXPECT_EQ(sprite("ConvoScrubRoom.png") != nullptr, kind == StoryKind::End);
        // And each level's stories have a day of their own outside the window.
        EXPECT_TRUE(sprite("ConvoWindow" + std::to_string(globals.SelectedSurgery) + ".png"));
        bool isOnRight = kind == StoryKind::Doctor && globals.SelectedSurgery == 1;
        for (const StoryLine& line : storyLines(kind, globals.SelectedSurgery)) {
            // A failed ASSERT returns from this helper alone, so the test that called it goes on
            // with its next step.
            ASSERT_TRUE(find<Conversation>());
            // The labels come in tree order, parents before children, so the line must stand
            // before the speaker's name in the tree.
            const auto labels = all<Label>();
            EXPECT_EQ(labels.at(0)->text(), line.text);
            EXPECT_EQ(labels.at(1)->text(), line.speaker.name);
            const Sprite* portrait = sprite(line.speaker.portrait);
            ASSERT_TRUE(portrait) << line.speaker.portrait;
            EXPECT_EQ(portrait->worldPosition().x > 568, isOnRight) << line.text;
            isOnRight = !isOnRight;
            next();
        }
    }

    void openStory() {
        open<Conversation>();
        frame();
    }
};

TEST_F(Story, EveryStoryLevelIsToldFromTheHospitalToTheLevelCompletePopup) {
    for (int level = 0; level < kStoryLevelCount; ++level) {
        SCOPED_TRACE(level);
        globals.SelectedSurgery = level;
        openStory();
        read(StoryKind::Hospital);
        advance(1);
        read(StoryKind::Doctor);
        advance(1);
        EXPECT_TRUE(find<PlainLevel>());

        globals.isEndStory = true;
        openStory();
        read(StoryKind::End);
        EXPECT_TRUE(find<ParticleSystem>());
        EXPECT_FALSE(globals.isEndStory);
        // Neither button may end the story a second time.
        tapOn("BTNSkip.png");
        next();
        // The popup is still absent 1.8 s after the end and there at 4.8 s.
        advance(1.8);
        EXPECT_FALSE(find<WellDone>());
        advance(3);
        EXPECT_EQ(all<WellDone>().size(), 1);
        for (const std::string story : {"Hospital", "Doctor", "End"})
            EXPECT_TRUE(isStored("is" + story + "StoryDone_" + std::to_string(level))) << story;
    }
}

TEST_F(Story, OnlyTheEndStoryCountsAsToldWhenSkipped) {
    openStory();
    // The first skip leads from the hospital to the doctor story and the second into the level.
    for (int stories = 0; stories < 2; ++stories) {
        tapOn("BTNSkip.png");
        advance(1.1);
    }
    EXPECT_TRUE(find<PlainLevel>());
    EXPECT_FALSE(isStored("isHospitalStoryDone_0"));
    EXPECT_FALSE(isStored("isDoctorStoryDone_0"));

    globals.isEndStory = true;
    openStory();
    tapOn("BTNSkip.png");
    // The second skip finds the ending already under way: one sound and one popup must come of the
    // two taps.
    tapOn("BTNSkip.png");
    advance(2.3);
    EXPECT_EQ(audio_.timesPlayed("particle.mp3"), 1);
    EXPECT_TRUE(isStored("isEndStoryDone_0"));
    EXPECT_FALSE(find<WellDone>());
    advance(0.3);
    EXPECT_EQ(all<WellDone>().size(), 1);
}

TEST_F(Story, LevelButtonJustBeforeASkipOpensNoPopupAndKeepsTheBanner) {
    openStory();
    tap(kCornerButton);
    tapOn("BTNSkip.png");
    // Long enough for a popup asked for by the corner button to appear.
    advance(3);
    EXPECT_FALSE(globals.isHospitalStory);
    EXPECT_FALSE(find<ExitPopup>());
    EXPECT_EQ(java_.timesCalled("adhide"), 0);
}

}  // namespace
}  // namespace glovane
