/*
 * Starts the game on an engine that already exists, and quiets it while it is in the background.
 * launch() loads the translation table, resets the stored keys and registers the levels before it
 * makes the first scene, so that scene finds all three ready. The two background handlers undo
 * each other.
 */
#include "app/game_application.h"

#include "app/launch_keys.h"
#include "app/level_catalog.h"
#include "common/globals.h"
#include "common/scene_switch.h"
#include "engine/engine.h"
#include "screens/splash_screen.h"

namespace glovane {

ContextAttributes GameApplication::contextAttributes() const {
    return {.surfaceName = "AndroidSampleProject",
            .redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8};
}

bool GameApplication::launch() {
    globals.towerPositions = PropertyList::load("MultiLanguage.plist");
    globals.isIphone5 = true;
    writeLaunchKeys(engine().store(), engine().localTime().day);
    engine().setFrameInterval(kTicksPerSecond / 60);
    engine().setDesignSize({1136, 640});
    registerLevels();
    replaceScene(SplashScreen::createScene());
    return true;
}

void GameApplication::onBackground() {
    // The music plays on, too quietly to hear.
    constexpr float kInaudible = 1e-7f;
    engine().pause();
    Audio& audio = engine().audio();
    audio.pauseAllEffects();
    audio.setEffectsVolume(kInaudible);
    audio.setMusicVolume(kInaudible);
}

void GameApplication::onForeground() {
    engine().resume();
    Audio& audio = engine().audio();
    audio.resumeAllEffects();
    // onBackground changes only the audio's volumes and leaves globals alone, so the player's
    // choice can be read back here: music switched off comes back as 0, not as 1.
    audio.setMusicVolume(globals.music);
    audio.setEffectsVolume(globals.effects);
}

}  // namespace glovane
