/*
 * Runs the tonsil operation as a chain in which the callback at the end of each step begins the
 * next. side_ points at the tonsil being treated, and the methods from drawTonsilOut() to
 * sealStump() take sprites, positions and directions from it. Once the left stump is sealed, side_
 * moves to the right and the chain starts over; after the right one the throat is rinsed and
 * drained. Sprites stay where earlier steps moved them, and later steps build on those positions.
 */
#include "surgeries/levels_07_13/tonsil_surgery.h"

#include "surgeries/levels_07_13/cautery.h"
#include "surgeries/steps/routines.h"
#include "surgeries/steps/rub_spots_step.h"

namespace glovane {
namespace {

const Points kLeftCut = {{398, 442}, {397, 438}, {395, 436}, {394, 432}, {393, 427}, {393, 425}, {393, 421},
                         {393, 418}, {392, 414}, {391, 405}, {390, 397}, {389, 392}, {387, 381}, {386, 375},
                         {385, 369}, {384, 362}, {384, 360}, {382, 351}, {382, 344}, {380, 334}, {379, 328},
                         {379, 324}, {378, 316}, {378, 313}, {378, 311}, {378, 310}, {378, 310}};
const Points kRightCut = {{731, 443}, {734, 437}, {736, 433}, {736, 432}, {738, 422}, {739, 411}, {741, 399},
                          {742, 392}, {744, 385}, {744, 377}, {744, 367}, {744, 351}, {745, 344}, {746, 339},
                          {746, 331}, {746, 325}, {745, 323}, {745, 319}, {745, 316}, {745, 314}};
const Brush kCutBrush{.picture = "TS_LeftDot1.png", .scale = 2.5f, .offset = {-30, 0}};

constexpr Vec2 kThroat{566, 418};
constexpr int kWaterPictures = 5;

}  // namespace

TonsilSurgery::TonsilSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    drawTonsilOut();
}

void TonsilSurgery::drawTonsilOut() {
    snip(35, std::nullopt, [this] { cutAlongRoot(); });
}

void TonsilSurgery::cutAlongRoot() {
    const auto coverCut = [this] {
        // The surface takes on the present look before the cut is shown, so the cut comes into
        // view only where the brush has worked.
        surface_->cover({side_->tonsil, foreground_, side_->scissors});
        side_->cut->show();
    };
    Tool tool = cautery(*this, panel_->slot(kCautery), arrowHint(side_->cut->position() + Vec2{0, 80}));
    tool.onFirstPick = coverCut;
    // onHit gets only the index of the site, so the latest stroke is kept for it here.
    tool.onMove = [this](const Stroke& stroke) { cauteryMove_ = stroke; };
    begin<SitesStep>({
        .tool = tool,
        .probe = tipPoint(kCauteryTip),
        .sites = boxesAround(side_->isLeft ? kLeftCut : kRightCut, dot(2.5f)),
        .onHit =
            [this](int) {
                // A hit with a movement of one unit or less, such as from (400, 400) to (401,
                // 400), leaves no stamp. The return skips only the drawing.
                if (distance(cauteryMove_.finger, cauteryMove_.previous) <= 1) return;
                surface_->stamp(kCutBrush, cauteryMove_.finger + kCauteryTip);
            },
        .bar = {},
        .onDone =
            [this] {
                // The cover includes a picture of the scissors, so they are gone from view only
                // once both it and the sprite are.
                surface_->clear();
                side_->scissors->hide();
                ToolCmpltPart(0.1f, side_->tonsil->position());
                gripTonsil();
            },
    });
}

void TonsilSurgery::gripTonsil() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kForceps),
                 .picture = "TS_MoveTool3.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .flipped = side_->isLeft,
                 .staysAtEnd = true,
                 .guide = arrowHint(side_->cut->position() + Vec2{0, 80})},
        .hit = meets(tipPoint(side_->inwards(-150)), *side_->tonsil),
        .onDone =
            [this] {
                // Wherever the finger made contact, the forceps go to one fixed place, which the
                // slide hint of pullTonsilLoose() is made for. They stay on the cursor because of
                // staysAtEnd, and there they are the target of the next tap.
                cursor().setPosition(side_->isLeft ? Vec2{625, 350} : Vec2{494, 352});
                ToolCmpltPart(0.1f, side_->tonsil->position());
                pullTonsilLoose();
            },
    });
}

void TonsilSurgery::pullTonsilLoose() {
    const auto comeLoose = [this] {
        side_->tonsil->setTexture(side_->isLeft ? "TS_BigTonAfterCut1.png" : "TS_BigTonAfterCut2.png");
        side_->tonsil->setPosition(side_->tonsil->position() + side_->inwards(20));
        side_->cut->hide();
        carryTonsilOff();
    };
    begin<TapStep>({
        .target = cursor(),
        .hint = side_->isLeft ? slideHint(0.2f, {625, 378}, {734, 378}, 1)
                              : slideHint(0.2f, {494, 402}, {394, 402}, 1),
        .onDone =
            [this, comeLoose] {
                cursor().run({moveBy(0.3f, side_->inwards(150)), place(kParked)});
                ToolCmpltPart(0.6f, side_->tonsil->position());
                // The tonsil comes loose 0.1 seconds into the forceps' pull of 0.3 seconds, so it
                // gives way during the movement and not after it.
                after(0.1f, comeLoose);
            },
    });
}

