/*
 * Plays the toenail operation as a chain of touch steps. The constructor builds the view and
 * begins the first step; from then on a finished step begins the next from its onDone callback,
 * directly or after a pause or an animation, so the order of the operation exists only in those
 * callbacks. The steps share the sprites made in createFirstView, and later ones rely on where
 * earlier ones left the belt, the nail and the tool at the cursor. The last step ends the level
 * with a popup.
 */
#include "surgeries/levels_26_31/toe_nail_surgery.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

// These index the panel's slots, so their order must match the list of pictures given to addPanel
// in createFirstView.
enum SlotIndex { kSyringe, kCotton, kScissors, kTweezers, kRoll };

constexpr Vec2 kNail{473, 341};
// Both rubbing steps work in this area, x 531 to 631 and y 245 to 445.
constexpr Rect kSoreEdge{531, 245, 100, 200};
// Compared with the height of the upper blade, which starts at 138. At one unit a move, the 183rd
// move brings it to 321 and ends the cut; 320 itself is not enough.
constexpr float kNailIsCutAt = 320;
// Entry n of both lists belongs to strip n. The number of taps comes from strips_, so the three
// must keep the same length.
const Points kWrapStarts = {{470, 418}, {488, 138}, {458, 345}};
const Points kWrapEnds = {{881, 164}, {872, 424}, {877, 207}};

/// The scissors and the tweezers have their points at the top of their pictures.
Area upperTip(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    // The area starts at the middle of the picture and runs 30 to the right, from 10 below the top
    // edge to 20 above it.
    return Rect{box.centre().x, box.top() - 10, 30, 30};
}

}  // namespace

ToeNailSurgery::ToeNailSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    // Needs the panel and the injection point, so the view has to be built first.
    bringSyringe();
}

void ToeNailSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "TNS_Bg.png");
    addSprite(view, "TNS_Leg.png", {413, 321});
    injectionPoint_ = &addSprite(view, "TNS_InjectionDot.png", {588, 521}, kHidden);
    // The belt and the bandage wait far below their places. putOn raises them by 500 from here,
    // the belt to y 109 and the bandage to y 127, so these heights and that distance belong
    // together.
    belt_ = &addSprite(view, "TNS_Belt.png", {483, -391}, {.z = 1});
    bandage_ = &addSprite(view, "TNS_Bandage.png", {655, -373}, {.z = 2});
    strips_ = {&addSprite(view, "TNS_BandageStrip1.png", {437, 547}, {.z = 2, .anchor = {0.4f, 0.9f}}),
               &addSprite(view, "TNS_BandageStrip2.png", {335, 133}, {.z = 2, .anchor = {0.2f, 0.2f}}),
               &addSprite(view, "TNS_BandageStrip3.png", {283, 311}, {.z = 2, .anchor = {0.1f, 0.5f}})};
    // Each strip is squeezed to nothing along the one axis in which it will unroll, and wrapToe
    // scales it back to 1. It grows from its anchor, so the anchors near an edge decide which way
    // the strip spreads.
    strips_[0]->setScaleY(0);
    strips_[1]->setScaleX(0);
    strips_[2]->setScaleX(0);
    dirt_ = &addSprite(view, "TNS_YellowDirt.png", {473, 340});
    // The halves share the place of the whole nail, so they can be shown while it is still there
    // and nothing seems to jump when it goes.
    for (const int i : {0, 1})
        nailHalves_[i] =
            &addSprite(view, numbered("TNS_NailHalf%d.png", i + 1), kNail, {.z = i, .hidden = true});
    wholeNail_ = &addSprite(view, "TNS_NailFull.png", kNail);
    stains_ = {&addSprite(view, "TNS_BloodDirt1.png", {558, 339}),
               &addSprite(view, "TNS_BloodDirt2.png", kNail)};
    for (const int i : {0, 1}) {
        // The upper blade and the upper jaw lie over the edge of the nail, the lower ones under it.
        scissors_[i] =
            &addSprite(view, numbered("TNS_ScissorPart%d.png", i + 1), {505, 138}, {.z = i, .hidden = true});
        tweezers_[i] =
            &addSprite(view, numbered("TNS_TwizzerPart%d.png", i + 1), {455, 213}, {.z = i, .hidden = true});
    }
    panel_ = &addPanel(view, {.position = {1065, 216}, .z = 5, .firstSlot = {74, 560}},
                       {"ES_F_PanelTool2%s.png", "ES_F_PanelTool1%s.png", "TNS_PanelTool3%s.png",
                        "BS_PanelTool2%s.png", "TNS_PanelTool5%s.png"});
    // The roll is left out until layBandage, where it takes over from the syringe.
    panel_->showOnly({kSyringe, kCotton, kScissors, kTweezers});
    // The skin round the puncture lies over the needle, so that the needle seems to go in.
    skinOverNeedle_ = &addSprite(*this, "TNS_UpImage.png", {583, 582}, {.z = 100});
}

