/*
 * Drives single operation steps through presses, moves and lifts, and checks picking, progress,
 * passes and the touches that must be ignored. The fixture builds one level with one view; a test
 * begins the steps it needs there, then picks a tool from a panel slot or presses a loose part.
 * Where a step is given countEnd, ends_ tells whether it finished and how often. Calls to advance
 * let passes and glides run out before the next touch.
 */
#include <chrono>
#include <cmath>
#include <limits>

#include "common/globals.h"
#include "support/deadline.h"
#include "support/engine_test.h"
#include "surgeries/operation.h"

namespace glovane {
namespace {

constexpr Vec2 kWound{400, 300};

/// A bare level with the usual frame, a panel of two tools and two loose parts, for the rules that hold in
/// every operation.
class SurgeryKitTest : public EngineTest {
protected:
    SurgeryKitTest() {
        globals = {};
        level_ = &scene().add<SurgeryScene>(LevelTraits{});
        view_ = &level_->addView();
        Layer& view = *view_;
        panel_ = &addPanel(view, {.position = {1065, 217}}, {"KS_panelTool0_%s.png", "KS_panelTool2_%s.png"});
        parts_ = {&addSprite(view, "BTNLevel.png", {200, 100}), &addSprite(view, "BTNLevel.png", {700, 100})};
    }

    Tool tool(int slot) const { return {.slot = panel_->slot(slot), .picture = "KS_CottonClean.png"}; }
    void pick(int slot) { press(placeOf(*panel_->slot(slot))); }
    void rub(int moves) {
        // Moves alternate between the wound and a point 1 unit to its right, so each differs from
        // the last yet stays inside the 50 unit square.
        for (int i = 0; i < moves; ++i) moveFinger(kWound + Vec2{static_cast<float>(i % 2), 0});
    }
    void beginRub(int slot, int moves) {
        level_->begin<RubStep>({.tool = tool(slot),
                                .counts = fingerIn(Rect::around(kWound, square(50))),
                                .moves = moves,
                                .onDone = countEnd()});
    }
    /// A wipe that ends once a stamp lands on the wound, with its tool in hand.
    void beginWipe() {
        EraseSurface& surface = addEraseSurface(*view_);
        level_->begin<EraseStep>({.tool = tool(0),
                                  .surface = &surface,
                                  .checkpoints = boxesAround({kWound}, square(20)),
                                  .onDone = countEnd()});
        pick(0);
    }
    void beginDrag(MSSprite* part) {
        level_->begin<ReachStep>({.tool = {.part = part},
                                  .hit = fingerIn(Rect::around(kWound, square(50))),
                                  .pass = moveTo(0.5f, kWound),
                                  .onDone = countEnd()});
    }
    Callback countEnd() {
        return [this] { ++ends_; };
    }
    float bar() const { return level_->bar().getToolProgress(); }

    SurgeryScene* level_;
    Layer* view_;
    ToolPanel* panel_;
    std::vector<MSSprite*> parts_;
    int ends_ = 0;
};

TEST_F(SurgeryKitTest, OnlyAStepsFirstPickEmptiesTheBarAndNoShareIsLost) {
    beginRub(0, 4);
    pick(0);
    // 2 of 4 moves make 50 %, which the second pick must keep, and 2 more make 100 %.
    rub(2);
    lift();
    pick(0);
    EXPECT_EQ(bar(), 50);
    rub(2);
    EXPECT_EQ(bar(), 100);
    lift();
    advance(1);

    // Putting back a tool that has no bar must not save the old 100 % for the next step.
    Step& withoutBar = level_->begin<ReachStep>({.tool = tool(1), .hit = fingerIn(Rect{})});
    // This step's target is an empty rectangle, so it is ended by calling complete() instead of by
    // touches.
    pick(1);
    lift();
    withoutBar.complete();
    beginRub(0, 4);
    pick(0);
    EXPECT_EQ(bar(), 0);
}

TEST_F(SurgeryKitTest, TheFirstPickCallBackRunsOnceAfterThePickOfTheStepsFirstPick) {
    std::vector<std::string> calls;
    Tool cotton = tool(0);
    cotton.onPick = [&calls] { calls.emplace_back("pick"); };
    cotton.onFirstPick = [&calls] { calls.emplace_back("first pick"); };
    level_->begin<RubStep>(
        {.tool = cotton, .counts = fingerIn(Rect::around(kWound, square(50))), .moves = 4});
    // Three picks with one counted move each leave the step at 3 of 4, so it is still open for the
    // third pick.
    for (int picks = 0; picks < 3; ++picks) {
        pick(0);
        rub(1);
        lift();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"pick", "first pick", "pick", "pick"}));
}

