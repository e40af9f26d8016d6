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
const Points kIncision = {{330, 309}, {421, 329}, {514, 331}, {600, 329}, {675, 327}, {725, 326}, {728, 329}};
const Points kStitches = {{717, 323}, {661, 323}, {601, 323}, {519, 323}, {430, 323}, {359, 315}};
const Points kNeedleEntries = {{829, 279}, {775, 279}, {714, 279}, {634, 279}, {544, 279}, {472, 271}};
const Points kNeedleExits = {{711, 405}, {658, 406}, {595, 406}, {513, 409}, {425, 410}, {354, 403}};

/// The lower-left corner of the scalpel's picture.
constexpr Vec2 kScalpelTip{-150, -142.5f};

/// A hand that slides along the line.
Hint slideAlong(const Node& line) {
    const Vec2 middle = line.position() - Vec2{50, 0};
    const Vec2 half{line.contentSize().width / 2, 0};
    return slideHint(0.1f, middle - half, middle + half, 1);
}

}  // namespace

float KneeSurgery::Upgradable::value() const {
    return byLevel[std::clamp(getItemLevel(item), 0, 3)];
}

KneeSurgery::KneeSurgery() : SurgeryScene(0) {
    createToolPanel();
    moveCursorTo(playLayer(), 51);  // Under the bone that hides the drill's bit.
    createFirstView();
    createSecondView();
    createThirdView();
    PanelEntryEffect();
    cleanKnee();
}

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
                    ChangeView(*draped_.view, [this] { busyFor(0.3f, [this] { markKnee(); }); });
                });
            },
    });
}

void KneeSurgery::markKnee() {
    constexpr Upgradable kReach{1001, {0.5f, 0.4f, 0.5f, 1}};
    begin<MarkerStep>({
        .tool = marker(slidingPanel_->slot(1), slideAlong(*draped_.guideLine)),
        .dots = boxesAround(kMarkerDots, pad(kReach.value())),
        .guideLine = draped_.guideLine,
        .line = draped_.markerLine,
        .bar = {.share = 8.33f},
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, draped_.markerLine->position());
                openKnee();
            },
    });
}

void KneeSurgery::openKnee() {
    constexpr Upgradable kReach{1002, {0.3f, 0.4f, 0.5f, 1}};
    begin<CutStep>({
        .tool = {.slot = slidingPanel_->slot(2),
                 .picture = "KS_ScapleUSE.png",
                 .anchor = Vec2{0.45f, 0.45f},
                 .guide = slideAlong(*draped_.guideLine)},
        .probe = tipBox(kScalpelTip, square(20)),
        .marks = boxesAround(kIncision, pad(kReach.value())),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {draped_.openingCut, "KS_S_CutterCutAnim%d.png"},
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, draped_.openingCut->position());
                draped_.openingCut->hide();
                draped_.blood->show();
                draped_.incision->show();
                busyFor(1.0f, [this] {
                    ChangeView(*joint_.view, [this] {
                        slidingLayer_->setPosition(kParked);
                        drillGuideHole();
                    });
                });
            },
    });
}

void KneeSurgery::returnToSkin() {
    ChangeView(*draped_.view, [this] {
        draped_.markerLine->setPercentage(0);
        draped_.suturePanel->setPosition({1065, 217});
        busyFor(0.5f, [this] { wipeWound(); });
    });
}

void KneeSurgery::wipeWound() {
    begin<RubStep>({
        .tool = {.slot = draped_.suturePanel->slot(0), .picture = "KS_CottonClean.png"},
        .counts = fingerIn(*draped_.blood),
        .moves = 254,
        .fades = {{draped_.blood, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, draped_.blood->position());
                stitchWound();
            },
    });
}

void KneeSurgery::stitchWound() {
    begin<StitchStep>({
        .tool = {.slot = draped_.suturePanel->slot(1),
                 .picture = "KS_Soy.png",
                 .anchor = Vec2{0.4f, 0.4f},
                 .rotation = 275,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-109, 26}, pad(0.25f)),
        .marks = boxesAround(kStitches, pad(0.18f)),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .toAngle = 0},
        .wound = {draped_.incision, "KS_StitchCut_%d.png"},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, draped_.incision->position());
                endWithStory();
            },
    });
}

}  // namespace glovane
