#pragma once

#include "surgeries/steps/bandage.h"
#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 36: both ankle bones are set and fixed with a plate and screws, and the ankle is sewn up and
/// bandaged.
class AnkleFractureSurgery : public SurgeryScene {
public:
    explicit AnkleFractureSurgery(const LevelTraits& traits);

private:
    /// Holes that are drilled from one side.
    struct Drilling {
        std::vector<MSSprite*> holes;
        /// Lies over the drill, to hide the part of the bit that is in the bone.
        MSSprite* overlay;
        bool isFromLeft;
        /// From the finger.
        Vec2 tip;
        /// Where the drill sets off, from the hole, and how far it goes in.
        Vec2 stance;
        Vec2 thrust;
        float touchLock;
    };

    void createFirstView();
    void createSecondView();

    // The operation between the opening and the closing of the skin, in order.
    void setLeftPiece();
    void setRightPiece();
    void drillPlateHoles();
    void drillRightHoles();
    void driveSmallScrews();
    void driveBigScrew();
    void closeLeg();

    void drill(const Drilling& drilling, Callback then);
    void bringSmallScrews();
    void pointAtSmallScrew();
    void showFixedBone();

    struct {
        MSSprite* redSkin;
        std::optional<SkinIncision> incision;
        std::optional<Bandage> bandage;
    } leg_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* leftPiece;
        MSSprite* rightPiece;
        MSSprite* plate;
        MSSprite* plateOverlay;
        MSSprite* boneOverlay;
        std::vector<MSSprite*> plateHoles;
        std::vector<MSSprite*> rightHoles;
        /// Those for the right holes come first.
        std::vector<MSSprite*> smallScrews;
        MSSprite* bigScrew;
    } bone_{};

    int screwsDriven_ = 0;
};

}  // namespace glovane
