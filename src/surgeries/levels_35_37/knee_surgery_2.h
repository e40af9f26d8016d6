#pragma once

#include "surgeries/steps/bandage.h"

namespace glovane {

/// Level 37, keyhole surgery: the knee is X-rayed, shaved and numbed, a torn flap of cartilage is taken out
/// under the arthroscope, and the three portals are sewn up and bandaged.
class KneeSurgery2 : public SurgeryScene {
public:
    explicit KneeSurgery2(const LevelTraits& traits);

private:
    enum KneeSlot { kFoam, kTrimmer, kCotton, kSyringe, kCutter, kCannula, kArthroscope, kNeedle, kBandage };
    enum JointSlot { kScissors, kGraspers, kRasp };

    void createFirstView();
    void createSecondView();
    void createOverlays();

    // Preparation.
    void placeXRayMachine();
    void takeXRay();
    void sprayFoam();
    void shave();
    void rubSpiritIn();
    void placeSyringe();
    void inject();
    void waitForNumbness();

    // Arthroscopy.
    void cutFirstPortal();
    void insertCannula();
    void cutOtherPortals();
    void insertArthroscope();
    void focusScreen();
    void enterJoint();
    void cutFlap();
    void removeFlap();
    void smoothCartilage();

    // Closing.
    void returnToKnee();
    void withdrawArthroscope();
    void stitchPortals();

    /// Works all over the knee with a tool that changes how it looks. `layers` lie on the leg beforehand.
    void coverKnee(Tool tool, const Brush& brush, const std::vector<Node*>& layers, Callback atEnd,
                   Callback next);
    void openPortal(int portal);

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* background;
        MSSprite* leg;
        MSSprite* foam;
        MSSprite* spirit;
        MSSprite* swelling;
        EraseSurface* surface;
        std::vector<MSSprite*> portals;
        std::vector<MSSprite*> stitches;
        MSSprite* cannula;
        MSSprite* arthroscope;
        MSSprite* adjuster;
        MSSprite* screen;
        MSSprite* screenImage;
        std::optional<Bandage> bandage;
    } knee_{};

    struct {
        MSSprite* machine;
        MSSprite* button;
        MSSprite* viewer;
    } xRay_{};

    /// Patches of skin that hide the part of each instrument that is inside the knee.
    struct {
        MSSprite* syringe;
        MSSprite* cannula;
        MSSprite* arthroscope;
    } skinOver_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* bone;
        MSSprite* boneOverlay;
        MSSprite* smoothSurface;
        MSSprite* flap;
        /// Never shown: its box is where the scissors, and then the graspers, find the flap.
        MSSprite* flapTarget;
    } joint_{};
};

}  // namespace glovane
