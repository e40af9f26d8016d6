/*
 * Runs the operation as a chain of steps: the constructor builds both views and starts the first
 * step, and the callback at the end of a step changes the pictures and leads on to the next. The
 * arm is cleaned, injected and bandaged; a change of view then leads to the ear, which is cut,
 * drilled, fitted with the motor, closed and stitched. The steps share the cursor and the sprites
 * in arm_ and ear_, and many rely on what an earlier one left shown or placed, so they cannot be
 * freely reordered.
 */
#include "surgeries/levels_07_13/ear_surgery.h"

#include "surgeries/steps/routines.h"
#include "surgeries/steps/waiting_clock.h"

namespace glovane {
namespace {

/// The panels' slots. The arm's has the cotton and the syringe, the ear's all but the syringe.
enum SlotIndex { kCotton = 0, kSyringe = 1, kMarker = 1, kCutter, kScissors, kDrill, kNeedle };

// As y grows upwards, the lists for the marker, the cut, the drill and the stitches all run from
// the upper end of the line to the lower.
const Points kMarkerDots = {{434, 396}, {440, 380}, {446, 357}, {450, 342}, {458, 319},
                            {466, 300}, {473, 279}, {480, 263}, {487, 249}, {496, 230},
                            {507, 213}, {512, 203}, {516, 188}, {530, 173}, {534, 163}};
const Points kIncision = {{438, 390}, {454, 340}, {466, 311}, {482, 273}, {499, 244}, {518, 206}, {531, 170}};
const Points kDrillPoints = {{460, 337}, {465, 321}, {467, 306}, {472, 293}, {480, 283},
                             {484, 277}, {490, 264}, {500, 252}, {502, 244}, {507, 235}};
const Points kStitches = {{446, 363}, {457, 335}, {470, 305}, {484, 260}, {502, 215}, {522, 180}};
// Both needle lists have six points in the order of kStitches: the first stitch, at (446, 363),
// goes with (522, 422) to the right of the cut and (355, 402) to its left. A stitch added to one
// list needs its partners in the other two.
const Points kNeedleEntries = {{522, 422}, {531, 395}, {547, 362}, {555, 320}, {574, 272}, {595, 238}};
const Points kNeedleExits = {{355, 402}, {366, 372}, {379, 343}, {396, 298}, {414, 252}, {432, 215}};

constexpr Vec2 kAboveIncision{433, 446};

// The point is worked out once, at the call, so the arrow does not follow a node that moves later.
// For the arm's stain at (645, 308) and a height of 40 it is (645, 348).
Hint arrowOver(const Node& node, float height) {
    return arrowHint(node.position() + Vec2{0, height});
}

}  // namespace

EarSurgery::EarSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    cleanArm();
}

// The stain starts at opacity 0 and is brought out by the strokes. A move counts when the held
// cotton touches the stain and the finger is also inside the area, which for the arm means x from
// 580 to 715 and y from 262 to 372. The closing callback runs after this function has returned, so
// it takes over next by move, and the stain it refers to must still exist then.
void EarSurgery::rubAntisepticIn(Slot* slot, MSSprite& stain, Rect area, float arrowAbove, Callback next) {
    begin<RubStep>({
        .tool = {.slot = slot, .picture = "ES_F_MoveCotton1.png", .guide = arrowOver(stain, arrowAbove)},
        .counts = both(meets(heldBox(), stain), fingerIn(area)),
        .moves = 240,
        .fades = {{&stain, 1}},
        .bar = {.share = 0.4f, .fillsAtEnd = true},
        .onDone =
            [this, &stain, next = std::move(next)] {
                ToolCmpltPart(0.1f, stain.position());
                next();
            },
    });
}

void EarSurgery::cleanArm() {
    rubAntisepticIn(arm_.panel->slot(kCotton), *arm_.stain, {580, 262, 135, 110}, 40,
                    [this] { laySyringe(); });
}

// The syringe stays on the cursor at the end because inject() makes the cursor itself the thing to
// tap and animates it there.
void EarSurgery::laySyringe() {
    begin<ReachStep>({
        .tool = {.slot = arm_.panel->slot(kSyringe),
                 .picture = "ES_F_InjectionAnim1.png",
                 .staysAtEnd = true,
                 .guide = arrowOver(*arm_.stain, 40)},
        .hit = meets(heldBox(), *arm_.stain),
        .onDone =
            [this] {
                // The cursor is placed before inject() is called, as that reads its position for
                // the hint: 440 - 150 puts the hint at x 290.
                cursor().setPosition({440, 285});
                arm_.skinOverNeedle->show();
                ToolCmpltPart(0.1f, arm_.stain->position());
                inject();
            },
    });
}

