#pragma once

#include <span>

#include "engine/label.h"
#include "screens/level_button.h"
#include "screens/screen.h"
#include "screens/story_script.h"

namespace glovane {

/// Tells one of the picked level's three stories, a line at a time. `isEndStory` and `isHospitalStory` say
/// which.
class Conversation : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<Conversation>(); }
    /// Starts loading the room and the doctors, for a caller who knows that a story is coming.
    static void preload();
    Conversation();

private:
    bool onTouchesBegan(Vec2 point) override;

    std::span<const StoryLine> getData() const;
    void ShowPanel();
    void nextLine();
    void skip();
    void markAsTold() const;
    /// Goes on to what follows this story.
    void handOver();
    void celebrate();

    const StoryKind kind_;
    const std::span<const StoryLine> lines_;
    std::size_t line_ = 0;
    bool canSkip_ = true;
    /// Once the end story's popup lies over it, the story takes no more touches.
    bool showsWellDone_ = false;

    Node& background_;
    Node& panel_;
    Label& lineLabel_;
    Node& namePlate_;
    Label& nameLabel_;
    MSSprite& portrait_;
    Node& nextButton_;
    LevelButton levelButton_;
    Node& skipButton_;
};

}  // namespace glovane
