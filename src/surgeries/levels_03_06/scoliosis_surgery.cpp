/*
 * Builds the three views of the level and runs its first half as a chain of callbacks: antiseptic,
 * syringe, injection and plaster on the arm, then the opening of the back. The constructor starts
 * only the first step; after that each step begins the next from its own end callback, so the
 * order of the operation lives in those callbacks. The sprites are made once, many of them hidden,
 * and the steps share them through arm_, back_ and spine_. The chain leaves this code when
 * openBack() hands over to drillHoles().
 */
#include "surgeries/levels_03_06/scoliosis_surgery.h"

#include "surgeries/steps/waiting_clock.h"

// The arm and the back. The work on the spine is in scoliosis_surgery_spine.cpp.
namespace glovane {
namespace {

// The values index the picture list given to addPanel() in createFirstView(), so both must keep
// the same order.
enum SlotIndex { kCotton, kSyringe };

const Points kArmAntisepticPoints = {{653, 340}, {599, 324}, {643, 304}, {613, 270}, {660, 265}};
const Points kBackAntisepticPoints = {{559, 421}, {530, 352}, {583, 322}, {523, 272},
                                      {593, 241}, {513, 202}, {583, 182}, {542, 152}};
const Points kMarkerDots = {{564, 437}, {562, 379}, {561, 315}, {558, 251}, {555, 192}, {555, 127}};
const Points kIncision = {{563, 436}, {565, 380}, {564, 316}, {559, 255}, {556, 209}, {550, 168}, {549, 135}};
const Points kStitches = {{562, 396}, {560, 359}, {556, 315}, {550, 259}, {547, 198}, {549, 148}};
const Points kNeedleEntries = {{665, 390}, {663, 350}, {661, 309}, {652, 252}, {651, 191}, {651, 141}};
const Points kNeedleExits = {{462, 384}, {461, 348}, {458, 304}, {450, 248}, {446, 186}, {448, 135}};

constexpr Vec2 kArm{569, 359};
constexpr Vec2 kSyringeRest{362, 280};

// No drySkin is set, so SkinView lets the cotton rub away the last patient picture, here the only
// one. The stitches, needle entries and needle exits are parallel lists of six: stitch 0 at {562,
// 396} goes with entry {665, 390} and exit {462, 384}.
SkinView::Values back() {
    return {
        .patient = {{"SCS_S_Body.png"}},
        .drape = "SCS_S_Cloth.png",
        .stain = {"SCS_S_BackSpirit.png", {571, 275}},
        .checkpoints = boxesAround(kBackAntisepticPoints, pad(0.18f)),
        .incision =
            {
                .marking = {.guideLine = {"SCS_S_BackMarkerIndi.png", {559, 284}},
                            .ink = {"SCS_S_BackMarkerSign.png", {559, 281}},
                            .growth = kTopToBottom,
                            .dots = boxesAround(kMarkerDots, pad(0.22f)),
                            .direction = kDown},
                .wound = woundNamed("SCS_", {557, 284}),
                .cut = {.scalpel = {.anchor = Vec2{0.35f, 0.35f}, .rotation = 105},
                        .tip = tipBox({-75, 127}, pad(0.12f)),
                        .marks = boxesAround(kIncision, pad(0.15f)),
                        .direction = kDown},
                .wipe = {.cotton = {.anchor = Vec2{0.4f, 0.8f}, .rotation = 0}},
                .stitching = {.needle = {.anchor = Vec2{0.5f, 0.5f}, .rotation = 265},
                              .tip = tipBox({-86, 2}, pad(0.25f)),
                              .marks = boxesAround(kStitches, pad(0.15f)),
                              .swing = {kNeedleEntries, kNeedleExits}},
            },
    };
}

// The point is captured by value because the hint is called later, when the argument is gone.
Hint arrowOnArm(Vec2 point) {
    constexpr int kBobsDownwards = 0;
    return [point](Hints& hints) { hints.arrows().ShowArrowHint(point, 0, 0.5f, kBobsDownwards); };
}

}  // namespace

// back_ is filled here rather than in an initialiser list, so its view is added between the first
// and the third. cleanArm() comes last because it reads the panel and antiseptic pointers that
// createFirstView() stores in arm_.
ScoliosisSurgery::ScoliosisSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    back_.emplace(*this, back());
    createThirdView();
    cleanArm();
}

void ScoliosisSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "SCS_F_BG.png");
    addSprite(view, "SCS_F_Hand.png", kArm);
    arm_.panel = &addPanel(view, {.position = {1065, -44}, .z = 5},
                           {"KS_panelTool0_%s.png", "KS_panelToolInjection_%s.png"});
    arm_.antiseptic = {.drySkin = &addSprite(view, "SCS_F_HandUP.png", kArm, kHidden),
                       .stain = &addSprite(view, "SCS_F_SpiritIMG.png", {633, 301}, kHidden),
                       .surface = &addEraseSurface(view, 3)};
    arm_.syringe = &addSprite(view, "SCS_HandInjection0.png", kSyringeRest, kHidden);
    // Added after the syringe so that it is drawn over it, which lets the needle seem to go under
    // the skin.
    arm_.skinOverNeedle = &addSprite(view, "SCS_F_UpSkin.png", kArm, kHidden);
    arm_.blood = &addSprite(view, "SCS_F_BloodOnSkin.png", {635, 302}, kHidden);
    // Not hidden but parked below the screen; layPlaster() slides it up by 500, from y -198 to
    // 302.
    arm_.plaster = &addSprite(view, "SCS_F_BandedOnSkin.png", {638, -198});
}

void ScoliosisSurgery::cleanArm() {
    rubAntiseptic(*this, arm_.antiseptic,
                  {.slot = arm_.panel->slot(kCotton), .guide = arrowOnArm({616, 358})},
                  boxesAround(kArmAntisepticPoints, pad(0.15f)), [this] { placeSyringe(); });
}

void ScoliosisSurgery::placeSyringe() {
    // The hit is tested on the finger, not on the held picture. The pass ends on kSyringeRest,
    // where the hidden syringe sprite already lies, so showing that sprite in onDone takes over
    // from the held tool without a jump.
    begin<ReachStep>({
        .tool = {.slot = arm_.panel->slot(kSyringe),
                 .picture = "SCS_HandInjection0.png",
                 .guide = arrowOnArm({600, 340})},
        .hit = meets(fingerBox(square(60)), Rect::around(kSyringeRest, square(60))),
        .pass = moveTo(0.2f, kSyringeRest),
        .bar = {.share = 0,
                .hidesAfter = std::nullopt},  // Half for placing the syringe, half for the injection.
        .onDone =
            [this] {
                // The slot stays active through the injection, until layPlaster() sets it back to
                // idle.
                arm_.panel->slot(kSyringe)->showActive();
                arm_.syringe->show();
                arm_.skinOverNeedle->show();
                // The step's own share of the bar is 0, so progress is added by hand: 50 here and
                // 50 when the blood appears, 100 together.
                bar().addToolProgress(50);
                begin<TapStep>({.target = *arm_.syringe,
                                .hint = tapHint(Vec2{143, 272}, 0.1f),
                                .onDone = [this] { inject(); }});
            },
    });
}

void ScoliosisSurgery::inject() {
    // This animation runs on the syringe beside the main sequence, which waits 0.65 seconds for it
    // before the clock appears.
    const auto pressPlunger = [this] {
        arm_.syringe->run(animate(0.2f, numbered("SCS_HandInjection%d.png", 1, 3)));
    };
    const auto bleed = [this] {
        arm_.blood->show();
        bar().addToolProgress(50);
    };
    // The waits add up to 0.4 + 0.65 + 3.0 + 0.3 + 0.3 = 4.65 seconds before layPlaster(). The
    // three-second delay is what holds the needle still while the clock shows, so a change to the
    // clock's timing has to be matched here.
    arm_.syringe->run({moveTo(0.4f, {446, 289}), call(pressPlunger), delay(0.65f),
                       call([this] { ClockAnim(); }), delay(3.0f), call(bleed), moveTo(0.3f, {328, 280}),
                       moveTo(0.3f, {328, -500}), call([this] { layPlaster(); })});
}

void ScoliosisSurgery::ClockAnim() {
    // The pivot equals the position of the face, so the hand turns about the middle of the clock.
    showClock(*this, {.z = 1000,
                      .face = "SCS_F_ClockBack.png",
                      .facePosition = {557, 303},
                      .hand = "SCS_F_ClockKato.png",
                      .pivot = {557, 303},
                      .grows = 0.4f,
                      .rests = 0.1f,
                      .shrinks = 0.3f});
}

void ScoliosisSurgery::layPlaster() {
    const auto turnToBack = [this] {
        hideBarAfter(0.5f);
        ChangeView(back_->view(), [this] { busyFor(0.5f, [this] { openBack(); }); });
    };
    arm_.panel->slot(kSyringe)->showIdle();
    // The view changes only after the plaster has landed and rested for half a second, since
    // turnToBack is the last action of the sequence.
    arm_.plaster->run({moveTo(0.4f, {638, 302}), delay(0.5f), call(turnToBack)});
}

void ScoliosisSurgery::openBack() {
    // The callbacks nest because the opening, the change of view and the pause each finish later
    // than this call returns.
    back_->open([this] { ChangeView(*spine_.view, [this] { busyFor(0.5f, [this] { drillHoles(); }); }); });
}

}  // namespace glovane
