/*
 * Plays a hip replacement over three views built up front. skin_ opens the thigh and calls
 * pullFemurOut; from there the end of one step starts the next, through the socket, over to the
 * femur view and back, until rejoinHip hands control to skin_ again to close. The steps share the
 * sprites in socket_ and femur_ and rely on the places and depths the step before left them in.
 */
#include "surgeries/levels_26_31/hip_replacement_surgery.h"

#include "common/helper_actions.h"
#include "surgeries/levels_18_25/thigh_incision.h"

namespace glovane {
namespace {

constexpr Rect kCottonArea{341, 250, 425, 140};
constexpr Vec2 kPelvis{756, 320};
constexpr Vec2 kSocketSparkle{554, 314};

constexpr Vec2 kFemur{471, 158};
constexpr Vec2 kNeckSparkle{525, 245};
constexpr Vec2 kShaftArrow{480, 354};
/// Where the finger is when the tip of the drill or the stem is over the shaft.
constexpr Rect kAboveShaft{600, 450, 150, 150};

}  // namespace

HipReplacementSurgery::HipReplacementSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    createThirdView();
    // The views must exist by now: createFirstView makes skin_, and createSecondView sets the
    // socket_.view dereferenced here.
    skin_->open(*socket_.view, [this] { pullFemurOut(); });
}

void HipReplacementSurgery::createFirstView() {
    Layer& view = addView();
    skin_.emplace(*this, view, std::vector<Node*>{&addSprite(view, "HPS_F_BG.png")},
                  thighIncision(kCottonArea, kCottonArea, {545, 390}, {-40, 30}));
    // Once the new joint is in, the film on the wall shows it.
    mendedXray_ = &addSprite(view, "HPS_F_XrayMended.png", {830, 536}, kHidden);
}

void HipReplacementSurgery::createSecondView() {
    Layer& view = addView();
    socket_.view = &view;
    addSprite(view, "HPS_S_BG.png");
    addSprite(view, "HPS_S_BackBone.png", kPelvis);
    socket_.femur = &addSprite(view, "HPS_S_BallBone_1.png", {394, 171});
    socket_.reamedBed = &addSprite(view, "HPS_S_DrillHall.png", {541, 321}, {.opacity = 0});
    socket_.reamer = &addSprite(view, "HPS_S_Drill_1.png", {301, -307});
    socket_.reamer->run(repeatForever(animate(0.1f, numbered("HPS_S_Drill_%d.png", 1, 2))));
    socket_.cup = &addSprite(view, "HPS_S_BallBone_2.png", {393, -430});
    // Lies where the cup ends up: reamSocket lifts the cup by 600, from y -430 to y 170.
    socket_.cupRim = &addSprite(view, "HPS_S_BallBone_2Up.png", {393, 170}, {.z = 4, .hidden = true});
    addSprite(view, "HPS_S_BackBoneUp.png", kPelvis, {.z = 5});
}

void HipReplacementSurgery::createThirdView() {
    Layer& view = addView();
    femur_.view = &view;
    addSprite(view, "DS_SBg.png");
    addSprite(view, "HPS_T_Bone.png", kFemur);
    femur_.hole = &addSprite(view, "HPS_T_Hall.png", kFemur, {.opacity = 0});
    femur_.head = &addSprite(view, "HPS_T_BoneCut.png", kFemur, {.z = 5});
    femur_.front = &addSprite(view, "HPS_T_BoneUp.png", kFemur, {.z = 5, .hidden = true});
    // offerPart moves a part 700 to the left, so the start places are 700 too far right: the saw
    // stops at x 879, the drill at 908 and the stem at 882.
    femur_.saw = &addSprite(view, "HPS_T_Cutter.png", {1579, 273}, {.z = 10});
    femur_.drill = &addSprite(view, "HPS_T_BoneDriller.png", {1608, 337}, {.z = 10});
    femur_.stem = &addSprite(view, "HPS_T_BallBone1.png", {1582, 309}, {.z = 10});
}

void HipReplacementSurgery::pullFemurOut() {
    begin<SwipeStep>({
        .when = fingerIn(*socket_.femur),
        .direction = kLeft,
        .distance = 100,
        .hint = slideHint(0, {554, 366}, {272, 160}, 2),
        .hintAfter = 0.7f,
        .onDone =
            [this] {
                socket_.femur->run(moveTo(1.0f, {121, 18}));
                // Starts 0.1 seconds after the femur has stopped, so the reamer comes into an
                // empty socket.
                socket_.reamer->run({delay(1.1f), moveTo(1.0f, {324, 150}), call([this] { reamSocket(); })});
            },
    });
}

void HipReplacementSurgery::reamSocket() {
    const Action sparkle = call([this] { ToolCmpltPart(0, kSocketSparkle); });
    begin<SwipeStep>({
        .when = fingerIn(*socket_.reamer),
        .direction = kRight,
        .distance = 100,
        .hint = slideHint(0, {301, 115}, {534, 355}, 2),
        .onDone =
            [this, sparkle] {
                socket_.reamer->run(
                    {moveTo(0.5f, {338, 177}), moveTo(0.5f, {310, 144}), sparkle, moveBy(1.0f, {0, -700})});
                socket_.reamedBed->run(fadeIn(0.5f));
                // The two seconds match the reamer's moves, 0.5 + 0.5 + 1.0, so the cup rises once
                // the reamer is gone.
                socket_.cup->run({delay(2.0f), moveBy(1.5f, {0, 600}), sparkle, delay(0.5f),
                                  call([this] { turnToFemur(); })});
            },
    });
}

