/*
 * Takes the player through three views and back: the wound is wiped, the bones are set and screwed
 * in the second view, the muscle is wiped and sewn in the third, and the skin is closed in the
 * first again. The constructor builds the views before the first step, because the steps reach
 * across them through the sprite pointers in wound_, bones_ and muscle_. Each step starts the next
 * when it is done, and a step on another view is started from ChangeView's callback. Where two or
 * more sites are worked on, one index ties together the positions, the sprites and the picture
 * numbers.
 */
#include "surgeries/levels_18_25/left_hand_fracture_surgery.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

// Valid for the panels of the first and third views, which addClosingPanel builds alike. The
// bones' panel has a single slot, addressed as 0.
enum SlotIndex { kCotton, kNeedle };

// The index is the bone's, here and in kBreakHints and kClips; picture names count from 1, so they
// use the index plus one.
const Points kBreaks = {{396, 402}, {522, 300}};
const Points kBreakHints = {{393, 385}, {445, 275}};
/// Clips and screws wait this far below their places.
constexpr Vec2 kRise{0, 500};
const Points kClips = {{389, 390}, {479, 291}};
// The index is shared with bones_.screws and with the sites of driveScrews, so the order must stay
// the same in each.
const Points kScrews = {{392, 356}, {417, 380}, {473, 263}, {511, 271}};
constexpr Vec2 kScrewTravel{-5, 14};

const Points kMuscleStitches = {{520, 396}, {491, 377}, {462, 359}, {418, 339}, {380, 315}, {345, 286}};
const Points kSkinStitches = {{547, 360}, {505, 354}, {461, 346}, {403, 337}, {337, 323}, {287, 306}};

ToolPanel* addClosingPanel(Layer& view) {
    ToolPanel& panel = addPanel(view, {.position = {1065, -34}, .z = 5, .firstSlot = {74, 560}},
                                {"ES_F_PanelTool1%s.png", "JS_F_PanelTool_%s_3.png"});
    panel.slot(kNeedle)->setTexture("ES_S_panelTool6Off.png");  // Until the needle is first picked.
    return &panel;
}

}  // namespace

LeftHandFractureSurgery::LeftHandFractureSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    wipeWound();
}

// The parts of the wound share one position and z, so the order of adding decides what covers
// what. The skin's cut comes last and stays hidden until closeWound.
void LeftHandFractureSurgery::createFirstView() {
    constexpr Vec2 kWound{427, 338};
    Layer& view = addView();
    wound_.view = &view;
    addSprite(view, "LHFS_F_BG.png");
    addSprite(view, "LHFS_F_Hand.png", {525, 281});
    addSprite(view, "LHFS_F_Cloth.png", {163, 324});
    wound_.blood = &addSprite(view, "LHFS_F_Blood.png", kWound);
    wound_.muscle = &addSprite(view, "LHFS_F_Muscles.png", kWound);
    wound_.muscleCut = &addSprite(view, "LHFS_F_Cut.png", kWound);
    wound_.rim = &addSprite(view, "LHFS_F_HandUp.png", kWound);
    wound_.skinCut = &addSprite(view, "LHFS_F_Cut2.png", kWound, kHidden);
    wound_.panel = addClosingPanel(view);
}

void LeftHandFractureSurgery::createSecondView() {
    Layer& view = addView();
    bones_.view = &view;
    addSprite(view, "LHFS_T_BG.png");
    addSprite(view, "LHFS_S_Hand.png");
    for (const int bone : {0, 1}) {
        bones_.broken.push_back(
            {&addSprite(view, numbered("LHFS_S_Crack%d_1.png", bone + 1), kBreaks[bone]),
             &addSprite(view, numbered("LHFS_S_Crack%d_2.png", bone + 1), kBreaks[bone])});
    }
    addSprite(view, "LHFS_S_HandUpPart.png");
    // Must come after the loop above, since it adds to bones that already exist. The first clip
    // starts at (389, 390) - (0, 500) = (389, -110).
    const auto addClips = [&](std::string_view pictures) {
        for (const int bone : {0, 1})
            bones_.broken[bone].clip.push_back(
                &addSprite(view, numbered(pictures, bone + 1), kClips[bone] - kRise));
    };
    addClips("LHFS_S_Clip%d_Back.png");
    // Added between the two halves of the clips, so that the screws are drawn over the back and
    // under the front.
    for (const Vec2 screw : kScrews)
        bones_.screws.push_back(&addSprite(view, "LHFS_S_Screw2_1.png", screw - kRise));
    addClips("LHFS_S_Clip%d_Up.png");
    bones_.panel = &addPanel(view, {.position = {1065, -154}, .z = 5, .firstSlot = {74, 560}},
                             {"JS_S_PanelTool_%s_3.png"});
}

