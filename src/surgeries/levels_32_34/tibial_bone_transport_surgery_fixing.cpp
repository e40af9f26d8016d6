/*
 * Fixes the nail and carries the slice across the gap, from the first screw hole to the closing of
 * the skin. Drilling and screwing work through lists of sites whose indexes match across holes,
 * screws and overlays; the machine is then worked by repeated taps on a knob. As in the first
 * half, each stage is started by the callback of the one before, often after a wait that covers an
 * animation. While the machine is in place its pictures stand for the screws, the pin holes, the
 * nail and the slice, and takeMachineAway() leaves one finished bone picture in their stead.
 */
#include "surgeries/levels_32_34/tibial_bone_transport_surgery.h"

// The second half of the work on the bone: the drill, the screws and the wire machine.
namespace glovane {
namespace {

// The machine starts on picture 1 and each turn shows the next, so six turns need seven pictures.
constexpr int kKnobTurns = 6;

Probe drillTip() {
    return tipBox({-200, 150}, pad(0.2f));
}

Action drillSpin(int times) {
    return repeat(times, animate(0.1f, numbered("TBTS_DrillTool%d.png", 1, 2)));
}

/// The screwdriver's tip is the upper left corner of its picture.
Area screwdriverTip(const Stroke& stroke) {
    // The y axis points up, so y plus height is the top edge. The 15 by 15 square therefore sits
    // on top of the corner, not inside the picture.
    const Rect box = stroke.held->boundingBox();
    return Rect{box.x, box.y + box.height, 15, 15};
}

}  // namespace

// Sets no guide, since the two users differ: drillScrewHoles() gives its step an arrow, while
// drillPinHoles() adds a guide to its own copy of the tool.
Tool TibialBoneTransportSurgery::drill() const {
    return {.slot = tibia_.panel->slot(1), .picture = "TBTS_DrillTool1.png"};
}

void TibialBoneTransportSurgery::drillScrewHoles() {
    begin<SitesStep>({
        .tool = drill(),
        .probe = drillTip(),
        .sites = boxesOf(tibia_.screwHoles),
        .arrow = Vec2{-10, 40},
        .touchLock = 1.5f,
        .onHit =
            [this](int hole) {
                tibia_.screwHoles[hole]->show();
                overlays_.screwHoles[hole]->show();
            },
        .pass =
            [this](int hole) {
                // This offset nearly cancels the tip's (-200, 150) in drillTip(): together they
                // leave (-4, 6), so the bit starts at the hole. Change one and the other must
                // follow.
                const Vec2 start = tibia_.screwHoles[hole]->position() + Vec2{196, -144};
                return together(
                    {drillSpin(3), sequence({place(start), moveBy(0.5f, {-65, 0}), moveTo(0.5f, start)})});
            },
        .onSiteDone =
            [this](int hole) {
                // Each hole has its own overlay picture, which goes as soon as the drill is out;
                // the hole itself stays until its screw is in.
                overlays_.screwHoles[hole]->hide();
                levelButton().setVisible(true);
                ToolCmpltPart(0.1f, tibia_.screwHoles[hole]->position());
            },
        .onDone =
            [this] {
                for (MSSprite* screw : tibia_.screws) screw->run(moveBy(0.5f, {0, 1000}));
                // The wait equals the rise of the screws, so driveScrews() finds them at their
                // final places when it reads their positions.
                busyFor(0.5f, [this] { driveScrews(); });
            },
    });
}

void TibialBoneTransportSurgery::driveScrews() {
    tibia_.panel->setPosition({1065, 96});
    begin<SitesStep>({
        .tool = {.slot = tibia_.panel->slot(2), .picture = "TBTS_S_ScrewDriver1.png"},
        .probe = screwdriverTip,
        .sites = boxesOf(tibia_.screws),
        .order = SitesStep::Order::Any,
        .arrow = Vec2{0, -20},
        .touchLock = 1.5f,
        .onHit =
            [this](int screw) {
                tibia_.screws[screw]->run(animate(0.2f, numbered("TBTS_S_Screw%d.png", 1, 3)));
            },
        .pass =
            [this](int screw) {
                const Vec2 middle = tibia_.screws[screw]->position();
                // Run on the cursor directly, so that the blade turns while the returned sequence
                // moves it from (70, -140) to (33, -55) off the screw's middle.
                cursor().run(repeat(2, animate(0.1f, numbered("TBTS_S_ScrewDriver%d.png", 1, 3))));
                return sequence({place(middle + Vec2{70, -140}), moveTo(0.5f, middle + Vec2{33, -55})});
            },
        .onSiteDone =
            [this](int screw) {
                // The drilled hole is looked up by the screw's index, which holds only while
                // screws and holes are listed in the same order.
                tibia_.screwHoles[screw]->hide();
                levelButton().setVisible(true);
                ToolCmpltPart(0.1f, tibia_.screws[screw]->position());
            },
        .onDone =
            [this] {
                tibia_.wall->setOpacity(255);
                busyFor(0.5f, [this] { drillPinHoles(); });
            },
    });
}

void TibialBoneTransportSurgery::drillPinHoles() {
    // Runs between the two halves of the drilling: the first hole is left open, and the overlay
    // for the far side replaces that of the near side before the drill reappears there.
    const auto changeSides = [this] {
        tibia_.pinHoles[0]->show();
        overlays_.pinHoles[0]->hide();
        overlays_.pinHoles[1]->show();
    };
    // The player only has to reach the first hole; the other side is drilled without another
    // touch. The four half-second moves take 2 s, which the touch lock of 2.5 s covers.
    const Action fromBothSides =
        sequence({place({784, 230}), moveTo(0.5f, {717, 234}), moveTo(0.5f, {784, 230}), call(changeSides),
                  flipX(true), place({363, 213}), moveTo(0.5f, {390, 218}),
                  call([this] { tibia_.pinHoles[1]->show(); }), moveTo(0.5f, {363, 216})});
    Tool tool = drill();
    tool.guide = arrowHint({569, 403});
    begin<ReachStep>({
        .tool = tool,
        .hit = meets(drillTip(), *tibia_.pinHoles[0]),
        .touchLock = 2.5f,
        .onHit =
            [this, slot = tool.slot] {
                slot->showIdle();
                overlays_.pinHoles[0]->show();
            },
        .pass = together({drillSpin(10), fromBothSides}),
        .onDone =
            [this] {
                overlays_.pinHoles[1]->hide();
                ToolCmpltPart(0.1f, tibia_.pinHoles[0]->position());
                after(0.5f, [this] { bringMachineIn(); });
            },
    });
}

// The knobs are sprites of their own beside the machine, so they need the same distance and
// duration or they would drift off it.
void TibialBoneTransportSurgery::slideMachine(float distance) {
    tibia_.machine->run(moveBy(0.5f, {distance, 0}));
    for (MSSprite* knob : tibia_.knobs) knob->run(moveBy(0.5f, {distance, 0}));
}

void TibialBoneTransportSurgery::bringMachineIn() {
    slideMachine(1000);
    // The hiding waits for the half-second slide to end; done sooner, the screws and the nail
    // would vanish before the machine covers them.
    after(0.5f, [this] {
        // From here on the machine's pictures show all of these.
        for (MSSprite* screw : tibia_.screws) screw->hide();
        for (MSSprite* hole : tibia_.pinHoles) hole->hide();
        nail_.mounted->hide();
        tibia_.sliceMark->hide();
        turnKnob(1);
    });
}

// Begins a fresh step for each turn, counted from 1. Only the first knob takes the tap, but both
// are redrawn: odd turns show knob picture 2 and even turns picture 1. Turn 6 sets machine picture
// 7 and ends the chain. The hint comes after 0.1 s on the first turn and after 1 s later, when the
// player knows what to do.
void TibialBoneTransportSurgery::turnKnob(int turn) {
    begin<TapStep>({
        .target = *tibia_.knobs[0],
        .hint = tapHint(Vec2{698, 166}, turn == 1 ? 0.1f : 1.0f),
        .touchLock = 0.5f,
        .onDone =
            [this, turn] {
                for (MSSprite* knob : tibia_.knobs)
                    knob->setTexture(numbered("TBTS_S_MCScrew%d.png", 1 + turn % 2));
                // The last picture is the machine alone: it leaves the bone behind.
                tibia_.machine->setTexture(numbered("TBTS_WireAnim%d.png", turn + 1));
                if (turn < kKnobTurns) return turnKnob(turn + 1);
                takeMachineAway();
            },
    });
}

void TibialBoneTransportSurgery::takeMachineAway() {
    // This picture has to take over before the machine leaves, since the screws and the nail were
    // hidden in bringMachineIn() and are not shown again.
    tibia_.bone->setTexture("TBTS_S_BoneWithScrew.png");
    tibia_.bone->setZOrder(2);
    tibia_.wall->hide();
    sparkleAtWire();
    slideMachine(-1000);
    // Slightly longer than the 0.5 s slide, so the machine is gone before the wire can be tapped.
    busyFor(0.6f, [this] { drawWireOut(); });
}

void TibialBoneTransportSurgery::drawWireOut() {
    begin<TapStep>({
        .target = *wire_.mounted,
        .hint = tapHint(Vec2{911, 370}, 0.1f),
        .touchLock = 1.0f,
        .onTap =
            [this](int) {
                wire_.mounted->run(moveTo(1.0f, {2000, 453}));
            },
        .motion = 1.0f,
        .onDone =
            [this] {
                sparkleAtWire();
                busyFor(0.5f, [this] {
                    // The X-ray belongs to the first view, so it is shown before close() begins
                    // the work on the skin there.
                    mendedXray_->show();
                    skin_->close();
                });
            },
    });
}

}  // namespace glovane
