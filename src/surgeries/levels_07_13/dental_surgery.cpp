#include "surgeries/levels_07_13/dental_surgery.h"

#include "bridge/demo_class.h"
#include "surgeries/steps/routines.h"

// From the injection to the drilled hole. dental_surgery_implant.cpp goes on from there.
namespace glovane {
namespace {

const Points kCutPoints = {{582, 324}, {593, 330}, {605, 342}, {616, 348}, {625, 353}, {632, 361}};

constexpr Vec2 kSuctionTip{-280, 115};
constexpr int kWaterPictures = 4;

/// The tools after it keep its anchor, and are drawn to suit.
Tool suction(Slot* slot, Vec2 arrow) {
    return {
        .slot = slot, .picture = "TS_MoveTool5.png", .anchor = Vec2{0.4f, 0.7f}, .guide = arrowHint(arrow)};
}

Area jawsOfForceps(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    return Rect{box.x + 40, box.y + 30, 40, 40};
}

Area lowerTip(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    return Rect{box.centre().x, box.y, 20, 20};
}

}  // namespace

DentalSurgery::DentalSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    numbGum();
}

StrokeTest DentalSurgery::pointsIntoSocket() const {
    return meets(lowerTip, *mouth_.brokenTooth);
}

void DentalSurgery::numbGum() {
    const auto inject = [this] {
        cursor().setPosition(kParked);
        mouth_.injection->setScale(0.8f);
        mouth_.injection->run(
            {animate(0.3f, numbered("DS_Injection%d.png", 1, 4)), delay(1.0f), scaleTo(0, 0), call([this] {
                 ToolCmpltPart(0.1f, mouth_.brokenTooth->position());
                 gripTooth();
             })});
    };
    begin<ReachStep>({
        .tool = {.slot = mouth_.rightPanel->slot(kSyringe),
                 .picture = "DS_Injection1.png",
                 .scale = 0.8f,
                 .staysAtEnd = true,
                 .guide = arrowHint({662, 315})},
        .hit = both(meets(heldBox(), *mouth_.brokenTooth), fingerIn(Rect{580, 349, 70, 70})),
        .onDone =
            [this, inject] {
                cursor().setPosition({495, 478});
                cursor().run({moveTo(0.3f, mouth_.injection->position()), call(inject)});
            },
    });
}

void DentalSurgery::gripTooth() {
    begin<ReachStep>({
        .tool = {.slot = mouth_.rightPanel->slot(kForceps),
                 .picture = "DS_Plucker1.png",
                 .scale = 1,
                 .guide = arrowHint({604, 421})},
        .hit = meets(jawsOfForceps, *mouth_.brokenTooth),
        .onDone =
            [this] {
                mouth_.brokenTooth->hide();
                mouth_.forceps->setScale(1);
                demoClass::Hide_Banner();
                pullTooth();
            },
    });
}

void DentalSurgery::pullTooth() {
    const auto wiggle = [this](int) {
        hints().clear();
        mouth_.forceps->run({together({rotateBy(0.2f, -15), moveBy(0.2f, {-20, 0})}),
                             together({rotateBy(0.2f, 15), moveBy(0.2f, {20, 0})})});
    };
    const auto toothIsOut = [this] {
        ToolCmpltPart(0.1f, mouth_.brokenTooth->position());
        demoClass::Show_Banner();
        suckBlood();
    };
    begin<TapStep>({
        .target = *mouth_.forceps,
        .taps = 2,
        .hint = slideHint(0.1f, {688, 471}, {688, 531}, 1),
        .keepsHint = true,  // It goes with the first wiggle and does not return.
        .touchLock = 0.7f,
        .onTap = wiggle,
        .onDone =
            [this, toothIsOut] {
                TouchMethod(1.7f);
                mouth_.forceps->run(
                    {delay(0.7f), moveBy(0.5f, {0, 70}), moveBy(0.5f, {1000, 0}), call(toothIsOut)});
            },
    });
}

