#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace glovane {

/// A bone's present pose, in its skeleton's space.
struct Bone {
    Vec2 worldPosition;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
};

/// What the helpers need of a skeleton animation node. The game has no skeletons, so the engine loads none.
class Skeleton : public Node {
public:
    virtual std::vector<std::string> slotNames() const = 0;
    virtual void setSlotVisible(std::string_view slot, bool visible) = 0;
    /// Null for no such bone; else it lives as long as the skeleton.
    virtual const Bone* findBone(std::string_view name) const = 0;
    /// In seconds; 0 for no such animation.
    virtual float animationDuration(std::string_view animation) const = 0;

    virtual void resetToSetupPose() = 0;
    virtual void setAnimation(int track, std::string_view animation, bool loop) = 0;
    virtual void queueAnimation(int track, std::string_view animation, bool loop) = 0;
};

}  // namespace glovane
