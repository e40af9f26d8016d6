#include "surgeries/levels_03_06/fracture_surgery.h"

namespace glovane {

void FractureSurgery::createFirstView() {
    Layer& view = addView();
    skin_.view = &view;
    addSprite(view, picture("F_BG"));
    addSprite(view, picture("F_" + plan_.limb), plan_.limbPosition);
    skin_.cover = &addSprite(view, picture("F_" + plan_.limb + "UP"), plan_.limbPosition, kHidden);
    addSprite(view, picture("F_ClothUP"), kCentre, {.z = 5});
    skin_.panel = &addPanel(
        view, {.position = {1065, 216}, .z = 5},
        {"KS_panelTool0_%s.png", "KS_panelTool1_%s.png", "KS_panelTool2_%s.png", "KS_panelTool6_%s.png"});

    skin_.antiseptic = &addSprite(view, picture("SpiritIMG"), plan_.antiseptic.stain, kHidden);
    skin_.surface = &addEraseSurface(view, 3);
    skin_.guideLine = &addSprite(view, picture("MArkerLine"), plan_.marking.guideLine, kHidden);
    skin_.markerLine = &addBar(view, picture("MArker"), plan_.marking.ink, kRightToLeft);
    skin_.blood = &addSprite(view, picture("CutBlood"), plan_.incision.wound, kHidden);
    skin_.incision = &addSprite(view, picture("CutterCut"), plan_.incision.wound, kHidden);
    skin_.openingCut = &addSprite(view, picture("CutAnim0"), plan_.incision.wound);
}

void FractureSurgery::createSecondView() {
    Layer& view = addView();
    bone_.view = &view;
    addSprite(view, picture("S_BG"));
    addSprite(view, picture("S_" + plan_.limb + "Back"));
    addSprite(view, picture("S_" + plan_.limb + "BreakBone"));
    bone_.tray = &addSprite(view, "S_Plate.png", plan_.plating.tray + kTrayDrop, {.z = 2});

    for (int index = 0; const FracturePlan::Piece& piece : plan_.pieces) {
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
        bone_.standingScrews.push_back(&addSprite(view, "LF_ScrewFull.png", screw + Vec2{0, 1000}));
    }
    bone_.plateFront =
        &addSprite(view, picture(plan_.limb + "BigPlateUp"), plan_.plating.plateOnBone, kHidden);
    for (const Vec2 hole : plan_.screwing.holes) {
        bone_.drivenScrews.push_back(&addSprite(view, "LF_ScrewHalf.png", hole, kHidden));
    }
    bone_.screwdriver = &addSprite(view, "LF_ScrewDriver0.png", kScrewdriverHome + Vec2{1000, 0},
                                   {.scale = plan_.screwing.driverScale, .hidden = true});
}

}  // namespace glovane