void LeftHandFractureSurgery::createThirdView() {
    constexpr Vec2 kWound{434, 345};
    Layer& view = addView();
    muscle_.view = &view;
    addSprite(view, "LHFS_T_BG.png");
    addSprite(view, "LHFS_T_Hand.png");
    muscle_.blood = &addSprite(view, "LHFS_T_Blood.png", kWound);
    muscle_.cut = &addSprite(view, "LHFS_T_StitchCut_0.png", kWound);
    muscle_.panel = addClosingPanel(view);
}

void LeftHandFractureSurgery::wipeWound() {
    RubStep::Options step =
        wiping(wound_.panel->slot(kCotton), *wound_.blood, {265, 293, 300, 100}, {444, 414});
    step.onDone = [this] {
        ToolCmpltPart(0.1f, wound_.blood->position());
        busyFor(1.0f, [this] { ChangeView(*bones_.view, [this] { setBones(); }); });
    };
    begin<RubStep>(step);
}

void LeftHandFractureSurgery::setBones() {
    // Made once, outside the loop, so that both bones count towards the same two. They can be set
    // in either order.
    const Callback boneSet = whenAllDone(2, [this] { bringClipsAndScrews(); });
    for (const int bone : {0, 1}) {
        begin<TapStep>({
            .target = *bones_.broken[bone].nearEnd,
            .hint = tapHint(kBreakHints[0]),
            .hintAfter = 0.5f,
            .onDone =
                [this, bone, boneSet] {
                    bones_.broken[bone].nearEnd->setTexture(numbered("LHFS_S_Joint%d_1.png", bone + 1));
                    bones_.broken[bone].farEnd->setTexture(numbered("LHFS_S_Joint%d_2.png", bone + 1));
                    ToolCmpltPart(0, kBreaks[bone]);
                    // The hint moves to the other bone: after bone 0 it is at index 1 - 0 = 1.
                    // After the second bone it points at one already set, but boneSet then clears
                    // it, so boneSet has to come last.
                    hints().show(tapHint(kBreakHints[1 - bone]));
                    boneSet();
                },
        });
    }
}

void LeftHandFractureSurgery::bringClipsAndScrews() {
    hints().clear();
    const auto rise = [](Node* node, float wait) { node->run({delay(wait), moveBy(0.8f, kRise)}); };
    for (Node* half : bones_.broken[0].clip) rise(half, 0);
    for (Node* half : bones_.broken[1].clip) rise(half, 0.4f);
    // The screws start at 1.2, 1.4, 1.6 and 1.8 seconds, after the clips of both bones have set
    // off, and each takes 0.8 to rise.
    for (float wait = 1.2f; Node * screw : bones_.screws) {
        rise(screw, wait);
        wait += 0.2f;
    }
    TouchMethod(2.0f);
    // The last screw arrives only at 1.8 + 0.8 = 2.6 seconds, so it is still moving when the next
    // step begins; that step's condition turns away a screw that is moving.
    after(2.0f, [this] { driveScrews(); });
}

