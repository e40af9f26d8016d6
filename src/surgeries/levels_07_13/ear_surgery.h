#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 8: an injection in the arm, then a hearing implant is set into the bone behind the ear.
class EarSurgery : public SurgeryScene {
public:
    explicit EarSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();

    // The operation, in order.
    void cleanArm();
    void laySyringe();
    void inject();
    void waitForAnaesthetic();
    void bandageArm();
    void cleanEar();
    void markLine();
    void cutSkin();
    void insertScissors();
    void spreadCut();
    void drillBone();
    void setMotor();
    void switchMotorOn();
    void cementMotor();
    void closeCut();
    void stitchCut();

    void rubAntisepticIn(Slot* slot, MSSprite& stain, Rect area, float arrowAbove, Callback next);

    struct {
        ToolPanel* panel;
        MSSprite* stain;
        /// Hides the point of the needle, so that it seems to be in the arm.
        MSSprite* skinOverNeedle;
        MSSprite* injectionDot;
        MSSprite* bandage;
    } arm_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* stain;
        MSSprite* guideLine;
        BarTimer* markerLine;
        MSSprite* cut;
        MSSprite* openCut;
        MSSprite* drillHole;
        EraseSurface* surface;
        MSSprite* scissors;
        MSSprite* screen;
        BarTimer* screenWire;
        MSSprite* motor;
        MSSprite* motorSwitch;
        MSSprite* cement;
        MSSprite* applicator;
    } ear_{};
};

}  // namespace glovane
