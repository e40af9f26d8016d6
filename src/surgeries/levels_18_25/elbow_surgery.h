#pragma once

#include "surgeries/operation.h"
#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 20: the shattered end of the ulna is rebuilt and plated, and the radius gets a metal head.
class ElbowSurgery : public SurgeryScene {
public:
    explicit ElbowSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();

    // What is done between the incision and the stitches, in order.
    void clearFragments();
    void fetchGraft();
    void setGraft();
    void fetchPlate();
    void driveScrews();
    void sawHeadOff();
    void drillRadius();
    void setImplant();

    void turnScrewIn(MSSprite& screw, Vec2 hole);
    void runDrill();

    std::optional<SkinIncision> skin_;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* tray;
        MSSprite* implantPanel;
    } bones_{};

    struct {
        std::vector<MSSprite*> fragments;
        MSSprite* graft;
        MSSprite* plate;
        std::vector<MSSprite*> screws;
    } ulna_{};

    struct {
        MSSprite* brokenHead;
        /// The near wall of the bone, behind which the drill's bit and the implant's stem go.
        MSSprite* wall;
        MSSprite* saw;
        MSSprite* drill;
        MSSprite* hole;
        MSSprite* waitingImplant;
        MSSprite* setImplant;
    } radius_{};
};

}  // namespace glovane
