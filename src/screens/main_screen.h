#pragma once

#include "engine/audio.h"
#include "screens/screen.h"

namespace glovane {

/// The main menu: play, the two sound toggles and the privacy link.
class MainScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<MainScreen>(); }
    /// Starts the menus' music from its beginning.
    static void restartMusic();

    MainScreen();

private:
    /// A button that turns one of the two volumes off and on.
    struct Toggle {
        float& volume;
        void (Audio::*setVolume)(float);
        std::string_view onPicture;
        std::string_view offPicture;
        MSSprite* button = nullptr;

        void apply() const;
    };

    bool onTouchesBegan(Vec2 point) override;
    void onKeyReleased(Key key) override;

    void addTitle();
    void addPlayButton();
    void addToggle(Toggle& toggle, Vec2 position);
    void addPrivacyLink();
    void pressPlay();
    bool tryToggle(const Toggle& toggle);

    Node& background_;
    Node* playButton_ = nullptr;
    Node* privacyLink_ = nullptr;
    Toggle music_;
    Toggle effects_;
};

}  // namespace glovane
