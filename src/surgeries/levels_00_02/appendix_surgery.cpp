#include "surgeries/levels_00_02/appendix_surgery.h"

namespace glovane {
namespace {

const Points kSpiritPoints = {{629, 346}, {580, 325}, {531, 301}, {490, 278}, {444, 246}};
const Points kMarkerDots = {{650, 355}, {610, 338}, {564, 318}, {516, 291},
                            {474, 265}, {438, 240}, {400, 211}};
const Points kIncision = {{394, 209}, {435, 241}, {484, 269}, {540, 298}, {590, 327}, {628, 342}, {659, 361}};
const Points kStitches = {{625, 339}, {593, 320}, {552, 300}, {504, 276}, {452, 246}, {409, 218}};
const Points kNeedleEntries = {{720, 342}, {689, 324}, {647, 304}, {597, 281}, {546, 249}, {504, 221}};
const Points kNeedleExits = {{574, 425}, {541, 408}, {502, 386}, {452, 362}, {399, 332}, {353, 308}};

/// Across the root of the appendix: first cut, then sewn.
const Points kRoot = {{756, 221}, {769, 193}, {792, 171}};
const Points kStumpEntries = {{696, 138}, {701, 125}, {715, 115}};
const Points kStumpExits = {{814, 280}, {819, 268}, {829, 260}};

/// A step whose tool is seen to go back to its slot at a lift, but which the next stroke goes on with anyway.
template <class S>
class Resumable : public S {
public:
    using S::S;

    void touchEnded() override {
        if (this->level_.stepInHand() != this) return;
        this->release();
        this->level_.takeInHand(*this);
    }
};

enum class Way { Down = -1, Up = 1 };

/// A hand that slides from corner to corner of the slanting line.
Hint slideAlong(const Node& line, Way way) {
    const Vec2 middle = line.position() - Vec2{50, 0};
    const Vec2 half = line.contentSize().centre() * static_cast<float>(way);
    return slideHint(0.1f, middle - half, middle + half, 1);
}

/// Tweezers are two pictures, so that they can hold something between them.
Tool tweezers(SurgeryScene& level, Slot* slot, bool fromAbove, Vec2 arrow) {
    const auto addFront = [&level, fromAbove] {
        MSSprite& back = level.cursor();
        addSprite(back, "AS_TwizerUseUp.png", back.contentSize().centre(), {.flipped = fromAbove});
    };
    return {.slot = slot,
            .picture = "AS_TwizerUseBack.png",
            .rotation = fromAbove ? 154 : 0,
            .flipped = fromAbove,
            .appears = Tool::Appears::AtFirstMove,
            .inviteAfter = fromAbove ? 0.2f : 0,
            .guide = arrowHint(arrow),
            .onPick = addFront};
}

}  // namespace

AppendixSurgery::AppendixSurgery() : SurgeryScene(2) {
    createFirstView();
    createSecondView();
    createThirdView();
    createForthView();
    tieTourniquet();
}

void AppendixSurgery::cleanBelly() {
    begin<Resumable<EraseStep>>({
        .tool = spiritCotton(belly_.panel->slot(0), *belly_.spirit),
        .surface = belly_.surface,
        .cover = {belly_.drySkin},
        .reveals = {belly_.spirit},
        .brush = {.blend = Blend::EraseByColour},
        .checkpoints = boxesAround(kSpiritPoints, pad(0.18f)),
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, belly_.spirit->position());
                busyFor(1.0f, [this] { markBelly(); });
            },
    });
}

void AppendixSurgery::markBelly() {
    begin<MarkerStep>({
        .tool = marker(belly_.panel->slot(1), slideAlong(*belly_.guideLine, Way::Down)),
        .dots = boxesAround(kMarkerDots, pad(0.18f)),
        .guideLine = belly_.guideLine,
        .line = belly_.markerLine,
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, belly_.markerLine->position());
                busyFor(0.8f, [this] { openBelly(); });
            },
    });
}

