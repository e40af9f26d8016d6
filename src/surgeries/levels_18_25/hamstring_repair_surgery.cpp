/*
 * Plays the repair of a torn hamstring: the bone is scraped, the muscle drawn in by taps, a hole
 * drilled and a screw set, all between the opening and the closing of the skin. The constructor
 * builds both views and gives skin_ the first step as a callback; after that each method starts
 * the next one. The sprites in inside_ carry the state between them, so the second view has to be
 * built before the skin is opened. Touch is locked while the drill runs by itself and is given
 * back by the method that follows.
 */
#include "surgeries/levels_18_25/hamstring_repair_surgery.h"

namespace glovane {
namespace {

// The values are indices into the panel, so they have to keep the order of the pictures given to
// addPanel().
enum SlotIndex { kDrill, kScrew };

// The target of both the drill and the screw, so the screw goes where the hole was made.
constexpr Vec2 kDrillPoint{399, 376};
// Shared by the waiting sprite and the picked tool, which use the same picture, so that both are
// placed by the same point of it.
constexpr Vec2 kRemoverAnchor{0.23f, 0.72f};

SkinIncision::Values thighIncision() {
    constexpr Vec2 kLine{666, 396};
    constexpr Vec2 kWound{667, 398};
    constexpr Vec2 kArrow{681, 424};
    constexpr Vec2 kSparkle{665, 394};
    // The orders differ on purpose of the lists: dots and stitches run from right to left, the cut
    // from left to right, from x 565 to 786. The wiping area has the same corner as the
    // antiseptic's but is 20 higher.
    return {
        .antiseptic = {{"HRS_F_Sprit.png", kLine}, {545, 351, 250, 95}, kArrow},
        .marking = {.guideLine = {"HRS_F_Line.png", kLine},
                    .ink = {"HRS_F_Marker.png", kLine},
                    .dots = {{795, 390},
                             {763, 393},
                             {730, 394},
                             {696, 393},
                             {663, 393},
                             {631, 395},
                             {599, 394},
                             {569, 393}},
                    .hintFrom = {750, 390},
                    .hintTo = {485, 399},
                    .sparkle = kSparkle},
        .cut = {.wound = {"HRS_F_Cut_%d.png", kWound},
                .marks = {{565, 400}, {617, 400}, {674, 397}, {719, 396}, {753, 390}, {786, 391}},
                .arrow = {-30, 30},
                .sparkle = kSparkle},
        .wipe = {{"HRS_F_Cut_Blood.png", kWound}, {545, 351, 250, 115}, kArrow},
        .stitching = {.pictures = "HRS_F_Stich_%d.png",
                      .marks = {{775, 391}, {739, 394}, {698, 394}, {644, 398}, {585, 400}, {540, 397}}},
    };
}

}  // namespace

// skin_ is initialised from createFirstView(), which therefore runs before the constructor's body
// and must not rely on anything that is set up later, such as inside_.
HamstringRepairSurgery::HamstringRepairSurgery(const LevelTraits& traits)
    : SurgeryScene(traits), skin_(createFirstView()) {
    createSecondView();
    skin_.open(*inside_.view, [this] { bringRemover(); });
}

SkinIncision HamstringRepairSurgery::createFirstView() {
    Layer& view = addView();
    // The braces build the returned object directly in its destination, so the incision is neither
    // copied nor moved on its way into skin_.
    return {*this, view, {&addSprite(view, "HRS_F_BG.png")}, thighIncision()};
}

void HamstringRepairSurgery::createSecondView() {
    Layer& view = addView();
    inside_.view = &view;
    addSprite(view, "HRS_S_BG.png");
    inside_.muscle = &addSprite(view, "HRS_S_Musselse1.png", {841, 294});
    inside_.tornTissue = &addSprite(view, "HRS_S_MusselseRemove.png", {408, 362});
    // Waits below the window; bringRemover() lifts it by 400, from y -302 to 98.
    inside_.remover = &addSprite(view, "HRS_S_RemoverTool.png", {692, -302}, {.anchor = kRemoverAnchor});
    // At 10 it lies over the drill at 8, so the bit vanishes into the bone while the cover is
    // shown.
    inside_.boneCover = &addSprite(view, "HRS_S_HallUp.png", {320, 395}, {.z = 10, .hidden = true});
    inside_.hole = &addSprite(view, "HRS_S_Hall.png", {321, 395}, kHidden);
    inside_.drill = &addSprite(view, "HRS_S_DrillUseTool.png", {603, 256}, {.z = 8, .hidden = true});
    inside_.screw = &addSprite(view, "HRS_S_Screw22.png", {410, 375}, kHidden);
    inside_.panel = &addPanel(view, {.position = {1065, -25}, .z = 5, .firstSlot = {74, 560}},
                              {"ES_S_panelTool5%s.png", "HRS_S_panelTool2%s.png"});
}

void HamstringRepairSurgery::bringRemover() {
    inside_.remover->run({moveBy(1.0f, {0, 400}), call([this] { scrapeBone(); })});
}

void HamstringRepairSurgery::scrapeBone() {
    const Size patch = inside_.tornTissue->contentSize();
    // Only the middle 65 percent of the tissue in each direction counts as rubbed, so a touch on
    // its rim has no effect. A patch of 200 by 100 would give a core of 130 by 65 around the same
    // centre.
    const Rect core =
        Rect::around(inside_.tornTissue->position(), {0.65f * patch.width, 0.65f * patch.height});
    begin<RubStep>({
        .tool = {.part = inside_.remover,
                 .picture = "HRS_S_RemoverTool.png",
                 .anchor = kRemoverAnchor,
                 .invite = tapHint(Vec2{637, 133}),
                 .remindAfter = 0,
                 .guide = arrowHint({374, 414}),
                 .keepsGuide = true,
                 .onPick = [this] { levelButton().setVisible(false); }},
        .counts = meets(tipBox({-230, 110}, pad(0.1f)), core),
        .moves = 50,
        .fades = {{inside_.tornTissue, -5}},
        .bar = kNoBar,
        .onDone =
            [this] {
                ToolCmpltPart(0, {400, 368});
                TouchMethod(1.5f);
                after(1.0f, [this] { drawMuscleIn(); });
            },
    });
}

// The muscle starts with picture 1. With taps counted from 0, the first brings picture 2 and the
// second picture 3, so a change in the number of taps needs a matching number of pictures.
void HamstringRepairSurgery::drawMuscleIn() {
    begin<TapStep>({
        .target = *inside_.muscle,
        .taps = 2,
        .hint = tapHint(Vec2{686, 339}),
        .keepsHint = true,
        .onTap = [this](int tap) { inside_.muscle->setTexture(numbered("HRS_S_Musselse%d.png", tap + 2)); },
        .onDone =
            [this] {
                ToolCmpltPart(0, {743, 337});
                bringDrill();
            },
    });
}

// What the drill and the screw have in common: both are held upright by their middle and guided to
// a point just above kDrillPoint. Slot and picture are all that differs.
Tool HamstringRepairSurgery::slotTool(int slot, std::string picture) const {
    return {.slot = inside_.panel->slot(slot),
            .picture = std::move(picture),
            .anchor = Vec2{0.5f, 0.5f},
            .rotation = 0,
            .appears = Tool::Appears::AtFirstMove,
            .guide = arrowHint({386, 427})};
}

void HamstringRepairSurgery::bringDrill() {
    // The drill sprite takes over the cursor's position at the moment of the hit, so drillHole()
    // can let it go on from where the player held it.
    begin<ReachStep>({
        .tool = slotTool(kDrill, "HRS_S_DrillUseTool.png"),
        .hit = meets(heldBox(), kDrillPoint),
        .onHit = [this] { inside_.drill->setPosition(cursor().position()); },
        .onDone = [this] { drillHole(); },
    });
}

void HamstringRepairSurgery::drillHole() {
    constexpr Vec2 kAtBone{588, 239};
    constexpr Vec2 kInBone{532, 244};
    // Runs when the drill is back at kAtBone, so taking the cover away does not uncover the bit
    // inside the bone.
    const auto showHole = [this] {
        inside_.boneCover->hide();
        inside_.hole->show();
        ToolCmpltPart(0, kDrillPoint);
    };
    // Touch comes back in setScrew(), which the end of the animation below calls; without that
    // call the player could not go on.
    DisableTouch();
    inside_.drill->show();
    // The cover appears only when the drill has reached the bone. Two strokes in and out follow,
    // and the hole is seen after 2.4 seconds, before the drill fades and slides away.
    inside_.drill->run(
        {moveTo(0.4f, kAtBone), call([this] { inside_.boneCover->show(); }), moveTo(0.6f, kInBone),
         moveTo(0.4f, kAtBone), moveTo(0.4f, kInBone), moveTo(0.6f, kAtBone), call(showHole),
         together({fadeOut(0.4f), moveBy(0.4f, {200, 0})}), delay(0.5f), call([this] { setScrew(); })});
}

void HamstringRepairSurgery::setScrew() {
    EnableTouch();
    begin<ReachStep>({
        .tool = slotTool(kScrew, "HRS_S_Screw1.png"),
        .hit = meets(heldBox(), kDrillPoint),
        .touchLock = 3.0f,
        .pass = moveTo(0.3f, {558, 458}),
        .onDone =
            [this] {
                // The sprite in the bone is shown only once the step is done, after the held screw
                // has made its last short move.
                inside_.screw->show();
                ToolCmpltPart(0, {471, 375});
                after(1.8f, [this] { skin_.close(); });
            },
    });
}

}  // namespace glovane
