#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/listeners.h"

namespace glovane {

class Renderer;
struct Job;

/// Anything in a scene. A parent owns its children, and a node's actions, timers and listeners end with it.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are placed from their parent's lower-left corner and drawn by z, then in the order
    // added; those with a negative z lie behind the parent.

    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int z = 0) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }
    /// Safe in any call-back: the node stops at once, and is destroyed when the frame ends.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    /// Whether the node is in a scene that is being shown. Only then does its time run.
    bool isOnStage() const { return onStage_; }

    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    /// Overrides the tree's order for this node alone; its children keep their own.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Placement.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// The point that lies at the position and that the node turns and scales about, as shares of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Makes the position that of the lower-left corner; turning and scaling stay about the anchor.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    Transform toParent() const;
    Transform toWorld() const;
    /// The upright hull of the content in the parent's space, whether the node is visible or not.
    Rect boundingBox() const;
    Vec2 toWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toNodeSpace(Vec2 world) const { return toWorld().applyInverse(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorldSpace(position_) : position_; }

    // Appearance. Children inherit visibility, but not opacity.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    int opacity() const { return opacity_; }
    /// Clamped to 0-255.
    void setOpacity(int opacity);
    /// Draws the node's own content; `toTarget` maps its space to that of the window.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}

    // Actions.

    void run(Action action);
    /// Runs the steps as one sequence.
    void run(std::initializer_list<Action> steps);
    /// Runs a delay and then the call-back, as an action.
    void after(float seconds, Callback callback);
    /// About this node alone. Plain delays and paused actions count; timers do not.
    bool isRunningActions() const;
    void stopAllActions();

    // Timers.

    /// Calls back once. A pending timer with the same key is replaced.
    void schedule(std::string_view key, float seconds, Callback callback);
    void everyFrame(std::string_view key, std::function<void(float seconds)> callback);
    void unschedule(std::string_view key);

    /// Freezes this node's listeners and its present actions and timers; later ones run.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return paused_; }

    // Listeners; a node has at most one of each kind.

    TouchListener& listenToTouches(TouchListener listener);
    KeyListener& listenToKeys(KeyListener listener);
    TouchListener* touchListener() const { return touchListener_.get(); }
    KeyListener* keyListener() const { return keyListener_.get(); }

    /// For moveTo, so that the latest one takes over from an earlier one.
    unsigned claimDestination() { return ++destinationClaim_; }
    bool holdsDestination(unsigned claim) const { return claim == destinationClaim_; }

private:
    friend class Input;
    friend class Stage;

    void adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> detach();
    void setOnStage(bool onStage);
    void setPaused(bool paused);
    void startJob(Action action, bool isTimer, std::string_view key);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::shared_ptr<Job>> jobs_;
    // Shared with Input while a handler runs, since the handler may install another listener.
    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<KeyListener> keyListener_;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    float globalZOrder_ = 0;
    int zOrder_ = 0;
    int tag_ = 0;
    int opacity_ = 255;
    unsigned destinationClaim_ = 0;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool paused_ = false;
    bool onStage_ = false;
};

}  // namespace glovane
