#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 11: a laser goes in through a small cut in the flank and breaks up four stones in the kidney.
class KidneyStoneSurgery : public SurgeryScene {
public:
    explicit KidneyStoneSurgery(const LevelTraits& traits);

private:
    enum SlotIndex { kCotton, kMarker, kCutter, kLaser, kNeedle };

    void createFirstView();
    void createSecondView();

    // The operation, in order.
    void cleanFlank();
    void markFlank();
    void cutFlank();
    void bringLaser();
    void slideLaserIn();
    void breakStones();
    void returnToFlank();
    void wipeWound();
    void stitchWound();

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* skin;
        MSSprite* spirit;
        EraseSurface* surface;
        MSSprite* guideLine;
        BarTimer* markerLine;
        MSSprite* blood;
        MSSprite* wound;
        /// The skin beyond the wound once more, above the cursor, for the laser to slide under.
        MSSprite* woundCover;
        MSSprite* laserGlow;
    } flank_{};

    struct {
        Layer* view;
        std::vector<MSSprite*> stones;
        MSSprite* laser;
        MSSprite* beam;
    } kidney_{};
};

}  // namespace glovane
