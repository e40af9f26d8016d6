/*
 * Keeps the tree of nodes, their placement, and the jobs behind their actions and timers. A parent
 * owns its children in a list sorted by z, which adopt() and detach() keep in order. Each action
 * or timer becomes a job that is also handed to the scheduler, so ending one means stopping it,
 * not just erasing it. Transforms are not stored but worked out on request, from the node up to
 * its root.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/scheduler.h"

namespace glovane {

Node::~Node() {
    // Each job holds a plain pointer to this node, so none may run on after it.
    for (const auto& job : jobs_) job->stop();
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->zOrder_ = z;
    child->setOnStage(onStage_);
    // The child goes after those of equal z, which keeps the order of adding: a new 1 among 0, 1,
    // 2 lands just before the 2.
    const auto above = std::ranges::upper_bound(children_, z, {}, &Node::zOrder_);
    children_.insert(above, std::move(child));
}

// Needs a parent. The caller becomes the owner, and dropping the result destroys this node. The
// on-stage state is left alone, so setZOrder() can put the node back without a change.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moved out first, since erasing a slot that still owned the node would destroy it.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    setOnStage(false);
    // A call-back of this very node may be running: nothing more of its sequence must follow.
    const auto stopTree = [](const auto& self, Node& node) -> void {
        for (const auto& job : node.jobs_) job->stop();
        for (const auto& child : node.children_) self(self, *child);
    };
    stopTree(stopTree, *this);
    engine().stage().retire(detach());
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setOnStage(bool onStage) {
    // Stopping here relies on children sharing their parent's state, which adopt() sees to.
    if (onStage_ == onStage) return;
    onStage_ = onStage;
    for (const auto& child : children_) child->setOnStage(onStage);
}

void Node::setZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    // Only insertion sorts the list, so the node is taken out and put in again, after any siblings
    // of the same z. This changes the parent's list, so it must not happen during a loop over it.
    if (Node* parent = parent_) parent->adopt(detach(), z);
}

Transform Node::toParent() const {
    Transform transform{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        // Clockwise with y up: 90 degrees at scale 1 give {0, -1, 1, 0}, which sends (1, 0) to (0,
        // -1).
        transform = {cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y};
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Shifts the pivot onto the position, or onto position plus pivot when placed by the corner.
    // In the latter case, a width of 100 at scale 2, anchor 0.5 and position 0 gives 50 - 100 =
    // -50, so the content spans -50 to 150, still about 50.
    const Vec2 origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().hull({0, 0, contentSize_.width, contentSize_.height});
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::startJob(Action action, bool isTimer, std::string_view key) {
    // Stopped jobs stay listed until now, so the loops that stop jobs never erase from the list
    // they walk.
    std::erase_if(jobs_, [](const auto& job) { return job->stopped; });
    jobs_.push_back(std::make_shared<Job>(Job{this, std::move(action), isTimer, std::string(key)}));
    engine().scheduler().add(jobs_.back());
}

void Node::run(Action action) {
    startJob(std::move(action), false, {});
}

void Node::run(std::initializer_list<Action> steps) {
    run(sequence(steps));
}

void Node::after(float seconds, Callback callback) {
    run({delay(seconds), call(std::move(callback))});
}

bool Node::isRunningActions() const {
    return std::ranges::any_of(jobs_, [](const auto& job) { return !job->isTimer && !job->stopped; });
}

void Node::stopAllActions() {
    for (const auto& job : jobs_) {
        if (!job->isTimer) job->stop();
    }
}

void Node::schedule(std::string_view key, float seconds, Callback callback) {
    // Must come before the new job starts, or it would stop that one too, as the keys are equal.
    unschedule(key);
    startJob(sequence({delay(seconds), call(std::move(callback))}), true, key);
}

void Node::everyFrame(std::string_view key, std::function<void(float)> callback) {
    unschedule(key);
    const auto start = [callback = std::move(callback)](Node&) -> Action::Run {
        return [callback, last = Ticks{0}](const Action::Moment& now) mutable {
            // `elapsed` is a running total, and the call-back wants the step: totals of 16, 33 and
            // 50 ticks give 16, 17 and 17.
            callback(toSeconds(now.elapsed - last));
            last = now.elapsed;
        };
    };
    startJob({kForever, start}, true, key);
}

void Node::unschedule(std::string_view key) {
    for (const auto& job : jobs_) {
        if (job->isTimer && job->key == key) job->stop();
    }
}

void Node::setPaused(bool paused) {
    paused_ = paused;
    for (const auto& job : jobs_) job->setPaused(paused);
}

TouchListener& Node::listenToTouches(TouchListener listener) {
    // A new object, not an assignment to the old one, whose handler may be running. References
    // from earlier calls no longer lead to the node's listener.
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
    return *touchListener_;
}

KeyListener& Node::listenToKeys(KeyListener listener) {
    keyListener_ = std::make_shared<KeyListener>(std::move(listener));
    return *keyListener_;
}

}  // namespace glovane
