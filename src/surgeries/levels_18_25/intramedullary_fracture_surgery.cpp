/*
 * Runs the level as a chain of steps in which the end of one step starts the next. The constructor
 * builds both views up front, with later sprites hidden or parked outside the scene of work, then
 * opens the skin; the bone work follows half a second after that. A step usually trades the tool
 * in the player's hand for a sprite of the bone view, which then plays the scripted part of the
 * move. The steps share the sprites in bone_, so z orders, positions and visibility left by one
 * step are what the next one starts from. Two helpers carry the repeated gestures, a swipe that
 * slides a part home and a drill that bores, and each takes the next step as a callback.
 */
#include "surgeries/levels_18_25/intramedullary_fracture_surgery.h"

#include "common/helper_actions.h"
#include "surgeries/levels_18_25/thigh_incision.h"

namespace glovane {
namespace {

// These follow the order of the pictures given to addPanel in createSecondView, so the two lists
// must change together.
enum SlotIndex { kSleeveSlot, kReamerSlot, kDrillSlot };

constexpr std::string_view kReamerPictures = "IFS_S_Drill1_%d.png";
constexpr std::string_view kDrillPictures = "IFS_S_Drill2_%d.png";

constexpr Vec2 kSleeve{429, 323};
// The reamer's sprite travels 296 to the left and 17 down between these two on each stroke
// inwards.
constexpr Vec2 kReamerOut{829, 264};
constexpr Vec2 kReamerIn{533, 247};
constexpr Vec2 kScrewSparkle{240, 294};

// The entries of kScrews fill these fields by position, so their order matters. The drill's points
// place the whole sprite and not its bit, which is why they lie far from the hole: the first hole
// is at (213, 291), while its drill lines up at (85, -110).
struct LockingScrew {
    Vec2 hole;
    Vec2 arrow;
    /// Where the drill lines up, and the two ends of its stroke.
    Vec2 drillStart, drillIn, drillOut;
    /// The screw's flight.
    Vec2 from, via, home;
};

// The code counts on two entries: drillScrewHole goes from 0 to 1 and then on, and driveScrews
// waits for two landings. A third entry would get a hole sprite and a flying screw but would not
// be drilled.
constexpr LockingScrew kScrews[] = {
    {{213, 291}, {163, 232}, {85, -110}, {167, 87}, {133, 5}, {70, -98}, {136, 121}, {233, 344}},
    {{269, 290}, {223, 232}, {141, -107}, {212, 58}, {189, 4}, {154, -90}, {191, 118}, {292, 344}},
};

// This never ends, so it has to run beside a drill's strokes; inside a sequence it would hold up
// whatever came after it.
Action spinning(std::string_view pictures) {
    return repeatForever(animate(0.1f, numbered(pictures, 1, 2)));
}

// The tool is held by its middle, which lets drillAt put a drill sprite at the cursor's position
// without a visible jump.
Tool boneTool(Slot* slot, std::string picture, Vec2 arrow) {
    return {.slot = slot,
            .picture = std::move(picture),
            .anchor = Vec2{0.5f, 0.5f},
            .rotation = 0,
            .appears = Tool::Appears::AtFirstMove,
            .guide = arrowHint(arrow)};
}

// The picture in the hand spins with the same frames as the sprite that replaces it in drillAt.
Tool powerTool(Slot* slot, std::string_view pictures, Vec2 arrow) {
    Tool tool = boneTool(slot, numbered(pictures, 1), arrow);
    tool.animation = spinning(pictures);
    return tool;
}

/// Lines up at `start`, slips behind the bone's near side and goes in and out twice.
Action twoStrokes(Vec2 start, Vec2 in, Vec2 out) {
    // The drop to z 0 comes after lining up, so the drill is seen in front while it travels and
    // passes behind the fronts at z 11 and 14 when it goes in. The whole run lasts 0.4 + 0.8 + 0.7
    // + 0.7 + 0.8 = 3.4 seconds.
    return sequence({moveTo(0.4f, start), ZorderLocal(0), moveTo(0.8f, in), moveTo(0.7f, out),
                     moveTo(0.7f, in), moveTo(0.8f, out)});
}

}  // namespace

IntramedullaryFractureSurgery::IntramedullaryFractureSurgery(const LevelTraits& traits)
    : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    // createFirstView fills skin_ and createSecondView fills bone_.view, so both must have run
    // before they are dereferenced here.
    skin_->open(*bone_.view, [this] { after(0.5f, [this] { setSleeve(); }); });
}

void IntramedullaryFractureSurgery::createFirstView() {
    Layer& view = addView();
    // The incision needs the finished view, so skin_ is an optional that is filled here and not in
    // the initializer list.
    skin_.emplace(*this, view, std::vector<Node*>{&addSprite(view, "IFS_F_BG.png")},
                  thighIncision({330, 250, 445, 135}, {330, 240, 445, 165}, {554, 365}, {-40, 20}));
    // Once the nail is in, the film on the wall shows the break held.
    mendedXray_ = &addSprite(view, "IFS_F_XrayMended.png", {716, 548}, kHidden);
}

