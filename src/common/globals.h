#pragma once

#include <string>
#include <vector>

#include "engine/property_list.h"

namespace glovane {

/// What the Java side has sent. It tells of the app rather than of a game, so it outlasts one.
struct JavaSideValues {
    // For the screens.
    bool isshowFullAdAtLevelScreenFromService = false;
    bool isMoreAppShowFromService = false;
    std::string MoreAppPath;

    // Only kept.
    float ScalePixels = 100;
    bool IsScaleWithAnimation = false;
    std::vector<std::string> MoreAppImgPath;
    std::vector<std::string> MoreAppImgUrl;
    std::vector<std::string> MoreAppBTNImgPath;
    std::vector<std::string> MoreAppBTNImgUrl;
    std::vector<int> MoreAppExtras;
    int MoreInterstitialDisplayRate = 3;
    int MoreInterstitialRefreshRate = 3;
    int MoreBTNRefreshRate = 3;
    bool FullAdClosed = false;
    bool isSignIn = false;
};

/// The state that outlives a scene. Only the engine's thread touches it: what the Java side sends is posted
/// there. A host that starts another game in the same process calls startNewGame first.
struct Globals : JavaSideValues {
    /// The level chosen in the level list: a row of the level table.
    int SelectedSurgery = 0;
    /// Which conversation is told: the end story, else the hospital story, else the doctor story.
    bool isHospitalStory = true;
    bool isEndStory = false;
    /// The volumes chosen in the main menu, 1 or 0.
    float music = 1;
    float effects = 1;
    /// Whether the level list was reached from the main menu.
    bool FromMain = true;
    bool isFirstTime = false;
    /// Counts towards the next full-screen ad.
    int HowManyLevelPlayed = 0;
    bool isIphone5 = false;

    /// The translation table: each text key has a list of strings, one for each language.
    PropertyList towerPositions;
    int LanguageID = 0;
};

extern Globals globals;

/// The game's own values start again, and what the Java side has sent stays.
void startNewGame();

}  // namespace glovane
