// The native functions of the app's Java side. They may be called on any thread, so each reads its arguments
// there and leaves the rest to the engine's thread.

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "bridge/java_classes.h"
#include "common/globals.h"
#include "engine/engine.h"
#include "engine/java_side.h"
#include "engine/log.h"
#include "platform/jni/engine_link.h"
#include "platform/jni/jni_values.h"

namespace glovane {
namespace {

// The pointer to member picks the field, so one template serves values of different types. The
// value travels inside the closure, and globals is written only when the engine's thread runs it.
template <class Value>
void send(Value JavaSideValues::*global, Value value) {
    engineLink().post([global, value = std::move(value)] { globals.*global = value; });
}

template <class Item>
void sendList(std::vector<Item> JavaSideValues::*global, std::vector<Item> items, std::string_view logName) {
    // Logged before the move below, which leaves the list without its items.
    for (const Item& item : items) logDebug(fmt::format("{} : {}", logName, item));
    send(global, std::move(items));
}

// The key is taken by value and moved into the closure, because the caller's string may be gone by
// the time the closure runs.
void storeTrue(std::string key) {
    engineLink().post([key = std::move(key)] {
        engine().store().setBool(key, true);
        engine().store().flush();
    });
}

// Runs on the engine's thread, since it both reads and writes globals.
void takeRatesFromExtras() {
    int* const rates[] = {&globals.MoreInterstitialDisplayRate, &globals.MoreInterstitialRefreshRate,
                          &globals.MoreBTNRefreshRate};
    // The shorter length decides: extras of {5, 4} set the display rate to 5 and the interstitial
    // refresh rate to 4 and leave MoreBTNRefreshRate as it was. Items after the third are ignored.
    for (std::size_t i = 0; i < std::min(std::size(rates), globals.MoreAppExtras.size()); ++i)
        *rates[i] = globals.MoreAppExtras[i];
}

/// The number that the text starts with, else 0; one beyond the range of an int is cut down to it.
long long leadingInteger(const std::string& text) {
    // "120px" gives 120, "abc" gives 0 and "3000000000" gives 2147483647. The result stays a long
    // long so that a caller can add to it without overflow.
    return std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

}  // namespace

// Java finds these functions by their exported names, which spell out package, class and method.
// Renaming any of the three on the Java side needs the same change here, or the call fails at run
// time.
#define BRIDGE_FUNCTION(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_quillmere_glovane_jni_AndroidJNI_##name

BRIDGE_FUNCTION(void, isshowFullAdAtLevelScreenFromService)(JNIEnv*, jclass, jboolean flag) {
    // The comparison makes a real bool of the jboolean. Both arguments of send must agree on one
    // type, so passing the flag itself would not compile.
    send(&JavaSideValues::isshowFullAdAtLevelScreenFromService, flag != JNI_FALSE);
}

BRIDGE_FUNCTION(void, isMoreAppShowFromService)(JNIEnv*, jclass, jboolean flag) {
    send(&JavaSideValues::isMoreAppShowFromService, flag != JNI_FALSE);
}

BRIDGE_FUNCTION(void, getMorePath)(JNIEnv* env, jclass, jstring javaPath) {
    const std::string path = toText(*env, javaPath);
    send(&JavaSideValues::MoreAppPath, path);
    logDebug(fmt::format("MoreAppBTNImgPath : {}", path));
    logDebug("img Path 1");
}

BRIDGE_FUNCTION(void, PauseView)(JNIEnv*, jclass) {
    engineLink().post([] { engine().pause(); });
}

BRIDGE_FUNCTION(void, ResumeView)(JNIEnv*, jclass) {
    engineLink().post([] { engine().resume(); });
}

BRIDGE_FUNCTION(void, getMountFilePath)(JNIEnv* env, jclass, jstring javaFolder) {
    // Without a folder nothing has been mounted.
    const std::string folder = toText(*env, javaFolder);
    if (folder.empty()) return;
    // The search path is set before the flag is posted, so whoever sees isObbLoaded can count on
    // the folder having been handed over.
    engineLink().setSearchPath(folder);
    storeTrue("isObbLoaded");
}

// Java waits for the answer, so this asks on the calling thread instead of posting.
BRIDGE_FUNCTION(jboolean, isSoundFIleExist)(JNIEnv* env, jclass, jstring path) {
    return engineLink().fileExists(toText(*env, path)) ? JNI_TRUE : JNI_FALSE;
}

BRIDGE_FUNCTION(void, InternetTrueCallback)(JNIEnv*, jclass) {
    logDebug("Internet True Callback");
}

BRIDGE_FUNCTION(void, InternetFalseCallback)(JNIEnv*, jclass) {
    logDebug("Internet False Callback");
}

BRIDGE_FUNCTION(void, FullAdClosedCallback)(JNIEnv*, jclass, jboolean flag) {
    send(&JavaSideValues::FullAdClosed, flag != JNI_FALSE);
}

BRIDGE_FUNCTION(void, FullAdOpenedCallback)(JNIEnv*, jclass) {}

// The two lists are posted separately, and nothing here makes sure that they are equally long.
BRIDGE_FUNCTION(void, getMoreAppImgPath)(JNIEnv* env, jclass, jobjectArray paths, jobjectArray addresses) {
    logDebug("img Path");
    sendList(&JavaSideValues::MoreAppImgPath, toTexts(*env, paths), "MoreAppImgPath");
    logDebug("img Path 1");
    sendList(&JavaSideValues::MoreAppImgUrl, toTexts(*env, addresses), "MoreAppImgPath");
    logDebug("img Path over");
}

BRIDGE_FUNCTION(void, getMoreAppBtnImgPath)(JNIEnv* env, jclass, jobjectArray paths, jobjectArray addresses) {
    logDebug("img Path");
    sendList(&JavaSideValues::MoreAppBTNImgPath, toTexts(*env, paths), "MoreAppBTNImgPath");
    logDebug("img Path 1");
    sendList(&JavaSideValues::MoreAppBTNImgUrl, toTexts(*env, addresses), "MoreAppBTNImgUrl");
    logDebug("img Path 2");
    logDebug("img Path over");
}

BRIDGE_FUNCTION(void, getMoreAppExtras)(JNIEnv* env, jclass, jintArray extras) {
    logDebug("img Path");
    sendList(&JavaSideValues::MoreAppExtras, toInts(*env, extras), "MoreAppExtras");
    // Posted after the list itself, because it reads MoreAppExtras from globals: it relies on
    // posted work running in order.
    engineLink().post(takeRatesFromExtras);
    logDebug("img Path 2");
    logDebug("img Path over");
}

BRIDGE_FUNCTION(void, SignInSuccessfully)(JNIEnv*, jclass) {
    send(&JavaSideValues::isSignIn, true);
}

BRIDGE_FUNCTION(void, SignOutSuccessfully)(JNIEnv*, jclass) {
    send(&JavaSideValues::isSignIn, false);
}

BRIDGE_FUNCTION(void, ScaleMyView)(JNIEnv* env, jclass, jstring number) {
    // The text is read while the closure is being made, still on the calling thread, because a
    // JNIEnv and its local references belong to that thread. "99" is stored as 100, and text
    // without a leading number as 1.
    engineLink().post([pixels = static_cast<float>(leadingInteger(toText(*env, number)) + 1)] {
        globals.ScalePixels = pixels;
        globals.IsScaleWithAnimation = true;
        // Java is called back from here only while no scene is running.
        if (!engine().stage().runningScene()) callJava({kBridgeClass, "taskbarRemoveCallback"});
    });
}

BRIDGE_FUNCTION(void, getDownloadPercentage)(JNIEnv*, jclass) {}

// Written out in full because it belongs to AppActivity, and the macro's prefix names another
// class.
extern "C" JNIEXPORT void JNICALL Java_org_glovane_vekt_AppActivity_downloadFIleSuccess(JNIEnv* env, jclass,
                                                                                        jstring javaName) {
    // Without a name nothing has been downloaded.
    std::string name = toText(*env, javaName);
    if (name.empty()) return;
    // The downloaded name is itself the key that is set, beside the general flag below.
    storeTrue(std::move(name));
    storeTrue("isFileDownloadSuccess");
}

}  // namespace glovane
