// How an app drives the engine: the native methods of org.glovane.lib.OrvEngine. All are called on one
// thread, which thereby is the engine's. While no game is running, all but nativeStart and nativeSetVerbose
// do nothing.

#include <optional>
#include <string>

#include "common/globals.h"
#include "embedded_game.h"
#include "engine/log.h"
#include "platform/jni/engine_link.h"
#include "platform/jni/jni_values.h"

namespace glovane {
namespace {

std::optional<EmbeddedGame>& game() {
    // Statics end in reverse order, and a game that is still running at exit needs the link.
    engineLink();
    static std::optional<EmbeddedGame> game;
    return game;
}

/// Whether a game is running. If so, it first catches up with what the app's other threads have sent.
bool isReady() {
    if (game()) engine().runPostedTasks();
    return game().has_value();
}

void touch(void (Input::*event)(int, Vec2), int finger, float x, float y) {
    if (isReady()) (engine().input().*event)(finger, game()->toDesign(x, y));
}

}  // namespace

#define ENTRY_POINT(Result, name) extern "C" JNIEXPORT Result JNICALL Java_org_glovane_lib_OrvEngine_##name

ENTRY_POINT(void, nativeSetVerbose)(JNIEnv*, jclass, jboolean verbose) {
    setVerbose(verbose != JNI_FALSE);
}

ENTRY_POINT(jboolean, nativeStart)
(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder, jint width, jint height) {
    // The running game ends first, and takes up what the app sent it before it goes.
    game().reset();
    startNewGame();
    const std::string assets = toText(*env, assetFolder);
    if (assets.empty()) {
        // Not the working folder, which an app does not choose.
        logWarning("no asset folder was given");
        return JNI_FALSE;
    }
    game().emplace(*env, assets, toText(*env, dataFolder));
    game()->resize(width, height);
    if (!game()->launch()) game().reset();
    return game() ? JNI_TRUE : JNI_FALSE;
}

ENTRY_POINT(void, nativeStop)(JNIEnv*, jclass) {
    game().reset();
}

ENTRY_POINT(void, nativeResize)(JNIEnv*, jclass, jint width, jint height) {
    if (isReady()) game()->resize(width, height);
}

ENTRY_POINT(jboolean, nativeFrame)(JNIEnv*, jclass, jfloat seconds) {
    if (!game()) return JNI_FALSE;
    game()->frame(seconds);
    return engine().stage().hasEnded() ? JNI_FALSE : JNI_TRUE;
}

ENTRY_POINT(void, nativeTouchBegan)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    touch(&Input::touchBegan, finger, x, y);
}

ENTRY_POINT(void, nativeTouchMoved)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    touch(&Input::touchMoved, finger, x, y);
}

ENTRY_POINT(void, nativeTouchEnded)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    touch(&Input::touchEnded, finger, x, y);
}

ENTRY_POINT(void, nativeTouchCancelled)(JNIEnv*, jclass) {
    if (isReady()) engine().input().cancelTouch();
}

ENTRY_POINT(void, nativeBackKey)(JNIEnv*, jclass) {
    if (isReady()) engine().input().keyReleased(Key::Back);
}

ENTRY_POINT(void, nativeBackground)(JNIEnv*, jclass) {
    if (isReady()) game()->application().enterBackground();
}

ENTRY_POINT(void, nativeForeground)(JNIEnv*, jclass) {
    if (isReady()) game()->application().enterForeground();
}

}  // namespace glovane
