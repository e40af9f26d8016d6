#include "surgeries/levels_07_13/dental_surgery.h"

#include "surgeries/steps/routines.h"

// From the implant screw, by way of the bench and the cast, to the last stitch.
namespace glovane {
namespace {

const Points kCementPoints = {{427, 473}, {434, 442}, {441, 411}, {455, 369}, {467, 339}, {484, 299},
                              {501, 268}, {534, 234}, {573, 228}, {617, 232}, {653, 267}, {673, 297},
                              {689, 326}, {708, 365}, {718, 399}, {721, 431}, {720, 460}};
const Points kStitches = {{689, 343}, {607, 283}};
const Points kNeedleEntries = {{759, 398}, {672, 339}};
const Points kNeedleExits = {{589, 355}, {502, 298}};

constexpr Vec2 kScrewHome{839, 136};
constexpr Vec2 kCementToolHome{71, 215};
constexpr Vec2 kCoverHome{932, 175};
constexpr Vec2 kCastPartHome{789, 128};
constexpr Vec2 kGlueHome{266, 183};
constexpr Vec2 kToothHome{274, 110};

constexpr Vec2 kAboveHole{607, 403};
constexpr Vec2 kAboveImplant{607, 468};
constexpr Vec2 kAboveScrewPlace{608, 383};

struct LoosePart {
    MSSprite* part;
    Vec2 home;
    Vec2 arrow;
    /// Where the hand taps, from the part's home.
    Vec2 hand;
    float handAfter = 0;
};

Tool dragged(const LoosePart& loose) {
    return draggedPart(*loose.part, loose.home, arrowHint(loose.arrow),
                       {.hand = loose.hand, .after = loose.handAfter});
}

}  // namespace

void DentalSurgery::setImplant() {
    const auto seat = [this] {
        mouth_.looseImplant->setPosition(kParked);
        mouth_.implant->setScale(1);
        mouth_.holeRim->hide();
        ToolCmpltPart(0.2f, mouth_.implant->position());
        setCap();
    };
    mouth_.looseImplant->run(moveTo(0.2f, kScrewHome));
    begin<ReachStep>({
        .tool = dragged(
            {.part = mouth_.looseImplant, .home = kScrewHome, .arrow = kAboveHole, .handAfter = 0.3f}),
        .hit = pointsIntoSocket(),
        .onHit = [this] { mouth_.holeRim->show(); },
        .pass = sequence({place({608, 432}), moveBy(0.5f, {0, -40})}),
        .onDone = seat,
    });
}

void DentalSurgery::setCap() {
    mouth_.looseCap->run(moveTo(0.3f, kScrewHome));
    begin<ReachStep>({
        .tool =
            dragged({.part = mouth_.looseCap, .home = kScrewHome, .arrow = kAboveHole, .handAfter = 0.5f}),
        .hit = meets(heldBox(), *mouth_.brokenTooth),
        .onDone =
            [this] {
                mouth_.looseCap->setPosition(kParked);
                mouth_.cap->setScale(1);
                ToolCmpltPart(0.2f, mouth_.cap->position());
                mouth_.plug->run({delay(0.5f), scaleTo(0, 1), moveBy(0.5f, {0, -1500}),
                                  call([this] { takeImpression(); })});
            },
    });
}

void DentalSurgery::takeImpression() {
    const auto goToBench = [this] {
        mouth_.cap->hide();
        ChangeView(*bench_.view, [this] { setBenchScrew(); });
    };
    begin<TapStep>({
        .target = *mouth_.plug,
        .hint = tapHint(Vec2{552, 338}),
        .onDone =
            [this, goToBench] {
                mouth_.plug->run({moveBy(0.5f, {0, 1500}), scaleTo(0, 0), delay(0.5f), call(goToBench)});
            },
    });
}

void DentalSurgery::setBenchScrew() {
    begin<ReachStep>({
        .tool = dragged({.part = bench_.looseScrew,
                         .home = bench_.looseScrew->position(),
                         .arrow = {667, 318},
                         .hand = {10, -20}}),
        .hit = meets(heldBox(), *bench_.screw),
        .onDone =
            [this] {
                bench_.looseScrew->setPosition(kParked);
                bench_.screw->show();
                ToolCmpltPart(0.2f, bench_.screw->position());
                bench_.cementTool->run(moveTo(0.3f, kCementToolHome));
                busyFor(0.5f, [this] { pourCement(); });
            },
    });
}

void DentalSurgery::pourCement() {
    begin<EraseStep>({
        .tool = dragged({.part = bench_.cementTool, .home = kCementToolHome, .arrow = {424, 509}}),
        .surface = bench_.surface,
        .cover = {bench_.plug, bench_.screw},
        .reveals = {bench_.cement},
        .brush = {.scale = 0.8f, .offset = {245, 95}},
        .checkpoints = boxesAround(kCementPoints, pad(0.18f)),
        .bar = kNoBar,
        .onDone =
            [this] {
                bench_.cementTool->setPosition(kParked);
                ToolCmpltPart(0.1f, bench_.cement->position());
                bench_.cover->run(moveTo(0.2f, kCoverHome));
                busyFor(0.5f, [this] { coverCast(); });
            },
    });
}

void DentalSurgery::coverCast() {
    begin<ReachStep>({
        .tool = dragged({.part = bench_.cover, .home = kCoverHome, .arrow = {577, 313}, .hand = {0, -40}}),
        .hit = fingerIn(Rect{525, 305, 100, 100}),
        .onDone =
            [this] {
                bench_.cover->setPosition({572, 341});
                ToolCmpltPart(0.2f, bench_.cover->position());
                busyFor(0.5f, [this] { ChangeView(*cast_.view, [this] { capCast(); }); });
            },
    });
}

void DentalSurgery::capCast() {
    begin<ReachStep>({
        .tool =
            dragged({.part = cast_.cap, .home = kCastPartHome, .arrow = kAboveScrewPlace, .hand = {0, -20}}),
        .hit = meets(heldBox(), *cast_.screwPlace),
        .onDone =
            [this] {
                cast_.cap->setPosition({605, 371});
                ToolCmpltPart(0.2f, cast_.cap->position());
                cast_.tooth->run(moveTo(0.3f, kCastPartHome));
                busyFor(0.5f, [this] { tryToothOn(); });
            },
    });
}

void DentalSurgery::tryToothOn() {
    begin<ReachStep>({
        .tool = dragged(
            {.part = cast_.tooth, .home = kCastPartHome, .arrow = kAboveScrewPlace, .hand = {0, -20}}),
        .hit = meets(heldBox(), *cast_.screwPlace),
        .onHit = [this] { ToolCmpltPart(0.2f, cast_.cap->position()); },
        .pass = sequence({place({615, 383}), delay(0.5f), moveTo(0.5f, kCastPartHome)}),
        .onDone =
            [this] {
                mouth_.glueBottle->setPosition(kGlueHome);
                ChangeView(*mouth_.view, [this] { glueImplant(); });
            },
    });
}

void DentalSurgery::glueImplant() {
    const auto dropLands = [this] {
        mouth_.glue->setScale(1);
        mouth_.glueBottle->setPosition(kParked);
        ToolCmpltPart(0.2f, mouth_.implant->position());
        setNewTooth();
    };
    begin<ReachStep>({
        .tool =
            dragged({.part = mouth_.glueBottle, .home = kGlueHome, .arrow = kAboveImplant, .hand = {0, -20}}),
        .hit = meets(heldBox(), *mouth_.cap),
        .pass = together({moveTo(0.5f, {449, 456}), rotateTo(0.5f, 90)}),
        .onDone =
            [this, dropLands] {
                addSprite(*mouth_.view, "DS_F_GlueDrop.png", {606, 437}, {.z = 1})
                    .run({moveTo(0.5f, {606, 406}), removeSelf()});
                after(0.5f, dropLands);
            },
    });
}

void DentalSurgery::setNewTooth() {
    const Vec2 seat = mouth_.newTooth->position();
    mouth_.looseTooth->run(moveTo(0.3f, kToothHome));
    begin<ReachStep>({
        .tool = dragged({.part = mouth_.looseTooth,
                         .home = kToothHome,
                         .arrow = kAboveImplant,
                         .hand = {0, -20},
                         .handAfter = 0.5f}),
        .hit = meets(heldBox(), *mouth_.cap),
        .pass = sequence({place(seat + Vec2{0, 30}), moveTo(0.3f, seat)}),
        .onDone =
            [this, seat] {
                mouth_.looseTooth->setScale(0);
                mouth_.newTooth->setScale(1);
                ToolCmpltPart(0.2f, seat);
                stitchGum();
            },
    });
}

void DentalSurgery::stitchGum() {
    begin<StitchStep>({
        .tool = {.slot = mouth_.leftPanel->slot(kNeedle), .picture = "KDS_NeedleUse.png", .rotation = 0},
        .probe = tipBox({-70, -50}, pad(0.2f)),
        .marks = boxesAround(kStitches, pad(0.18f)),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .fromAngle = -40, .toAngle = 40},
        .wound = {mouth_.cut, "DS_F_Stich%d.png", 1},
        .touchLock = 0.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, mouth_.cut->position());
                endWithPopup();
            },
    });
}

}  // namespace glovane
