/*
 * Shows and hides slots, wraps animation changes as actions and lets a sprite copy a bone's pose.
 * AttachBone() stores the offsets and schedules follow(), which combines them with the bone's
 * current pose each frame.
 */
#include "common/spare/skeleton_helpers.h"

#include "common/spare/effects.h"
#include "engine/actions.h"

namespace glovane {
namespace {

// Matches anywhere in the name and minds case: "arm" also finds "forearm", and an empty part finds
// every slot.
void setSlotsVisible(Skeleton& skeleton, std::string_view part, bool visible) {
    for (const std::string& slot : skeleton.slotNames()) {
        if (slot.find(part) != std::string::npos) skeleton.setSlotVisible(slot, visible);
    }
}

}  // namespace

void HideSlot(Skeleton& skeleton, std::string_view name) {
    skeleton.setSlotVisible(name, false);
}

void ShowSlot(Skeleton& skeleton, std::string_view name) {
    skeleton.setSlotVisible(name, true);
}

void HideSlotSubStr(Skeleton& skeleton, std::string_view part) {
    setSlotsVisible(skeleton, part, false);
}

void ShowSlotSubStr(Skeleton& skeleton, std::string_view part) {
    setSlotsVisible(skeleton, part, true);
}

float GetAnimationDuration(const Skeleton& skeleton, std::string_view animation) {
    return skeleton.animationDuration(animation);
}

Action AddAnimation(Skeleton& skeleton, std::string animation, bool loop) {
    return call(
        [&skeleton, animation = std::move(animation), loop] { skeleton.queueAnimation(0, animation, loop); });
}

// The reset comes first, so that the animation starts from the setup pose and not from what the
// last one left.
Action SetAnimation(Skeleton& skeleton, std::string animation, bool loop) {
    return call([&skeleton, animation = std::move(animation), loop] {
        skeleton.resetToSetupPose();
        skeleton.setAnimation(0, animation, loop);
    });
}

// The offsets are replaced even when the bone is not found; in that case any earlier following
// ends.
void SkeletonSprite::AttachBone(const Skeleton& skeleton, std::string_view name, Offsets offsets) {
    offsets_ = offsets;
    if (const Bone* bone = skeleton.findBone(name))
        everyFrame("Bone", [this, bone](float) { follow(*bone); });
    else
        unschedule("Bone");
}

// The bone's angle is subtracted because it runs against the sprite's clockwise one: a bone at 30
// with an offset of 10 gives -20. A flag that is off leaves its value untouched.
void SkeletonSprite::follow(const Bone& bone) {
    if (CanUpdateScaling) setScale(bone.scale.x + offsets_.scale.x, bone.scale.y + offsets_.scale.y);
    if (CanUpdateRotation) setRotation(offsets_.rotation - bone.rotation);
    if (CanUpdatePosition) setPosition(bone.worldPosition + offsets_.position);
}

// The offset is added to the bone's scale, hence the 1 taken off: a fit of 0.4 is stored as -0.6.
// Call it after AttachBone(), which overwrites the offsets; it shows at the next follow().
void AdjustScale1(SkeletonSprite& sprite, float size) {
    const float offset = getAdjustScale1(sprite, size) - 1;
    sprite.setOffsetScale({offset, offset});
}

}  // namespace glovane