void AppendixSurgery::openBelly() {
    const auto goInside = [this] {
        ChangeView(*intestine_.view, [this] { busyFor(0.5f, [this] { gripBowel(); }); });
    };
    begin<Resumable<CutStep>>({
        .tool = {.slot = belly_.panel->slot(2),
                 .picture = "KS_ScapleUSE.png",
                 .rotation = 347,
                 .scale = 0.7f,
                 .guide = slideAlong(*belly_.guideLine, Way::Up)},
        .probe = tipBox({-79, -121}, pad(0.2f)),
        .marks = boxesAround(kIncision, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {belly_.openingCut, "AS_CutAnim%d.png"},
        .onDone =
            [this, goInside] {
                ToolCmpltPart(0.2f, belly_.openingCut->position());
                cursor().setScale(1);
                belly_.blood->show();
                belly_.incision->show();
                belly_.openingCut->hide();
                busyFor(1.0f, goInside);
            },
    });
}

void AppendixSurgery::gripBowel() {
    begin<ReachStep>({
        .tool = tweezers(*this, intestine_.panel->slot(2), false, {763, 278}),
        .hit = meets(heldBox(), *intestine_.tweezersOnBowel),
        .onDone =
            [this] {
                intestine_.tweezersOnBowel->show();
                intestine_.appendix->hide();
                liftAppendix();
            },
    });
}

void AppendixSurgery::liftAppendix() {
    begin<ReachStep>({
        .tool = tweezers(*this, intestine_.panel->slot(2), true, {806, 399}),
        .hit = meets(heldBox(), *intestine_.tweezersOnAppendix),
        .onDone =
            [this] {
                intestine_.tweezersOnAppendix->show();
                intestine_.tweezersOnStump->show();
                intestine_.tweezersOnBowel->hide();
                after(0.2f, [this] { cutAppendixOff(); });
            },
    });
}

void AppendixSurgery::cutAppendixOff() {
    begin<CutStep>({
        .tool = {.slot = intestine_.panel->slot(1),
                 .picture = "KS_ScapleUSE.png",
                 .rotation = 65,
                 .flipped = false,
                 .appears = Tool::Appears::AtFirstMove,
                 .onPick = [this] { intestine_.cutGuide->show(); }},
        .probe = tipBox({-196, 76}, pad(0.25f)),
        .marks = boxesAround(kRoot, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .bleeds = false,
        .onMark =
            [this](int mark) {
                intestine_.cutGuide->hide();
                if (mark > 0) intestine_.tweezersOnAppendix->setPosition({777, 423});
            },
        .onDone =
            [this] {
                intestine_.tweezersOnAppendix->run(
                    {moveTo(0.4f, {806, 426}), delay(0.3f), moveTo(0.5f, {806, -500})});
                busyFor(2.0f, [this] { closeStump(); });
            },
    });
}

void AppendixSurgery::closeStump() {
    begin<StitchStep>({
        .tool = {.slot = intestine_.panel->slot(3),
                 .picture = "KS_Soy.png",
                 .rotation = 35,
                 .appears = Tool::Appears::AtFirstMove,
                 .guide = arrowHint({759, 275})},
        .probe = tipBox({62, 64}, pad(0.25f)),
        .marks = boxesAround(kRoot, pad(0.18f)),
        .swing = {.entries = kStumpEntries, .exits = kStumpExits},
        .wound = {intestine_.openStump, "AS_AppenCutPart%d.png", 1},
        .arrow = std::nullopt,
        .bar = {.share = 33.33f},
        .onDone =
            [this] {
                intestine_.openStump->hide();
                intestine_.closedStump->show();
                intestine_.tweezersOnStump->run(moveBy(0.3f, {0, -500}));
                busyFor(0.5f, [this] { returnToBelly(); });
            },
    });
}

void AppendixSurgery::returnToBelly() {
    ChangeView(*belly_.view, [this] {
        belly_.suturePanel->setPosition(belly_.panel->position());
        belly_.panel->setPosition(kParked);
        belly_.markerLine->hide();
        belly_.spirit->hide();
        busyFor(0.5f, [this] { wipeWound(); });
    });
}

void AppendixSurgery::wipeWound() {
    begin<RubStep>({
        .tool = {.slot = belly_.suturePanel->slot(0), .picture = "KS_CottonClean.png", .rotation = 0},
        .counts = both(fingerIn(*belly_.blood), fingerIn(Rect{436, 232, 225, 140})),
        .moves = 254,
        .fades = {{belly_.blood, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, belly_.blood->position());
                stitchWound();
            },
    });
}

void AppendixSurgery::stitchWound() {
    begin<StitchStep>({
        .tool = {.slot = belly_.suturePanel->slot(3),
                 .picture = "KS_Soy.png",
                 .rotation = 255,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-89, -13}, pad(0.25f)),
        .marks = boxesAround(kStitches, pad(0.18f)),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .toAngle = 332},
        .wound = {belly_.incision, "AS_StitchCut_%d.png"},
        .bar = {.share = 16.67f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, belly_.incision->position());
                endWithStory();
            },
    });
}

}  // namespace glovane
