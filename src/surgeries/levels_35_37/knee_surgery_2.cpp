/*
 * Runs the first half of the operation as a chain of steps: each method begins one step, and the
 * step's onDone leads, often after a timed move, to the next method. The order is X-ray, foam,
 * trimmer, spirit, syringe and countdown, after which cutFirstPortal() takes over. Foam, trimmer
 * and spirit share coverKnee(), while the syringe stays on the cursor across two methods. The
 * sprites left shown or hidden by one step are what the next one works on.
 */
#include "surgeries/levels_35_37/knee_surgery_2.h"

#include "surgeries/steps/waiting_clock.h"

// The preparation of the knee. The operation itself is in knee_surgery_2_arthroscopy.cpp.
namespace glovane {
namespace {

// Scene positions that the foam, the trimmer and the cotton all have to reach. The first 20 trace
// the outline of the area, the next 14 a smaller loop inside it, and the last 7 run through the
// middle, so rubbing along the edge alone does not cover the list.
const Points kCoveragePoints = {
    {574.81f, 172.37f}, {550.12f, 180.91f}, {513.50f, 191.15f}, {487.10f, 209.07f}, {467.52f, 230.40f},
    {439.41f, 259.41f}, {420.68f, 298.67f}, {401.09f, 335.36f}, {384.06f, 382.30f}, {387.47f, 425.82f},
    {392.58f, 475.31f}, {409.61f, 486.40f}, {436.01f, 476.16f}, {464.96f, 450.56f}, {499.02f, 428.38f},
    {527.13f, 389.12f}, {532.23f, 358.40f}, {541.60f, 316.59f}, {554.38f, 268.80f}, {558.63f, 216.75f},
    {533.94f, 223.57f}, {487.95f, 254.29f}, {452.19f, 304.64f}, {425.79f, 351.58f}, {422.38f, 393.39f},
    {421.53f, 436.91f}, {431.75f, 456.54f}, {467.52f, 432.64f}, {476.88f, 381.44f}, {493.06f, 357.55f},
    {511.80f, 319.15f}, {519.46f, 294.40f}, {523.72f, 267.95f}, {516.91f, 244.91f}, {485.40f, 310.62f},
    {484.55f, 320.00f}, {475.18f, 366.08f}, {464.11f, 379.74f}, {454.74f, 400.22f}, {447.08f, 420.70f},
    {439.41f, 353.28f}};

constexpr Vec2 kMachineWaits{1099, 295};
constexpr Vec2 kMachineWorks{899, 295};
// The needle goes in by moving 65 to the left and 24 down, and comes out along the same line.
constexpr Vec2 kSyringeOut{753, 494};
constexpr Vec2 kSyringeIn{688, 470};

Brush brushOf(std::string picture, float scale, Vec2 offset = {}) {
    return {std::move(picture), scale, offset, Blend::EraseByColour};
}

}  // namespace

// The first step uses sprites that createFirstView() stores in xRay_ and knee_, so it has to start
// after the views are built.
KneeSurgery2::KneeSurgery2(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createOverlays();
    placeXRayMachine();
}

// The machine is created at x 1899 and slides in to x 1099. The hint hand then shows a drag from x
// 999 to x 549, across the leg that the machine has to meet.
void KneeSurgery2::placeXRayMachine() {
    const Hint slide = slideHint(0, kMachineWaits - Vec2{100, 0}, kMachineWaits - Vec2{550, 0}, 2);
    xRay_.machine->run({delay(1.0f), moveTo(0.5f, kMachineWaits)});
    begin<ReachStep>({
        .tool = {.part = xRay_.machine,
                 .home = kMachineWaits,
                 .invite = slide,
                 .inviteAfter = 1.5f,
                 .remindAfter = 0,
                 .guide = arrowHint({518, 417})},
        .hit = meets(heldBox(), *knee_.leg),
        .touchLock = 1.5f,
        .onDone =
            [this] {
                // Wherever the finger let the machine meet the leg, it snaps to one working
                // position. The button can be tapped only after its slide, because takeXRay() is
                // called at the end of that sequence.
                xRay_.machine->setPosition(kMachineWorks);
                ToolCmpltPart(0.2f, kMachineWorks);
                xRay_.button->run({delay(0.5f), moveTo(0.5f, {945, 59}), call([this] { takeXRay(); })});
            },
    });
}

// After the tap three sequences run side by side. The button and the machine leave between 1.0 and
// 1.5 seconds, while the viewer takes 1 + 2 + 1 = 4 seconds to come, stay and go. The tool panel
// follows the viewer, so the foam step begins about 4.5 seconds after the tap.
void KneeSurgery2::takeXRay() {
    const auto bringTools = [this] {
        knee_.panel->run({moveTo(0.5f, {1065, 216}), call([this] { sprayFoam(); })});
    };
    begin<TapStep>({
        .target = *xRay_.button,
        .hint = tapHint(*xRay_.button, 0.1f),
        .onDone =
            [this, bringTools] {
                xRay_.button->setTexture("KS2_S_XRayBtnOn.png");
                xRay_.button->run({delay(1.0f), moveBy(0.5f, {0, -500})});
                xRay_.machine->run({delay(1.0f), moveBy(0.5f, {1500, 0})});
                xRay_.viewer->run(
                    {moveBy(1.0f, {1000, 0}), delay(2.0f), moveBy(1.0f, {-1000, 0}), call(bringTools)});
            },
    });
}

// Background and leg come first in the cover and `layers` after them, the order in which they lie
// in the view. Rubbing the cover away reveals what the tool's onPick changed beneath it. Any guide
// already set in `tool` is replaced by the common arrow.
void KneeSurgery2::coverKnee(Tool tool, const Brush& brush, const std::vector<Node*>& layers, Callback atEnd,
                             Callback next) {
    std::vector<Node*> cover{knee_.background, knee_.leg};
    cover.insert(cover.end(), layers.begin(), layers.end());
    tool.guide = arrowHint({502, 415});
    begin<EraseStep>({
        .tool = std::move(tool),
        .surface = knee_.surface,
        .cover = cover,
        .brush = brush,
        .checkpoints = boxesAround(kCoveragePoints, pad(0.5f)),
        .radius = 30,
        .bar = {.fillsAtEnd = true, .hidesAfter = 1.0f},
        .onDone =
            [this, atEnd = std::move(atEnd), next = std::move(next)] {
                // `atEnd` runs at once and `next` a second later, when the progress bar has gone
                // too. Some callers have nothing to do here and pass an empty `atEnd`.
                notify(atEnd);
                ToolCmpltPart(0.1f, knee_.foam->position());
                busyFor(1.0f, next);
            },
    });
}

void KneeSurgery2::sprayFoam() {
    const Tool can{.slot = knee_.panel->slot(kFoam), .picture = "KS2_F_FoamlTool.png", .onPick = [this] {
                       knee_.foam->show();
                   }};
    // The hair is under the foam by then, so that the trimmer uncovers bare skin.
    const auto dropHair = [this] { knee_.leg->setTexture("KS2_F_Leg.png"); };
    coverKnee(can, brushOf("KS2_F_FoamTexture.png", 0.8f, {-100, 140}), {}, dropHair, [this] { shave(); });
}

// The foam is handed over as a layer of the cover and its sprite is hidden on pick-up. If the
// sprite stayed visible, the trimmer would uncover more foam instead of skin.
void KneeSurgery2::shave() {
    const Tool trimmer{.slot = knee_.panel->slot(kTrimmer),
                       .picture = "KS2_F_TrimmerlTool.png",
                       .onPick = [this] { knee_.foam->hide(); }};
    coverKnee(trimmer, brushOf("KS2_F_TrimmerTexture.png", 0.8f, {-120, 80}), {knee_.foam}, {},
              [this] { rubSpiritIn(); });
}

// The foam sprite is hidden by now, so no extra layer is needed. The spirit sprite stays visible
// afterwards, since placeSyringe() uses it as its target.
void KneeSurgery2::rubSpiritIn() {
    const Tool cotton{.slot = knee_.panel->slot(kCotton),
                      .picture = "KS_CottonWithSpirit.png",
                      .onPick = [this] { knee_.spirit->show(); }};
    coverKnee(cotton, brushOf("KS_CottonForErase.png", 0.5f), {}, {}, [this] { placeSyringe(); });
}

void KneeSurgery2::placeSyringe() {
    begin<ReachStep>({
        .tool = {.slot = knee_.panel->slot(kSyringe),
                 .picture = "KS2_F_InjectionlTool1.png",
                 .staysAtEnd = true,
                 .guide = arrowHint({512, 414})},
        .hit = meets(heldBox(), *knee_.spirit),
        .onDone =
            [this] {
                // The tool stays on the cursor after the step, so the sequence can move it: it
                // starts from a fixed point, whatever the finger's position, and inject() waits
                // until the needle is in.
                cursor().run({place(kSyringeOut), moveTo(0.5f, kSyringeIn), call([this] { inject(); })});
                skinOver_.syringe->show();
                ToolCmpltPart(0.1f, knee_.spirit->position());
            },
    });
}

void KneeSurgery2::inject() {
    begin<TapStep>({
        .target = cursor(),
        .hint = tapHint(Vec2{898, 533}),
        .onDone =
            [this] {
                busyFor(13);
                // The level button stays hidden until the countdown's callback in
                // waitForNumbness() shows it again.
                levelButton().setVisible(false);
                cursor().run({animate(0.2f, numbered("KS2_F_InjectionlTool%d.png", 1, 4)), delay(0.5f),
                              moveTo(0.5f, kSyringeOut), place(kParked),
                              call([this] { waitForNumbness(); })});
            },
    });
}

void KneeSurgery2::waitForNumbness() {
    // The patch lies above the cursor and was needed only while the needle was in the skin.
    skinOver_.syringe->hide();
    const Countdown clock{.backdrop = "KS2_F_ClockLayerTransparent.png",
                          .face = "KS2_F_ClockLayerProgress.png",
                          .ring = "KS2_F_ClockLayerBack.png"};
    showCountdown(*this, clock, [this] {
        // The four preparation tools give way to those of the operation before cutFirstPortal()
        // offers the cutter. The bandage is left out until returnToKnee().
        knee_.panel->showOnly({kCutter, kCannula, kArthroscope, kNeedle});
        levelButton().setVisible(true);
        cutFirstPortal();
    });
}

}  // namespace glovane