TEST_F(SurgeryKitTest, TheSlotOfAToolThatStaysInHandAnswersNoTap) {
    int picks = 0;
    Tool kept = tool(0);
    kept.onLift = Tool::OnLift::StaysInHand;
    kept.onPick = [&picks] { ++picks; };
    level_->begin<RubStep>({.tool = kept, .counts = fingerIn(Rect::around(kWound, square(50))), .moves = 4});
    pick(0);
    // 2 of 4 moves leave the step unfinished, so the unanswered tap is due to the tool in hand and
    // not to the step's end.
    rub(2);
    const Vec2 left = level_->cursor().position();
    lift();
    pick(0);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(level_->cursor().position(), left) << "not snatched back to the panel";
}

TEST_F(SurgeryKitTest, AWipeTowardsAPointFarOffTheWindowCostsNoMoreThanTheWindow) {
    beginWipe();
    moveFinger(kWound);
    const auto start = std::chrono::steady_clock::now();
    moveFinger({2e9f, 100});  // A stamp a unit would take tens of seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(ends_, 1) << "the stretch on the window still wipes";
}

/// A point a host may send as a touch, however far off the window, or no number at all.
class FarWipeTest : public SurgeryKitTest, public testing::WithParamInterface<Vec2> {};

TEST_P(FarWipeTest, AWipeThereAndBackReturnsAndTheWipeStillCounts) {
    beginWipe();
    {
        // The block ends the Deadline's life before the last move and the check, so it spans just
        // these three moves.
        const Deadline deadline(10, "a wipe far off the window never returned");
        moveFinger(kWound);
        moveFinger(GetParam());
        moveFinger(kWound + Vec2{3, 0});
    }
    moveFinger(kWound);
    EXPECT_EQ(ends_, 1) << "a wipe over the wound still counts, once";
}

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
const float kNan = std::nanf("");

// Past 2^53, about 9.007e15, even a double skips odd whole numbers, so adding 1 may change
// nothing; 9.1e15 and 1e16 lie just beyond that. The squares of 1e30 and kLargest overflow a float
// to infinity, and comparing NaN with <, > or == gives false.
INSTANTIATE_TEST_SUITE_P(Points, FarWipeTest,
                         testing::Values(Vec2{1e16f, 100}, Vec2{-9.1e15f, 100}, Vec2{400, 1e16f},
                                         Vec2{400, 1e30f}, Vec2{kLargest, 100}, Vec2{-kLargest, 300},
                                         Vec2{kLargest, -kLargest}, Vec2{kInfinity, 100}, Vec2{kNan, 300},
                                         Vec2{-kInfinity, kNan}));

TEST_F(SurgeryKitTest, ALiftDuringAPassKeepsTheToolAndTheBar) {
    level_->begin<SitesStep>({.tool = tool(0),
                              .sites = boxesAround({kWound, kWound}, square(50)),
                              .pass = [](int) { return delay(0.5f); },
                              .bar = {},
                              .onDone = countEnd()});
    pick(0);
    // Both sites lie on the wound. The first move takes one and starts its 0.5 s pass; 1 of 2 is
    // 50 %, and the single move after the next pick takes the other.
    rub(5);  // The moves during the pass hit nothing.
    lift();
    advance(1);
    pick(0);
    EXPECT_EQ(bar(), 50);
    rub(1);
    advance(1);
    EXPECT_EQ(bar(), 100);
    EXPECT_EQ(ends_, 1);
}

TEST_F(SurgeryKitTest, AFinishedStepAnswersNoMore) {
    beginRub(0, 2);
    pick(0);
    // Two moves finish the step; the other eight, and the ten after the next pick, must not end it
    // again.
    rub(10);
    lift();
    advance(1);
    pick(0);
    rub(10);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(level_->cursor().position(), kParked);
}

