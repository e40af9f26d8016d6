/*
 * Runs the coin operation from the first cut to the last stitch, working in two views. The belly
 * view opens and closes the skin, while the second view holds the stomach, the camera and the
 * tweezers. Each step starts the next from its end callback, and the last one returns to the belly
 * to close it. The second view's sprites are made beforehand and mostly hidden; they serve as
 * targets for the held tools and then take their place once a tool has been set down.
 */
#include "surgeries/levels_03_06/stomach_surgery.h"

namespace glovane {
namespace {

// The order matches the picture list of the panel in createSecondLayer().
enum SlotIndex { kScalpel, kCamera, kTweezers, kNeedle };

const Points kAntisepticPoints = {{681, 520}, {611, 525}, {599, 461}, {529, 484},
                                  {511, 419}, {452, 445}, {432, 385}};
const Points kMarkerDots = {{668, 512}, {618, 498}, {562, 477}, {509, 454}, {459, 426}, {407, 394}};
// The cut runs from the lower left to the upper right, against the order of the marker dots and
// the stitches, which both start on the right. The directions in belly() have to agree with these
// orders.
const Points kIncision = {{401, 386}, {451, 423}, {508, 445}, {563, 467}, {606, 486}, {646, 496}, {684, 517}};
const Points kStitches = {{642, 496}, {608, 482}, {567, 466}, {514, 447}, {458, 422}, {414, 398}};
const Points kNeedleEntries = {{707, 419}, {670, 406}, {631, 388}, {578, 368}, {519, 348}, {477, 321}};
const Points kNeedleExits = {{570, 561}, {533, 549}, {494, 534}, {441, 513}, {384, 490}, {340, 464}};

const Points kStomachCut = {{358, 241}, {423, 251}, {469, 259}, {511, 267}};
// Stitches, entries and exits are parallel lists: stitch 0 at {497, 265} goes with entry {536,
// 171} and exit {447, 352}.
const Points kStomachStitches = {{497, 265}, {432, 258}, {375, 247}};
const Points kStomachNeedleEntries = {{536, 171}, {471, 165}, {412, 155}};
const Points kStomachNeedleExits = {{447, 352}, {382, 345}, {327, 334}};

constexpr Vec2 kAntiseptic{530, 438};
constexpr Vec2 kCameraAnchor{0.7f, 0.88f};
constexpr float kTweezersAngle = 317;
// Serves on both axes: as y for the camera and tweezers that leave at the bottom, and as x for the
// screen that leaves to the left.
constexpr float kOffScreen = -500;

SkinView::Values belly() {
    return {
        .patient = {{"SS_F_Body.png", {610, 343}}},
        .drape = "SS_F_Cloth.png",
        .stain = {"SS_F_SpiritIMG.png", kAntiseptic},
        .checkpoints = boxesAround(kAntisepticPoints, pad(0.18f)),
        .cottonGuide = pulseHint(kAntiseptic),
        .incision =
            {
                .marking = {.guideLine = {"SS_F_MarkerIndi.png", {536, 453}},
                            .ink = {"SS_F_MarkerSign.png", {535, 450}},
                            .growth = kRightToLeft,
                            .dots = boxesAround(kMarkerDots, pad(0.3f)),
                            .direction = kLeft + kDown},
                .wound = woundNamed("SS_", {534, 449}),
                .cut = {.scalpel = {.scale = 0.4f},
                        .tip = tipBox({-57, -56}, pad(0.12f)),
                        .marks = boxesAround(kIncision, pad(0.18f)),
                        .direction = kRight + kUp},
                .wipe = {.cotton = {.anchor = Vec2{0.5f, 0.5f}, .rotation = 0},
                         .area = Rect{428, 408, 250, 120}},
                .stitching = {.needle = {.rotation = 312},
                              .tip = tipBox({-36, 75}, pad(0.25f)),
                              .marks = boxesAround(kStitches, pad(0.15f)),
                              .swing = {kNeedleEntries, kNeedleExits}},
            },
    };
}

// The front half is a child of the back half, so it moves and turns with it. The held tweezers and
// the placed ones both get it, which keeps them alike when one replaces the other.
void addTweezersFront(MSSprite& tweezers) {
    addSprite(tweezers, "AS_TwizerUseUp.png", tweezers.contentSize().centre());
}

// The target keeps the x the node has at the time of the call, so the action must be made only
// when the node is ready to leave; made earlier, it would pull the node sideways.
Action slideOffTheBottom(const Node& node) {
    return moveTo(0.5f, {node.position().x, kOffScreen});
}

}  // namespace

// belly_ is built before the body runs, so its view is added ahead of the stomach's. The second
// layer must exist before the opening ends, because the callback uses stomach_.view.
StomachSurgery::StomachSurgery(const LevelTraits& traits) : SurgeryScene(traits), belly_(*this, belly()) {
    createSecondLayer();
    belly_.open([this] { ChangeView(*stomach_.view, [this] { busyFor(0.3f, [this] { cutStomach(); }); }); });
}

void StomachSurgery::createSecondLayer() {
    Layer& view = addView();
    stomach_.view = &view;
    addSprite(view, "SS_S_BG.png");
    stomach_.panel = &addPanel(view, {.position = {1065, 216}, .z = 5},
                               {"KS_panelTool2_%s.png", "KS_panelToolCamera_%s.png", "KS_panelTwizzer_%s.png",
                                "KS_panelTool6_%s.png"});
    stomach_.guideLine = &addSprite(view, "SS_InnerCutIndi.png", {437, 255}, kHidden);
    // Visible from the start with its uncut frame. The cutting step and later the stitching step
    // both change the picture of this one sprite.
    stomach_.cut = &addSprite(view, "SS_InnerCutAnim0.png", {436, 237});

    stomach_.tweezers =
        &addSprite(view, "AS_TwizerUseBack.png", {568, 117}, {.rotation = kTweezersAngle, .hidden = true});
    // The coin's rotation cancels that of its parent, 317 - 317 = 0, so it stays upright. It is
    // added before the front half and so lies between the two halves of the tweezers.
    stomach_.coin = &addSprite(*stomach_.tweezers, "SS_TwizzerCoin.png", {56, 339},
                               {.rotation = -kTweezersAngle, .hidden = true});
    addTweezersFront(*stomach_.tweezers);

    stomach_.camera =
        &addSprite(view, "SS_Camera.png", {414, 167}, {.anchor = kCameraAnchor, .hidden = true});
    // Added after the tweezers and the camera so that it covers the ends of both.
    stomach_.woundCover = &addSprite(view, "SS_CutUpperPart.png", kCentre, kHidden);
    stomach_.screen = &addSprite(view, "SS_Screen0.png", {160, 449}, kHidden);
    // As a child of the screen, the light is shown, hidden and moved along with it.
    addSprite(*stomach_.screen, "SS_ScreenLight.png", stomach_.screen->contentSize().centre());

    stomach_.targetArrow =
        &addSprite(*this, "HS_SArrowIndi.png", {434, 330}, {.rotation = 18, .hidden = true});
    // The arrow bobs from now on, even while hidden. The camera and tweezers steps share it, so
    // each shows it on pick and hides it when the tool is put back or set.
    stomach_.targetArrow->run(bobbing(0.3f, {434, 330}, {434, 311}));
}

void StomachSurgery::cutStomach() {
    begin<CutStep>({
        .tool = {.slot = stomach_.panel->slot(kScalpel),
                 .picture = "KS_ScapleUSE.png",
                 .guide = slideAcross(*stomach_.guideLine, kRight + kUp),
                 .onPick = [this] { stomach_.guideLine->show(); }},
        .probe = tipBox({-156, -145}, pad(0.18f)),
        .marks = boxesAround(kStomachCut, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {stomach_.cut, "SS_InnerCutAnim%d.png"},
        .onMark = [this](int) { stomach_.guideLine->hide(); },
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, stomach_.cut->position());
                busyFor(0.5f, [this] { setCamera(); });
            },
    });
}

