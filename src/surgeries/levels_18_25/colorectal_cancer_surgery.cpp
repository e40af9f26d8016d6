/*
 * Plays the removal of a tumour from the colon between the opening and the closing of the skin.
 * The constructor builds both views and hands skin_ a callback; from then on each method begins
 * the next when its step or animation ends, and the last one asks skin_ to close. The sprites they
 * pass on to each other live in inside_, which has to be filled before the first step begins.
 * Touch is off from the moment the scalpel hits until the tumour is gone, because the cutting runs
 * by itself.
 */
#include "surgeries/levels_18_25/colorectal_cancer_surgery.h"

namespace glovane {
namespace {

// Serves both the antiseptic and the wiping, so a change here moves both.
constexpr Rect kRubArea{530, 164, 70, 290};
constexpr Vec2 kMiddleArrow{568, 336};
constexpr Vec2 kScalpelStart{670, 335};
constexpr Vec2 kJoin{690, 203};
// One point for each stitch picture of the second view, in the same order: the number of a
// finished stitch is used as an index into inside_.stitches.
const Points kColonStitches = {{608, 207}, {637, 174}, {666, 144}, {676, 105}};

constexpr const char* kScalpel = "CCS_S_ScalpalTool.png";
/// What the colon's needle slot shows until its work is done.
constexpr const char* kUnusedNeedle = "KS_panelTool6_Off.png";

/// The colon and the skin are sewn with the same needle and the same swing.
SkinIncision::Stitching needleWork() {
    // The marks are those of the skin alone. The colon takes only the needle and the swing from
    // here and brings its own four points.
    return {
        .pictures = "CCS_F_Stich_%d.png",
        .marks = {{562, 197}, {563, 234}, {565, 276}, {569, 329}, {571, 389}, {568, 433}},
        .needle = {.picture = "ES_S_StichTool.png", .anchor = Vec2{0.7f, 0.65f}, .rotation = 0},
        .swing = {.tip = {-110, -68}, .entry = {115, 68}, .exit = {-49, 20}, .fromAngle = 0, .toAngle = 57},
    };
}

SkinIncision::Values midlineIncision() {
    return {
        .antiseptic = {{"CCS_F_Sprit.png", {568, 306}}, kRubArea, kMiddleArrow},
        .marking = {.guideLine = {"CCS_F_Line.png", {570, 309}},
                    .ink = {"CCS_F_Marker.png", {570, 309}},
                    .dots = {{567, 437},
                             {569, 412},
                             {570, 388},
                             {571, 363},
                             {570, 339},
                             {571, 315},
                             {571, 291},
                             {569, 267},
                             {568, 244},
                             {567, 220},
                             {566, 195},
                             {563, 173}},
                    .hintFrom = {528, 439},
                    .hintTo = {517, 160},
                    .sparkle = {567, 300}},
        .cut = {.wound = {"CCS_F_Cut_%d.png", {556, 306}},
                .marks = {{569, 422}, {573, 363}, {571, 299}, {569, 251}, {563, 207}, {563, 170}},
                .arrow = {0, 30},
                .sparkle = {567, 300}},
        .wipe = {{"CCS_F_Cut_Blood.png", {556, 306}}, kRubArea, kMiddleArrow},
        .stitching = needleWork(),
    };
}

}  // namespace

ColorectalCancerSurgery::ColorectalCancerSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    // Both views have to exist before the skin is opened: the first creates skin_, the second sets
    // the inside_.view that is dereferenced here.
    createFirstView();
    createSecondView();
    skin_->open(*inside_.view, [this] { bringScalpel(); });
}

void ColorectalCancerSurgery::createFirstView() {
    Layer& view = addView();
    // The elements of a braced list are evaluated from left to right, so the body is added before
    // the cloth.
    const std::vector<Node*> patient{&addSprite(view, "CCS_F_Body.png"), &addSprite(view, "CCS_F_Cloth.png")};
    skin_.emplace(*this, view, patient, midlineIncision());
}

void ColorectalCancerSurgery::createSecondView() {
    constexpr Vec2 kColon{553, 259};
    Layer& view = addView();
    inside_.view = &view;
    addSprite(view, "CCS_S_BG.png");
    // At 7 this lies above the panel (5), the scalpel (at most 4) and the tumour (3).
    addSprite(view, "CCS_S_BGUp.png", {380, 475}, {.z = 7});
    inside_.upperEnd = &addSprite(view, "CCS_S_Parts_1.png", kColon);
    inside_.lowerEnd = &addSprite(view, "CCS_S_Parts_2.png", kColon);
    inside_.tumour = &addSprite(view, "CCS_S_Parts_3.png", kColon, {.z = 3});
    inside_.joinedColon = &addSprite(view, "CCS_S_Parts_4.png", {552, 258}, kHidden);
    inside_.cuttingGuide = &addSprite(view, "CCS_S_WhiteCuttingHint.png", {673, 178}, kHidden);
    for (const std::string& picture : numbered("CCS_S_Stiches_%d.png", 1, 4)) {
        inside_.stitches.push_back(&addSprite(view, picture, {639, 149}, kHidden));
    }
    inside_.panel = &addPanel(view, {.position = {1065, -34}, .z = 5, .firstSlot = {74, 560}},
                              {"KS_panelTool2_%s.png", "JS_F_PanelTool_%s_3.png"});
    inside_.panel->slot(1)->setTexture(kUnusedNeedle);
}

