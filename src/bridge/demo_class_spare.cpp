/*
 * Carries the less simple calls to the Java side, those with arguments or an answer, next to some
 * plain ones. tellActivity packs a text and a number, while askActivity and resultOr turn an
 * answer into a plain value, with a fallback where none came. A signature string must match the
 * Java method exactly, as JNI finds a method by name and signature together.
 */
#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "bridge/java_classes.h"
#include "common/globals.h"
#include "engine/java_side.h"
#include "engine/log.h"

namespace glovane {
namespace {

// One String in, nothing back.
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

template <class Result>
Result resultOr(const JavaResult& result, Result fallback) {
    // The type must match exactly, with no conversion between numbers: a result that holds an int
    // gives the fallback when a float is asked for.
    return std::holds_alternative<Result>(result) ? std::get<Result>(result) : fallback;
}

// False can mean that Java said no or that there was no boolean answer at all; callers cannot tell
// the two apart.
bool askActivity(const char* method) {
    return resultOr(callJava({kAppActivity, method, "()Z"}), false);
}

void tellActivity(const char* method, const std::string& text, int number) {
    callJava({kAppActivity, method, "(Ljava/lang/String;I)V", {text, number}});
}

}  // namespace

void demoClass::OrvPromotion_ShowMoreButton() {
    callJava({kAppActivity, "showMore"});
}

void demoClass::Show_Small_Ad() {
    callJava({kEngineActivity, "showRectAd"});
}

void demoClass::HideVersionNames() {
    callJava({kAppActivity, "hideVersion"});
}

void demoClass::ShowVersionNames() {
    callJava({kAppActivity, "showVersion"});
}

void demoClass::setMultiTouchOn(bool isOn) {
    callJava({kEngineView, isOn ? "multitouchon" : "multitouchoff"});
}

float demoClass::GetSoundDuration(const std::string& path) {
    // Callers get 0.5 where no float comes back, as on the desktop.
    return resultOr(callJava({kMediaManager, "getTotalDuration", "(Ljava/lang/String;)F", {path}}), 0.5f);
}

bool demoClass::CheckInternetConnection() {
    const bool isConnected = askActivity("isInternetConnected");
    logDebug(fmt::format("IsInternetConnected=========={:d}", isConnected));
    return isConnected;
}

void demoClass::Open_Share_Sheet() {
    callJava({kBridgeClass, "SaveImageAndroidJNI", kTakesText, {"Image_Save.png"}});
}

void demoClass::rateThisApp() {
    callJava({kBridgeClass, "rateThisApp"});
}

void demoClass::signIn() {
    callJava({kAppActivity, "signin"});
}

void demoClass::signOut() {
    callJava({kAppActivity, "signout"});
}

bool demoClass::isSignin() {
    // Asks nothing of Java: it reads the flag that SignInSuccessfully and SignOutSuccessfully
    // post, so it does not change as soon as signIn() returns.
    return globals.isSignIn;
}

void demoClass::submitScore(int score, const std::string& board) {
    // The text goes first in the Java signature, so the two arguments change places here.
    tellActivity("submitScore", board, score);
}

void demoClass::showLeaderboard(const std::string& board) {
    callJava({kAppActivity, "showLeaderboard", kTakesText, {board}});
}

bool demoClass::isNewVersionOfAppInstalled() {
    return askActivity("CheckInstalledAppVersion");
}

void demoClass::DownloadFileFromURL(const std::string& address, int kind) {
    tellActivity("downloadFilesFromURL", address, kind);
}

void demoClass::sendTruckDataStart(const std::string& name, int value) {
    tellActivity("sendFirebaseEventStart", name, value);
}

void demoClass::sendTruckDataEnd(const std::string& name, int value) {
    tellActivity("sendFirebaseEventEnd", name, value);
}

}  // namespace glovane
