#pragma once

#include "surgeries/levels_03_06/fracture_plan.h"
#include "surgeries/operation.h"

namespace glovane {

/// The operation on a shattered bone: the fragments go away on a tray, come back mended, and are fixed with a
/// plate and screws.
class FractureSurgery : public SurgeryScene {
protected:
    FractureSurgery(const LevelTraits& traits, FracturePlan plan);

private:
    /// How far below its place the tray waits, out of sight, with whatever it carries.
    static constexpr Vec2 kTrayDrop{0, -500};
    static constexpr Vec2 kScrewdriverHome{917, 131};

    void createSecondView();
    std::string picture(const std::string& name) const { return plan_.prefix + name + ".png"; }

    // The work on the bone, in order.
    void liftFragments();
    void fetchMendedPieces();
    void fitMendedPieces();
    void fetchPlate();
    void layPlate();
    void fetchScrews();
    void driveScrews();

    Action trayLeaves() const;
    /// Sends the tray away and brings it back, 1.8 s later, with its next load.
    void reloadTray(Callback whenBack);
    Hint nextFragmentHint() const;
    Hint nextMendedPieceHint() const;
    Hint nextScrewHint() const;

    struct Piece {
        /// The fragment as it lies in the wound, and as it is carried.
        MSSprite* broken;
        MSSprite* fragment;
        /// The mended piece as it is carried, and as part of the bone.
        MSSprite* mended;
        MSSprite* fitted;
    };

    FracturePlan plan_;
    SkinView skin_;

    struct {
        Layer* view;
        MSSprite* tray;
        std::vector<Piece> pieces;
        MSSprite* plateOnTray;
        MSSprite* plate;
        /// The part of the plate that hides the sinking screws.
        MSSprite* plateFront;
        std::vector<MSSprite*> standingScrews;
        std::vector<MSSprite*> drivenScrews;
        MSSprite* screwdriver;
    } bone_{};
};

}  // namespace glovane