void LeftHandFractureSurgery::driveScrews() {
    Slot* slot = bones_.panel->slot(0);
    const auto turnIn = [this, slot](int index) {
        MSSprite* screw = bones_.screws[index];
        // At z 1 the driven screw comes out above the front halves of the clips, which lie at z 0.
        const auto seat = [screw] {
            screw->setZOrder(1);
            screw->setTexture("LHFS_S_Screw2_2.png");
        };
        // The screw waits for the driver, moves in by one travel, then changes its picture and
        // jumps by a second travel at the same moment. The first one goes from (392, 356) to (387,
        // 370) and ends at (382, 384).
        screw->run({delay(0.75f), moveBy(0.5f, kScrewTravel), call(seat), moveBy(0, kScrewTravel)});
        ToolCmpltPart(1.5f, kScrews[index]);
        slot->showIdle();
        levelButton().setVisible(true);
    };
    // Screws may be taken in any order, but not while one is still rising or turning: its actions
    // would mix with the new ones and leave it off its place.
    begin<SitesStep>({
        .tool = {.slot = slot,
                 .picture = "ELB_S_ScrewDrive1.png",
                 .anchor = Vec2{0.93f, 0.93f},
                 .rotation = -30,
                 .grip = {0, 100}},
        .probe = tipBox({-7, 115}, pad(0.4f)),
        .sites = spots(kScrews),
        .when = [this](const Stroke&, int screw) { return !bones_.screws[screw]->isRunningActions(); },
        .order = SitesStep::Order::Any,
        .arrow = Vec2{-20, 55},
        .touchLock = 2.3f,
        .onHit = turnIn,
        .pass =
            [slot](int screw) {
                // The driver starts beside the screw, at (399, 345) for the first, and goes a
                // third further than the screw's own slow move: about (-6.7, 18.7) against (-5,
                // 14).
                return screwdriverRun("ELB_S_ScrewDrive%d.png", kScrews[screw] + Vec2{7, -11},
                                      kScrewTravel * (4.f / 3), *slot);
            },
        .isPickedAgain = true,
        .remindAfterHit = 2.3f,
        .bar = {.hidesAfter = std::nullopt},
        .onDone =
            [this] {
                TouchMethod(0.75f);
                after(0.75f, [this] { ChangeView(*muscle_.view, [this] { wipeMuscle(); }); });
            },
    });
}

void LeftHandFractureSurgery::wipeMuscle() {
    constexpr Rect kArea{331, 292, 190, 125};
    const Size blood = muscle_.blood->contentSize();
    const Rect middle = Rect::around(muscle_.blood->position(), {0.3f * blood.width, 0.3f * blood.height});
    RubStep::Options step = wiping(muscle_.panel->slot(kCotton), *muscle_.blood, kArea, {444, 451});
    step.tool.inviteAfter = 0.5f;
    // Rubbing counts while the cotton touches the middle part of the blood and the finger is
    // inside the area, so strokes along the rim alone don't clean the wound.
    step.counts = both(meets(heldBox(), middle), fingerIn(kArea));
    step.onDone = [this] {
        ToolCmpltPart(0.1f, muscle_.blood->position());
        busyFor(1.0f, [this] { stitchMuscle(); });
    };
    begin<RubStep>(step);
}

void LeftHandFractureSurgery::stitchMuscle() {
    StitchStep::Options step = sewing(muscle_.panel->slot(kNeedle), kMuscleStitches);
    // The sprite already shows picture 0 from createThirdView, so the numbering starts at 1.
    step.wound = {muscle_.cut, "LHFS_T_StitchCut_%d.png", 1};
    step.onDone = [this] {
        ToolCmpltPart(0.1f, muscle_.cut->position());
        ToolCmpltPart(0.1f, muscle_.blood->position());
        // The lock outlasts the wait of 1.8 seconds by 0.7, so touches stay off as the view begins
        // to change.
        TouchMethod(2.5f);
        after(1.8f, [this] {
            ChangeView(*wound_.view, [this] {
                // The first view still shows the open muscle from the start of the level, so it
                // has to catch up with the sewing done in the third.
                wound_.muscleCut->setTexture("LHFS_F_Stiched.png");
                after(0.5f, [this] { closeWound(); });
            });
        });
    };
    begin<StitchStep>(step);
}

void LeftHandFractureSurgery::closeWound() {
    // The target is still hidden when the step begins; the tap is what shows it. The hint is
    // therefore given as a fixed point.
    begin<TapStep>({
        .target = *wound_.skinCut,
        .hint = tapHint(Vec2{434, 329}),
        .touchLock = 0.5f,
        .onDone =
            [this] {
                wound_.skinCut->show();
                // The skin's cut now lies over the wound, so the open layers beneath it must go or
                // they would show around its edges.
                for (Node* inside : {wound_.muscleCut, wound_.muscle, wound_.rim}) inside->hide();
                ToolCmpltPart(0, {411, 338});
                after(0.4f, [this] { stitchSkin(); });
            },
    });
}

void LeftHandFractureSurgery::stitchSkin() {
    StitchStep::Options step = sewing(wound_.panel->slot(kNeedle), kSkinStitches);
    step.wound = {wound_.skinCut, "LHFS_F_StitchCut_%d.png"};
    step.onDone = [this] {
        ToolCmpltPart(0.1f, wound_.skinCut->position());
        // The last step: nothing is started after it but the closing popup.
        endWithPopup({.touchLock = 2.5f});
    };
    begin<StitchStep>(step);
}

}  // namespace glovane