void DentalSurgery::suckBlood() {
    begin<RubStep>({
        .tool = suction(mouth_.rightPanel->slot(kSuction), {627, 385}),
        .counts = meets(tipBox(kSuctionTip, pad(0.2f)), *mouth_.blood),
        .moves = 82,
        .onRub = [this](int moves) { mouth_.blood->setScale(1 - 0.01f * static_cast<float>(moves)); },
        .bar = {.share = 1.17f, .fillsAtEnd = true},
        .onDone =
            [this] {
                mouth_.blood->setScale(0);
                ToolCmpltPart(0.1f, mouth_.blood->position());
                busyFor(1.0f, [this] { rinseTeeth(); });
            },
    });
}

void DentalSurgery::rinseTeeth() {
    RubStep::Options rinse = rinsing(*this, {.pipe = mouth_.rightPanel->slot(kWaterPipe),
                                             .target = mouth_.frontTeeth,
                                             .arrow = {465, 217},
                                             .water = {mouth_.water, "DS_WaterAnim%d.png"},
                                             .pictures = kWaterPictures});
    rinse.onDone = [this] {
        ToolCmpltPart(0.1f, mouth_.water->position());
        suckWater();
    };
    begin<RubStep>(std::move(rinse));
}

void DentalSurgery::suckWater() {
    const auto waterIsGone = [this] {
        mouth_.water->hide();
        ToolCmpltPart(0.1f, mouth_.water->position());
        cursor().setPosition(kParked);
        busyFor(1.0f, [this] { cutGum(); });
    };
    begin<ReachStep>({
        .tool = suction(mouth_.rightPanel->slot(kSuction), {642, 296}),
        .hit = meets(tipBox(kSuctionTip, pad(0.2f)), *mouth_.frontTeeth),
        .onDone =
            [this, waterIsGone] {
                cursor().setPosition({922, 121});
                mouth_.water->run(
                    {animate(0.5f, numbered("DS_WaterAnim%d.png", kWaterPictures, 1)), call(waterIsGone)});
            },
    });
}

void DentalSurgery::cutGum() {
    begin<CutStep>({
        .tool = {.slot = mouth_.leftPanel->slot(kCutter),
                 .picture = "DS_CutterTool.png",
                 .guide = arrowHint({556, 413})},
        .probe = tipBox({-20, -240}, pad(0.2f)),
        .marks = boxesAround(kCutPoints, pad(0.15f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {mouth_.cut, "DS_CutAnim%d.png"},
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, mouth_.cut->position());
                drillSmallHole();
            },
    });
}

void DentalSurgery::drillSmallHole() {
    drillHole(kSmallDrill, "DS_DrillSmall%d.png", {}, [this] { drillBigHole(); });
}

void DentalSurgery::drillBigHole() {
    const auto widenHole = [this] {
        mouth_.hole->setTexture("DS_HoleBig.png");
        mouth_.holeRim->setTexture("DS_HoleUp2.png");
    };
    drillHole(kBigDrill, "DS_DrillBig%d.png", widenHole, [this] { setImplant(); });
}

void DentalSurgery::drillHole(LeftSlot slot, std::string_view frames, Callback onBite, Callback onDone) {
    const Action spin = repeatForever(animate(0.05f, numbered(frames, 1, 2)));
    const auto bite = [this, onBite = std::move(onBite)] {
        notify(onBite);
        mouth_.hole->show();
        mouth_.holeRim->show();
    };
    const auto holeIsDrilled = [this, onDone = std::move(onDone)] {
        ToolCmpltPart(0.2f, mouth_.hole->position());
        mouth_.holeRim->hide();
        onDone();
    };
    begin<ReachStep>({
        .tool = {.slot = mouth_.leftPanel->slot(slot),
                 .picture = numbered(frames, 1),
                 .animation = spin,
                 .guide = arrowHint({606, 421})},
        .hit = pointsIntoSocket(),
        .onHit = [this, slot] { mouth_.leftPanel->slot(slot)->showIdle(); },
        .pass = sequence({place({602, 622}), delay(0.5f), call(bite), moveBy(1.0f, {0, -40}), delay(0.5f),
                          moveBy(0.5f, {0, 50})}),
        .onDone = holeIsDrilled,
    });
}

}  // namespace glovane