// The cutting guide appears only when the scalpel is picked. After the hit the cursor glides to
// kScalpelStart, where cutTumourFree() puts a scalpel sprite with the same picture, so the change
// from one to the other does not show as a jump.
void ColorectalCancerSurgery::bringScalpel() {
    Slot* slot = inside_.panel->slot(0);
    begin<ReachStep>({
        .tool = {.slot = slot,
                 .picture = kScalpel,
                 .inviteAfter = 0.5f,
                 .guide = arrowHint(kMiddleArrow),
                 .onPick = [this] { inside_.cuttingGuide->show(); }},
        .hit = meets(tipBox({-132, -75}, pad(0.4f)), Vec2{612, 276}),
        .onHit =
            [this, slot] {
                // Stays off through the cutting and the removal; liftTumourOut() turns it on
                // again.
                DisableTouch();
                levelButton().setVisible(true);
                slot->showIdle();
            },
        .pass = moveTo(0.4f, kScalpelStart),
        .onDone = [this] { cutTumourFree(); },
    });
}

void ColorectalCancerSurgery::cutTumourFree() {
    // Unlike the cursor, a scalpel inside the view can pass behind the tumour.
    const Action upperCut = repeat(4, sequence({moveBy(0.15f, {-16, 3}), moveBy(0.3f, {70, -8})}));
    // Each of the four strokes of the upper cut moves the scalpel by (54, -5), so it goes from
    // (670, 335) to (886, 315) in 1.8 seconds. It then rises to 4, just above the tumour's 3, and
    // makes the lower cut in front of it.
    const Action lowerCut = sequence({instant([](Node& scalpel) { scalpel.setZOrder(4); }),
                                      moveTo(0.5f, {722, 290}), delay(0.3f), moveTo(0.5f, {804, 192})});
    addSprite(*inside_.view, kScalpel, kScalpelStart)
        .run({upperCut, delay(0.3f), lowerCut, place(kParked), call([this] { liftTumourOut(); })});
}

void ColorectalCancerSurgery::liftTumourOut() {
    inside_.cuttingGuide->hide();
    // The tumour slides 80 to the right, then drifts down while it fades. The fade takes 0.4 of
    // the last 0.5 seconds, so it is invisible before the movement stops and the next step begins.
    inside_.tumour->run({delay(0.1f), moveBy(0.4f, {80, 0}),
                         together({moveBy(0.5f, {80, -100}), fadeOut(0.4f)}), call([this] {
                             EnableTouch();
                             ToolCmpltPart(0, kJoin);
                             joinColon();
                         })});
}

// The swipe has to begin in the area between x 605 and 762 and y 237 and 435, and to go down by
// 50. The hint starts inside that area, at (632, 420), and shows a much longer stroke of about
// 205.
void ColorectalCancerSurgery::joinColon() {
    begin<SwipeStep>({
        .when = fingerIn(Rect{605, 237, 157, 198}),
        .direction = kDown,
        .distance = 50,
        .hint = slideHint(0.1f, {632, 420}, {638, 215}, 2),
        .onDone =
            [this] {
                // The two ends and the joined colon change places in one go, so there is no frame
                // without a colon.
                inside_.upperEnd->hide();
                inside_.lowerEnd->hide();
                inside_.joinedColon->show();
                ToolCmpltPart(0, kJoin);
                stitchColon();
            },
    });
}

void ColorectalCancerSurgery::stitchColon() {
    const SkinIncision::Stitching work = needleWork();
    // The shared needle has no slot yet, so a copy is completed with the slot and the behaviour
    // that only the colon needs.
    Tool needle = work.needle;
    needle.slot = inside_.panel->slot(1);
    needle.appears = Tool::Appears::AtFirstMove;
    // The slot pointer is captured by value because the callback outlives this local needle.
    needle.onPutBack = [slot = needle.slot] { slot->setTexture(kUnusedNeedle); };
    StitchStep::Options step = sewing(needle, kColonStitches, pad(0.4f), work.swing);
    step.onStitched = [this](int stitch) { inside_.stitches[stitch]->show(); };
    step.onDone = [this] {
        // The swing turns from 0 to 57 degrees, so the cursor is straightened before the skin is
        // closed with other tools.
        cursor().setRotation(0);
        ToolCmpltPart(0.1f, {639, 171});
        TouchMethod(2.5f);
        after(1.8f, [this] { skin_->close(); });
    };
    begin<StitchStep>(std::move(step));
}

}  // namespace glovane
