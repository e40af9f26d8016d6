#pragma once

#include <optional>
#include <vector>

#include "engine/listeners.h"

namespace glovane {

class Node;
class Stage;

/// Hands touches and keys to the running scene's listeners, topmost first. Only the first finger down counts.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    /// Ends the touch where it is, as when the window loses the focus.
    void cancelTouch();
    void keyReleased(Key key);

private:
    std::vector<Node*> listenersTopFirst() const;
    bool isListening(const Node& node) const;
    void deliver(Vec2 location, std::function<void(const Touch&)> TouchListener::*handler);

    Stage& stage_;
    std::optional<int> finger_;
    Vec2 location_;
    unsigned touchNumber_ = 0;
};

}  // namespace glovane
