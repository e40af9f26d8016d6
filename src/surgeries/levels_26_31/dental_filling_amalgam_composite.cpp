/*
 * Plays the filling of a tooth as a chain of steps in which the onDone of one step starts the
 * next. After the drilling, fillCavity and polish run as a pair for filling 0 and again for
 * filling 1, and the second polish ends the level. The index travels through the lambdas and
 * selects the two sprites in fillings_. The steps also share the cursor, so what one leaves on it
 * reaches the next.
 */
#include "surgeries/levels_26_31/dental_filling_amalgam_composite.h"

namespace glovane {
namespace {

const Points kDrillPoints = {{689, 414}, {673, 392}, {658, 362}, {643, 331}, {622, 308},
                             {606, 279}, {591, 251}, {561, 365}, {589, 358}, {618, 344},
                             {673, 326}, {693, 323}, {711, 315}, {741, 314}};

constexpr Vec2 kCavityPlace{653, 327};
constexpr Vec2 kFillingPlace{655, 328};
constexpr Vec2 kDrillTip{-5, -145};
constexpr Vec2 kMiddle{0.5f, 0.5f};

}  // namespace

DentalFillingAmalgamComposite::DentalFillingAmalgamComposite(const LevelTraits& traits)
    : SurgeryScene(traits) {
    createFirstView();
    hints().show(tapHint(*panel_->slot(kDrill)));
    after(1.0f, [this] { drillCavity(); });
}

void DentalFillingAmalgamComposite::createFirstView() {
    Layer& view = addView();
    background_ = &addSprite(view, "DFAC_F_BG.png");
    crack_ = &addSprite(view, "DFAC_F_Crake.png", kCavityPlace);
    cavity_ = &addSprite(view, "DFAC_Drill.png", kCavityPlace, kHidden);
    panel_ =
        &addPanel(view, {.position = {1065, 96}, .z = 5, .firstSlot = {74, 560}},
                  {"DFAC_F_PanelTool_%s_1.png", "DFAC_F_PanelTool_%s_2.png", "DFAC_F_PanelTool_%s_3.png"});
    surface_ = &addEraseSurface(view, 4);
    int number = 0;
    // Neither sprite is hidden, yet neither can be seen: one has scale 0 and the other opacity 0,
    // because fillCavity grows the first and polish fades in the second.
    for (auto& [fresh, finished] : fillings_) {
        ++number;
        fresh = &addSprite(view, numbered("DFAC_Cement_%d_1.png", number), kFillingPlace, {.scale = 0});
        finished = &addSprite(view, numbered("DFAC_Cement_%d_5.png", number), kFillingPlace, {.opacity = 0});
    }
}

void DentalFillingAmalgamComposite::drillCavity() {
    // The surface is covered while the crack still shows; the cavity is swapped in beneath it
    // afterwards.
    surface_->cover({background_, crack_});
    cavity_->show();
    crack_->hide();
    // Twelve of the fourteen points are enough. At 100 / 14 each they bring the bar to about 86,
    // and fillsAtEnd supplies the rest. Brush and probe share kDrillTip, so points count where the
    // surface is erased.
    begin<EraseStep>({
        .tool = {.slot = panel_->slot(kDrill),
                 .picture = "DFAC_UseTool_1.png",
                 .anchor = kMiddle,
                 .grip = {0, 100},
                 .animation = repeatForever(animate(0.1f, {"DFAC_UseTool_1.png", "DFAC_UseTool_11.png"})),
                 .guide = arrowHint({594, 407})},
        .surface = surface_,
        .brush = {.scale = 0.25f, .offset = kDrillTip},
        .checkpoints = spots(kDrillPoints),
        .probe = tipBox(kDrillTip, pad(0.25f)),
        .needed = 12,
        .bar = {.share = 100.f / 14, .fillsAtEnd = true, .hidesAfter = 1.0f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, kCavityPlace);
                busyFor(1.0f, [this] { fillCavity(0); });
            },
    });
}

void DentalFillingAmalgamComposite::fillCavity(int filling) {
    const auto squeezeOut = [this, filling] {
        panel_->slot(kFiller)->showIdle();
        levelButton().setVisible(true);
        // The wait equals the first move of the pass, so the filling starts to grow when the tool
        // has arrived. It is full size after 0.95 seconds, and the tool stays until 1.55.
        fillings_[filling].fresh->run({delay(0.35f), scaleTo(0.6f, 1)});
    };
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kFiller),
                 .picture = "DFAC_UseTool_2.png",
                 .anchor = Vec2{0.3f, 0.82f},
                 .guide = arrowHint({636, 355}),
                 .onPick = [this] { cursor().setOpacity(255); }},  // The rubber left it faded out.
        .hit = meets(tipPoint({-290, 52}), Rect{619, 315, 49, 49}),
        .onHit = squeezeOut,
        .pass = sequence({moveTo(0.35f, {928, 284}), delay(1.2f), moveBy(0.7f, {500, 0})}),
        .onDone =
            [this, filling] {
                ToolCmpltPart(0.1f, kCavityPlace);
                polish(filling);
            },
    });
}

void DentalFillingAmalgamComposite::polish(int filling) {
    // With 126 moves at 2 each the opacities shift by 252 of 255, which trades the fresh picture
    // for the finished one almost completely. The bar reaches 126 / 127 of its length and
    // fillsAtEnd closes the gap.
    begin<RubStep>({
        .tool = {.slot = panel_->slot(kRubber),
                 .picture = "DFAC_UseTool_3.png",
                 .anchor = kMiddle,
                 .staysAtEnd = true,
                 .guide = arrowHint({624, 396})},
        .counts = meets(tipBox({215, 110}, pad(0.25f)), Rect{554, 240, 193, 192}),
        .moves = 126,
        .fades = {{fillings_[filling].fresh, -2}, {fillings_[filling].finished, 2}},
        .bar = {.share = 100.f / 127, .fillsAtEnd = true},
        .onDone =
            [this, filling] {
                // staysAtEnd leaves the rubber on the cursor for this exit, which ends at opacity
                // 0.
                cursor().run(together({fadeTo(0.4f, 0), moveBy(0.4f, {700, 0})}));
                ToolCmpltPart(0.1f, kCavityPlace);
                if (filling == 0) return busyFor(2.0f, [this] { fillCavity(1); });
                endWithPopup({.particleAfter = 1.0f, .popupAfter = 2.2f, .touchLock = 3.5f});
            },
    });
}

}  // namespace glovane
