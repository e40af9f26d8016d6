/*
 * Builds the three views with their tool panels and fills the members that the steps read. Later
 * results are laid at their final places and hidden, while panels and the cutting guide wait
 * outside the window, so the steps have little more to do than show, hide and move.
 * createThirdView must set joint_.view before it calls createBones, createKneeMachine and
 * createImplants, which read it. Several lists are filled in an order that the steps use as an
 * index.
 */
#include "surgeries/levels_00_02/knee_surgery.h"

namespace glovane {
namespace {

// Pictures stacked on one another share a centre, so that the covering and the revealed one line
// up while a step erases between them.
constexpr Vec2 kWashedSkin{563, 218};
constexpr Vec2 kMuscles{556, 246};
constexpr Vec2 kBones{648, 235};
constexpr Vec2 kCement{572, 286};

PanelLayout skinPanelAt(Vec2 position) {
    return {.position = position, .firstSlot = {70, 570}, .spacing = 125};
}

// Fills in the tool number and leaves %s for the panel: 5 gives KS_panelTool5_%s.png. Slots are
// numbered by the order of the list, not by tool.
std::vector<std::string> slotsOf(std::initializer_list<int> tools) {
    std::vector<std::string> patterns;
    for (const int tool : tools) patterns.push_back(numbered("KS_panelTool%d_%s.png", tool));
    return patterns;
}

}  // namespace

// The panel gets a layer of its own, 500 to the right at first, so that PanelEntryEffect can slide
// it in and openKnee can park it by moving the layer alone.
void KneeSurgery::createToolPanel() {
    slidingLayer_ = &playLayer().addChild(std::make_unique<Layer>(), 50);
    slidingLayer_->setPosition({500, 0});
    slidingPanel_ = &addPanel(*slidingLayer_, skinPanelAt({1069, 217}), slotsOf({0, 1, 2, 3}));
}

void KneeSurgery::PanelEntryEffect() {
    slidingLayer_->run({delay(0.5f), easeBackOut(moveTo(0.5f, {0, 0}))});
}

void KneeSurgery::createFirstView() {
    Layer& view = addView(5);
    addSprite(view, "KS_BG.png");
    addSprite(view, "KS_Mainleg.png");
    leg_.washOutline = &addSprite(view, "KS_Spiritindication.png", kWashedSkin, {.z = 10, .hidden = true});
    leg_.skin = &addSprite(view, "KS_LegForVisit.png", kWashedSkin);
    leg_.antiseptic = &addSprite(view, "KS_LegSpirit.png", kWashedSkin, kHidden);
    leg_.surface = &addEraseSurface(view, 3);
}

void KneeSurgery::createSecondView() {
    Layer& view = addView();
    draped_.view = &view;
    addSprite(view, "KS_SecondViewLeg.png", {597, 342});
    addSprite(view, "KS_SecondViewCloth.png");
    draped_.incision.emplace(*this, view, kneeIncision());
    draped_.suturePanel = &addPanel(view, skinPanelAt({2065, 217}), slotsOf({0, 6, 2, 3}));
}

void KneeSurgery::createThirdView() {
    Layer& view = addView();
    joint_.view = &view;
    // The hammer lies below the window until the panel rises.
    joint_.panel = &addPanel(view, {.position = {1065, -35}, .z = 50, .spacing = 135}, slotsOf({5, 3, 4}));
    joint_.sawSlot = joint_.panel->slot(0);
    joint_.drillSlot = joint_.panel->slot(1);
    joint_.hammerSlot = joint_.panel->slot(2);
    addSprite(view, "KS_THBG.png");
    addSprite(view, "KS_THLeg.png", {kCentre.x, 270});
    createBones();
    createKneeMachine();
    createImplants();
}

void KneeSurgery::createBones() {
    Layer& view = *joint_.view;
    addSprite(view, "KS_THMusselBack.png", kMuscles);
    for (const std::string& bone : numbered("KS_BoneDown%d.png", 1, 3)) addSprite(view, bone, kBones);
    addSprite(view, "KS_THMusselUp.png", kMuscles);

    // These three stay hidden until drillKeelSlot. The outline's z of 4 keeps it above the erase
    // surface at 3.
    keel_.bone = &addSprite(view, "KS_BonePlusUP.png", kBones, kHidden);
    keel_.slot = &addSprite(view, "KS_BonePlusSign.png", kBones, kHidden);
    keel_.outline = &addSprite(view, "KS_BonePlusIndication.png", kBones, {.z = 4, .hidden = true});
    keel_.surface = &addEraseSurface(view, 3);

    std::vector<MSSprite*> worn;
    for (const std::string& slice : numbered("KS_BoneUp%d.png", 1, 5)) {
        worn.push_back(&addSprite(view, slice, kBones, {.z = 10}));
    }
    joint_.endSlice = worn[0];
    // Sorted by the Cutter values, not by picture: the front cutter takes off worn[2], which is
    // KS_BoneUp3.png, and the back cutter worn[1]. worn[0] is kept apart for the machine's own
    // blade.
    joint_.slices = {worn[2], worn[1], worn[3], worn[4]};

    joint_.hole = &addSprite(view, "KS_BoneHole.png", {415, 276}, {.z = 11, .hidden = true});
    // Added to the play layer and not to the view, because it must be stacked against the cursor
    // there.
    joint_.boneOverBit = &addSprite(playLayer(), "KS_BoneUpForHole.png", kBones, {.z = 52, .hidden = true});
    joint_.drillArrow =
        &addSprite(*this, "HS_SArrowIndi.png", {549, 338}, {.z = 100, .rotation = 17, .hidden = true});
    joint_.drillArrow->run(bobbing(0.2f, {549, 338}, {549, 348}));
}

// The body goes into the list first, so an index equals the number in the picture's name: parts[7]
// is KS_KneeMachine7.png. The other parts are its children and appear and move with it. The lock
// and the blade are also hidden on their own, so they need a show() of their own after the body's.
void KneeSurgery::createKneeMachine() {
    Layer& view = *joint_.view;
    MSSprite& body = addSprite(view, "KS_KneeMachine0.png", {760, 266}, {.z = 11, .hidden = true});
    std::vector<MSSprite*> parts{&body};
    for (const std::string& part : numbered("KS_KneeMachine%d.png", 1, 9)) {
        parts.push_back(&addSprite(body, part, body.contentSize().centre()));
    }
    machine_ = {.body = &body,
                .lock = parts[2],
                .blade = parts[7],
                .pins = {parts[4], parts[5]},
                .alignmentParts = {parts[0], parts[1], parts[2], parts[9]}};
    machine_.lock->hide();
    machine_.blade->hide();
    machine_.blade->setPosition({121, 203});
    // Raised 500 above the body's centre, to which lowerPins in mountMachine brings them back.
    for (MSSprite* pin : machine_.pins) pin->setPosition(pin->position() + Vec2{0, 500});

    joint_.guide = &addSprite(view, "KS_KneeMachine10.png", {1559, 272}, {.z = 11});
    // Takes the look by value so that it can mark it hidden. The calls below must follow the
    // Cutter order, since trimWith picks a blade by index.
    const auto addCutter = [&](Vec2 position, Look look) {
        look.hidden = true;
        joint_.cutters.push_back(&addSprite(view, "KS_KneeMachine7.png", position, look));
    };
    addCutter({442, 275}, {.z = 11, .rotation = 111, .flipped = true});
    addCutter({547, 246}, {.z = 11, .rotation = 25});
    addCutter({681, 91}, {.rotation = 41, .flipped = true});
    addCutter({704, 465}, {.rotation = 101});
    joint_.cutEdge = &addSprite(view, "KS_BoneCutUP1.png", kBones, {.z = 11, .hidden = true});
}

void KneeSurgery::createImplants() {
    Layer& view = *joint_.view;
    Layer& panel = view.add<Layer>();
    implants_.panel = &panel;
    // Once the panel reaches (0, 0), positions inside it are also positions in the view;
    // spreadCement relies on this to place its hint on the gun.
    panel.setPosition({-500, 0});
    addSprite(panel, "KS_ToolPanel.png", {70, 240}, {.flipped = true});
    implants_.cementGun = &addSprite(panel, "KS_StillPanelTool0.png", {-25, 383});
    implants_.waiting = {&addSprite(panel, "KS_StillPanelTool1.png", {69, 323}),
                         &addSprite(panel, "KS_StillPanelTool2.png", {69, 191}),
                         &addSprite(panel, "KS_StillPanelTool3.png", {72, 65})};

    implants_.bareBone = &addSprite(view, "KS_BoneCement_UP.png", kCement, kHidden);
    implants_.cement = &addSprite(view, "KS_BoneCement.png", kCement, kHidden);
    implants_.surface = &addEraseSurface(view, 4);
    // In the same order as waiting, since setImplant uses one index for both lists and ends at the
    // last entry here.
    implants_.placed = {&addSprite(view, "StillToolUse1.png", {510, 277}, {.z = 5, .hidden = true}),
                        &addSprite(view, "StillToolUse2.png", {638, 228}, {.z = 4, .hidden = true}),
                        &addSprite(view, "StillToolUse3.png", {677, 419}, {.z = 4, .hidden = true})};
}

}  // namespace glovane
