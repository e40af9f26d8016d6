#pragma once

#include "common/ms_sprite.h"
#include "engine/skeleton.h"

/// Helpers for skeleton animations, which no screen or level has. A skeleton must outlive the actions and
/// sprites that are made for it.
namespace glovane {

void HideSlot(Skeleton& skeleton, std::string_view name);
void ShowSlot(Skeleton& skeleton, std::string_view name);
/// For every slot whose name contains `part`.
void HideSlotSubStr(Skeleton& skeleton, std::string_view part);
void ShowSlotSubStr(Skeleton& skeleton, std::string_view part);
float GetAnimationDuration(const Skeleton& skeleton, std::string_view animation);

/// Queues the animation behind the one that is playing.
Action AddAnimation(Skeleton& skeleton, std::string animation, bool loop);
/// Plays the animation from the setup pose.
Action SetAnimation(Skeleton& skeleton, std::string animation, bool loop);

/// A sprite that follows a bone.
class SkeletonSprite : public MSSprite {
public:
    /// Added to the bone's pose.
    struct Offsets {
        Vec2 position;
        float rotation;
        Vec2 scale;
    };

    using MSSprite::MSSprite;

    /// With no such bone the sprite stays where it is.
    void AttachBone(const Skeleton& skeleton, std::string_view name, Offsets offsets = {});
    void setOffsetScale(Vec2 scale) { offsets_.scale = scale; }

    bool CanUpdateScaling = true;
    bool CanUpdateRotation = true;
    bool CanUpdatePosition = true;

private:
    void follow(const Bone& bone);

    Offsets offsets_{};
};

/// Fits the sprite into a square of that size while its bone is at scale 1.
void AdjustScale1(SkeletonSprite& sprite, float size);

}  // namespace glovane
