/*
 * Builds the single view of the brain operation and fills the fields that the steps work on. Nodes
 * with the same z are drawn in the order they are added, so the order of the lines here is the
 * order of the layers. Most sprites start hidden, parked or transparent and are brought out by the
 * steps. The small helpers below serve the tracing of the layers.
 */
#include "surgeries/levels_14_17/brain_surgery.h"

namespace glovane {
namespace {

/// Above the window, until they drop onto the bone flap.
const Points kWaitingStaples = {{282, 1180}, {573, 1111}, {424, 1492}, {675, 1447}};

// The threads come back in the order of the stitches, which stitch() relies on when it shows
// threads[mark] for the mark just sewn.
std::vector<MSSprite*> addThreads(Node& view, const std::vector<brain::Stitch>& stitches) {
    std::vector<MSSprite*> threads;
    threads.reserve(stitches.size());
    for (const brain::Stitch& stitch : stitches) {
        threads.push_back(&addSprite(view, "BS_InnerStich.png", stitch.position,
                                     {.rotation = stitch.rotation, .hidden = true}));
    }
    return threads;
}

}  // namespace

void BrainSurgery::createFirstView() {
    Layer& view = addView();
    const auto addHidden = [&view](std::string_view picture, Vec2 position) {
        return &addSprite(view, picture, position, kHidden);
    };

    // The nodes that lie over the scalp do not exist yet, so above stays empty here and is filled
    // in once the drape and the panels have been added.
    scalp_ = {.path = &brain::kScalpPath,
              .ground = &addSprite(view, "BS_Bg.png", {kCentre.x, 307}),
              .guideLine = addHidden("BS_HintLine.png", {521, 282}),
              .markerLine = addHidden("BS_MarkerLine.png", {521, 282}),
              .cut = addHidden("BS_CutLine.png", {521, 282})};
    // The cut is left null for the moment, because the bone flap has to be added after the opening
    // that it covers.
    skull_ = {.path = &brain::kSkullPath,
              .ground = addHidden("BS_BoneFull.png", {521, 282}),
              .guideLine = addHidden("BS_HintLine2.png", {481, 305}),
              .markerLine = addHidden("BS_MarkerLine2.png", {481, 305})};
    // The opening in the bone doubles as the ground on which the membrane's line is drawn.
    MSSprite* boneOpening = addHidden("BS_Skin2Inner.png", {481, 306});
    // One sprite under two names: hiding or moving boneFlap_ does the same to skull_.cut.
    skull_.cut = boneFlap_ = addHidden("BS_Skin2.png", {487, 300});
    membrane_ = {.path = &brain::kMembranePath,
                 .ground = boneOpening,
                 .guideLine = addHidden("BS_HintLine3.png", {490, 301}),
                 .markerLine = addHidden("BS_MarkerLine3.png", {490, 301}),
                 .cut = addHidden("BS_CutLine3.png", {490, 301})};
    membraneThreads_ = addThreads(view, brain::kMembraneStitches);
    for (const Vec2 place : kWaitingStaples) staples_.push_back(&addSprite(view, "BS_Stepler.png", place));
    // After the bone flap and its staples, so that it closes over them.
    scalpFlap_ = addHidden("BS_FirstSkinPartAnim1.png", {690, 272});

    brain_ = addHidden("BS_BrainImageBack.png", {489, 299});
    swollenTumour_ = addHidden("BS_Tumer.png", {495, 290});
    // Transparent and not hidden, because drainTumour() brings it in with a fade.
    drainedTumour_ = &addSprite(view, "BS_SuctionTumer.png", {495, 290}, {.opacity = 0});
    tissue_ = addHidden("BS_SkinAroundTumer1.png", {500, 232});
    membraneFlap_ = addHidden("BS_SecondSkinPartAnim1.png", {635, 236});
    scalpThreads_ = addThreads(view, brain::kScalpStitches);

    // Added after the layers and the tumour, so the drape and then the panels cover whatever
    // reaches beyond the wound.
    MSSprite& drape = addSprite(view, "BS_BgUp.png");
    // The order of the pictures gives the slot numbers used for slots_ below, so a picture put in
    // between shifts the tools after it.
    ToolPanel& right = addPanel(
        view, {.position = {1065, 216}},
        {"ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png", "ES_S_panelTool5%s.png", "TS_PanelTool5_%s.png"});
    ToolPanel& left = addPanel(view, {.position = {67, 216}},
                               {"BS_PanelTool1%s.png", "BS_PanelTool2%s.png", "ES_S_panelTool6%s.png"});
    scalp_.above = {&drape, &right, &left};
    slots_ = {.marker = right.slot(0),
              .scalpel = right.slot(1),
              .drill = right.slot(2),
              .suction = right.slot(3),
              .tweezers = left.slot(0),
              .plucker = left.slot(1),
              .needle = left.slot(2)};

    surface_ = &addEraseSurface(view, 3);
    // The anchor is the middle of the top edge, so that point of the hand follows the route. With
    // z 5 the hand and the two tools below lie over the nodes left at the default z.
    tracingHand_ = &addSprite(view, "Common_Indication_Hand.png", kParked, {.z = 5, .anchor = {0.5f, 1}});
    pathScalpel_ = &addSprite(view, "NS_F_CutterTool.png", kParked, {.z = 5, .rotation = 60});
    pathDrill_ = &addSprite(view, "BS_DrillTool1.png", kParked, {.z = 5});
}

// Listed from the bottom up: ground, then the line, then whatever covers both. For the scalp this
// gives ground, line, drape, right panel, left panel; for the skull and the membrane just the
// first two.
std::vector<Node*> BrainSurgery::Tracing::lookWith(Node* line) const {
    std::vector<Node*> nodes{ground, line};
    nodes.insert(nodes.end(), above.begin(), above.end());
    return nodes;
}

void BrainSurgery::ShowRotateHint(const Points& route) {
    tracingHand_->show();
    tracingHand_->run(walkingRound(route));
}

void BrainSurgery::HideRotateHint() {
    // Hiding a node does not end its actions, so the walk is stopped as well and a later route
    // starts without the old one still running.
    tracingHand_->stopAllActions();
    tracingHand_->hide();
}

}  // namespace glovane