// Sprites of equal z are drawn in the order they are added. Parts that go into the bone work at z
// 0, beneath the near side of the leg at z 11 and the cover and drill guide at z 14, so a change
// of z here also changes what hides what in the later steps.
void IntramedullaryFractureSurgery::createSecondView() {
    Layer& view = addView();
    bone_.view = &view;
    addSprite(view, "IFS_S_BG.png");
    addSprite(view, "IFS_S_Leg.png");
    bone_.entryHole = &addSprite(view, "IFS_S_Hall1.png", {318, 334}, kHidden);
    addSprite(view, "IFS_S_LegUp1.png", kCentre, {.z = 11});
    bone_.cover = &addSprite(view, "IFS_S_LegUp2.png", kCentre, {.z = 14, .hidden = true});
    bone_.guideFront = &addSprite(view, "IFS_S_RodUp2.png", {413, 285}, {.z = 14, .hidden = true});
    bone_.sleeve = &addSprite(view, "IFS_S_FirstTool.png", kSleeve, kHidden);
    bone_.sleeveFront = &addSprite(view, "IFS_S_FirstToolUp.png", kSleeve, {.z = 11, .hidden = true});
    bone_.wire = &addSprite(view, "IFS_S_Wire.png", {1837, 378});
    bone_.reamer = &addSprite(view, numbered(kReamerPictures, 1), kReamerOut, kHidden);
    bone_.reamer->run(spinning(kReamerPictures));
    bone_.nail = &addSprite(view, "IFS_S_Rod.png", {357, -120}, {.z = 15});
    // The handle is a child of the nail, so it follows each of the nail's moves, and its position
    // is in the nail's own coordinates.
    bone_.handle = &addSprite(*bone_.nail, "IFS_S_RodUp1.png", {774.5f, 23});
    // One hole per screw, in table order, because drillScrewHole uses the same index for both
    // lists.
    for (const LockingScrew& screw : kScrews)
        bone_.screwHoles.push_back(&addSprite(view, "IFS_S_Hall2.png", screw.hole, kHidden));
    bone_.drill = &addSprite(view, numbered(kDrillPictures, 1), kScrews[0].drillStart, kHidden);
    bone_.drill->run(spinning(kDrillPictures));
    bone_.panel = &addPanel(view, {.position = {1065, -25}, .z = 5, .firstSlot = {74, 560}},
                            {"IFS_S_panelTool1%s.png", "ES_S_panelTool5%s.png", "ES_S_panelTool5%s.png"});
    bone_.panel->showOnly({kSleeveSlot, kReamerSlot});
}

void IntramedullaryFractureSurgery::setSleeve() {
    begin<ReachStep>({
        .tool = boneTool(bone_.panel->slot(kSleeveSlot), "IFS_S_FirstTool.png", {295, 405}),
        .hit = meets(heldBox(), Vec2{316, 333}),
        .touchLock = 3.0f,
        .onHit =
            [this] {
                // The wire sets off while the sleeve is still gliding into place. It arrives after
                // 0.75 + 1 + 1 = 2.75 seconds, within the step's touch lock of 3, and by then the
                // sleeve's sprites have long replaced the tool.
                levelButton().setVisible(true);
                bone_.wire->run({delay(0.75f), moveBy(1.0f, {-900, 0}), moveTo(1.0f, {462, 345}),
                                 call([this] { pushWireIn(); })});
            },
        .pass = moveTo(0.4f, kSleeve),
        .onDone =
            [this] {
                ToolCmpltPart(0, kSleeve);
                // The wire is drawn over the back half at z 0 and under the front half at z 11, so
                // it seems to run through the sleeve.
                bone_.sleeve->show();
                bone_.sleeveFront->show();
            },
    });
}

void IntramedullaryFractureSurgery::pushWireIn() {
    pushIn(*bone_.wire, {540, 290, 600, 137}, {164, 324}, [this] { reamMarrow(); });
}

void IntramedullaryFractureSurgery::reamMarrow() {
    const Action reaming = sequence({twoStrokes(kReamerOut, kReamerIn, kReamerOut), call([this] {
                                         ToolCmpltPart(0, {537, 351});
                                     }),
                                     together({fadeOut(0.6f), moveBy(0.7f, {500, 0})})});
    // At z 11 the reamer lines up in front of the leg; twoStrokes then lowers it.
    drillAt(powerTool(bone_.panel->slot(kReamerSlot), kReamerPictures, {583, 397}), {514, 426}, *bone_.reamer,
            11, reaming, [this] { removeSleeve(); });
}

