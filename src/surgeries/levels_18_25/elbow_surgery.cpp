/*
 * Rebuilds the ulna and then gives the radius a new head, between the opening and the closing of
 * the skin. Each method starts the next from a callback, either when the player's step is done or
 * when an animation has brought in the next parts. Those parts wait outside the window and come in
 * by relative moves, so the moves here and the starting places of the second view have to be
 * changed together. Where several pieces may be handled in free order, a counting callback goes on
 * after the last one.
 */
#include "surgeries/levels_18_25/elbow_surgery.h"

#include "surgeries/steps/routines.h"
#include "surgeries/steps/saw_step.h"

namespace glovane {
namespace {

/// Between their waiting places and their places in the window.
constexpr Vec2 kRise{0, 500};
// The exact opposite of kRise, so the tray can leave and come back to the same place: from y 11
// down to -489 and up to 11 again.
constexpr Vec2 kSink{0, -500};

constexpr Rect kTrayArea{390, 0, 354, 132};
// Indexed by the fragment's number, not by the order in which the fragments arrive. The points lie
// inside kTrayArea.
const Points kTrayPlaces = {{683, 55}, {562, 74}, {585, 68}, {472, 86}};
constexpr Rect kGraftSocket{545, 235, 100, 100};
// The same point at which the fragments lay at first, so the graft fills their place.
constexpr Vec2 kGraftPlace{588, 261};
constexpr int kScrewCount = 7;

constexpr Vec2 kRadialHead{562, 371};
constexpr Vec2 kAboveRadialHead{567, 423};
constexpr Rect kImplantSeat{539, 319, 56, 84};
constexpr Vec2 kMiddle{0.5f, 0.5f};

Hint slideToTray(float delay) {
    return slideHint(delay, {531, 271}, {528, 92}, 2);
}

Hint slideToBone(float delay) {
    return slideHint(delay, {528, 95}, {531, 271}, 2);
}

/// A piece of bone is carried above the finger, and over the other pieces.
Tool bonePiece(MSSprite* piece, Hint (*slide)(float), float inviteAfter) {
    // A picked piece stays at 6: above the other pieces at 5, but below the plate and the screws
    // at 7, which later lie over the graft. The hint is passed as a function because it is needed
    // twice, with a delay of 0.5 and with none.
    return {.part = piece,
            .grip = {0, 80},
            .invite = slide(0.5f),
            .inviteAfter = inviteAfter,
            .reminder = slide(0),
            .onPick = [piece] { piece->setZOrder(6); }};
}

}  // namespace

ElbowSurgery::ElbowSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    skin_->open(*bones_.view, [this] { clearFragments(); });
}

void ElbowSurgery::clearFragments() {
    bones_.tray->run({delay(0.5f), moveBy(0.5f, kRise)});
    // The four steps below are open at the same time, and this goes on only after the fourth call.
    // The count has to match the list of indices; a larger one would leave the operation waiting.
    const Callback fragmentCleared = whenAllDone(4, [this] {
        hints().clear();
        fetchGraft();
    });
    // The fragments lie on each other, and a touch takes the topmost.
    for (const int index : {3, 2, 1, 0}) {
        MSSprite* fragment = ulna_.fragments[index];
        begin<ReachStep>({
            .tool = bonePiece(fragment, slideToTray, 1.0f),
            .hit = meets(heldBox(), kTrayArea),
            .onDone =
                [this, fragment, index, fragmentCleared] {
                    fragment->setPosition(kTrayPlaces[index]);
                    ToolCmpltPart(0, kTrayPlaces[index]);
                    // Comes before the count goes up, so that after the fourth fragment the hint
                    // shown here is cleared again by the callback.
                    hints().show(slideToTray(0.5f));
                    fragmentCleared();
                },
        });
    }
}

