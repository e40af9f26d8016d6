#pragma once

#include "screens/screen.h"

namespace glovane {

/// The button that shows the Java side's promotion picture. It stays hidden until that picture has arrived.
class MoreAppBTNCommon : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<MoreAppBTNCommon>(); }
    /// Returns the button itself.
    static Sprite& addTo(Node& owner, Vec2 position);

    MoreAppBTNCommon();
    void Touch_Method(float seconds) { TouchMethod(seconds); }

private:
    bool onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 point) override;
    void showOncePictureIsThere();

    Sprite& button_;
};

}  // namespace glovane