void IntramedullaryFractureSurgery::removeSleeve() {
    begin<TapStep>({
        .target = *bone_.sleeve,
        .hint = tapHint(Vec2{413, 342}),
        .onDone =
            [this] {
                bone_.entryHole->show();
                for (MSSprite* half : {bone_.sleeve, bone_.sleeveFront})
                    half->run(together({moveTo(0.6f, {834, 357}), fadeOut(0.6f)}));
                // The nail rises into view, swings to the right, and drops to z 0 there, before it
                // moves left into the bone. Changed any earlier, it would pass behind the leg on
                // its way.
                bone_.nail->run({delay(1.0f), moveTo(0.7f, {357, 168}), moveTo(0.6f, {698, 365}),
                                 ZorderLocal(0), moveTo(0.7f, {380, 339}), delay(0.2f),
                                 call([this] { pushNailIn(); })});
            },
    });
}

void IntramedullaryFractureSurgery::pushNailIn() {
    bone_.wire->hide();
    pushIn(*bone_.nail, {285, 225, 775, 250}, {-14, 309}, [this] {
        bone_.panel->showOnly({kSleeveSlot, kDrillSlot});
        bone_.guideFront->show();
        drillScrewHole(0);
    });
}

// Runs once for each screw: the first call's drill ends by calling this again with 1, and the
// second goes on to driveScrews.
void IntramedullaryFractureSurgery::drillScrewHole(int hole) {
    const LockingScrew& screw = kScrews[hole];
    // The cover appears at 0.4 seconds, just as the drill has lined up and sinks to z 0, and the
    // hole at 0.8, halfway through the first stroke inwards.
    const Action boneGivesWay = sequence({delay(0.4f), call([this] { bone_.cover->show(); }), delay(0.4f),
                                          call([this, hole] { bone_.screwHoles[hole]->show(); })});
    const Action drilling =
        sequence({together({twoStrokes(screw.drillStart, screw.drillIn, screw.drillOut), boneGivesWay}),
                  call([this] { ToolCmpltPart(0, kScrewSparkle); }),
                  together({fadeOut(0.5f), moveTo(0.5f, {60, -195})})});
    // The drill starts at z 15 to stay in front of the cover, which is still showing from the
    // first hole when the second is drilled.
    drillAt(powerTool(bone_.panel->slot(kDrillSlot), kDrillPictures, screw.arrow), {186, 209}, *bone_.drill,
            15, drilling, [this, hole] { hole == 0 ? drillScrewHole(1) : driveScrews(); });
}

void IntramedullaryFractureSurgery::driveScrews() {
    const Callback landed = whenAllDone(2, [this] {
        bone_.guideFront->hide();
        ToolCmpltPart(0, kScrewSparkle);
        removeHandle();
    });
    for (const LockingScrew& flight : kScrews) {
        MSSprite& screw = addSprite(*bone_.view, "IFS_S_Screw.png", flight.from);
        // The lambda's reference is to the view's sprite and not to the loop's variable, so it
        // still holds after the loop has moved on. The landing is reported last, once the screw
        // has its new picture and z.
        screw.run({moveTo(0.7f, flight.via), moveTo(0.8f, flight.home),
                   call([&screw] { screw.setTexture("IFS_S_Screw1.png"); }), ZorderLocal(20), call(landed)});
    }
}

void IntramedullaryFractureSurgery::removeHandle() {
    begin<TapStep>({
        .target = *bone_.handle,
        .hint = tapHint(Vec2{476, 312}),
        .onDone =
            [this] {
                // The mended film belongs to the first view, so it is shown before the skin is
                // closed.
                bone_.handle->run({together({moveBy(0.7f, {500, 0}), fadeOut(0.7f)}), call([this] {
                                       ToolCmpltPart(0, {327, 331});
                                   }),
                                   delay(1.2f), call([this] {
                                       mendedXray_->show();
                                       skin_->close();
                                   })});
            },
    });
}

void IntramedullaryFractureSurgery::pushIn(Node& part, Rect area, Vec2 home, Callback then) {
    begin<SwipeStep>({
        .when = fingerIn(area),
        .distance = 100,
        .hint = slideHint(0, {835, 382}, {543, 364}, 2),
        .onDone =
            [this, &part, home, then = std::move(then)] {
                // The lock lasts as long as the slide below; keep the two times equal, or a touch
                // could reach the part while it moves.
                TouchMethod(1.0f);
                part.run({moveTo(1.0f, home), call(then)});
            },
    });
}

void IntramedullaryFractureSurgery::drillAt(Tool tool, Vec2 target, Sprite& drill, int z, Action boring,
                                            Callback then) {
    begin<ReachStep>({
        .tool = std::move(tool),
        .hit = meets(heldBox(), target),
        .onHit =
            [this, &drill, z, boring = std::move(boring), then = std::move(then)] {
                // The length of the boring depends on the caller, so touches are turned off by
                // hand here and on again at the end of the run, just before the next step begins.
                DisableTouch();
                drill.setZOrder(z);
                // Both boring actions end in a fade, so without this the second screw hole would
                // be drilled by an invisible drill.
                drill.setOpacity(255);
                drill.setPosition(cursor().position());
                drill.show();
                drill.run({boring, delay(0.5f), call([this] { EnableTouch(); }), call(then)});
            },
    });
}

}  // namespace glovane