// Tray and fragments sink together from second 1.0 to 2.0. The tray waits 0.2 seconds and rises
// until 3.2, and the graft rises over the same second, so it seems to lie on the tray. The
// fragments stay below.
void ElbowSurgery::fetchGraft() {
    const Action leave = sequence({delay(1.0f), moveBy(1.0f, kSink)});
    const Action arrive = sequence({delay(2.2f), moveBy(1.0f, kRise)});
    for (MSSprite* fragment : ulna_.fragments) fragment->run(leave);
    bones_.tray->run({leave, delay(0.2f), moveBy(1.0f, kRise)});
    ulna_.graft->run({arrive, call([this] { setGraft(); })});
}

void ElbowSurgery::setGraft() {
    begin<ReachStep>({
        .tool = bonePiece(ulna_.graft, slideToBone, 0),
        .hit = meets(heldBox(), kGraftSocket),
        .onDone =
            [this] {
                // Uses the spot where the graft was let go, so it has to come before the graft
                // moves to its final place.
                ToolCmpltPart(0, ulna_.graft->position());
                ulna_.graft->setPosition(kGraftPlace);
                fetchPlate();
            },
    });
}

void ElbowSurgery::fetchPlate() {
    bones_.tray->run({delay(0.4f), moveBy(1.0f, kSink)});
    ulna_.plate->run({delay(1.4f), moveBy(0.8f, kRise)});
    for (MSSprite* screw : ulna_.screws) screw->run({delay(2.5f), moveBy(0.8f, kRise)});
    // The screws arrive after 2.5 + 0.8 = 3.3 seconds. driveScrews() takes their positions as the
    // holes, so it must not run before they are at rest.
    after(3.5f, [this] { driveScrews(); });
}

// The screwdriver goes back to its slot after each screw, and is picked again for the next.
void ElbowSurgery::driveScrews() {
    Slot* slot = bones_.panel->slot(0);
    Points holes;
    // The positions are copied because turnScrewIn() moves the screws. The first one, which waited
    // at (494, -275), now gives the hole (494, 225).
    for (const MSSprite* screw : ulna_.screws) holes.push_back(screw->position());
    // A screw is counted when it is hit, before it has been turned in. The 3.0 seconds leave time
    // for the last one, whose turning takes 1.25 seconds, and for the touch lock of 2.3.
    const Callback lastScrewIn = whenAllDone(kScrewCount, [this] {
        TouchMethod(3.0f);
        hideBarAfter(0.5f);
        after(3.0f, [this] { sawHeadOff(); });
    });

    begin<SitesStep>({
        .tool = {.slot = slot,
                 .picture = "ELB_S_ScrewDrive1.png",
                 .anchor = Vec2{0.93f, 0.93f},
                 .grip = {0, 100}},
        .probe = tipBox({-7, 115}, pad(0.4f)),
        .sites = spots(holes),
        .order = SitesStep::Order::Any,
        .arrow = Vec2{0, 50},
        .touchLock = 2.3f,
        .onHit =
            [this, slot, holes, lastScrewIn](int screw) {
                turnScrewIn(*ulna_.screws[screw], holes[screw]);
                slot->showIdle();
                levelButton().setVisible(true);
                lastScrewIn();
            },
        .pass =
            [slot, holes](int screw) {
                return screwdriverRun("ELB_S_ScrewDrive%d.png", holes[screw] + Vec2{5, -12}, {1, 7}, *slot);
            },
        .isPickedAgain = true,
        .remindAfterHit = 2.3f,
        .bar = {.hidesAfter = std::nullopt},
    });
}

// The screw waits for the screwdriver, drifts by (1, 6) while it is turned, and is then put
// exactly on the hole, so the drift leaves no offset. Only then does it take the picture of a
// screw that is in.
void ElbowSurgery::turnScrewIn(MSSprite& screw, Vec2 hole) {
    screw.run({delay(0.75f), moveBy(0.5f, {1, 6}), place(hole),
               call([&screw] { screw.setTexture("ELB_S_Screw_2.png"); })});
    ToolCmpltPart(1.5f, hole);
}

