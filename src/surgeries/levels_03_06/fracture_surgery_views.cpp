/*
 * Builds the bone's view with all the sprites that the later stages need, hidden or parked out of
 * sight, so that those stages only move, show and hide them. The order of adding matters among
 * sprites of equal z, as later ones cover earlier ones.
 */
#include "surgeries/levels_03_06/fracture_surgery.h"

namespace glovane {

void FractureSurgery::createSecondView() {
    Layer& view = addView();
    bone_.view = &view;
    addSprite(view, picture("S_BG"));
    addSprite(view, picture("S_" + plan_.limb + "Back"));
    addSprite(view, picture("S_" + plan_.limb + "BreakBone"));
    bone_.tray = &addSprite(view, "S_Plate.png", plan_.plating.tray + kTrayDrop, {.z = 2});

    for (int index = 0; const FracturePlan::Piece& piece : plan_.pieces) {
        // Pictures are numbered from 0 in the plan's order: the hand's first piece uses
        // HF_BreakBone0.png and HF_FitBone0.png.
        const std::string number = std::to_string(index++);
        bone_.pieces.push_back({
            .broken = &addSprite(view, picture("BreakBone" + number)),
            .fragment = &addSprite(view, picture("BreakBonePlate" + number), piece.fragment,
                                   {.z = 5, .rotation = piece.fragmentAngle, .hidden = true}),
            .mended = &addSprite(view, picture("FitBonePlate" + number), piece.traySpot + kTrayDrop,
                                 {.z = 3, .hidden = true}),
            .fitted = &addSprite(view, picture("FitBone" + number), kCentre, kHidden),
        });
    }
    addSprite(view, picture("F_UPMussle"));

    bone_.plateOnTray = &addSprite(view, picture(plan_.limb + "SmallPlate"),
                                   plan_.plating.plateOnTray + kTrayDrop, {.z = 2, .hidden = true});
    bone_.plate = &addSprite(view, picture(plan_.limb + "BigPlate"), plan_.plating.plateOnBone, kHidden);
    for (const Vec2 screw : plan_.screwing.screws) {
        // Parked 1000 above its place until fetchScrews(). It is added after the plate but before
        // plateFront, so the front covers the sinking screw.
        bone_.standingScrews.push_back(&addSprite(view, "LF_ScrewFull.png", screw + Vec2{0, 1000}));
    }
    bone_.plateFront =
        &addSprite(view, picture(plan_.limb + "BigPlateUp"), plan_.plating.plateOnBone, kHidden);
    for (const Vec2 hole : plan_.screwing.holes) {
        // Added after plateFront, so the driven screws show on top of it.
        bone_.drivenScrews.push_back(&addSprite(view, "LF_ScrewHalf.png", hole, kHidden));
    }
    bone_.screwdriver = &addSprite(view, "LF_ScrewDriver0.png", kScrewdriverHome + Vec2{1000, 0},
                                   {.scale = plan_.screwing.driverScale, .hidden = true});
}

}  // namespace glovane
