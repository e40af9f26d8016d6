/*
 * Declares a level played over three views, with one struct of pointers for each view. The create
 * methods fill those structs, and the stage methods then act on the sprites through them. The
 * joint methods run in the order they are declared, each started from the end of the one before.
 */
#pragma once

#include <memory>

#include "surgeries/operation.h"
#include "surgeries/steps/saw_run.h"
#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 35: the bone behind a bunion is turned straight, and its joint is trimmed and plated.
class LapiPlastySurgery : public SurgeryScene {
public:
    explicit LapiPlastySurgery(const LevelTraits& traits);

private:
    using Sprites = std::vector<MSSprite*>;

    void createFirstView();
    void createSecondView();
    void createThirdView();

    // Turning the bone.
    void freeBone();
    void setPlucker();
    void setPositioner();
    void offerRing();
    void turnRing();
    void finishLap();
    void setRod();

    // Fixing the joint.
    void pinGuide();
    void sawJoint();
    void removeGuide();
    // Runs twice: pass 0 starts pass 1, and pass 1 goes on to removeRod().
    void trimJoint(int pass);
    void removeRod();
    void closeJoint();
    void driveScrews();

    struct {
        Layer* view;
        MSSprite* leg;
        std::unique_ptr<SkinIncision> incision;
    } foot_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* plucker;
        MSSprite* rod;
        MSSprite* liftedLeg;
        MSSprite* legOverlay;
        Sprites parts;
        EraseSurface* surface;
        MSSprite* ringArea;
        MSSprite* ringCover;
        MSSprite* ringBase;
        int laps;
    } positioner_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* rod;
        MSSprite* plucker;
        MSSprite* scissor;
        MSSprite* bonePiece;
        MSSprite* clip;
        MSSprite* guide;
        // A child of the scene at z 50, not of this view.
        MSSprite* guideOverlay;
        Sprites cuts;
        Sprites scissorMarks;
        Sprites boneScrews;
        Sprites innerScrews;
    } joint_{};
};

}  // namespace glovane