// The syringe stays at the cursor after it has reached the spot, because inject makes the cursor
// its tap target.
void ToeNailSurgery::bringSyringe() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kSyringe),
                 .picture = "TNS_UseInjection1.png",
                 .staysAtEnd = true,
                 .guide = arrowHint(injectionPoint_->position() + Vec2{0, 30})},
        .hit = meets(heldBox(), *injectionPoint_),
        .onDone =
            [this] {
                skinOverNeedle_->show();
                // The hit can happen with the finger anywhere near the spot, so the syringe is
                // first put at a fixed point. From there it goes in by (-16, 24), and the tap step
                // begins only when that move is over.
                cursor().setPosition({735, 329});
                cursor().run({moveTo(0.5f, {719, 353}), call([this] { inject(); })});
            },
    });
}

void ToeNailSurgery::inject() {
    // Called at the end of the syringe's way out, not at the tap, so the puncture stays visible
    // while the needle is in it.
    const auto needleIsOut = [this] {
        injectionPoint_->hide();
        skinOverNeedle_->hide();
        ToolCmpltPart(0.1f, injectionPoint_->position());
        tieBelt();
    };
    injectionPoint_->show();
    begin<TapStep>({
        .target = cursor(),
        .hint = tapHint(Vec2{809, 212}, 0.1f),
        .touchLock = 1.5f,
        .onDone =
            [this, needleIsOut] {
                // The next step hangs on the end of this chain. Without the last call the
                // operation would stop here.
                cursor().run({animate(0.2f, numbered("TNS_UseInjection%d.png", 1, 4)), delay(0.5f),
                              moveTo(0.3f, {739, 323}), place(kParked), call(needleIsOut)});
            },
    });
}

// The step keeps a reference to the part after this method has returned, so the part must be a
// sprite that outlives the step, as the members are. Its position at the time of the call decides
// where it slides to.
void ToeNailSurgery::putOn(MSSprite& part, Vec2 arrow, Rect area, Vec2 place, Callback then) {
    begin<ReachStep>({
        .tool = slidingIn(part, part.position() + Vec2{0, 500}, arrowHint(arrow), {.handDelay = 0.1f}),
        .hit = fingerIn(area),
        .onDone =
            [this, &part, place, then = std::move(then)] {
                // The finger may enter the area at any point, so the part is set exactly on its
                // place, which need not lie inside the area.
                part.setPosition(place);
                ToolCmpltPart(0.1f, place);
                busyFor(0.5f, then);
            },
    });
}

void ToeNailSurgery::tieBelt() {
    // The finger has to come into x 400 to 600 and y 330 to 430; the belt then jumps up to (459,
    // 530).
    putOn(*belt_, {455, 605}, {400, 330, 200, 100}, {459, 530}, [this] { cleanBlood(); });
}

// Shared by cleanBlood and cleanNailBed. The arrow points to (588, 339) in both, since a stain
// keeps its position after it has been rubbed.
Tool ToeNailSurgery::cotton() const {
    return {.slot = panel_->slot(kCotton),
            .picture = "KS_CottonWithSpirit.png",
            .guide = arrowHint(stains_[0]->position() + Vec2{30, 0})};
}

