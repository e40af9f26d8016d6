/*
 * Plays a root canal treatment from choosing the tooth to showing it mended, with the end of one
 * step starting the next; plugCanal runs twice, once for each canal. The steps pass their results
 * on through the sprites in tooth_: the water raised by sprayWater is what suckWater lowers, and
 * the pulp emptied by suckPulp remains the target area for later rubbing. Rub steps derive their
 * pictures from the count of moves so far. The cursor is shared, so a step that alters it has to
 * restore it.
 */
#include "surgeries/levels_26_31/root_canal_surgery.h"

#include <fmt/core.h>

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

const Points kDrillPoints = {{447.08f, 337.92f}, {453.89f, 303.79f}, {458.15f, 272.21f}, {466.66f, 230.4f},
                             {481.99f, 325.12f}, {486.25f, 273.92f}, {491.36f, 237.23f}, {499.87f, 207.36f},
                             {526.27f, 302.93f}, {530.53f, 272.21f}, {535.64f, 230.4f},  {545.01f, 203.09f},
                             {568.85f, 312.32f}, {574.81f, 267.09f}, {572.26f, 233.81f}, {617.39f, 317.44f}};

constexpr Vec2 kDrillTip{0, -255};
constexpr Vec2 kPulpArrow{531, 153};
constexpr int kMovesPerPicture = 15;
constexpr int kWaterPictures = 6;
// One interval more than there are pictures: they change at 15, 30 and on to 90, and the last one
// stands until 105.
constexpr int kWaterMoves = (kWaterPictures + 1) * kMovesPerPicture;
constexpr int kCementPictures = 4;
constexpr float kSprayerAngle = 306;

/// How the filler goes down a canal.
struct Plunge {
    Vec2 entry;
    float angle;
    Vec2 end;
};
// Indexed by canal, 0 on the left and 1 on the right. 344 degrees equals -16, so the two tilts
// nearly mirror each other.
constexpr std::array<Plunge, 2> kPlunges{{{{506, 297}, 18, {486, 225}}, {{553, 292}, 344, {576, 225}}}};

// Takes the upper left corner of the tool, near the anchor that suction() sets. For a box at (100,
// 50) of size 200 by 300 the result starts at (100, 340) and is 20 by 20, half of it above the top
// edge at 350.
Area mouthOfSuction(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    return Rect{box.x, box.y + box.height - 10, 20, 20};
}

// The jet leaves below the tool: for a box at (100, 50) this covers x 150 to 170 and y -10 to 50,
// up to the lower edge.
Area endOfJet(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    return Rect{box.x + 50, box.y - 60, 20, 60};
}

/// Sets the tool spraying from behind its nozzle.
ParticleSystem& addJet(Node& tool, std::string_view file, Vec2 nozzle) {
    // Picking the tool again would otherwise add a second jet. A reference returned by an earlier
    // call must not be used after this.
    tool.removeAllChildren();
    auto& jet = tool.addChild(std::make_unique<ParticleSystem>(file), -1);
    jet.setGrouped(true);
    jet.setPosition(nozzle);
    return jet;
}

}  // namespace

RootCanalSurgery::RootCanalSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createTeethView();
    createFirstView();
    chooseTooth();
}

void RootCanalSurgery::chooseTooth() {
    begin<TapStep>({
        .target = *damagedTooth_,
        .hint = tapHint(*damagedTooth_, 0.1f),
        .touchLock = 1.0f,
        .onDone = [this] { ChangeView(*tooth_.view, [this] { busyFor(1.0f, [this] { drillCrown(); }); }); },
    });
}

void RootCanalSurgery::drillCrown() {
    begin<EraseStep>({
        .tool = {.slot = tooth_.panel->slot(kDrill),
                 .picture = "RC_T_Driller1.png",
                 .grip = {0, 30},
                 .animation = repeatForever(animate(0.1f, numbered("RC_T_Driller%d.png", 1, 2))),
                 .guide = arrowHint(tooth_.damage->position())},
        .surface = tooth_.surface,
        .cover = {tooth_.top, tooth_.damage},
        .reveals = {tooth_.drilled},
        .brush = {.picture = "DrillDummy.png", .offset = kDrillTip},
        .checkpoints = boxesAround(kDrillPoints, pad(0.1f)),
        .probe = tipBox(kDrillTip, pad(0.4f)),
        .onDone =
            [this] {
                tooth_.top->hide();
                ToolCmpltPart(0.1f, tooth_.drilled->position());
                busyFor(0.5f, [this] { suckPulp(); });
            },
    });
}

Tool RootCanalSurgery::suction() const {
    return {.slot = tooth_.panel->slot(kSuction),
            .picture = "RC_F_SuctionTool.png",
            .anchor = Vec2{0.2f, 0.98f},
            .guide = arrowHint(kPulpArrow)};
}

