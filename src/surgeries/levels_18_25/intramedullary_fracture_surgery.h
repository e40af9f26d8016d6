#pragma once

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 24: a broken thigh bone is set with a nail, driven up its marrow from the knee and locked with two
/// screws.
class IntramedullaryFractureSurgery : public SurgeryScene {
public:
    explicit IntramedullaryFractureSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();

    // The work on the bone, in order.
    void setSleeve();
    void pushWireIn();
    void reamMarrow();
    void removeSleeve();
    void pushNailIn();
    void drillScrewHole(int hole);
    void driveScrews();
    void removeHandle();

    /// A swipe inside `area` slides the part along the marrow to `home`.
    void pushIn(Node& part, Rect area, Vec2 home, Callback then);
    /// Once the drill in hand covers `target`, `drill` takes its place and runs `boring` with touches off.
    void drillAt(Tool tool, Vec2 target, Sprite& drill, int z, Action boring, Callback then);

    std::optional<SkinIncision> skin_;
    MSSprite* mendedXray_ = nullptr;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* entryHole;
        /// Hides the drill's bit inside the bone.
        MSSprite* cover;
        MSSprite* sleeve;
        MSSprite* sleeveFront;
        MSSprite* wire;
        MSSprite* reamer;
        MSSprite* nail;
        MSSprite* handle;
        /// The near side of the handle's drill guide.
        MSSprite* guideFront;
        std::vector<MSSprite*> screwHoles;
        MSSprite* drill;
    } bone_{};
};

}  // namespace glovane
