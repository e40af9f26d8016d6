/*
 * Builds the three views of the operation and fills opening_, joint_ and closing_ with the
 * sprites, bars and panels that the steps work on. What belongs to a later moment is created here
 * as well, but hidden, transparent or far off to the left, so a step only has to reveal it or move
 * it. The first and third views share the leg and the wound's place, so the wound sits at the same
 * spot when the leg is seen again.
 */
#include "surgeries/levels_18_25/ankle_replacement.h"

namespace glovane {
namespace {

constexpr Vec2 kWound{539, 381};
constexpr Vec2 kFootBones{561, 170};
constexpr Vec2 kTibia{559, 621};

void addLeg(Layer& view) {
    addSprite(view, "AR_BG.png");
    addSprite(view, "AR_BigLeg.png", {541, 315});
}

ToolPanel& addOpeningTools(Layer& view) {
    return addPanel(
        view, {.position = {1065, 216}},
        {"ES_F_PanelTool1%s.png", "ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png", "KS_panelTool5_%s.png"});
}

}  // namespace

void AnkleReplacement::createFirstView() {
    Layer& view = addView();
    addLeg(view);
    opening_.antiseptic = &addSprite(view, "AR_Spirit.png", {533, 383}, {.opacity = 0});
    opening_.guideLine = &addSprite(view, "AR_LineHint.png", {534, 378}, kHidden);
    opening_.markerLine = &addBar(view, "AR_MarkerLine.png", {534, 378}, kTopToBottom);
    opening_.blood = &addSprite(view, "AR_CutBack.png", kWound, kHidden);
    opening_.incision = &addSprite(view, "AR_CutAnim0.png", kWound);
    opening_.panel = &addOpeningTools(view);
}

void AnkleReplacement::createSecondView() {
    Layer& view = addView();
    joint_.view = &view;
    addSprite(view, "AR_BG.png");
    addSprite(view, "AR_S_BackLeg.png", {552, 320});
    addSprite(view, "AR_S_SekeletonLeg0.png", kFootBones);
    addSprite(view, "AR_S_SekeletonLeg1.png", {493, 541});
    addSprite(view, "AR_S_SekeletonLeg2.png", kTibia);
    joint_.talus.bone = &addSprite(view, "AR_S_CutLeg0.png", kFootBones);
    joint_.tibia.bone = &addSprite(view, "AR_S_CutLeg1.png", kTibia);
    // The numbering of the lines is the reverse of that of the bones: the tibia takes bone picture
    // 1 but line picture 0, the talus bone picture 0 but line picture 1.
    joint_.tibia.line = &addSprite(view, "AR_S_CutIndi0.png", {568, 417}, kHidden);
    joint_.talus.line = &addSprite(view, "AR_S_CutIndi1.png", {592, 355}, kHidden);

    joint_.drill = &addSprite(view, "AR_DrillBase.png", {529, 111}, kHidden);
    // The rotating part is a child of the drill, so its place is counted from the drill's own
    // corner and it moves and hides with the drill. A base of 200 by 100 would put it at (90, 97).
    const Size drill = joint_.drill->contentSize();
    addSprite(*joint_.drill, "AR_RoundDrill0.png", {0.45f * drill.width, 0.97f * drill.height})
        .run(repeatForever(animate(0.1f, numbered("AR_RoundDrill%d.png", 0, 1))));
    joint_.panel = &addOpeningTools(view);

    joint_.implantPanel = &addSprite(view, "KS_ToolPanel.png", {-1000, 216}, {.flipped = true});
    // Counted inside the panel, not the view: the first implant is at the panel's centre, the
    // second 150 above it.
    Vec2 place = joint_.implantPanel->contentSize().centre();
    for (const int implant : {0, 1}) {
        joint_.waitingImplants.push_back(
            &addSprite(*joint_.implantPanel, numbered("AR_MachinePanelTool%d.png", implant), place));
        // Pushed in step with waitingImplants, so one index means the same implant in both lists.
        joint_.setImplants.push_back(
            &addSprite(view, numbered("AR_MachineOnLeg%d.png", implant), {586, 400}, kHidden));
        place.y += 150;
    }
}

void AnkleReplacement::createThirdView() {
    Layer& view = addView();
    closing_.view = &view;
    addLeg(view);
    closing_.blood = &addSprite(view, "AR_CutBack.png", kWound);
    closing_.incision = &addSprite(view, "AR_StichAnim0.png", kWound);
    closing_.panel =
        &addPanel(view, {.position = {1065, -24}}, {"ES_F_PanelTool1%s.png", "ES_S_panelTool6%s.png"});
}

}  // namespace glovane