void StomachSurgery::setCamera() {
    // The hidden camera sprite marks the place to reach. It has the same anchor as the held
    // picture, so the two match when the sprite is shown in its place.
    begin<ReachStep>({
        .tool = {.slot = stomach_.panel->slot(kCamera),
                 .picture = "SS_Camera.png",
                 .anchor = kCameraAnchor,
                 .onPick = [this] { stomach_.targetArrow->show(); },
                 .onPutBack = [this] { stomach_.targetArrow->hide(); }},
        .hit = meets(heldBox(), *stomach_.camera),
        .onDone =
            [this] {
                stomach_.panel->slot(kCamera)->showActive();  // Until the camera comes out again.
                stomach_.targetArrow->hide();
                stomach_.camera->show();
                stomach_.screen->show();
                busyFor(0.5f, [this] { insertTweezers(); });
            },
    });
}

void StomachSurgery::insertTweezers() {
    const auto takeTweezers = [this] {
        // The picked-up picture is only the back half, so the front is added to the cursor on each
        // pick.
        addTweezersFront(cursor());
        stomach_.targetArrow->show();
    };
    // The pass ends at the position of the placed tweezers, which fetchCoin() shows next, so the
    // change from held to placed is not seen.
    begin<ReachStep>({
        .tool = {.slot = stomach_.panel->slot(kTweezers),
                 .picture = "AS_TwizerUseBack.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = kTweezersAngle,
                 .onPick = takeTweezers,
                 .onPutBack = [this] { stomach_.targetArrow->hide(); }},
        .hit = meets(heldBox(), *stomach_.tweezers),
        .pass = moveTo(0.2f, stomach_.tweezers->position()),
        .bar = {.share = 0, .hidesAfter = std::nullopt},  // The bar fills while the coin is fetched.
        .onDone = [this] { fetchCoin(); },
    });
}