TEST_F(SurgeryKitTest, NothingIsPickedBeforeAViewSwitchDuringAGlideOrAfterTheEnd) {
    for (MSSprite* part : parts_) beginDrag(part);
    // Tells a pick by its effect: a picked part follows a 9 unit move. The start is read anew at
    // each call, as an earlier pick may have moved the part.
    const auto canPick = [this](const MSSprite* part) {
        const Vec2 home = part->position();
        press(home);
        moveFinger(home + Vec2{9, 0});
        const bool followed = part->position() != home;
        lift();
        return followed;
    };

    level_->ChangeView({});
    EXPECT_FALSE(canPick(parts_[1]));
    advance(0.5);
    EXPECT_TRUE(canPick(parts_[1]));

    // Bringing the first part to the wound starts its 0.5 s glide, during which the second must
    // not answer.
    press(parts_[0]->position());
    moveFinger(kWound);
    lift();
    EXPECT_FALSE(canPick(parts_[1]));
    advance(0.5);
    EXPECT_TRUE(canPick(parts_[1]));

    level_->endWithPopup();
    level_->endWithPopup();
    EXPECT_FALSE(canPick(parts_[1]));
    advance(3);
    EXPECT_EQ(audio_.timesPlayed("particle.mp3"), 1);
}

TEST_F(SurgeryKitTest, APartWhoseLiftWasLostStaysInHandUntilAnotherIsPicked) {
    for (MSSprite* part : parts_) beginDrag(part);
    const Vec2 home = parts_[0]->position();
    // TouchMethod(0.1f) keeps the lift from reaching the level, and after 0.2 s touches get
    // through again.
    const auto loseTheLift = [this] {
        level_->TouchMethod(0.1f);
        lift();
        advance(0.2);
    };
    press(home);
    loseTheLift();

    press({500, 500});
    moveFinger({510, 500});
    EXPECT_EQ(parts_[0]->position(), (Vec2{510, 500}));
    loseTheLift();

    press(parts_[1]->position());
    EXPECT_EQ(parts_[0]->position(), home);
}

// As with the ankle's two implants: a tap on one while the other is still held, its lift lost under the pause
// popup, is no pick.
TEST_F(SurgeryKitTest, APartThatNeedsAnEmptyHandIsNotPickedWhileAnotherIsHeld) {
    for (MSSprite* part : parts_) {
        level_->begin<ReachStep>({.tool = {.part = part, .needsEmptyHand = true}, .hit = fingerIn(Rect{})});
    }
    press(parts_[0]->position());
    level_->TouchMethod(0.1f);
    lift();
    advance(0.2);

    const Vec2 home = parts_[1]->position();
    press(home);
    moveFinger(home + Vec2{9, 0});
    EXPECT_EQ(parts_[1]->position(), home);
    EXPECT_EQ(parts_[0]->position(), (home + Vec2{9, 0})) << "the held one goes on with the touch";
}

// Looks at direct children only, in their order, and throws when none fits, since a reference
// cannot be null.
template <class T>
const T& firstChildOf(const Node& parent) {
    for (const auto& child : parent.children()) {
        if (const auto* found = dynamic_cast<const T*>(child.get())) return *found;
    }
    throw std::logic_error("no such child");
}

TEST_F(SurgeryKitTest, TheBarFillsFromTheEdgeOfItsIcon) {
    ProgressBar& bar = level_->bar();
    const Rect icon = firstChildOf<MSSprite>(bar).boundingBox();
    const BarTimer& fill = firstChildOf<BarTimer>(bar);
    const Rect track = fill.boundingBox();
    // With a track from x 100 and 200 wide, 25 percent would end at 150.
    const auto fillEnd = [&] { return track.x + track.width * fill.percentage() / 100; };

    // Progress 0 is not a fill of 0: the fill then ends at the icon's edge, so progress is spread
    // over what the icon leaves free. 50 therefore ends midway between the icon and the track's
    // end, and 150 counts as 100.
    bar.setToolProgress(0);
    EXPECT_LE(fillEnd(), icon.right());
    EXPECT_NEAR(fillEnd(), icon.right(), 1.5f) << "hidden up to the icon's edge";
    bar.setToolProgress(50);
    EXPECT_NEAR(fillEnd(), (icon.right() + track.right()) / 2, 1.5f);
    bar.setToolProgress(150);
    EXPECT_EQ(fillEnd(), track.right());
    EXPECT_EQ(bar.getToolProgress(), 100);
}

}  // namespace
}  // namespace glovane
