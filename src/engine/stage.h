#pragma once

#include <memory>
#include <vector>

#include "engine/layer.h"
#include "engine/transition.h"

namespace glovane {

/// The scene manager. A switch is asked for at any time and happens when the frame ends.
class Stage {
public:
    /// The scene being shown (during a transition, the incoming one); null before the first.
    Scene* runningScene() const { return running_.get(); }
    /// The scene that takes over when the frame ends, if any.
    Scene* nextScene() const { return next_.get(); }
    /// True from asking for a switch until its transition has ended. No input is delivered meanwhile.
    bool isSwitching() const { return next_ || outgoing_; }
    /// True once the last scene has been popped.
    bool hasEnded() const { return hasEnded_; }

    void replace(std::unique_ptr<Scene> scene, Transition transition = {});
    /// Sets the running scene aside until the pushed one is popped.
    void push(std::unique_ptr<Scene> scene);
    void pop();

    /// Keeps a removed node alive until the frame ends, since its call-backs may still be running.
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

    /// Moves a transition on and makes the switch that was asked for. Returns whether a scene has gone.
    bool endFrame(Ticks time);
    void draw(Renderer& renderer);

private:
    void startSwitch();

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::unique_ptr<Scene> outgoing_;
    std::vector<std::unique_ptr<Scene>> setAside_;
    std::vector<std::unique_ptr<Node>> retired_;
    Transition nextTransition_;
    Transition transition_;
    Ticks transitionElapsed_ = 0;
    std::shared_ptr<Texture> scratch_;
    bool keepsRunningScene_ = false;
    bool hasEnded_ = false;
};

}  // namespace glovane
