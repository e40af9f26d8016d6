/*
 * Plays the middle of a foot operation: the bone is freed with a cutter, the plucker and the
 * positioner are set, a ring is turned for two laps, and a rod goes in before the view changes to
 * the joint. Each step starts the next from its onDone. offerRing(), turnRing() and finishLap()
 * form a loop, with positioner_.laps as the count that ends it. The positioner's parts and the
 * erase surface are shared by these steps.
 */
#include "surgeries/levels_35_37/lapi_plasty_surgery.h"

namespace glovane {
namespace {

enum PositionerSlot { kCutter, kPlucker, kPositioner, kRod };

// The 28 points go once round the ring. The boxes made from them are the sites that the finger
// collects in turnRing().
const Points kRingPoints = {{931.62f, 265.39f}, {921.41f, 273.92f}, {915.44f, 281.6f},  {912.04f, 290.99f},
                            {908.63f, 300.37f}, {908.63f, 308.06f}, {907.78f, 322.56f}, {909.48f, 331.95f},
                            {910.34f, 338.78f}, {912.89f, 346.46f}, {914.59f, 354.99f}, {918.85f, 366.08f},
                            {925.66f, 372.91f}, {937.59f, 373.76f}, {944.4f, 372.91f},  {952.06f, 363.52f},
                            {957.17f, 355.84f}, {961.43f, 346.46f}, {963.98f, 337.07f}, {963.13f, 331.1f},
                            {963.98f, 318.3f},  {963.13f, 308.91f}, {961.43f, 296.11f}, {961.43f, 288.43f},
                            {956.32f, 282.45f}, {949.51f, 269.65f}, {939.29f, 267.09f}, {929.92f, 267.09f}};
// A coarse closed path for the hint hand, ending at the point where it began.
const Points kRingRoute = {{931.62f, 275.39f}, {905, 350}, {937, 376}, {964, 319}, {931.62f, 275.39f}};
/// A lap is over a little before the finger is back where it began.
constexpr int kPointsPerLap = 23;
constexpr int kLaps = 2;
constexpr Vec2 kBoneHead{592, 475};

// Hits on the ring can follow each other faster than the animation plays. A part that is still
// running an action is left alone, since starting again on each hit would pile up animations.
void turnOnce(MSSprite& part, std::vector<std::string> frames) {
    if (!part.isRunningActions()) part.run(animate(0.1f, std::move(frames)));
}

}  // namespace

// The views come first because the last line already uses the incision and the positioner's view.
// The first step begins half a second after the incision reports that it is open.
LapiPlastySurgery::LapiPlastySurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    foot_.incision->open(*positioner_.view, [this] { busyFor(0.5f, [this] { freeBone(); }); });
}

// The finger's own point is tested here, not the box of the cutter: it has to be within x 536 to
// 636 and y 415 to 565.
void LapiPlastySurgery::freeBone() {
    begin<SawRunStep>({
        .tool = {.slot = positioner_.panel->slot(kCutter),
                 .picture = "LP_S_Cutter.png",
                 .guide = arrowHint({582, 518})},
        .probe = fingerPoint(),
        .runs = {{.target = Rect{536, 415, 100, 150},
                  .from = {536, 514},
                  .to = {667, 526},
                  .overlay = positioner_.legOverlay}},
        .seconds = 2,
        .bob = -30,
        .touchLock = 2.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, kBoneHead);
                setPlucker();
            },
    });
}

// Two conditions must hold together: the held picture meets the plucker, and the finger is within
// x 421 to 571 and y 437 to 537. The overlap alone is not enough, as a large picture can touch the
// target from afar.
void LapiPlastySurgery::setPlucker() {
    MSSprite& plucker = *positioner_.plucker;
    begin<ReachStep>({
        .tool = {.slot = positioner_.panel->slot(kPlucker),
                 .picture = "LP_S_Plucker.png",
                 .guide = arrowHint({539, 518})},
        .hit = both(meets(heldBox(), plucker), fingerIn(Rect{421, 437, 150, 100})),
        .touchLock = 1.0f,
        .onDone =
            [this, &plucker] {
                plucker.setPosition({386, 537});
                plucker.show();
                plucker.run(jumpTo(0.5f, {456, 487}, 30, 1));
                ToolCmpltPart(0.1f, plucker.position());
                setPositioner();
            },
    });
}

void LapiPlastySurgery::setPositioner() {
    const auto assemble = [this] {
        // The further parts become children of the cursor, so the assembled positioner follows the
        // finger as one piece.
        for (const std::string& part : numbered("LP_S_PositionerPart%d.png", 2, 3))
            addSprite(cursor(), part, cursor().contentSize().centre());
    };
    begin<ReachStep>({
        .tool = {.slot = positioner_.panel->slot(kPositioner),
                 .picture = "LP_S_PositionerPart1.png",
                 .guide = arrowHint({613, 464}),
                 .onPick = assemble},
        .hit = fingerIn(Rect{459, 300, 300, 170}),
        .touchLock = 1.0f,
        .onDone =
            [this] {
                for (MSSprite* part : positioner_.parts) part->show();
                ToolCmpltPart(0.1f, positioner_.parts[0]->position());
                offerRing();
            },
    });
}

