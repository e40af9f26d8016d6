/*
 * Leads through the work on the skin: cleaning, marking and cutting on the way to the bone, then
 * wiping and stitching after returnToSkin(). Each step's onDone starts what follows, mostly after
 * a busyFor pause. The steps hand sprites on to one another: the guide line steers both marker and
 * scalpel, the cut brings up the blood and the incision, and those are what the wiping and the
 * stitching work on.
 */
#include "surgeries/levels_03_06/fracture_surgery.h"

// The steps on the skin, before and after the work on the bone.
namespace glovane {
namespace {

// The values are passed to the panel as slot numbers, so their order matters. The cotton slot
// serves twice, for the antiseptic and for wiping the blood.
enum SlotIndex { kCotton, kMarker, kScalpel, kNeedle };

/// A hand that slides along the line's diagonal: up to the right for 1, down to the left for -1.
Hint slideAlong(const Node& line, float direction) {
    // For a line at {392, 369} that is 200 wide and 100 high, the middle is {342, 369}; direction
    // -1 slides from {442, 419} to {242, 319}, and 1 goes the other way.
    const Vec2 middle = line.position() - Vec2{50, 0};
    const Vec2 half = line.contentSize().centre() * direction;
    return slideHint(0.1f, middle - half, middle + half, 1);
}

}  // namespace

FractureSurgery::FractureSurgery(FracturePlan plan) : SurgeryScene(plan.level), plan_(std::move(plan)) {
    createFirstView();
    createSecondView();
    cleanSkin();
}

void FractureSurgery::cleanSkin() {
    const auto& antiseptic = plan_.antiseptic;
    begin<EraseStep>({
        .tool = {.slot = skin_.panel->slot(kCotton),
                 .picture = "KS_CottonWithSpirit.png",
                 .guide = antiseptic.guide},
        .surface = skin_.surface,
        .cover = {skin_.cover},
        .reveals = {skin_.antiseptic},
        .brush = {.blend = Blend::EraseByColour},
        .checkpoints = boxesAround(antiseptic.checkpoints, antiseptic.checkpointSize),
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, plan_.antiseptic.stain);
                busyFor(1.0f, [this] { markSkin(); });
            },
    });
}

void FractureSurgery::markSkin() {
    // The marker is guided down to the left; cutSkin() guides the scalpel back along the same
    // line, up to the right.
    begin<MarkerStep>({
        .tool = marker(skin_.panel->slot(kMarker), slideAlong(*skin_.guideLine, -1)),
        .dots = boxesAround(plan_.marking.dots, plan_.marking.dotSize),
        .guideLine = skin_.guideLine,
        .line = skin_.markerLine,
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, plan_.marking.guideLine);
                busyFor(0.8f, [this] { cutSkin(); });
            },
    });
}

void FractureSurgery::cutSkin() {
    // This local reference only serves to fill in the step. The onDone callback runs later and so
    // reads plan_ again through this.
    const auto& incision = plan_.incision;
    begin<CutStep>({
        .tool = {.slot = skin_.panel->slot(kScalpel),
                 .picture = "KS_ScapleUSE.png",
                 .rotation = 341,
                 .scale = incision.scalpelScale,
                 .guide = slideAlong(*skin_.guideLine, 1)},
        .probe = tipBox(incision.tip, incision.tipSize),
        .marks = boxesAround(incision.marks, incision.markSize),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {skin_.openingCut, picture("CutAnim%d")},
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, plan_.incision.wound);
                // Undoes the scalpel's own scale, as the cotton and the needle used later set
                // none.
                cursor().setScale(1);
                // The animated cut gives way to two separate sprites, because wipeWound() fades
                // the blood alone and stitchWound() then works on the incision.
                skin_.blood->show();
                skin_.incision->show();
                skin_.openingCut->hide();
                busyFor(1.0f, [this] { ChangeView(*bone_.view, [this] { liftFragments(); }); });
            },
    });
}

void FractureSurgery::returnToSkin() {
    ChangeView(*skin_.view, [this] {
        skin_.antiseptic->hide();
        skin_.markerLine->hide();
        busyFor(0.5f, [this] { wipeWound(); });
    });
}

void FractureSurgery::wipeWound() {
    // Without a wipeArea, a rub counts anywhere on the blood; with one, only where the finger is
    // inside both.
    StrokeTest isOnBlood = fingerIn(*skin_.blood);
    if (const auto& area = plan_.closing.wipeArea) isOnBlood = both(isOnBlood, fingerIn(*area));
    begin<RubStep>({
        .tool = {.slot = skin_.panel->slot(kCotton), .picture = "KS_CottonClean.png"},
        .counts = isOnBlood,
        .moves = 254,
        .fades = {{skin_.blood, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, plan_.incision.wound);
                stitchWound();
            },
    });
}

void FractureSurgery::stitchWound() {
    const auto& closing = plan_.closing;
    // The marks borrow the incision's markSize, so changing that size affects cutting and
    // stitching alike. Stitches, needle entries and needle exits are parallel lists and must keep
    // the same order.
    begin<StitchStep>({
        .tool = {.slot = skin_.panel->slot(kNeedle), .picture = "KS_Soy.png", .rotation = 329},
        .probe = tipBox({-36, 75}, closing.needleTipSize),
        .marks = boxesAround(closing.stitches, plan_.incision.markSize),
        .swing = {.entries = closing.needleEntries, .exits = closing.needleExits},
        .wound = {skin_.incision, picture("Stitch%d")},
        .arrow = closing.arrow,
        .bar = {.share = 16.67f},
        .onDone = [this] { endWithStory(); },
    });
}

}  // namespace glovane