void ToeNailSurgery::cleanBlood() {
    RubStep::Options step = swabbing(cotton(), *stains_[0], kSoreEdge, -2);
    // The routine is set up for the first stain only. The second is added with the same value, so
    // that one rubbing takes both.
    step.fades.push_back({stains_[1], -2});
    step.bar.hidesAfter = 1.0f;
    step.onDone = [this] {
        ToolCmpltPart(0.1f, stains_[0]->position());
        // The pause is as long as the bar stays, so the scissors are not asked for before it has
        // gone.
        busyFor(1.0f, [this] { bringScissors(); });
    };
    begin<RubStep>(step);
}

void ToeNailSurgery::bringScissors() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kScissors),
                 .picture = "TNS_Scissor.png",
                 .guide = arrowHint(kNail + Vec2{0, -20})},
        .hit = meets(upperTip, *wholeNail_),
        .onDone =
            [this] {
                // The tool in the hand is a single picture. It gives way to two separate blades at
                // a fixed place, since they have to turn against each other.
                for (Node* part : {scissors_[0], scissors_[1], nailHalves_[0], nailHalves_[1]}) part->show();
                cutNail();
            },
    });
}

// The nail is tough: however far the finger has gone up, each move takes the scissors one unit on.
void ToeNailSurgery::cutNail() {
    MSSprite* blade = scissors_[0];
    // Compares with the start of the stroke, not with the move before. After a start at y 200, a
    // finger that went up to 260 and sinks to 240 is still pushing.
    const auto isPushing = [](const Stroke& stroke) { return stroke.finger.y > stroke.start.y; };
    const auto snip = [this, blade, isPushing](const Stroke& stroke) {
        // The step moves only the upper blade. The lower one has to be brought along before the
        // early return, or the two would drift apart while no snip is due.
        scissors_[1]->setPosition(blade->position());
        // A new snip waits for the last one, which takes 0.2 seconds; otherwise a fast finger
        // would pile up turns on the blades.
        if (!isPushing(stroke) || blade->isRunningActions()) return;
        blade->run({rotateTo(0.1f, -1), rotateTo(0.1f, 1)});
        scissors_[1]->run({rotateTo(0.1f, 1), rotateTo(0.1f, -1)});
    };
    const auto rest = [this] {
        for (Node* part : scissors_) {
            // The turns are stopped before the angle is reset, since a running one would turn the
            // blade away again.
            part->stopAllActions();
            part->setRotation(0);
        }
    };
    begin<ReachStep>({
        .tool = {.part = blade,
                 .follow =
                     [blade, isPushing](const Stroke& stroke) {
                         // Starts from the blade's own position and not from the finger's, which
                         // is why the scissors cannot be dragged ahead or sideways.
                         return blade->position() + (isPushing(stroke) ? kUp : Vec2{});
                     },
                 .onLift = Tool::OnLift::StaysWhereLeft,
                 .invite =
                     [blade](Hints& hints) {
                         // The position is read when the hint is shown, so after a pause the hand
                         // appears beside the point the scissors have reached.
                         hints.show(slideHint(0.1f, blade->position() + Vec2{-70, 0},
                                              blade->position() + Vec2{-70, 100}, 1));
                     },
                 // Let go, the scissors show their hand again at once.
                 .remindAfter = 0,
                 .onPick = rest,
                 .onMove = snip,
                 .onPutBack = rest},
        .hit = [blade](const Stroke&) { return blade->position().y > kNailIsCutAt; },
        .onDone =
            [this] {
                // With the whole nail gone, the two halves beneath are what the player sees.
                for (Node* gone : {scissors_[0], scissors_[1], wholeNail_}) gone->hide();
                ToolCmpltPart(0.1f, kNail);
                busyFor(0.5f, [this] { bringTweezers(); });
            },
    });
}

// The whole nail is hidden by now but still serves as the target, so its sprite has to stay where
// it was.
void ToeNailSurgery::bringTweezers() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kTweezers),
                 .picture = "TNS_Twizzer.png",
                 .guide = arrowHint(kNail + Vec2{30, 0})},
        .hit = meets(upperTip, *wholeNail_),
        .onDone = [this] { pullNailEdge(); },
    });
}