void LapiPlastySurgery::offerRing() {
    // The cover is laid anew for each lap, because finishLap() clears the surface.
    positioner_.surface->cover({positioner_.ringCover});
    positioner_.ringBase->show();
    turnRing();
}

// onHit is given only a site number, so onMove keeps the latest stroke for it in a shared object
// that outlives this method. A lap needs 23 of the 28 points. Each is worth 100 / 28, or about
// 3.6, on the bar, which stands near 82 after the last hit and is then filled up.
void LapiPlastySurgery::turnRing() {
    const auto lastStroke = std::make_shared<Stroke>();
    begin<SitesStep>({
        .tool = {.part = positioner_.ringArea,
                 // The ring stays where it is: only the finger goes round.
                 .follow = [this](const Stroke&) { return positioner_.ringBase->position(); },
                 .invite = routeHint(kRingRoute),
                 // A lift pauses the tracing, and the hand starts round again at once.
                 .remindAfter = 0,
                 .guide = routeHint(kRingRoute),
                 .onMove = [lastStroke](const Stroke& stroke) { *lastStroke = stroke; },
                 .onPutBack = [this] { positioner_.ringArea->hide(); }},
        .sites = boxesAround(kRingPoints, pad(0.3f)),
        .needed = kPointsPerLap,
        .onHit =
            [this, lastStroke](int) {
                // Rubs along the stretch between the previous and the current finger position, so
                // the uncovered track follows the finger.
                positioner_.surface->rub({.scale = 0.3f}, lastStroke->finger, lastStroke->previous);
                turnOnce(*positioner_.parts[0], {"LP_S_PositionerPart3.png", "LP_S_PositionerScrew2.png"});
                turnOnce(*positioner_.parts[2], {"LP_S_PositionerPart1.png", "LP_S_Positioner2.png"});
            },
        .bar = {.share = 100.f / static_cast<float>(kRingPoints.size()),
                .icon = "LP_S_PanelTool3Off.png",
                .fillsAtEnd = true},
        .onDone = [this] { finishLap(); },
    });
}

void LapiPlastySurgery::finishLap() {
    TouchMethod(1.0f);
    positioner_.surface->clear();
    // The two turning parts move 12 to the left with each lap, 24 in all.
    for (MSSprite* part : {positioner_.parts[0], positioner_.parts[2]})
        part->setPosition(part->position() - Vec2{12, 0});
    // The count goes up before it is used: counting from zero, the first lap shows
    // "LP_S_LegUp2.png" and the second "LP_S_LegUp3.png". The test below relies on the new value,
    // so one lap leads back to offerRing() and two lead on to the rod.
    positioner_.liftedLeg->setTexture(numbered("LP_S_LegUp%d.png", ++positioner_.laps + 1));
    ToolCmpltPart(0.1f, positioner_.ringBase->position());
    if (positioner_.laps < kLaps) return offerRing();
    busyFor(0.5f, [this] {
        positioner_.ringBase->hide();
        setRod();
    });
}

void LapiPlastySurgery::setRod() {
    const auto takePositionerOff = [this] {
        ToolCmpltPart(0.1f, kBoneHead);
        for (MSSprite* part : positioner_.parts) part->run(moveBy(0.5f, {1000, 0}));
    };
    const auto bringGuide = [this] {
        // The guide's wait of 1.0 second and its move of 0.5 add up to the 1.5 passed here, and
        // pinGuide() starts at that moment.
        TouchMethod(1.5f);
        joint_.guide->run({delay(1.0f), moveBy(0.5f, {0, 500}), call([this] { pinGuide(); })});
    };
    begin<ReachStep>({
        .tool = {.slot = positioner_.panel->slot(kRod),
                 .picture = "LP_S_Road.png",
                 .guide = arrowHint({854, 394})},
        .hit = meets(heldBox(), *positioner_.rod),
        .touchLock = 3.5f,
        .onDone =
            [this, takePositionerOff, bringGuide] {
                positioner_.rod->show();
                // The rod waits 0.5 seconds and slides for 1.0, then the positioner's parts leave
                // in another 0.5. That makes 2.0 seconds, the delay before the view changes below,
                // so a change to one of these times affects the others.
                positioner_.rod->run({delay(0.5f), moveTo(1.0f, {692, 325}), call(takePositionerOff)});
                after(2.0f, [this, bringGuide] { ChangeView(*joint_.view, bringGuide); });
            },
    });
}

}  // namespace glovane
