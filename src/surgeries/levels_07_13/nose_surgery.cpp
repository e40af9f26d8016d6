/*
 * Takes the player through the nose operation as a chain of steps: each method begins one step,
 * and the callback at its end starts the next method. The chain goes from marking and cutting the
 * skin to trimming four soft bones, laying three strips, stitching, closing the wound and laying
 * three bandages. Repeated work calls its own method again with the next index until the list runs
 * out. The point lists are matched by index with each other and with the sprites the views create,
 * so they have to change together.
 */
#include "surgeries/levels_07_13/nose_surgery.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

const Points kMarkerDots = {{393, 239}, {390, 261}, {401, 282}, {415, 301}, {435, 325},
                            {460, 349}, {482, 369}, {506, 369}, {534, 360}, {563, 355},
                            {590, 357}, {616, 367}, {647, 361}, {669, 343}, {688, 326},
                            {703, 308}, {712, 286}, {718, 263}, {714, 244}};
const Points kIncision = {{390, 244}, {417, 301}, {493, 373}, {566, 338}, {641, 369}, {687, 318}, {712, 277}};
// Six stitches, from right to left, whose entries and exits are found by index in the two lists
// below. Adding the tip offset (-90, 10) of needleTip() to the first entry (797, 294) gives (707,
// 304), close to the first stitch at (705, 292).
const Points kStitches = {{705, 292}, {669, 342}, {613, 371}, {511, 370}, {451, 343}, {406, 291}};
const Points kNeedleEntries = {{797, 294}, {760, 349}, {700, 362}, {598, 359}, {540, 337}, {498, 287}};
const Points kNeedleExits = {{618, 340}, {586, 387}, {533, 427}, {435, 426}, {367, 404}, {311, 301}};
// Each of the two has a hidden sprite at the same index in inside_.stitches, which
// stitchSoftBones() shows.
const Points kSmallStitches = {{548, 254}, {548, 227}};
const Points kSmallEntries = {{645, 252}, {649, 223}};
const Points kSmallExits = {{444, 304}, {444, 280}};

/// The line along which a soft bone is trimmed, and how the cutter is held for it.
struct Trim {
    Points dots;
    // From the position of the held picture to its blade. It differs with rotation and flipping,
    // so it has to be changed along with those two.
    Vec2 tip;
    float rotation = 0;
    bool flipped = false;
};

constexpr Vec2 kCutterTip{-177, -120};
// In the order of inside_.softBones and inside_.cutLines, because cutSoftBone() uses one index for
// all three.
const Trim kTrims[] = {
    {{{480, 315}, {493, 308}, {506, 300}, {518, 294}, {527, 284}, {537, 272}}, kCutterTip},
    {{{618, 311}, {604, 306}, {592, 301}, {574, 290}, {563, 281}, {556, 268}}, {180, -120}, 0, true},
    {{{538, 482}, {529, 448}, {531, 406}, {527, 369}, {535, 338}, {538, 317}}, {120, 170}, -90, true},
    {{{560, 497}, {566, 464}, {569, 423}, {568, 388}, {566, 360}, {561, 321}}, {-110, 170}, 90},
};

constexpr Size kBlade = pad(0.1f);
constexpr Size kMark = pad(0.18f);

Probe needleTip() {
    return tipBox({-90, 10}, pad(0.8f));
}

/// A hand that slides from the first dot to the last.
Hint slideAlong(const Points& dots) {
    constexpr Vec2 kHandOffset{50, 0};
    // For the first trim, from (480, 315) to (537, 272), the hand goes from (430, 315) to (487,
    // 272). The dots must not be empty, since front() and back() need an element.
    return slideHint(0.1f, dots.front() - kHandOffset, dots.back() - kHandOffset, 1);
}

}  // namespace

// The views come first: markNose() reads panel_ and the sprites of outside_, which are null until
// createFirstView() has set them.
NoseSurgery::NoseSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    markNose();
}

void NoseSurgery::markNose() {
    begin<MarkerStep>({
        .tool = marker(panel_->slot(kMarker),
                       routeHint({{390, 238}, {494, 388}, {554, 370}, {627, 392}, {716, 259}})),
        .dots = boxesAround(kMarkerDots, dot(2.5f)),
        .guideLine = outside_.guideLine,
        .line = outside_.markerLine,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, outside_.markerLine->position());
                openNose();
            },
    });
}

void NoseSurgery::openNose() {
    begin<CutStep>({
        .tool = {.slot = panel_->slot(kCutter),
                 .picture = "NS_F_CutterTool.png",
                 .guide = arrowHint({388, 291})},
        .probe = tipBox(kCutterTip, kBlade),
        .marks = boxesAround(kIncision, kMark),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {outside_.wound, "NS_F_CutAnim%d.png"},
        .onDone =
            [this] {
                outside_.markerLine->hide();
                ToolCmpltPart(0.2f, outside_.wound->position());
                busyFor(1.0f, [this] { ChangeView(*inside_.view, [this] { cutSoftBone(0); }); });
            },
    });
}