void HipReplacementSurgery::turnToFemur() {
    begin<TapStep>({
        .target = *socket_.femur,
        .hint = tapHint(socket_.femur->position() + Vec2{100, 100}, 0.5f),
        .onDone = [this] { ChangeView(*femur_.view, [this] { sawHeadOff(); }); },
    });
}

void HipReplacementSurgery::sawHeadOff() {
    constexpr Vec2 kNeck{475, 228};
    // Starts together with the work but waits 1.2 seconds: the saw arrives after 0.5 and cuts
    // until 3.0, so the head gives way during the strokes.
    const auto loosenHead = [this] { femur_.head->run({delay(1.2f), moveBy(0.1f, {5, 0})}); };
    const auto dropHead = [this] { femur_.head->run(together({fadeOut(0.76f), moveTo(0.76f, {663, -44})})); };
    const auto next = [this] {
        ToolCmpltPart(0.1f, kNeckSparkle);
        // Must be visible before the drill sinks to depth 1, since at depth 5 it is what hides the
        // drill.
        femur_.front->show();
        drillShaft();
    };
    // The saw drops to depth 1, behind the head at 5. A pair of strokes gains (20, 10), so five
    // pairs carry it from (475, 228) to (575, 278) in 2.5 seconds. It then fades in the same 0.76
    // seconds as the falling head.
    offerPart(*femur_.saw, {0, 0}, {461, 380}, meets(heldBox(), kNeck),
              sequence({call(loosenHead), moveTo(0.5f, kNeck), ZorderLocal(1),
                        repeat(5, sequence({moveBy(0.25f, {10, -25}), moveBy(0.25f, {10, 35})})),
                        call(dropHead), fadeOut(0.76f), call(next)}));
}

void HipReplacementSurgery::drillShaft() {
    const Action lineUp = moveTo(0.5f, {737, 539});
    const auto next = [this] {
        ToolCmpltPart(0.1f, kNeckSparkle);
        setStem();
    };
    offerPart(*femur_.drill, {-60, 0}, kShaftArrow, fingerIn(kAboveShaft),
              sequence({lineUp, ZorderLocal(1), call([this] { femur_.hole->run(fadeIn(0.35f)); }),
                        repeat(2, sequence({moveTo(0.7f, {635, 260}), moveTo(0.7f, {675, 367})})), lineUp,
                        together({moveBy(0.7f, {500, 0}), fadeOut(0.7f)}), call(next)}));
}

void HipReplacementSurgery::setStem() {
    const auto seated = [this] {
        femur_.stem->setTexture("HPS_T_BallBone2.png");
        ToolCmpltPart(0.1f, kNeckSparkle);
    };
    const auto returnToSocket = [this] {
        TouchMethod(2.0f);
        ChangeView(*socket_.view, [this] { rejoinHip(); });
    };
    // Depth 1 lets the stem sink behind the front of the bone. It returns to 10 before seated
    // changes its picture, so the finished joint lies on top.
    offerPart(*femur_.stem, {-60, 0}, kShaftArrow, fingerIn(kAboveShaft),
              sequence({moveTo(0.5f, {700, 511}), ZorderLocal(1), moveTo(0.5f, {534, 119}), ZorderLocal(10),
                        call(seated), delay(1.6f), call(returnToSocket)}));
}

void HipReplacementSurgery::rejoinHip() {
    socket_.femur->setTexture("HPS_S_BallBone_3.png");
    socket_.cupRim->show();
    begin<TapStep>({
        .target = *socket_.femur,
        .hint = tapHint(Vec2{310, 181}),
        .hintAfter = 0.5f,
        .onDone =
            [this] {
                // Depth 1 puts the ball over the cup and under the rim at 4.
                socket_.femur->setZOrder(1);
                socket_.femur->run({moveTo(1.0f, {397, 171}), call([this] {
                                        ToolCmpltPart(0, {487, 275});
                                    }),
                                    delay(1.0f), call([this] {
                                        mendedXray_->show();
                                        skin_->close();
                                    })});
            },
    });
}

void HipReplacementSurgery::offerPart(MSSprite& part, Vec2 hintOffset, Vec2 arrow, StrokeTest hit,
                                      Action work) {
    // Runs 1.25 seconds after offerPart was called, so the arguments are captured by value. The
    // part is taken by reference because the sprite itself must move. Its position is read here,
    // after the slide, so the hint lands on the resting place.
    const auto offer = [=, this, &part] {
        begin<ReachStep>({
            .tool = {.part = &part,
                     .invite = tapHint(part.position() + hintOffset),
                     .guide = arrowHint(arrow)},
            .hit = hit,
            .onDone = [&part, work] { part.run(work); },
        });
    };
    part.run({delay(0.5f), moveBy(0.75f, {-700, 0}), call(offer)});
}

}  // namespace glovane
