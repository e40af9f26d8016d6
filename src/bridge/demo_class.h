#pragma once

#include <string>

namespace glovane {

/// The game's calls to the app's Java side. Where the Java method is missing, as on the desktop, a call does
/// nothing.
class demoClass {
public:
    /// Hands the main menu's back key to the app.
    static void getInstance();
    static void OrvPromotion_HideMoreButton();
    static void OrvPromotion_ShowHomeScreenPopup(bool isShown);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void Hide_Small_Ad();
    static void MoreAppBTNOnClickListener();
    /// The Java side sets its ads up by itself.
    static void LoadOrvPromotion() {}
    static void Initialize_AdmobBanner() {}

    // Services that no screen uses, in demo_class_spare.cpp.
    static void OrvPromotion_ShowMoreButton();
    static void Show_Small_Ad();
    static void HideVersionNames();
    static void ShowVersionNames();
    static void setMultiTouchOn(bool isOn);
    static float GetSoundDuration(const std::string& path);
    static bool CheckInternetConnection();
    static void Open_Share_Sheet();
    static void rateThisApp();
    static void signIn();
    static void signOut();
    static bool isSignin();
    static void submitScore(int score, const std::string& board);
    static void showLeaderboard(const std::string& board);
    static bool isNewVersionOfAppInstalled();
    static void DownloadFileFromURL(const std::string& address, int kind);
    static void sendTruckDataStart(const std::string& name, int value);
    static void sendTruckDataEnd(const std::string& name, int value);

    // Services that the Java side does not offer.
    static void saveToGallry(const std::string& /*file*/) {}
    static void My_LanguageCodeIs(int /*language*/) {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
    static void SaveScreen() {}
    static void ScaleMyView_Global() {}
    static void addPath() {}
    static bool isAdVisible() { return false; }
    static bool isGameAvailable(const std::string& /*game*/) { return false; }
};

}  // namespace glovane
