/*
 * Passes the screens' requests to the Java side as a class name and a method name, and drops the
 * result. The compiler cannot check these names: after a Java method is renamed, its call here
 * quietly does nothing until the string is changed too.
 */
#include "bridge/demo_class.h"

#include "bridge/java_classes.h"
#include "engine/java_side.h"

namespace glovane {

void demoClass::getInstance() {
    callJava({kAppActivity, "getInstance"});
}

void demoClass::OrvPromotion_HideMoreButton() {
    callJava({kAppActivity, "hideMore"});
}

void demoClass::OrvPromotion_ShowHomeScreenPopup(bool isShown) {
    callJava({kAppActivity, isShown ? "mainScreenTrue" : "mainScreenFalse"});
}

void demoClass::ShowFullScreenAd() {
    callJava({kEngineActivity, "showInterstitialAd"});
}

void demoClass::Show_Banner() {
    callJava({kAppActivity, "adshow"});
}

void demoClass::Hide_Banner() {
    callJava({kAppActivity, "adhide"});
}

void demoClass::Hide_Small_Ad() {
    callJava({kEngineActivity, "hideRectAd"});
}

void demoClass::MoreAppBTNOnClickListener() {
    callJava({kAppActivity, "MoreAppBTNOnClickListenerF"});
}

}  // namespace glovane
