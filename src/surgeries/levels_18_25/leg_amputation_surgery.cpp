/*
 * Plays an amputation as a chain of steps, each started by the one before. On the leg's view a
 * line is drawn, cut, opened with clamps, cut deeper and sawn through; then the view changes to
 * the stump, which is washed, freed of its clamps and sewn. Drawing and cutting work with a
 * surface that lies over the leg and carries a copy of it, so that opening the copy bit by bit
 * uncovers what was laid beneath. The leg's picture advances by number as the work goes on, so the
 * steps depend on being run in this order.
 */
#include "surgeries/levels_18_25/leg_amputation_surgery.h"

#include "surgeries/steps/saw_step.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

// The two scalpels are separate slots that use the same tool picture; openFlap exchanges one for
// the other on the panel.
enum LegSlot { kMarker, kScalpel, kSaw, kDeepScalpel };
enum StumpSlot { kWater, kNeedle };

// Both the marker's dots and the scalpel's marks, so the cut follows the drawn line exactly.
const Points kLine = {{539, 441}, {524, 434}, {508, 424}, {490, 414}, {477, 403}, {463, 393},
                      {449, 382}, {434, 370}, {420, 356}, {402, 340}, {382, 324}, {358, 302},
                      {337, 285}, {315, 271}, {289, 253}, {270, 245}, {267, 227}, {282, 208}};
constexpr Vec2 kMiddleOfLine{407, 352};

// One index runs through the cuts, both tables of clamp places and the leg's pictures, so a new
// cut needs an entry in each.
const Points kDeepCuts = {{508, 411}, {430, 356}, {360, 306}, {288, 245}};
/// Where the two upper clamps have drawn the skin back to after each deep cut.
const Points kLeftClampPlaces = {{234, 338}, {218, 357}, {207, 370}, {188, 399}};
// The first two places are equal: the right clamp holds still during the second cut.
const Points kRightClampPlaces = {{376, 487}, {376, 487}, {366, 497}, {344, 522}};

constexpr Size kTip = pad(0.4f);

}  // namespace

LegAmputationSurgery::LegAmputationSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    markLine();
}

void LegAmputationSurgery::markLine() {
    begin<MarkerStep>({
        .tool = marker(leg_.panel->slot(kMarker), slideHint(0.2f, {466, 425}, {199, 211}, 3)),
        .probe = fingerBox(square(40)),
        .dots = spots(kLine),
        // The table is copied too, or the leg's shadow would fall on it twice.
        .erased = {.surface = leg_.surface,
                   .cover = {leg_.table, leg_.picture, leg_.guideLine},
                   .ink = leg_.ink},
        .onDone =
            [this] {
                ToolCmpltPart(0, kMiddleOfLine);
                TouchMethod(0.5f);
                cutSkin();
            },
    });
}

void LegAmputationSurgery::cutSkin() {
    // Runs when the scalpel is first picked up. The copy must be taken while the ink is still
    // visible, or the drawn line would be missing from it; after that the real ink can go and the
    // cut can be shown unseen beneath the copy.
    const auto layCutUnderInk = [this] {
        leg_.surface->cover({leg_.table, leg_.picture, leg_.ink});
        leg_.ink->hide();
        leg_.cutLine->show();
    };
    begin<CutStep>({
        .tool = {.slot = leg_.panel->slot(kScalpel),
                 .picture = "KDS_CutterTool.png",
                 .onFirstPick = layCutUnderInk},
        .probe = tipBox({-210, 18}, kTip),
        .marks = spots(kLine),
        .bleeds = false,
        .arrow = Vec2{0, 30},
        .onMark =
            [this](int mark) {
                // Each stamp opens the copy around its mark, and the cut below shows through.
                leg_.surface->stamp({.scale = 0.4f}, kLine[mark]);
                // Blood appears at even marks only, which makes 9 of the 18; the step's own
                // bleeding is switched off above.
                if (mark % 2 == 0) BloodAnimation(kLine[mark]);
            },
        .onDone =
            [this] {
                // The copy has served its purpose, and it would hide the new leg pictures that
                // follow.
                leg_.surface->clear();
                ToolCmpltPart(0, kMiddleOfLine);
                openFlap();
            },
    });
}

void LegAmputationSurgery::openFlap() {
    TouchMethod(2.0f);
    // The loop copies the clamps, but a copy points at the same sprites. They arrive after 1 + 1 =
    // 2 seconds, which is also the length of the touch lock and the wait before the hint.
    for (const Clamp& clamp : {leg_.flapClamp, leg_.leftClamp, leg_.rightClamp}) {
        clamp.body->run({delay(1.0f), moveBy(1.0f, {0, -700})});
    }
    begin<SwipeStep>({
        .when = fingerIn(Rect{380, 106, 356, 338}),
        .direction = kDown,
        .distance = 60,
        .hint = slideHint(0.2f, {441, 320}, {604, 164}, 2),
        .hintAfter = 2.0f,
        .onDone =
            [this] {
                // Picture 2 shows the flap open; cutMuscle carries on from 3.
                leg_.picture->setTexture("LAS_F_Leg_2.png");
                for (const Clamp& clamp : {leg_.flapClamp, leg_.leftClamp, leg_.rightClamp})
                    clamp.tip->show();
                leg_.flapClamp.body->setPosition({513, 284});
                leg_.panel->showOnly({kMarker, kDeepScalpel, kSaw});
                cutMuscle();
            },
    });
}