void EarSurgery::inject() {
    begin<TapStep>({
        .target = cursor(),
        .hint = tapHint(cursor().position() + Vec2{-150, 0}),
        .onDone =
            [this] {
                cursor().run({animate(0.3f, numbered("ES_F_InjectionAnim%d.png", 1, 4)),
                              call([this] { waitForAnaesthetic(); })});
            },
    });
}

void EarSurgery::waitForAnaesthetic() {
    // The anchor in the middle of the hand's lower edge makes it turn about its foot, which sits
    // on the pivot.
    const HandClock clock{.backdrop = "Complete_PopupBg.png",
                          .face = "ES_F_Clock.png",
                          .hand = "ES_F_ClockHead.png",
                          .pivot = {569, 319},
                          .handAnchor = {0.5f, 0}};
    showClock(*this, clock, [this] {
        // The syringe and the skin laid over it go together, leaving the dot. The bandage must be
        // shown before bandageArm(), which drags this very sprite.
        cursor().setPosition(kParked);
        arm_.skinOverNeedle->hide();
        arm_.injectionDot->show();
        arm_.bandage->show();
        bandageArm();
    });
}

void EarSurgery::bandageArm() {
    begin<ReachStep>({
        .tool = {.part = arm_.bandage,
                 .appears = Tool::Appears::AtFinger,
                 .guide = arrowOver(*arm_.stain, 40)},
        .hit = meets(heldBox(), *arm_.stain),
        .onDone =
            [this] {
                // Touching the stain is enough; the bandage then snaps to a fixed place between
                // the stain at (645, 308) and the dot at (640, 303).
                arm_.bandage->setPosition({642, 305});
                ToolCmpltPart(0.1f, arm_.bandage->position());
                // The ear's first step is handed to ChangeView as its callback, so that it does
                // not begin over the arm.
                after(1.0f, [this] { ChangeView(*ear_.view, [this] { cleanEar(); }); });
            },
    });
}

void EarSurgery::cleanEar() {
    rubAntisepticIn(ear_.panel->slot(kCotton), *ear_.stain, {447, 172, 107, 245}, 20, [this] { markLine(); });
}

void EarSurgery::markLine() {
    begin<MarkerStep>({
        .tool = marker(ear_.panel->slot(kMarker), slideHint(0.1f, {410, 400}, {510, 152}, 1)),
        .dots = boxesAround(kMarkerDots, dot(2.5f)),
        .guideLine = ear_.guideLine,
        .line = ear_.markerLine,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, ear_.markerLine->position());
                cutSkin();
            },
    });
}

// The marks are tested against a small box at the blade, set off by (-130, 165), and not against
// the whole picture of the cutter. The wound's numbered pictures go on ear_.cut, which starts as
// number 0.
void EarSurgery::cutSkin() {
    begin<CutStep>({
        .tool = {.slot = ear_.panel->slot(kCutter),
                 .picture = "ES_S_Cutter.png",
                 .guide = arrowHint(kAboveIncision)},
        .probe = tipBox({-130, 165}, pad(0.2f)),
        .marks = boxesAround(kIncision, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {ear_.cut, "ES_S_CutAnim%d.png"},
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, ear_.cut->position());
                insertScissors();
            },
    });
}

void EarSurgery::insertScissors() {
    begin<ReachStep>({
        .tool = {.slot = ear_.panel->slot(kScissors),
                 .picture = "ES_S_UseScissor1.png",
                 .guide = arrowHint(kAboveIncision)},
        .hit = meets(heldBox(), *ear_.cut),
        .onDone =
            [this] {
                // The view's own scissors, with the same picture, take over from the held ones, so
                // they can stay in the cut while other tools are used. They are also what
                // spreadCut() and closeCut() wait to have tapped.
                ear_.scissors->show();
                ToolCmpltPart(0.1f, ear_.cut->position());
                spreadCut();
            },
    });
}

void EarSurgery::spreadCut() {
    begin<TapStep>({
        .target = *ear_.scissors,
        .onDone =
            [this] {
                ear_.scissors->setTexture("ES_S_UseScissor2.png");
                ear_.openCut->show();
                ear_.cut->hide();
                ToolCmpltPart(0.1f, ear_.openCut->position());
                // Slots 2 to 5 now take the place of 0 to 3: the cotton and the marker go, and the
                // drill and the needle come in. This has to happen before drillBone(), whose tool
                // sits in slot 4.
                ear_.panel->showOnly({kCutter, kScissors, kDrill, kNeedle});
                drillBone();
            },
    });
}

