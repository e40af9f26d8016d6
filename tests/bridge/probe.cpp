// The native methods of Probe.java.

#include <GLES2/gl2.h>
#include <fmt/ranges.h>

#include <memory>

#include "bridge/demo_class.h"
#include "common/globals.h"
#include "platform/jni/jni_values.h"
#include "platform/sdl/window.h"

namespace glovane {

// Puts the values into one line of text, so that the Java side can compare them all in a single
// check. Lists stand in brackets with commas between the items, which makes an empty one `[]`, and
// the scale is rounded to a whole number.
extern "C" JNIEXPORT jstring JNICALL Java_Probe_sentValues(JNIEnv* env, jclass) {
    const Globals& g = globals;
    const auto list = [](const auto& items) { return fmt::format("[{}]", fmt::join(items, ",")); };
    return toJavaString(
        *env,
        fmt::format("ad={} more={} path={} closed={} signedIn={} scale={:.0f},{} images={}{} buttons={}{} "
                    "extras={} rates={},{},{}",
                    g.isshowFullAdAtLevelScreenFromService, g.isMoreAppShowFromService, g.MoreAppPath,
                    g.FullAdClosed, demoClass::isSignin(), g.ScalePixels, g.IsScaleWithAnimation,
                    list(g.MoreAppImgPath), list(g.MoreAppImgUrl), list(g.MoreAppBTNImgPath),
                    list(g.MoreAppBTNImgUrl), list(g.MoreAppExtras), g.MoreInterstitialDisplayRate,
                    g.MoreInterstitialRefreshRate, g.MoreBTNRefreshRate));
}

extern "C" JNIEXPORT jstring JNICALL Java_Probe_gameValues(JNIEnv* env, jclass) {
    const Globals& g = globals;
    return toJavaString(
        *env, fmt::format("level={} story={} end={} music={} effects={} fromMain={} firstTime={} "
                          "played={}",
                          g.SelectedSurgery, g.isHospitalStory, g.isEndStory, g.music, g.effects, g.FromMain,
                          g.isFirstTime, g.HowManyLevelPlayed));
}

// Goes through the bridge's calls in a fixed order and returns the three answers as one string,
// separated by spaces.
extern "C" JNIEXPORT jstring JNICALL Java_Probe_callEverything(JNIEnv* env, jclass) {
    using D = demoClass;
    // The element type is deduced from the whole list, so it compiles only while these methods
    // share one signature.
    for (const auto call : {D::getInstance, D::OrvPromotion_HideMoreButton, D::ShowFullScreenAd,
                            D::Show_Banner, D::Hide_Banner, D::Hide_Small_Ad, D::MoreAppBTNOnClickListener,
                            D::OrvPromotion_ShowMoreButton, D::Show_Small_Ad, D::HideVersionNames,
                            D::ShowVersionNames, D::Open_Share_Sheet, D::rateThisApp, D::signIn, D::signOut})
        call();
    for (const bool flag : {true, false}) {
        D::OrvPromotion_ShowHomeScreenPopup(flag);
        D::setMultiTouchOn(flag);
    }
    // The emoji takes four bytes in UTF-8 but a surrogate pair in Java, so it needs a real
    // conversion.
    D::submitScore(12, "best 🩺");
    // The byte 0xFF occurs nowhere in valid UTF-8, so this sends malformed text across.
    D::showLeaderboard("not \xff text");
    D::DownloadFileFromURL("address", 3);
    D::sendTruckDataStart("knee", 4);
    D::sendTruckDataEnd("knee", 5);
    const float seconds = D::GetSoundDuration("tune.mp3");
    const bool isOnline = D::CheckInternetConnection();
    const bool isNew = D::isNewVersionOfAppInstalled();
    return toJavaString(*env, fmt::format("{} {} {}", seconds, isOnline, isNew));
}

// The window is static, so its context outlives the call. The old one is destroyed first;
// assignment alone would create the new one while the old still existed. Passing false leaves no
// window.
extern "C" JNIEXPORT void JNICALL Java_Probe_setContext(JNIEnv*, jclass, jboolean isCurrent) {
    static std::unique_ptr<Window> window;
    window.reset();
    if (isCurrent) window = std::make_unique<Window>(Window::Mode::Offscreen, 568, 320);
}

// Reads from the current context, with y counted from the bottom, and packs the pixel without its
// alpha: red 255, green 128 and blue 0 give 0xFF8000. The array starts at zero, so a read that
// fails gives black.
extern "C" JNIEXPORT jint JNICALL Java_Probe_colourAt(JNIEnv*, jclass, jint x, jint y) {
    GLubyte pixel[4]{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

}  // namespace glovane
