/*
 * Follows one finger from touch-down to end, and passes its touch and released keys to the running
 * scene's listeners. Each touch gets a number, which a claiming listener stores; moves and the end
 * go only to listeners with the current number. Every event collects the nodes afresh and checks
 * each one just before its call, since handlers may change the scene. The list holds plain
 * pointers, so a node removed by a handler must outlive the event.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/stage.h"

namespace glovane {
namespace {

// Relies on the children being sorted by z. Children at -1, 0 and 2 give the order -1, the node
// itself, 0, 2.
void collectInDrawingOrder(Node& node, std::vector<Node*>& out) {
    const auto& children = node.children();
    const auto front = std::ranges::find_if(children, [](const auto& child) { return child->zOrder() >= 0; });
    for (auto child = children.begin(); child != front; ++child) collectInDrawingOrder(**child, out);
    if (node.touchListener() || node.keyListener()) out.push_back(&node);
    for (auto child = front; child != children.end(); ++child) collectInDrawingOrder(**child, out);
}

}  // namespace

std::vector<Node*> Input::listenersTopFirst() const {
    std::vector<Node*> nodes;
    if (Scene* scene = stage_.runningScene()) collectInDrawingOrder(*scene, nodes);
    // The sort is stable, so nodes of equal global z keep the tree's order. Reversing then puts
    // the last drawn first.
    std::ranges::stable_sort(nodes, {}, &Node::globalZOrder);
    std::ranges::reverse(nodes);
    return nodes;
}

// Asked afresh for each node, since the listener before it may have changed any of this.
bool Input::isListening(const Node& node) const {
    return !stage_.isSwitching() && node.isOnStage() && !node.isPaused();
}

void Input::touchBegan(int finger, Vec2 location) {
    // The same finger going down twice means its end was lost; that must not block the new touch.
    if (finger_ && *finger_ != finger) return;
    finger_ = finger;
    location_ = location;
    ++touchNumber_;
    for (Node* node : listenersTopFirst()) {
        const auto listener = node->touchListener_;
        if (!listener || !listener->enabled || !isListening(*node)) continue;
        // Without `onBegan` a listener can't claim the touch, so it gets no moves and no end
        // either.
        if (!listener->onBegan || !listener->onBegan({location, location})) continue;
        listener->claimedTouch = touchNumber_;
        if (listener->swallows) return;
    }
}

void Input::touchMoved(int finger, Vec2 location) {
    if (finger_ == finger) deliver(location, &TouchListener::onMoved);
}

void Input::touchEnded(int finger, Vec2 location) {
    if (finger_ != finger) return;
    // Reset before the handlers run, so that a cancelTouch() from one of them finds no finger and
    // can't end the touch twice.
    finger_.reset();
    deliver(location, &TouchListener::onEnded);
}

void Input::cancelTouch() {
    if (finger_) touchEnded(*finger_, location_);
}

void Input::deliver(Vec2 location, std::function<void(const Touch&)> TouchListener::*handler) {
    // Must be built before `location_` is overwritten, as it takes the previous location from
    // there.
    const Touch touch{location, location_};
    location_ = location;
    for (Node* node : listenersTopFirst()) {
        const auto listener = node->touchListener_;
        if (!listener || listener->claimedTouch != touchNumber_ || !listener->enabled || !isListening(*node))
            continue;
        if (const auto& handle = (*listener).*handler) handle(touch);
    }
}

void Input::keyReleased(Key key) {
    for (Node* node : listenersTopFirst()) {
        const auto listener = node->keyListener_;
        // Keys are not swallowed: one listener's handling does not keep the key from those below.
        if (listener && listener->enabled && isListening(*node)) listener->onReleased(key);
    }
}

}  // namespace glovane