// Three timelines start together here: the bar, the screen and the tweezers. Nothing ties them to
// each other but their delays, so changing one means checking the others.
void StomachSurgery::fetchCoin() {
    stomach_.panel->slot(kTweezers)->showActive();
    stomach_.targetArrow->hide();
    stomach_.tweezers->show();
    stomach_.woundCover->show();
    // Four steps of 25 make 100, the last at 0.81 seconds, before the tweezers begin to leave at
    // 1.1.
    for (const float moment : {0.2f, 0.4f, 0.61f, 0.81f})
        busyFor(moment, [this] { bar().addToolProgress(25); });

    // The frame number is captured by value, since the texture is changed after this function has
    // returned.
    const auto showFrame = [this](int frame) {
        return call([this, frame] { stomach_.screen->setTexture(numbered("SS_Screen%d.png", frame)); });
    };
    // The frames change at 0.2, 0.41, 0.62 and 0.74 seconds. The screen starts to leave at 0.99
    // and is gone at 1.49, shortly before finish runs at 1.6.
    stomach_.screen->run({delay(0.2f), showFrame(1), delay(0.21f), showFrame(2), delay(0.21f), showFrame(4),
                          delay(0.12f), showFrame(5), delay(0.25f),
                          moveTo(0.5f, {kOffScreen, stomach_.screen->position().y})});

    // Runs after the tweezers have left, because the cover hides where they enter the stomach and
    // must not vanish while they are still inside.
    const auto finish = [this] {
        stomach_.panel->slot(kCamera)->showIdle();
        stomach_.panel->slot(kTweezers)->showIdle();
        stomach_.woundCover->hide();
        hideBarAfter(0.5f);
        stitchStomach();
    };
    const auto withdraw = [this, finish] {
        // The camera and the tweezers both take 0.5 seconds to leave, so it is enough for finish
        // to wait for the tweezers.
        stomach_.camera->run(slideOffTheBottom(*stomach_.camera));
        stomach_.tweezers->run({slideOffTheBottom(*stomach_.tweezers), call(finish)});
    };
    // The coin appears at 0.4 seconds, when the tweezers are deepest, and then travels out with
    // them as their child.
    stomach_.tweezers->run({moveTo(0.2f, {505, 161}), moveTo(0.2f, {487, 190}),
                            call([this] { stomach_.coin->show(); }), delay(0.1f), moveTo(0.2f, {528, 153}),
                            moveTo(0.2f, {598, 95}), delay(0.2f), call(withdraw)});
}

void StomachSurgery::stitchStomach() {
    // Stitching reuses the cut sprite, so the stitch frames replace the last cut frame. Half a
    // second after the last stitch, the view returns to the belly for the closing.
    begin<StitchStep>({
        .tool = {.slot = stomach_.panel->slot(kNeedle), .picture = "KS_Soy.png", .rotation = 330},
        .probe = tipBox({-33, 94}, pad(0.18f)),
        .marks = boxesAround(kStomachStitches, pad(0.18f)),
        .swing = {kStomachNeedleEntries, kStomachNeedleExits},
        .wound = {stomach_.cut, "SS_InnerStitch%d.png"},
        .onDone = [this] { busyFor(0.5f, [this] { belly_.close(0.3f); }); },
    });
}

}  // namespace glovane