void ToeNailSurgery::pullNailEdge() {
    // The path takes 0.5 + 0.3 + 0.2 = 1 second, the same as the step's motion below; change them
    // together.
    const auto pullTo = [](Vec2 point) {
        return sequence({moveTo(0.5f, point), delay(0.3f), moveBy(0.2f, {1000, 0})});
    };
    // Both jaws have the same position, so one of them speaks for the pair.
    const Vec2 grip = tweezers_[0]->position();
    for (Node* part : tweezers_) part->show();
    begin<TapStep>({
        .target = *tweezers_[0],
        .hint = slideHint(0.1f, grip + Vec2{-80, 0}, grip + Vec2{-180, 0}, 1),
        .touchLock = 1.5f,
        .onTap =
            [this, pullTo](int) {
                // The jaws go from (455, 213) by (-11, -38) and the edge from (473, 341) by (-10,
                // -38), so the edge looks gripped. Then all three leave to the right together.
                for (Node* part : tweezers_) part->run(pullTo({444, 175}));
                nailHalves_[1]->run(pullTo({463, 303}));
            },
        .motion = 1.0f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, injectionPoint_->position());
                cleanNailBed();
            },
    });
}

void ToeNailSurgery::cleanNailBed() {
    RubStep::Options step = swabbing(cotton(), *dirt_, kSoreEdge, -2);
    step.onDone = [this] {
        ToolCmpltPart(0.1f, dirt_->position());
        busyFor(0.5f, [this] { layBandage(); });
    };
    begin<RubStep>(step);
}

void ToeNailSurgery::layBandage() {
    putOn(*bandage_, {581, 414}, {480, 290, 100, 120}, {549, 345}, [this] {
        // The roll must be back in the panel before bringRoll asks the player to take it.
        panel_->showOnly({kCotton, kScissors, kTweezers, kRoll});
        bringRoll();
    });
}

void ToeNailSurgery::bringRoll() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kRoll),
                 .picture = "TNS_BandageRoll.png",
                 .staysAtEnd = true,
                 .guide = arrowHint(bandage_->position())},
        .hit = meets(tipBox({20, 20}, square(40)), *bandage_),
        .onDone =
            [this] {
                // The roll is still at the cursor and waits where its first turn begins, ready for
                // the tap.
                cursor().setPosition(kWrapStarts.front());
                wrapToe();
            },
    });
}

// One tap lays one strip. The touch lock of 0.5 seconds outlasts the 0.3 seconds of a turn, so a
// quick second tap cannot break into it.
void ToeNailSurgery::wrapToe() {
    begin<TapStep>({
        .target = cursor(),
        .taps = static_cast<int>(strips_.size()),
        .hint = tapHint(cursor(), 0.1f),
        .touchLock = 0.5f,
        .onTap =
            [this](int turn) {
                strips_[turn]->run(scaleTo(0.3f, 1));
                // The roll first jumps back to the start of its turn, since the turn before left
                // it at the far end.
                cursor().run({place(kWrapStarts[turn]), moveTo(0.3f, kWrapEnds[turn])});
            },
        .motion = 0.3f,
        .onDone =
            [this] {
                // bringRoll asked for the roll to stay, so it has to be put away here.
                cursor().setPosition(kParked);
                ToolCmpltPart(0.1f, bandage_->position());
                busyFor(0.5f, [this] { untieBelt(); });
            },
    });
}

void ToeNailSurgery::untieBelt() {
    begin<TapStep>({
        .target = *belt_,
        .hint = tapHint(belt_->position() + Vec2{0, 50}, 0.1f),
        .onDone =
            [this] {
                // Raised from 1 to 5, so that the belt falls in front of the bandage, which lies
                // at 2.
                belt_->setZOrder(5);
                belt_->run(together({fadeOut(1.0f), moveBy(1.0f, {0, -1500})}));
                // The particles start just as the belt has finished its fall of one second.
                endWithPopup({.particleAfter = 1.0f, .popupAfter = 2.0f, .touchLock = 3.5f});
            },
    });
}

}  // namespace glovane
