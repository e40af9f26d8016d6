/*
 * Carries the operation through the joint view as a chain: a step's callback begins the next one,
 * from the drill and the machine through the saw and its four cutters to the cement and the
 * implants. The steps show, hide and move sprites that were created beforehand and are held in
 * joint_, machine_, keel_ and implants_. Where the bar fills by the clock, its timing is matched
 * to the tool's movement. The last implant hands over to returnToSkin.
 */
#include "surgeries/levels_00_02/knee_surgery.h"

// The work inside the knee, from the first drill hole to the last implant.
namespace glovane {
namespace {

constexpr Vec2 kGuideHole{552, 283};

// Indexed like kStrikePoints and machine_.pins. The probe in hammerPins is offset by (-149, 35),
// so from the strike point (623, 394) it reaches (474, 429), close to pin 0 at (474, 436).
const Points kPinHeads = {{474, 436}, {554, 494}};
/// Where the hammer's handle rests while it strikes each pin.
const Points kStrikePoints = {{623, 394}, {701, 454}};
// The depth of one blow; strike gives two, so a pin ends 40 lower.
constexpr Vec2 kPinSinks{0, -20};

/// In the machine's own space.
const Points kBladeStations = {{161, 153}, {192, 223}, {225, 169}, {214, 322}};

// These values index kCutterStations, joint_.cutters and joint_.slices alike, so a new order here
// must also be made in createKneeMachine and createBones.
enum Cutter { kFrontCutter, kBackCutter, kShinCutter, kKneecapCutter };
// Four, one, four and three stations make twelve pushes, hence the share of 8.33 in trimWith: 12
// times 8.33 is 99.96. Another station would need a smaller share.
const Points kCutterStations[] = {
    {{440, 324}, {529, 307}, {499, 370}, {571, 370}},
    {{572, 232}},
    {{736, 215}, {668, 201}, {755, 304}, {680, 275}},
    {{625, 461}, {699, 422}, {646, 396}},
};
/// A slice is lifted to here while it is sawn, so that the blade slides under it.
constexpr int kAboveBlades = 12;

const Points kKeelPoints = {{639, 230}, {656, 229}, {672, 226}, {649, 214},
                            {640, 199}, {665, 243}, {675, 258}};
const Points kCementPoints = {{638, 450}, {687, 428}, {716, 395}, {679, 390}, {643, 411}, {545, 410},
                              {508, 386}, {467, 363}, {428, 337}, {468, 314}, {509, 344}, {550, 376},
                              {518, 303}, {558, 339}, {595, 372}, {520, 260}, {540, 231}, {529, 191},
                              {597, 328}, {597, 288}, {597, 148}, {617, 197}, {640, 239}, {664, 279},
                              {699, 319}, {717, 280}, {706, 234}, {684, 195}, {658, 158}, {628, 125}};

Tool drill(Slot* slot) {
    return {.slot = slot,
            .picture = "KS_UseDrillMachine1.png",
            .anchor = Vec2{0.65f, 0.4f},
            .rotation = 6,
            .animation = repeatForever(animate(0.1f, numbered("KS_UseDrillMachine%d.png", 1, 2)))};
}

/// The saw has no picture in the hand: the finger pushes blades that lie on the bone, as a dragging hand
/// shows.
Tool saw(Slot* slot, Vec2 from, Vec2 to, Callback onPick) {
    return {.slot = slot,
            .onLift = Tool::OnLift::StaysInHand,
            .guide = [from, to](Hints& hints) { hints.hands().ShowHandHint(0.1f, from, to); },
            .onPick = std::move(onPick)};
}

}  // namespace

// The delay comes before the share, so nothing is added at once: 4 shares of 25 at 0.8 s arrive at
// 0.8, 1.6, 2.4 and 3.2 s.
void KneeSurgery::addSharesInTime(int count, float secondsEach, float share) {
    run(repeat(count, sequence({delay(secondsEach), call([this, share] { bar().addToolProgress(share); })})));
}

// One touch of the bit on the hole starts the whole pass, two repeats of two moves that last a
// stroke each. addSharesInTime counts the same four strokes, so without the item drill and bar
// both finish after 3.2 s. The step's own share is therefore 0.
void KneeSurgery::drillGuideHole() {
    const float stroke = Upgradable{1004, {0.8f, 0.7f, 0.5f, 0.3f}}.value();
    Tool tool = drill(joint_.drillSlot);
    tool.onPick = [this] { joint_.drillArrow->show(); };
    begin<ReachStep>({
        .tool = tool,
        .hit = meets(tipBox({-271, 19}, pad(0.2f)), Rect::around(kGuideHole, pad(0.2f))),
        .onHit =
            [this, stroke] {
                joint_.hole->show();
                joint_.boneOverBit->show();
                joint_.drillArrow->hide();
                busyFor(4.0f);
                addSharesInTime(4, stroke, 25);
            },
        .pass = sequence({place({826, 261}),
                          repeat(2, sequence({moveTo(stroke, {765, 233}), moveTo(stroke, {808, 260})}))}),
        .bar = {.share = 0, .hidesAfter = std::nullopt},
        .onDone =
            [this, stroke] {
                ToolCmpltPart(0.2f, joint_.hole->position());
                joint_.boneOverBit->hide();
                mountMachine(stroke);
            },
    });
}

void KneeSurgery::mountMachine(float stroke) {
    const auto offerHammer = [this, stroke] {
        joint_.panel->run(moveTo(0.2f * stroke, {1065, 96}));
        hammerPins();
    };
    const auto tidyUp = [this] {
        joint_.drillSlot->showIdle();
        // A quick player has the hammer already, and the bar is the hammer's now.
        if (stepInHand()) return;
        hideBarAfter(0.5f);
        hints().show(tapHint(*joint_.hammerSlot));
    };
    // Copies the two callbacks above, because it runs after mountMachine has returned.
    const auto lowerPins = [=, this] {
        const Action lower = moveTo(stroke, machine_.body->contentSize().centre());
        machine_.lock->show();
        machine_.pins[0]->run({lower, call(offerHammer)});
        machine_.pins[1]->run({delay(0.3f * stroke), lower, call(tidyUp)});
    };
    joint_.drillSlot->showActive();
    machine_.body->show();
    machine_.body->run({delay(0.6f * stroke), moveTo(stroke, {532, 324}), call(lowerPins)});
}

// Either pin can be struck first. The step has no invitation of its own, since tidyUp in
// mountMachine shows that hint once the second pin is down.
void KneeSurgery::hammerPins() {
    const float swing = Upgradable{1006, {0.8f, 0.7f, 0.5f, 0.3f}}.value();
    constexpr Vec2 kArrowAbove{0, 30};
    begin<SitesStep>({
        .tool = {.slot = joint_.hammerSlot,
                 .picture = "KS_UseHummer.png",
                 .anchor = Vec2{1, 0},
                 .scale = 0.7f,
                 .invite = noHint(),
                 .reminder = tapHint(*joint_.hammerSlot)},
        .probe = tipBox({-149, 35}, pad(0.2f)),
        .sites = boxesAround(kPinHeads, pad(0.2f)),
        .order = SitesStep::Order::Any,
        .arrow = kArrowAbove,
        .touchLock = 4.5f,
        .onHit =
            [this, swing](int) {
                // A strike lasts 3.8 swings. The shares start 0.6 swing in and take 4 times 0.8,
                // so they end with it, and 4 times 12.5 gives each of the two pins half the bar.
                after(0.6f * swing, [this, swing] { addSharesInTime(4, 0.8f * swing, 12.5f); });
            },
        .pass = [this, swing](int pin) { return strike(pin, swing); },
        .onSiteDone =
            [=, this](int pin) {
                // The pin has sunk twice by now, so the effect for pin 0 goes to (474, 396).
                ToolCmpltPart(0.4f * swing, kPinHeads[pin] + kPinSinks * 2);
                if (++pinsDriven_ == 1 && pin == 0) hints().show(arrowHint(kPinHeads[1] + kArrowAbove));
            },
        .bar = {.share = 0},
        .onDone =
            [this] {
                cursor().setScale(1);
                // Made transparent and not hidden, because the body is among them and is the
                // parent of the pins and the blade, which would vanish with it.
                for (MSSprite* part : machine_.alignmentParts) part->setOpacity(0);
                busyFor(1.0f);
                sawThighBone();
            },
    });
}

// Builds the hammer's movement for one pin: two raises and two blows, then back to angle 0. The
// pin is a different sprite from the one that runs this action, so each blow sets it moving
// through a call.
Action KneeSurgery::strike(int pin, float swing) {
    const auto blow = [=, this](float angle, float pinWaits) {
        const auto sinkPin = [=, this] {
            machine_.pins[pin]->run({delay(pinWaits * swing), moveBy(0.4f * swing, kPinSinks)});
        };
        return together({rotateTo(0.6f * swing, angle), call(sinkPin)});
    };
    const bool isFirstPin = pin == 0;
    return sequence({place(kStrikePoints[pin]), delay(0.6f * swing), rotateTo(0.8f * swing, 10),
                     blow(353, 0.2f), delay(0.2f * swing), rotateTo(0.8f * swing, isFirstPin ? 10 : 7),
                     blow(350, isFirstPin ? 0.4f : 0.2f), rotateTo(0.2f * swing, 0)});
}

// Gives the step one site for each station, but every site is the blade itself, so the finger
// follows the blade as it advances. Push n sends it to stations[n], and the pass lasts as long as
// that move. Sites, onHit, pass and sharesWhenDone are overwritten here; callers set the tool, the
// bar and onDone. The callback copies the stations but holds the blade by reference, so the sprite
// must outlive the step.
void KneeSurgery::pushBlade(MSSprite& blade, const Points& stations, float seconds,
                            SitesStep::Options options) {
    options.sites = Areas(stations.size(), Area(blade));
    options.onHit = [&blade, stations, seconds](int push) { blade.run(moveTo(seconds, stations[push])); };
    options.pass = [seconds](int) { return delay(seconds); };
    options.sharesWhenDone = true;
    begin<SitesStep>(std::move(options));
}

void KneeSurgery::sawThighBone() {
    const float push = Upgradable{1005, {0.6f, 0.5f, 0.35f, 0.2f}}.value();
    const auto fitBlade = [this] {
        machine_.blade->show();
        // The slices lie at z 10 and the machine at 11, so this lifts the slice over the blade.
        joint_.endSlice->setZOrder(kAboveBlades);
        joint_.hole->hide();
    };
    pushBlade(*machine_.blade, kBladeStations, push,
              {
                  .tool = saw(joint_.sawSlot, {521, 375}, {595, 420}, fitBlade),
                  .bar = {.hidesAfter = std::nullopt},
                  .onDone =
                      [this] {
                          machine_.blade->hide();
                          joint_.endSlice->hide();
                          ToolCmpltPart(0.01f, joint_.endSlice->position());
                          swapMachineForGuide();
                      },
              });
}

// The moves overlap on one clock. The pins are out at 0.55 and 0.65 s, before the body starts left
// at 0.7 s; the cut edge appears at 0.9 s, during the slide. The guide shares that slide and
// arrives at 1.2 s, having gone from x 1559 to 559, and the first cutter can then be offered.
void KneeSurgery::swapMachineForGuide() {
    const Action pullOut = moveBy(0.4f, {0, 600});
    const Action slideLeft = sequence({delay(0.7f), moveBy(0.5f, {-1000, 0})});
    machine_.pins[1]->run({delay(0.15f), pullOut});
    machine_.pins[0]->run({delay(0.25f), pullOut});
    machine_.body->run(slideLeft);
    joint_.cutEdge->after(0.9f, [this] { joint_.cutEdge->show(); });
    joint_.guide->run({slideLeft, call([this] {
                           hideBarAfter(0.5f);
                           trimWith(kFrontCutter);
                       })});
}

// Forms a loop with finishCutter, which calls back here with the next cutter. The bar resets for
// the first cutter only, so the total runs on: about 33.3 after the front one, 41.7 after the back
// one and 75 after the shin.
void KneeSurgery::trimWith(int cutter) {
    MSSprite& blade = *joint_.cutters[cutter];
    const bool isFirst = cutter == kFrontCutter;
    // Only the first cutter is picked; each later one is in hand as soon as it appears.
    Tool tool;
    if (isFirst) {
        tool = saw(joint_.sawSlot, blade.position(), blade.position() + Vec2{20, 0}, [this, &blade] {
            blade.show();
            joint_.slices[kFrontCutter]->setZOrder(kAboveBlades);
        });
    } else {
        blade.show();
        joint_.sawSlot->showActive();
    }
    pushBlade(blade, kCutterStations[cutter], 0.4f,
              {
                  .tool = tool,
                  .bar = {.share = 8.33f, .resets = isFirst, .hidesAfter = std::nullopt},
                  .onDone = [this, cutter] { finishCutter(cutter); },
              });
}

void KneeSurgery::finishCutter(int cutter) {
    joint_.cutters[cutter]->hide();
    joint_.slices[cutter]->hide();
    ToolCmpltPart(0.01f, joint_.slices[cutter]->position());
    switch (cutter) {
        case kFrontCutter:
            hideBarAfter(0.5f);
            return trimWith(kBackCutter);
        case kBackCutter:
            joint_.cutEdge->hide();
            // The shin's cutter waits until the guide has moved 700 out of the way.
            joint_.guide->run({moveBy(0.4f, {0, 700}), call([this] { trimWith(kShinCutter); })});
            return;
        case kShinCutter:
            return trimWith(kKneecapCutter);
        case kKneecapCutter:
            hideBarAfter(0.5f);
            joint_.sawSlot->showIdle();
            return drillKeelSlot();
    }
}

// The drill, mirrored this time, erases the bone to lay bare the slot. The brush has a picture of
// its own, flipped like the tool.
void KneeSurgery::drillKeelSlot() {
    Tool tool = drill(joint_.drillSlot);
    tool.flipped = true;
    tool.guide = arrowHint(keel_.slot->position() + Vec2{0, 40});
    const auto bringImplants = [this] {
        implants_.panel->run(moveTo(0.5f, {0, 0}));
        spreadCement();
    };
    begin<EraseStep>({
        .tool = tool,
        .surface = keel_.surface,
        .cover = {keel_.bone},
        .reveals = {keel_.slot, keel_.outline},
        .brush = {.picture = "KS_DrillEraseDummy.png",
                  .offset = {140, -25},
                  .blend = Blend::EraseByColour,
                  .flipped = true},
        .checkpoints = boxesAround(kKeelPoints, pad(0.1f)),
        .radius = 2,
        .bar = {.share = 100.f / 6},
        .onDone =
            [this, bringImplants] {
                keel_.outline->hide();
                ToolCmpltPart(0.1f, keel_.outline->position());
                joint_.panel->run(moveBy(0.5f, {1000, 0}));
                // Leaves time for the tool panel's 0.5 s exit to the right before the implants
                // come in from the left.
                busyFor(1.0f, bringImplants);
            },
    });
}

// Thirty checkpoints at 100 / 30 - 1, about 2.33 each, add up to 70, which leaves the rest to
// fillsAtEnd. The gun is centred at x -25, outside the window, so the hint is moved to (35, 463).
// It waits 0.7 s because the panel takes 0.5 s to slide in.
void KneeSurgery::spreadCement() {
    begin<EraseStep>({
        .tool = {.part = implants_.cementGun,
                 .picture = "StillToolUse0.png",
                 .anchor = Vec2{0.75f, 0.8f},
                 .flipped = false,
                 .invite = tapHint(implants_.cementGun->position() + Vec2{60, 80}),
                 .inviteAfter = 0.7f,
                 .guide = arrowHint(implants_.bareBone->position())},
        .surface = implants_.surface,
        .cover = {implants_.bareBone, keel_.slot},
        .reveals = {implants_.cement},
        .brush = {.scale = 0.25f, .offset = {258, 100}, .blend = Blend::EraseByColour},
        .checkpoints = boxesAround(kCementPoints, pad(0.25f)),
        .bar = {.share = 100.f / 30 - 1, .icon = "KS_panelToolCement_Off.png", .fillsAtEnd = true},
        .onDone =
            [this] {
                implants_.cementGun->show();
                ToolCmpltPart(0.1f, implants_.cement->position());
                busyFor(1.0f);
                setImplant(0);
            },
    });
}

// Calls itself from the callback until the last placed sprite is reached. One index ties together
// waiting, placed and the held picture, so implant 0 is held as StillToolUse1.png.
void KneeSurgery::setImplant(int implant) {
    MSSprite& placed = *implants_.placed[implant];
    begin<ReachStep>({
        .tool = {.part = implants_.waiting[implant],
                 .picture = numbered("StillToolUse%d.png", implant + 1),
                 .guide = arrowHint(placed.position())},
        .hit = meets(heldBox(), Rect::around(placed.position(), square(30))),
        .onDone =
            [this, implant, &placed] {
                placed.show();
                ToolCmpltPart(0.1f, placed.position());
                if (&placed != implants_.placed.back()) return setImplant(implant + 1);
                implants_.panel->run({delay(0.5f), moveBy(0.5f, {-500, 0})});
                // As long as the panel's 0.5 s pause and 0.5 s exit together.
                busyFor(1.0f, [this] { returnToSkin(); });
            },
    });
}

}  // namespace glovane
