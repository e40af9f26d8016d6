#pragma once

#include "screens/screen.h"

namespace glovane {

/// The pause popup: it freezes the level or story under it and asks whether to leave. Sound plays on.
class ExitPopup : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<ExitPopup>(); }
    /// Starts loading its pictures, for a caller who knows that it is coming.
    static void preload();
    /// Opens the popup over the running scene's layer. Does nothing once a scene switch is under way: the
    /// popup would go with the old scene, and nobody would bring the banner back.
    static void openOver(Node& layer);

    ExitPopup();

    /// To be called once the popup has been added to the layer it covers.
    void PauseMethod();
    void ResumeMethod();
    /// These freeze and thaw the whole scene, the popup included.
    void PauseAllActivity() { pauseRecursive(root(), true); }
    void ResumeAllActivity() { pauseRecursive(root(), false); }
    static void pauseRecursive(Node& node, bool paused);
    /// Resumes the node, its first child, that one's first child and so on.
    static void ResumeActivity(Node& node);
    static void Tap_Sound();

private:
    bool onTouchesBegan(Vec2 point) override;
    void onTouchesEnded(Vec2 /*point*/) override {}

    Node& root();
    Node& addAnswer(std::string_view picture, std::string_view text, Vec2 position);
    Node& addMoreButton();
    /// Takes no touch until the answer has been acted on, so that one tap acts once.
    void actSoon(void (ExitPopup::*answer)());
    void leave();
    void carryOn();
    void showMore();
    void handBack();

    Node& backdrop_;
    Node& panelLayer_;
    Node* yesButton_ = nullptr;
    Node* noButton_ = nullptr;
    Node* moreButton_ = nullptr;
};

}  // namespace glovane