void TonsilSurgery::carryTonsilOff() {
    // Far enough to take tonsil and scissors out of sight: the left tonsil, by now at x 463, goes
    // to 1463.
    snip(1000, Vec2{578, 389}, [this] { sealStump(); });
}

void TonsilSurgery::sealStump() {
    // Three rubs shrink a dot from 1 to 0.7, 0.4 and 0.1 before it is hidden. More moves or a
    // larger step would take the scale below zero, so the two numbers belong together.
    begin<RubSpotsStep>({
        .tool = cautery(*this, panel_->slot(kCautery), arrowHint(side_->cut->position() + Vec2{-15, 30})),
        .probe = tipPoint(kCauteryTip - Vec2{20, 0}),
        .spots = boxesOf(side_->dots),
        .movesEach = 3,
        .onRub = [this](int dot) { side_->dots[dot]->setScale(side_->dots[dot]->scaleX() - 0.3f); },
        .onSpotDone = [this](int dot) { side_->dots[dot]->hide(); },
        .sharesWhenDone = true,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, side_->stump->position());
                if (!side_->isLeft) return rinseThroat();
                side_ = &right_;
                drawTonsilOut();
            },
    });
}

void TonsilSurgery::rinseThroat() {
    RubStep::Options rinse = rinsing(*this, {.pipe = panel_->slot(kWaterPipe),
                                             .target = water_,
                                             .arrow = kThroat,
                                             .water = {water_, "TS_WaterAnim%d.png"},
                                             .pictures = kWaterPictures});
    rinse.onDone = [this] {
        ToolCmpltPart(0.1f, {571, 389});
        // Puts the suction in the place of the scissors before drainThroat() needs its slot.
        panel_->showOnly({kCautery, kForceps, kWaterPipe, kSuction});
        drainThroat();
    };
    begin<RubStep>(std::move(rinse));
}

void TonsilSurgery::drainThroat() {
    const auto finish = [this] {
        ToolCmpltPart(0.1f, water_->position());
        cursor().setPosition(kParked);
        endWithPopup();
    };
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kSuction),
                 .picture = "TS_MoveTool5.png",
                 .anchor = Vec2{0.4f, 0.7f},
                 .staysAtEnd = true,
                 .guide = arrowHint(kThroat)},
        .hit = meets(tipBox({-220, 125}, pad(0.2f)), Rect::around({563, 424}, pad(1))),
        .onDone =
            [this, finish] {
                cursor().setPosition({829, 185});
                // The pictures run backwards from 5 to 1, and finish comes last, so the suction
                // stays put until the water is gone. The qualifier picks the action from the
                // namespace, where the bare name could find a member function.
                water_->run({animate(0.5f, numbered("TS_WaterAnim%d.png", kWaterPictures, 1)),
                             glovane::hide(), call(finish)});
            },
    });
}

// Works in two steps: the scissors from the panel have to reach the tonsil, then the side's own
// scissors sprite appears and waits for a tap, which sends it off together with the tonsil.
void TonsilSurgery::snip(float distance, std::optional<Vec2> sparkle, Callback then) {
    const auto addOtherBlade = [this] {
        addSprite(cursor(), "TS_MoveTool1_1.png", cursor().contentSize().centre(), {.z = -1, .rotation = 15});
    };
    const auto closeScissors = [this, distance, sparkle, then = std::move(then)] {
        ToolCmpltPart(0.6f, sparkle.value_or(side_->tonsil->position()));
        for (Node* node : {side_->scissors, side_->tonsil}) node->run(moveBy(0.5f, side_->inwards(distance)));
        // A little longer than the movement of 0.5 seconds, because the next step reads the
        // positions at which the sprites end up.
        after(0.6f, then);
    };
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kScissors),
                 .picture = "TS_MoveTool1.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = side_->isLeft ? -120.f : 0.f,
                 .flipped = false,
                 .guide = arrowHint(side_->tonsil->position() + Vec2{0, 20}),
                 .onPick = addOtherBlade},
        .hit = scissorsReachTonsil(),
        .onDone =
            [this, closeScissors] {
                side_->scissors->show();
                ToolCmpltPart(0.1f, side_->tonsil->position());
                begin<TapStep>({.target = *side_->scissors, .hint = snipHint(), .onDone = closeScissors});
            },
    });
}

StrokeTest TonsilSurgery::scissorsReachTonsil() const {
    if (side_->isLeft) return meets(heldBox(), *side_->tonsil);
    // They pass the right tonsil on their way from the panel, so there only the space beyond the points
    // counts.
    const auto beyondPoints = [](const Stroke& stroke) {
        // With a picture 200 wide and the finger at (500, 250), the area runs from (600, 350) to
        // (750, 500) and takes in the right tonsil's first position, (718, 369).
        return Area(
            Rect{stroke.finger.x + stroke.held->contentSize().width / 2, stroke.finger.y + 100, 150, 150});
    };
    return meets(beyondPoints, *side_->tonsil);
}

Hint TonsilSurgery::snipHint() const {
    // Read afresh each time, since the first snip has moved the scissors 35 inwards before the
    // second begins.
    const Vec2 scissors = side_->scissors->position();
    return side_->isLeft ? slideHint(0.2f, scissors + Vec2{-70, 40}, scissors + Vec2{150, 40}, 1)
                         : slideHint(0.2f, scissors, scissors - Vec2{100, 0}, 1);
}

}  // namespace glovane
