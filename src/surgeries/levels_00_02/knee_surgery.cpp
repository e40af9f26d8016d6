/*
 * Runs the start and the end of the knee operation, on the skin, and holds the measurements for
 * both. The constructor builds the scene and begins the wash; from there a stage is started by the
 * completion callback of the one before it. Washing leads to the draped view, where the incision
 * is opened, and then to the joint view and its drill. After the last implant, returnToSkin comes
 * back to the draped view and closes the same StoryIncision object that openKnee opened.
 */
#include "surgeries/levels_00_02/knee_surgery.h"

#include <algorithm>

#include "common/helpers.h"

namespace glovane {
namespace {

const Points kAntisepticPoints = {{332, 270}, {348, 209}, {375, 151}, {410, 95},  {457, 49},  {523, 54},
                                  {484, 106}, {444, 158}, {416, 219}, {398, 282}, {439, 337}, {468, 278},
                                  {489, 216}, {529, 156}, {567, 106}, {497, 376}, {522, 316}, {548, 255},
                                  {588, 195}, {628, 135}, {634, 73},  {702, 113}, {682, 181}, {642, 241},
                                  {602, 301}, {571, 362}, {561, 413}, {630, 393}, {659, 334}, {696, 280},
                                  {738, 227}, {749, 166}, {799, 196}};
const Points kMarkerDots = {{347, 310}, {381, 318}, {418, 323}, {455, 327}, {429, 329}, {531, 331},
                            {570, 331}, {609, 331}, {648, 331}, {686, 330}, {724, 330}, {763, 327}};
// Listed from left to right, to agree with the cut's direction, kRight.
const Points kIncision = {{330, 309}, {421, 329}, {514, 331}, {600, 329}, {675, 327}, {725, 326}, {728, 329}};
// Stitches, entries and exits with the same index belong together, so the three lists must keep
// the same length and order. Stitch 0 at (717, 323) goes with the swing from (829, 279) to (711,
// 405).
const Points kStitches = {{717, 323}, {661, 323}, {601, 323}, {519, 323}, {430, 323}, {359, 315}};
const Points kNeedleEntries = {{829, 279}, {775, 279}, {714, 279}, {634, 279}, {544, 279}, {472, 271}};
const Points kNeedleExits = {{711, 405}, {658, 406}, {595, 406}, {513, 409}, {425, 410}, {354, 403}};

/// The lower-left corner of the scalpel's picture.
constexpr Vec2 kScalpelTip{-150, -142.5f};

}  // namespace

// Clamping keeps the index inside the four entries: level 5 reads byLevel[3], and a negative level
// reads byLevel[0].
float KneeSurgery::Upgradable::value() const {
    return byLevel[std::clamp(getItemLevel(item), 0, 3)];
}

StoryIncision::Values KneeSurgery::kneeIncision() {
    constexpr Upgradable kMarkerReach{1001, {0.5f, 0.4f, 0.5f, 1}};
    constexpr Upgradable kScalpelReach{1002, {0.3f, 0.4f, 0.5f, 1}};
    return {
        .marking = {.guideLine = {"KS_S_MarkerIndication.png", {550, 318}},
                    .ink = {"KS_S_MarkerSign.png", {552, 321}},
                    .growth = kLeftToRight,
                    .dots = boxesAround(kMarkerDots, pad(kMarkerReach.value())),
                    .direction = kRight,
                    .pause = 0},
        .wound = {{552, 327},
                  "KS_S_CutterCutBlood.png",
                  "KS_S_CutterCut.png",
                  "KS_S_CutterCutAnim%d.png",
                  "KS_StitchCut_%d.png"},
        .cut = {.scalpel = {.anchor = Vec2{0.45f, 0.45f}},
                .tip = tipBox(kScalpelTip, square(20)),
                .marks = boxesAround(kIncision, pad(kScalpelReach.value())),
                .direction = kRight},
        .stitching = {.needle = {.anchor = Vec2{0.4f, 0.4f},
                                 .rotation = 275,
                                 .appears = Tool::Appears::AtFirstMove},
                      .tip = tipBox({-109, 26}, pad(0.25f)),
                      .marks = boxesAround(kStitches, pad(0.18f)),
                      .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .toAngle = 0},
                      .sparkleAfter = 0.1f},
    };
}

// The views and panels must exist before cleanKnee reads their pointers. The cursor's z of 51 lies
// between the sliding layer at 50 and boneOverBit at 52, all in the play layer.
KneeSurgery::KneeSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createToolPanel();
    moveCursorTo(playLayer(), 51);  // Under the bone that hides the drill's bit.
    createFirstView();
    createSecondView();
    createThirdView();
    PanelEntryEffect();
    cleanKnee();
}

// The outline shown when the cotton is picked goes at the first checkpoint reached; hiding it
// again at later ones changes nothing. The item raises the pad of the checkpoint boxes from 0.5 to
// 1 at level 3.
void KneeSurgery::cleanKnee() {
    constexpr Upgradable kReach{1000, {0.5f, 0.7f, 0.8f, 1}};
    begin<EraseStep>({
        .tool = {.slot = slidingPanel_->slot(0),
                 .picture = "KS_CottonWithSpirit.png",
                 .inviteAfter = 1.0f,
                 .onPick = [this] { leg_.washOutline->show(); }},
        .surface = leg_.surface,
        .cover = {leg_.skin},
        .reveals = {leg_.antiseptic},
        .brush = {.blend = Blend::EraseByColour},
        .checkpoints = boxesAround(kAntisepticPoints, pad(kReach.value())),
        .radius = 30,
        .onCheckpoint = [this](int) { leg_.washOutline->hide(); },
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, leg_.washOutline->position());
                busyFor(1.0f, [this] {
                    ChangeView(*draped_.view, [this] { busyFor(0.3f, [this] { openKnee(); }); });
                });
            },
    });
}

void KneeSurgery::openKnee() {
    draped_.incision->open(slidingPanel_->slot(1), slidingPanel_->slot(2), [this] {
        ChangeView(*joint_.view, [this] {
            // The layer hangs from the play layer and not from a view, so the change of view does
            // not take it away and it is moved aside here.
            slidingLayer_->setPosition(kParked);
            drillGuideHole();
        });
    });
}

void KneeSurgery::returnToSkin() {
    ChangeView(*draped_.view, [this] {
        draped_.incision->hideInk();
        // Brings the panel in from x 2065, where createSecondView left it out of sight during the
        // opening.
        draped_.suturePanel->setPosition({1065, 217});
        busyFor(0.5f, [this] {
            draped_.incision->close(draped_.suturePanel->slot(0), draped_.suturePanel->slot(1));
        });
    });
}

}  // namespace glovane