// Rubbing wears away the picture of the open cut and brings out the drill hole. The brush is set
// off from the drill by (150, 29), and the ten checkpoints follow the line of the cut.
void EarSurgery::drillBone() {
    begin<EraseStep>({
        .tool = {.slot = ear_.panel->slot(kDrill),
                 .picture = "ES_S_DrillMachine1.png",
                 .animation = repeatForever(animate(0.05f, numbered("ES_S_DrillMachine%d.png", 1, 2))),
                 .guide = arrowOver(*ear_.drillHole, 20)},
        .surface = ear_.surface,
        .cover = {ear_.openCut},
        .reveals = {ear_.drillHole},
        .brush = {.scale = 0.2f, .offset = {150, 29}, .blend = Blend::EraseByColour},
        .checkpoints = boxesAround(kDrillPoints, pad(0.15f)),
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, ear_.drillHole->position());
                // The motor rises from y -124 to 76, which is kHome in setMotor(), so the distance
                // and that home must be changed together. The wait lasts as long as the motion, so
                // the motor is in place when the next step begins.
                ear_.motor->run(moveBy(1.0f, {0, 200}));
                busyFor(1.0f, [this] { setMotor(); });
            },
    });
}

void EarSurgery::setMotor() {
    constexpr Vec2 kHome{757, 76};
    begin<ReachStep>({
        .tool = {.part = ear_.motor,
                 .appears = Tool::Appears::AtFinger,
                 .home = kHome,
                 .invite = tapHint(kHome),
                 .guide = arrowOver(*ear_.drillHole, 40)},
        .hit = meets(heldBox(), *ear_.drillHole),
        .onDone =
            [this] {
                ear_.motor->setPosition({478, 287});
                ToolCmpltPart(0.1f, ear_.motor->position());
                switchMotorOn();
            },
    });
}

void EarSurgery::switchMotorOn() {
    // This is copied into the tap's callback, because it runs long after the function has returned
    // and a reference to it would dangle.
    const auto wireIsIn = [this] {
        ear_.screen->hide();
        ToolCmpltPart(0.1f, ear_.motor->position());
        cementMotor();
    };
    begin<TapStep>({
        .target = *ear_.motor,
        .hint = tapHint(ear_.motor->position() + Vec2{5, -30}),
        .hintAfter = 0.5f,
        .onDone =
            [this, wireIsIn] {
                ear_.motorSwitch->setTexture("ES_S_motorpart2.png");
                ear_.screen->show();
                // The wire fills in 4 seconds. It is a child of the screen, so hiding the screen
                // afterwards takes the wire away too.
                ear_.screenWire->run({progressTo(4.0f, 100), call(wireIsIn)});
            },
    });
}

void EarSurgery::cementMotor() {
    constexpr Vec2 kHome{166, 225};
    // The applicator waits at x -334, 500 to the left of its home. Eighty counted moves at 3 each
    // come to 240, the same total as the antiseptic's 240 moves at 1.
    begin<RubStep>({
        .tool = slidingIn(*ear_.applicator, kHome, arrowHint({498, 285}), {.hand = {5, 0}}),
        .counts = meets(tipBox({140, 15}, pad(0.2f)), *ear_.cement),
        .moves = 80,
        .fades = {{ear_.cement, 3}},
        .bar = kNoBar,
        .onDone =
            [this] {
                ear_.applicator->setPosition(kParked);
                ToolCmpltPart(0.1f, ear_.cement->position());
                closeCut();
            },
    });
}

void EarSurgery::closeCut() {
    begin<TapStep>({
        .target = *ear_.scissors,
        .hint = tapHint(ear_.scissors->position() + Vec2{-50, 40}),
        .onDone =
            [this] {
                ear_.scissors->setTexture("ES_S_UseScissor1.png");
                for (Node* gone : {ear_.openCut, ear_.motor, ear_.cement, ear_.drillHole, ear_.stain}) {
                    gone->hide();
                }
                // The line is hidden outside the loop because a braced list in a range-for needs
                // one element type, and this is a BarTimer* among MSSprite pointers.
                ear_.markerLine->hide();
                ear_.cut->show();
                ToolCmpltPart(0.1f, ear_.openCut->position());
                // The scissors drop from y 138 to -862, well below the window, and stitching
                // starts when they are gone.
                ear_.scissors->run({delay(1.0f), moveBy(0.5f, {0, -1000}), call([this] { stitchCut(); })});
            },
    });
}

// The stitches are drawn as numbered pictures on ear_.cut, which closeCut() has to show again
// first. This is the last step, so it ends with the popup instead of starting another.
void EarSurgery::stitchCut() {
    begin<StitchStep>({
        .tool = {.slot = ear_.panel->slot(kNeedle),
                 .picture = "ES_S_StichTool.png",
                 .rotation = 0,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-60, -50}, pad(0.2f)),
        .marks = boxesAround(kStitches, pad(0.18f)),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .fromAngle = -60, .toAngle = 60},
        .wound = {ear_.cut, "ES_S_StichAnim%d.png", 1},
        .touchLock = 0.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, ear_.cut->position());
                endWithPopup();
            },
    });
}

}  // namespace glovane
