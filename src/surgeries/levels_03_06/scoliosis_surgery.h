#pragma once

#include "surgeries/levels_03_06/skin_view.h"

namespace glovane {

/// Level 6: after an injection in the arm the back is opened, and the curved spine is drawn straight with
/// eight screws and two rods.
class ScoliosisSurgery : public SurgeryScene {
public:
    explicit ScoliosisSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createThirdView();

    // The operation, in order.
    void cleanArm();
    void placeSyringe();
    void inject();
    void ClockAnim();
    void layPlaster();
    void openBack();
    void drillHoles();
    void setHolders();
    void driveScrews();

    bool isOnDrillSide(int hole) const;
    /// The first hole still to drill on that side, if any.
    const Node* nextHole() const;
    void turnDrill();
    void pointAtNextHole();
    void showScrewPair(int pair);
    void countTurnedScrew();

    struct {
        ToolPanel* panel;
        Antiseptic antiseptic;
        MSSprite* syringe;
        MSSprite* skinOverNeedle;
        MSSprite* blood;
        MSSprite* plaster;
    } arm_{};

    std::optional<SkinView> back_;

    /// Holes, holders and screws go down the spine in pairs: even ones on the left, odd ones on the right.
    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* bones;
        MSSprite* boneOverDrill;
        std::vector<MSSprite*> holes;
        std::vector<MSSprite*> holders;
        std::vector<MSSprite*> screws;
        MSSprite* leftRod;
        MSSprite* rightRod;
    } spine_{};

    bool drillsLeftSide_ = false;
    int screwsTurned_ = 0;
};

}  // namespace glovane