// Each cut draws the skin further back and moves on to the next picture, so the cuts have to come
// in the order of the table.
void LegAmputationSurgery::cutMuscle() {
    begin<SitesStep>({
        .tool = {.slot = leg_.panel->slot(kDeepScalpel),
                 .picture = "KDS_CutterTool.png",
                 .rotation = 22,
                 .flipped = true},
        .probe = tipBox({195, -60}, kTip),
        .sites = spots(kDeepCuts),
        .arrow = Vec2{0, 60},
        .guidesAfterEach = true,
        .onHit =
            [this](int cut) {
                leg_.leftClamp.body->setPosition(kLeftClampPlaces[cut]);
                leg_.rightClamp.body->setPosition(kRightClampPlaces[cut]);
                BloodAnimation(kDeepCuts[cut]);
                // Cuts 0 to 3 give pictures 3 to 6; stitchStump goes on with 7.
                leg_.picture->setTexture(numbered("LAS_F_Leg_%d.png", cut + 3));
                // Matters at the first cut; repeating it later changes nothing.
                leg_.cutLine->hide();
            },
        .bar = BarRule{},
        .onDone =
            [this] {
                leg_.cutOffPart->show();
                ToolCmpltPart(0, {382, 365});
                TouchMethod(2.0f);
                after(2.0f, [this] { sawBone(); });
            },
    });
}

void LegAmputationSurgery::sawBone() {
    begin<SawStep>({
        .tool = {.slot = leg_.panel->slot(kSaw),
                 .picture = "LAS_F_CutterTool.png",
                 .rotation = 0,
                 .flipped = false,
                 .guide = arrowHint({374, 426})},
        .target = {391, 348},
        .saw = leg_.saw,
        .pull = {-20, 6},
        .push = {40, -20},
        .onSawn = [this] { carryLegAway(); },
    });
}

void LegAmputationSurgery::carryLegAway() {
    // Shared by the clamp and the severed part, so that they leave as one. It lasts 1.2 seconds,
    // and the view changes at 1.7, half a second after they are gone.
    const Action away = together({moveBy(1.2f, {400, -800}), fadeOut(1.0f)});
    leg_.flapClamp.body->run(away);
    leg_.flapClamp.tip->run(fadeOut(1.0f));
    leg_.cutOffPart->run(away);
    ToolCmpltPart(1.2f, {406, 334});
    after(1.7f, [this] {
        // Touches must be on again before the washing starts, as that step needs the finger.
        EnableTouch();
        ChangeView(*stump_.view, [this] { washStump(); });
    });
}

void LegAmputationSurgery::washStump() {
    // The water is a child of the cursor, so it follows the pipe in the player's hand. It is
    // placed 45 below the top edge: in a picture 200 high, at 155.
    const auto turnWaterOn = [this] {
        cursor()
            .addChild(std::make_unique<ParticleSystem>("Waterparticle.plist"), -1)
            .setPosition({40, cursor().contentSize().height - 45});
    };
    // Eleven spots are enough, in any order. Each adds 100 / 12, about 8.3, to the bar, so it
    // stands near 91.7 after the eleventh and is filled up at the end.
    begin<SitesStep>({
        .tool = {.slot = stump_.panel->slot(kWater),
                 .picture = "LAS_S_Pipe.png",
                 .anchor = Vec2{0.24f, 0.85f},
                 .appears = Tool::Appears::AtFirstMove,
                 .inviteAfter = 0.5f,
                 .guide = arrowHint({364, 461}),
                 .onPick = turnWaterOn},
        .probe = tipBox({-320, 45}, kTip),
        .sites = spots(stump_.washSpots),
        .order = SitesStep::Order::Any,
        .needed = 11,
        .onHit = [this](int spot) { stump_.drips[spot]->show(); },
        .bar = {.share = 100.f / 12, .fillsAtEnd = true},
        .onDone =
            [this] {
                ToolCmpltPart(0, {411, 325});
                removeClamps();
            },
    });
}

void LegAmputationSurgery::removeClamps() {
    // The extra second lets the last clamp finish its move before the sewing starts.
    const Callback clampRemoved = whenAllDone(2, [this] { after(1.0f, [this] { stitchStump(); }); });
    for (const int index : {0, 1}) {
        const Clamp clamp = stump_.clamps[index];
        const Clamp other = stump_.clamps[1 - index];
        // Both clamps can be tapped from the start, but only the first has a hint, so that two
        // don't show at once.
        begin<TapStep>({
            .target = *clamp.body,
            .hint = index == 0 ? tapHint(*clamp.body, 0.1f) : noHint(),
            .onDone =
                [this, clamp, other, clampRemoved] {
                    clamp.tip->hide();
                    clamp.body->run(moveBy(1.0f, {0, 640}));
                    // A visible tip means that a clamp is still on. This clamp's tip is hidden
                    // first, so after the second tap no hint is left pointing at nothing.
                    if (other.tip->isVisible()) hints().show(tapHint(*other.body, 0.1f));
                    clampRemoved();
                },
        });
    }
}

void LegAmputationSurgery::stitchStump() {
    for (MSSprite* drip : stump_.drips) drip->hide();
    stump_.picture->setTexture("LAS_F_Leg_7.png");

    // The places to sew are read from the stitch sprites in their own order, so the index passed
    // to onStitched also picks the right sprite to show.
    Points marks;
    for (const MSSprite* stitch : stump_.stitches) marks.push_back(stitch->position());
    Slot* slot = stump_.panel->slot(kNeedle);
    StitchStep::Options step = sewing(slot, marks, kTip);
    step.tool.onPutBack = [slot] { slot->setTexture("ES_S_panelTool6Off.png"); };
    step.onStitched = [this](int stitch) { stump_.stitches[stitch]->show(); };
    step.onDone = [this] {
        ToolCmpltPart(0.1f, {530, 268});
        endWithPopup({.touchLock = 2.5f});
    };
    begin<StitchStep>(step);
}

}  // namespace glovane
