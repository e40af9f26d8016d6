/*
 * Builds the three views of the skin graft and fills arm_, donor_ and machine_ with pointers to
 * the sprites that the steps change later. Much is created hidden, in its final place, and is
 * shown when its step is done. The order of creation matters, as sprites with equal z are drawn in
 * the order they were added.
 */
#include "surgeries/levels_14_17/skin_surgery.h"
#include "surgeries/levels_14_17/skin_surgery_points.h"

namespace glovane {

void SkinSurgery::createFirstView() {
    Layer& view = addView();
    arm_.view = &view;
    addSprite(view, "ST_Bg.png");
    arm_.wound = &addSprite(view, "ST_Cut.png", {513, 328});
    addSprite(view, "ST_BgUp.png");
    arm_.graft = &addSprite(view, "ST_T_SkinAnim1.png", {761, 168}, kHidden);
    // One sprite for each stitch, in the order of kStitches, so that a stitch's index finds its
    // sprite. The picture numbers start at 1.
    for (int number = 1; const auto& stitch : skin_graft::kStitches) {
        arm_.stitches.push_back(
            &addSprite(view, numbered("ST_T_Stich%d.png", number++), stitch.position, kHidden));
    }
    arm_.sponge = &addSprite(view, "ST_T_Spunch.png", {509, 329}, kHidden);
    arm_.cotton = &addSprite(view, "ST_T_Cotton.png", {528, 325}, kHidden);
    arm_.firstBandage = &addSprite(view, "ST_T_Bandage1.png", {432, 297}, kHidden);
    arm_.secondBandage = &addSprite(view, "ST_T_Bandage2.png", {610, 387}, kHidden);

    // The panel and the supplies belong to the level, so they stay through every view change.
    panel_ = &addPanel(*this, {.position = {1065, 86}, .z = 1},
                       {"ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png", "ES_S_panelTool6%s.png"});
    // The waiting place is kept beside the sprite, because putOnWound moves the sprite away and
    // needs the place again for the next use.
    const auto supply = [this](std::string_view picture, Vec2 waiting) {
        return Supply{&addSprite(*this, picture, waiting, {.z = 1}), waiting};
    };
    arm_.spongeSupply = supply("ST_T_SpunchMove.png", {820, -392});
    arm_.cottonSupply = supply("ST_T_CottonMove.png", {825, -373});
    arm_.bandageSupply = supply("ST_T_BandageMove.png", {820, -392});
}

void SkinSurgery::createSecondView() {
    Layer& view = addView();
    donor_.view = &view;
    donor_.thigh = &addSprite(view, "ST_S_Bg.png", {525, 306});
    donor_.guideLine = &addSprite(view, "ST_S_MarkerHint.png", {550, 282}, kHidden);
    donor_.markerLine = &addSprite(view, "ST_S_MarkerLine.png", {550, 282}, kHidden);
    donor_.surface = &addEraseSurface(view, 3);
    donor_.rawPatch = &addBar(view, "ST_S_CutProgress.png", {548, 284}, kRightToLeft);
    donor_.shorts = &addSprite(view, "ST_S_BgUp.png");
    donor_.foldedStrip = &addSprite(view, "ST_S_CuttedSkin.png", {169, 284}, kHidden);
    // Starts far beyond the right edge and is brought in when the outline is done.
    donor_.cutter = &addSprite(view, "ST_S_SkinCutter.png", {1899, 289});
    const Vec2 middle = donor_.cutter->contentSize().centre();
    addSprite(*donor_.cutter, "ST_S_SkinCutterPart.png", middle);
    // Hangs on the cutter and moves with it, so its position is measured within the cutter and not
    // within the view.
    donor_.curledStrip = &addSprite(*donor_.cutter, "ST_S_SkinCutAnim1.png", middle, kHidden);
}

void SkinSurgery::createThirdView() {
    Layer& view = addView();
    machine_.view = &view;
    addSprite(view, "ST_T_Bg.png");
    addSprite(view, "ST_T_MachineBack.png", {523, 296});
    machine_.carrier = &addSprite(view, "ST_T_MachineUp.png", {297, 297});
    machine_.meshedSkin = &addSprite(view, "ST_T_Skin2.png", {461, 302}, kHidden);
    machine_.plainSkin = &addBar(view, "ST_T_Skin1.png", {355, 302}, kRightToLeft);
    // The plain skin starts whole and is run down to 0 by the machine, whereas the raw patch on
    // the thigh is filled up.
    machine_.plainSkin->setPercentage(100);
    addSprite(view, "ST_T_MachineMiddle.png", {523, 296});
    machine_.buttons = &addSprite(view, "ST_T_ButtonOff.png", {525, 296});
}

}  // namespace glovane
