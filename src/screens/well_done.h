#pragma once

#include "screens/screen.h"

namespace glovane {

/// The level-complete popup. Building it unlocks the next level; it keeps every touch from what lies under
/// it.
class WellDone : public Screen {
public:
    static constexpr int kZOrder = 500;
    static constexpr int kTag = 555;

    static std::unique_ptr<Scene> createScene() { return sceneWith<WellDone>(); }
    /// Starts loading its pictures, for a caller who knows that it is coming.
    static void preload();
    /// Lays a new popup over a level or a story, and plays its entry.
    static WellDone& showOver(Node& layer);

    /// The popup cannot be seen before EntryEffect.
    WellDone();
    void EntryEffect();

private:
    bool onTouchesBegan(Vec2 point) override;

    Node& background_;
    Node& panel_;
    Node& replayButton_;
    Node& listButton_;
};

}  // namespace glovane