void RootCanalSurgery::suckPulp() {
    begin<RubStep>({
        .tool = suction(),
        .counts = meets(mouthOfSuction, *tooth_.pulp),
        .moves = 91,
        .onRub = [this](int moves) { tooth_.pulp->setPercentage(static_cast<float>(100 - moves)); },
        .bar = {.share = 1, .fillsAtEnd = true},
        .onDone =
            [this] {
                // After 91 moves the pulp still stands at 9 percent.
                tooth_.pulp->setPercentage(0);
                ToolCmpltPart(0.1f, tooth_.pulp->position());
                busyFor(0.5f, [this] { sprayWater(); });
            },
    });
}

void RootCanalSurgery::sprayWater() {
    const auto raiseWater = [this](int moves) {
        // Move 105 would ask for a seventh picture, and there are six.
        if (moves % kMovesPerPicture != 0 || moves == kWaterMoves) return;
        PictureSeries{tooth_.water, "RC_F_WaterAnim%d.png"}.show(moves / kMovesPerPicture);
    };
    begin<RubStep>({
        .tool = {.slot = tooth_.panel->slot(kWaterSpray),
                 .picture = "RC_F_WaterSpray.png",
                 .anchor = Vec2{0.3f, 0.8f},
                 .guide = arrowHint(kPulpArrow),
                 .onPick =
                     [this] {
                         addJet(cursor(), "WaterSpray.plist", {54, 184});
                     }},
        .counts = meets(endOfJet, *tooth_.pulp),
        .moves = kWaterMoves,
        .onRub = raiseWater,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, tooth_.water->position());
                cleanCanals();
            },
    });
}

void RootCanalSurgery::cleanCanals() {
    const auto startCleaner = [this] {
        tooth_.panel->slot(kCleaner)->showIdle();
        // Shows picture 6, the level at which sprayWater stopped.
        tooth_.cleaningWater->show();
        cursor().run(repeatForever(animate(0.1f, numbered("RC_F_cleaner%d.png", 1, 2))));
    };
    // The lock lasts as long as the pass: two seconds on the right, two mirrored on the left and
    // half a second to leave, 4.5 together.
    begin<ReachStep>({
        .tool = {.slot = tooth_.panel->slot(kCleaner),
                 .picture = "RC_F_cleaner1.png",
                 .anchor = Vec2{0.5f, 0.65f},
                 .guide = arrowHint({531, 203})},
        .hit = fingerIn(Rect{450, 190, 300, 200}),
        .touchLock = 4.5f,
        .onHit = startCleaner,
        .pass = sequence({place({709, 456}), delay(2.0f), flipX(true), place({349, 456}), delay(2.0f),
                          moveBy(0.5f, {1500, 0})}),
        .onDone =
            [this] {
                // The animation repeats forever and the flip stays on the cursor, so both are
                // undone before suckWater uses it.
                cursor().stopAllActions();
                cursor().setFlippedX(false);
                tooth_.cleaningWater->hide();
                suckWater();
            },
    });
}

void RootCanalSurgery::suckWater() {
    // Counts down: move 15 gives picture 6, which is already there, and move 90 gives picture 1.
    // Move 105 would give 0, so onDone hides the water instead.
    const auto lowerWater = [this](int moves) {
        if (moves % kMovesPerPicture != 0 || moves == kWaterMoves) return;
        PictureSeries{tooth_.water, "RC_F_WaterAnim%d.png"}.show((kWaterMoves - moves) / kMovesPerPicture);
    };
    begin<RubStep>({
        .tool = suction(),
        .counts = meets(mouthOfSuction, *tooth_.pulp),
        .moves = kWaterMoves,
        .onRub = lowerWater,
        .bar = {.hidesAfter = std::nullopt},  // Waiting for it would keep the rubber piece from being picked.
        .onDone =
            [this] {
                tooth_.water->hide();
                ToolCmpltPart(0.1f, tooth_.water->position());
                after(1.0f, [this] { plugCanal(0); });
                after(1.5f, [this] { bar().hide(); });
            },
    });
}

void RootCanalSurgery::plugCanal(int canal) {
    MSSprite& plug = *tooth_.canals[canal];
    // Read before the slide. onDone puts the rubber back here, so the second call starts from the
    // same place as the first.
    const Vec2 waitingPlace = tooth_.rubber->position();
    begin<ReachStep>({
        .tool = slidingIn(*tooth_.rubber, {890, 276}, arrowHint(plug.position() + Vec2{0, 120}),
                          {.handDelay = 0.1f}),
        .hit = meets(heldBox(), plug),
        .touchLock = 2.0f,
        .pass = sequence({place({566, 210}), flipX(canal != 0), moveTo(0.5f, plug.position())}),
        .onDone =
            [this, canal, &plug, waitingPlace] {
                // The plug is shown before the rubber leaves the same spot, so no gap appears
                // between the two.
                plug.show();
                tooth_.rubber->stopAllActions();
                tooth_.rubber->setPosition(waitingPlace);
                ToolCmpltPart(0.1f, plug.position() + Vec2{0, 50});
                if (canal == 0) return after(1.0f, [this] { plugCanal(1); });
                tooth_.panel->showOnly({kSuction, kWaterSpray, kCleaner, kFiller});
                fillCanals();
            },
    });
}