void ElbowSurgery::sawHeadOff() {
    const auto goOn = [this] {
        EnableTouch();
        ToolCmpltPart(0, {572, 362});
        drillRadius();
    };
    // The head moves aside, then falls while it fades. Touch comes back and the next step begins
    // after 1.7 seconds, when it has gone.
    const auto takeHeadAway = [this, goOn] {
        radius_.brokenHead->run({delay(0.1f), moveBy(0.4f, {80, 0}),
                                 together({moveBy(1.2f, {0, -600}), fadeOut(1.0f)}), call(goOn)});
    };
    begin<SawStep>({
        .tool = {.slot = bones_.panel->slot(1),
                 .picture = "ELB_S_UseTool2.png",
                 .anchor = kMiddle,
                 .guide = arrowHint(kAboveRadialHead)},
        .target = kRadialHead,
        .saw = radius_.saw,
        .pull = {-20, 7},
        .push = {40, -40},
        .onSawn = takeHeadAway,
    });
}

void ElbowSurgery::drillRadius() {
    begin<ReachStep>({
        .tool = {.slot = bones_.panel->slot(2),
                 .picture = "ES_S_DrillMachine1.png",
                 .anchor = kMiddle,
                 .flipped = true,
                 .guide = arrowHint(kAboveRadialHead)},
        .hit = meets(heldBox(), kRadialHead),
        .onDone = [this] { runDrill(); },
    });
}

// Takes over from the cursor with a drill sprite of its own and locks touch until the implant
// panel has come in, so nothing can be picked while the drill runs.
void ElbowSurgery::runDrill() {
    const auto showHole = [this] {
        radius_.hole->show();
        ToolCmpltPart(0, {556, 348});
    };
    const auto goOn = [this] {
        EnableTouch();
        setImplant();
    };
    const auto fetchImplant = [this, goOn] {
        bones_.implantPanel->run({moveBy(0.5f, {700, 0}), call(goOn)});
    };
    DisableTouch();
    // The drill was carried mirrored, while the implant's tool asks for no mirroring, so the
    // cursor is turned back here.
    cursor().setFlippedX(false);
    // Above the drill and the hole, both at 10, so the bit disappears behind the near wall.
    // setImplant() takes the wall down again.
    radius_.wall->setZOrder(11);
    radius_.drill->show();
    // The drill goes in, back a little, in again and out to its starting point. The hole is shown
    // after 2.0 seconds, once the bit is out of the bone, and the drill slides away to the right.
    radius_.drill->run({moveTo(0.6f, {658, 275}), moveTo(0.4f, {672, 275}), moveTo(0.4f, {658, 275}),
                        moveTo(0.6f, {706, 274}), call(showHole),
                        together({fadeOut(0.4f), moveBy(0.4f, {200, 0})}), call(fetchImplant)});
}

void ElbowSurgery::setImplant() {
    // The waiting implant is a child of the panel, so its own position is counted inside the
    // panel. That is why the cursor is set to the panel's position when the implant is picked.
    begin<ReachStep>({
        .tool = {.part = radius_.waitingImplant,
                 .picture = "ELB_S_LastTool.png",
                 .anchor = kMiddle,
                 .grip = {0, 90},
                 .guide = arrowHint(kAboveRadialHead),
                 .onPick = [this] { cursor().setPosition(bones_.implantPanel->position()); }},
        .hit = meets(heldBox(), kImplantSeat),
        .touchLock = 3.0f,
        .onDone =
            [this] {
                ToolCmpltPart(0, {559, 350});
                radius_.waitingImplant->show();
                radius_.hole->hide();
                // Level with the implant. Left at 11, the wall would also cover the ulna at 5 and
                // its screws at 7.
                radius_.wall->setZOrder(1);
                radius_.setImplant->show();
                // The reverse of the move that brought the panel in; the skin is closed one second
                // after the panel has left.
                bones_.implantPanel->run(
                    {moveBy(0.5f, {-700, 0}), delay(1.0f), call([this] { skin_->close(); })});
            },
    });
}

}  // namespace glovane