void NoseSurgery::cutSoftBone(int bone) {
    const Trim& trim = kTrims[bone];
    BarTimer* line = inside_.cutLines[bone];
    // Six dots make each hit worth about 16.67 percent, so the line is full when all of them have
    // been hit.
    const float lineShare = 100.f / static_cast<float>(trim.dots.size());
    begin<SitesStep>({
        .tool = {.slot = panel_->slot(kCutter),
                 .picture = "NS_F_CutterTool.png",
                 .rotation = trim.rotation,
                 .flipped = trim.flipped,
                 .guide = slideAlong(trim.dots)},
        .probe = tipBox(trim.tip, kBlade),
        .sites = boxesAround(trim.dots, dot(0.5f)),
        .onHit = [line, lineShare](int) { line->setPercentage(line->percentage() + lineShare); },
        // The four bones fill one bar between them, a quarter at the end of each.
        .bar = {.share = 0, .resets = bone == 0, .hidesAfter = std::nullopt},
        .onDone =
            [this, bone, line] {
                bar().addToolProgress(25);
                line->hide();
                inside_.softBones[bone]->setTexture(numbered("NS_S_SoftBoneCut%d.png", bone + 1));
                ToolCmpltPart(0.1f, inside_.softBones[bone]->position());
                // Bones 0 to 2 return here and leave the bar up for the next one; only after bone
                // 3 is it hidden and the first strip brought.
                if (bone + 1 < std::ssize(kTrims)) return cutSoftBone(bone + 1);
                hideBarAfter(0.5f);
                layStrip(0);
            },
    });
}

void NoseSurgery::layStrip(int strip) {
    // Of the three strips, 0 and 1 come on the long carrier and 2 on the short one.
    const bool isLast = strip + 1 == std::ssize(inside_.strips);
    MSSprite& carrier = isLast ? *inside_.shortStripCarrier : *inside_.longStripCarrier;
    const float seconds = strip == 0 ? 0.3f : 0.5f;
    carry(carrier, kStripDelivery, seconds, *inside_.strips[strip], [this, strip, isLast] {
        if (!isLast) return layStrip(strip + 1);
        busyFor(1.0f, [this] { stitchSoftBones(); });
    });
}

void NoseSurgery::stitchSoftBones() {
    begin<StitchStep>({
        .tool = needle(),
        .probe = needleTip(),
        .marks = boxesAround(kSmallStitches, kMark),
        .swing = {.entries = kSmallEntries, .exits = kSmallExits, .fromAngle = -40, .toAngle = 40},
        .touchLock = 0.5f,
        .onStitched = [this](int stitch) { inside_.stitches[stitch]->show(); },
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, inside_.stitches.front()->position());
                after(1.0f, [this] { pushSoftBones(); });
            },
    });
}

void NoseSurgery::pushSoftBones() {
    // Only the pieces at 2 and 3 get pushed pictures, and a single tap on the piece at 2 changes
    // both.
    MSSprite* upperLeft = inside_.softBones[2];
    MSSprite* upperRight = inside_.softBones[3];
    begin<TapStep>({
        .target = *upperLeft,
        .hint = tapHint(*inside_.middlePart),
        .onDone =
            [this, upperLeft, upperRight] {
                upperLeft->setTexture("NS_S_SoftBonePush1.png");
                upperRight->setTexture("NS_S_SoftBonePush2.png");
                busyFor(1.0f, [this] { ChangeView(*outside_.view, [this] { closeNose(); }); });
            },
    });
}

void NoseSurgery::closeNose() {
    // Works on the wound sprite that openNose() used for the cut, now with another set of
    // pictures.
    begin<StitchStep>({
        .tool = needle(),
        .probe = needleTip(),
        .marks = boxesAround(kStitches, kMark),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .fromAngle = -40, .toAngle = 40},
        .wound = {outside_.wound, "NS_F_StichAnim%d.png", 1},
        .touchLock = 0.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, outside_.wound->position());
                after(1.0f, [this] { ChangeView(*dressing_.view, [this] { layBandage(0); }); });
            },
    });
}

void NoseSurgery::layBandage(int bandage) {
    // The first one is already lying there when the curtain opens.
    const float seconds = bandage == 0 ? 0 : 0.5f;
    carry(*dressing_.carrier, kBandageDelivery, seconds, *dressing_.bandages[bandage], [this, bandage] {
        if (bandage + 1 < std::ssize(dressing_.bandages)) return layBandage(bandage + 1);
        endWithPopup();
    });
}

Tool NoseSurgery::needle() const {
    return {.slot = panel_->slot(kNeedle),
            .picture = "NS_S_StichTool.png",
            .rotation = 0,
            .appears = Tool::Appears::AtFirstMove};
}

void NoseSurgery::carry(MSSprite& carrier, const Delivery& delivery, float seconds, MSSprite& piece,
                        Callback then) {
    // Also brings back a carrier that an earlier call has parked, since several strips or bandages
    // share one.
    carrier.setPosition(delivery.from);
    begin<ReachStep>({
        .tool = slidingIn(carrier, delivery.to, arrowHint(piece.position()), {.seconds = seconds}),
        .hit = meets(heldBox(), piece),
        .onDone =
            [this, &carrier, &piece, then = std::move(then)] {
                piece.show();
                // Has to come before then(), which may start the next delivery with this same
                // carrier and set its position anew.
                carrier.setPosition(kParked);
                ToolCmpltPart(0.2f, piece.position());
                then();
            },
    });
}

}  // namespace glovane