void RootCanalSurgery::fillCanals() {
    // One flag is enough: the guide points right until that canal is filled, then left. If the
    // left is filled first, the right is still the empty one.
    const auto pointAtLastEmptyCanal = [this](Hints& hints) {
        hints.show(arrowHint(tooth_.canals[isRightCanalFilled_ ? 0 : 1]->position() + Vec2{0, 170}));
    };
    const auto pressPlugDown = [this](int canal) {
        if (canal == 1) isRightCanalFilled_ = true;
        tooth_.panel->slot(kFiller)->showIdle();
        // The format call leaves %d for numbered(): canal 0 gives RC_F_1_1.png to RC_F_1_3.png.
        // The frames run from 0.2 to 0.5 seconds, just while plunge moves the filler down.
        tooth_.canals[canal]->run(
            {delay(0.2f), animate(0.1f, numbered(fmt::format("RC_F_{}_%d.png", canal + 1), 1, 3))});
    };
    const auto plunge = [](int canal) {
        const auto& [entry, angle, end] = kPlunges[canal];
        return sequence({place(entry), rotateTo(0.2f, angle), moveTo(0.3f, end), delay(1.0f)});
    };
    const auto canalIsFilled = [this](int canal) {
        ToolCmpltPart(0.1f, tooth_.canals[canal]->position() + Vec2{0, 50});
        levelButton().setVisible(true);
    };
    // The tool is picked once more for the second canal, and the first plunge left it tilted, so
    // rotation is set back to 0. A plunge takes 1.5 seconds, within the lock of 2.
    begin<SitesStep>({
        .tool = {.slot = tooth_.panel->slot(kFiller),
                 .picture = "RC_F_RubberFilter.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = 0,
                 .guide = pointAtLastEmptyCanal},
        .probe = heldBox(),
        .sites = {*tooth_.canals[0], *tooth_.canals[1]},
        .order = SitesStep::Order::Any,
        .touchLock = 2.0f,
        .onHit = pressPlugDown,
        .pass = plunge,
        .onSiteDone = canalIsFilled,
        .isPickedAgain = true,
        .remindAfterHit = 0,
        .onDone = [this] { after(1.0f, [this] { layCement(); }); },
    });
}

void RootCanalSurgery::layCement() {
    MSSprite& sprayer = *tooth_.sprayer;
    Tool tool = slidingIn(sprayer, {843, 414}, arrowHint(kPulpArrow), {.handDelay = 0.1f});
    tool.rotation = kSprayerAngle;
    tool.onPick = [&sprayer] {
        // The jet is a child and inherits the sprayer's 306 degrees; turning it back by as much
        // cancels that.
        addJet(sprayer, "CementParticle.plist", {5, 651}).setRotation(-kSprayerAngle);
    };
    tool.onPutBack = [&sprayer] {
        sprayer.setRotation(0);
        sprayer.removeAllChildren();
    };
    const auto raiseCement = [this](int moves) {
        // Unlike the water, the last move counts too: 60 / 15 gives picture 4, the last.
        if (moves % kMovesPerPicture != 0) return;
        PictureSeries{tooth_.cement, "RC_F_WhiteCement%d.png"}.show(moves / kMovesPerPicture);
    };
    begin<RubStep>({
        .tool = std::move(tool),
        .counts = meets(tipBox({-120, -200}, {64, 320}), *tooth_.pulp),
        .moves = kCementPictures * kMovesPerPicture,
        .onRub = raiseCement,
        .bar = {.icon = "TS_PanelTool5_Off.png", .fillsAtEnd = true, .hidesAfter = 1.0f},
        .onDone =
            [this] {
                tooth_.sprayer->setPosition(kParked);
                ToolCmpltPart(0.1f, tooth_.cement->position());
                busyFor(1.0f, [this] { showMendedTooth(); });
            },
    });
}

void RootCanalSurgery::showMendedTooth() {
    // This is the view chooseTooth started from, so the damage has to go and the film has to
    // change before the popup.
    ChangeView(*teethRow_, [this] {
        damagedTooth_->hide();
        treatedXray_->show();
        endWithPopup({.popupAfter = 2.0f});
    });
}

}  // namespace glovane
