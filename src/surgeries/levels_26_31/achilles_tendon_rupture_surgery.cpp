/*
 * Plays the tendon repair as a chain of small steps, each of which starts the next from its
 * callback. After the skin is opened, the sheath is cut and three passes of the needle lace the
 * tendon. Holes are then drilled, needles set, threads turned and tightened, and anchors seated,
 * with the right side done before the left. The pass or side travels as an argument through the
 * callbacks, while the sprites are shared through inside_ and sides_. Seating the left anchor
 * closes the skin and ends the level.
 */
#include "surgeries/levels_26_31/achilles_tendon_rupture_surgery.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

/// The places that differ between the two sides of the tendon.
struct SidePlaces {
    Vec2 drillGuide;
    // The drill moves between this point and drillIn, a short way up and to the left.
    Vec2 drillOut;
    Vec2 drillIn;
    // Where the needle first appears; from here it moves to the position its sprite was created
    // with.
    Vec2 needleFrom;
    Vec2 needlePulledTo;
    Vec2 threadHint;
    Vec2 anchorHint;
    // Reached when the anchor is turned, and again after the pull to anchorPulled.
    Vec2 anchorTurned;
    Vec2 anchorPulled;
};

// Indexed by SideIndex, so the right side must come first.
constexpr SidePlaces kPlaces[] = {
    {.drillGuide = {457, 148},
     .drillOut = {528, 29},
     .drillIn = {522, 37},
     .needleFrom = {444, 144},
     .needlePulledTo = {430, 78},
     .threadHint = {522, 309},
     .anchorHint = {464, 176},
     .anchorTurned = {670, 258},
     .anchorPulled = {700, 258}},
    {.drillGuide = {327, 171},
     .drillOut = {398, 45},
     .drillIn = {390, 58},
     .needleFrom = {432, 151},
     .needlePulledTo = {448, 83},
     .threadHint = {372, 329},
     .anchorHint = {418, 196},
     .anchorTurned = {210, 281},
     .anchorPulled = {190, 290}},
};

constexpr Vec2 kThreadEnds{442, 259};
constexpr float kHintDelay = 0.5f;

Hint arrowOver(const Node& node) {
    return arrowHint(node.position() + Vec2{0, 50});
}

Hint slideDownFrom(Vec2 point) {
    return slideHint(0, point, point - Vec2{0, 100}, 2);
}

/// A square just beyond the top of the drill's picture.
Area drillTip(const Stroke& stroke) {
    // The centre of the picture is held at the finger, so half its height leads to its top edge.
    // For a picture 200 high the box starts 110 above the finger and reaches from 10 left of it to
    // 40 right.
    return Rect{stroke.finger.x - 10, stroke.finger.y + stroke.held->contentSize().height / 2 + 10, 50, 50};
}

}  // namespace

AchillesTendonRuptureSurgery::AchillesTendonRuptureSurgery(const LevelTraits& traits)
    : SurgeryScene(traits), skin_(createFirstView()) {
    // Must come before open, which needs inside_.view. It cannot move into the first view's setup
    // either, because inside_ and sides_ are initialized after skin_.
    createSecondView();
    skin_.open(*inside_.view, [this] { busyFor(1.0f, [this] { bringScissors(); }); });
}

// Shortens the many steps that wait for one tap: the caller gives the target, the hint, the touch
// lock and what follows.
void AchillesTendonRuptureSurgery::onTap(Area target, Hint hint, float touchLock, Callback then) {
    begin<TapStep>(
        {.target = target, .hint = std::move(hint), .touchLock = touchLock, .onDone = std::move(then)});
}

void AchillesTendonRuptureSurgery::bringScissors() {
    begin<ReachStep>({
        .tool = {.slot = inside_.panel->slot(kScissors),
                 .picture = "ATRS_S_Scissor1.png",
                 .guide = arrowHint({442, 488})},
        .hit = meets(heldBox(), Rect{370, 452, 80, 80}),
        .touchLock = 0.5f,
        .onDone = [this] { cutSheath(); },
    });
}

void AchillesTendonRuptureSurgery::cutSheath() {
    // The scissors stay on the cursor from the step before. They are put at the sheath in a second
    // picture and become the tap target themselves.
    cursor().setPosition({632, 405});
    cursor().setTexture("ATRS_S_Scissor2.png");
    onTap(cursor(), slideDownFrom(cursor().position() - Vec2{50, 0}), 0, [this] {
        inside_.tendon->run(animate(0.2f, numbered("ATRS_S_AchillesTendon_%d.png", 1, 4)));
        cursor().run({moveBy(1.0f, {0, -80}), place(kParked), call([this] {
                          ToolCmpltPart(0.1f, inside_.tendon->position());
                          bringSutureNeedle(0);
                      })});
    });
}

// Starts one pass of lacing, with pass running from 0 to 2. finishPass comes back here until all
// three are done.
void AchillesTendonRuptureSurgery::bringSutureNeedle(int pass) {
    begin<ReachStep>({
        .tool = {.slot = inside_.panel->slot(kSutureNeedle),
                 .picture = "ATRS_S_Suee.png",
                 .anchor = Vec2{0.3f, 0.5f},
                 .guide = arrowHint({504, 255})},
        .hit = meets(heldBox(), *inside_.tendon),
        .touchLock = 0.5f,
        .onDone = [this, pass] { sewUpwards(pass); },
    });
}

void AchillesTendonRuptureSurgery::sewUpwards(int pass) {
    cursor().setPosition({516, 201});
    cursor().setRotation(52);
    // The strips go up before the needle moves, so that it seems to run inside the tendon.
    // finishPass takes them down again.
    showOverlays(true);
    onTap(cursor(), tapHint(cursor(), kHintDelay), 0.7f, [this, pass] {
        cursor().setTexture("ATRS_S_Sue2.png");
        // Three moves of 0.2 seconds make 0.6, a little less than the step's touch lock of 0.7.
        cursor().run({moveTo(0.2f, {464, 318}), together({moveTo(0.2f, {537, 473}), rotateTo(0.2f, 127)}),
                      together({moveTo(0.2f, {278, 550}), rotateTo(0.2f, 0)}),
                      call([this, pass] { sewDownwards(pass); })});
    });
}

void AchillesTendonRuptureSurgery::sewDownwards(int pass) {
    // The right thread appears once the needle has gone up that side; the left one waits for
    // finishPass, after the way down.
    showThreads(kRightSide, pass);
    onTap(cursor(), tapHint(cursor(), kHintDelay), 0.7f, [this, pass] {
        cursor().setPosition({384, 557});
        cursor().setRotation(260);
        cursor().setTexture("ATRS_S_Suee.png");
        cursor().run({moveTo(0.2f, {429, 283}), together({moveTo(0.2f, {165, 195}), rotateTo(0.2f, 326)}),
                      place(kParked), call([this, pass] { finishPass(pass); })});
    });
}

void AchillesTendonRuptureSurgery::finishPass(int pass) {
    // The cursor is shared by all the tools, so the turn of 326 left by the last move is taken off
    // here.
    cursor().setRotation(0);
    showThreads(kLeftSide, pass);
    showOverlays(false);
    ToolCmpltPart(0.1f, inside_.tendon->position());
    // Passes 0 and 1 lead to another pass; after pass 2 the sum is 3 and the drill guide is
    // brought in instead.
    if (pass + 1 < kPasses) return bringSutureNeedle(pass + 1);
    inside_.drillGuide->run(
        {moveTo(0.5f, kPlaces[kRightSide].drillGuide), call([this] { bringDrill(kRightSide); })});
}

// The tip of the drill has to meet the guide, not just any part of its picture, which is why
// drillTip is used here in place of heldBox.
void AchillesTendonRuptureSurgery::bringDrill(SideIndex side) {
    begin<ReachStep>({
        .tool = {.slot = inside_.panel->slot(kDrill),
                 .picture = "ATRS_S_DrillImg1.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .guide = arrowOver(*sides_[side].boneHole)},
        .hit = meets(drillTip, *inside_.drillGuide),
        .touchLock = 2.0f,
        .onDone = [this, side] { drillHole(side); },
    });
}

void AchillesTendonRuptureSurgery::drillHole(SideIndex side) {
    const auto moveGuideOn = [this, side] {
        sides_[side].boneHole->show();
        inside_.drillGuideFront->hide();
        ToolCmpltPart(0.1f, sides_[side].boneHole->position());
        // After the right hole the guide comes back at the left place and the drill is asked for
        // again. After the left hole it stays away and the needles begin.
        const Action next = side == kRightSide
                                ? sequence({delay(0.2f), moveTo(0.2f, kPlaces[kLeftSide].drillGuide),
                                            call([this] { bringDrill(kLeftSide); })})
                                : call([this] { bringLooseNeedle(kRightSide); });
        inside_.drillGuide->run({moveBy(0.3f, {0, -500}), next});
    };
    const SidePlaces& places = kPlaces[side];
    inside_.drillGuideFront->setPosition(places.drillGuide);
    inside_.drillGuideFront->show();
    cursor().setPosition(places.drillOut);
    // Two actions run on the cursor side by side: this one changes the drill's picture while the
    // next moves it in, out and in again.
    cursor().run(repeat(3, animate(0.1f, numbered("ATRS_S_DrillImg%d.png", 1, 2))));
    cursor().run({moveTo(0.3f, places.drillIn), moveTo(0.3f, places.drillOut), moveTo(0.3f, places.drillIn),
                  place(kParked), call(moveGuideOn)});
}

void AchillesTendonRuptureSurgery::bringLooseNeedle(SideIndex side) {
    constexpr Vec2 kHome{778, 185};
    // One sprite serves both sides, so it is sent back below the view each time before it slides
    // in to kHome.
    inside_.looseNeedle->setPosition(kHome - Vec2{0, 1000});
    begin<ReachStep>({
        .tool = slidingIn(*inside_.looseNeedle, kHome, arrowOver(*sides_[side].needle),
                          {.handDelay = kHintDelay}),
        .hit = meets(heldBox(), *sides_[side].needle),
        .touchLock = 1.0f,
        .onDone = [this, side] { setNeedle(side); },
    });
}

void AchillesTendonRuptureSurgery::setNeedle(SideIndex side) {
    MSSprite& needle = *sides_[side].needle;
    // The sprite's own position is its final seat. It must be read before the needle is moved to
    // its starting point, or it would be lost.
    const Vec2 seat = needle.position();
    inside_.looseNeedle->setPosition(kParked);
    inside_.overlays[1]->show();
    needle.setPosition(kPlaces[side].needleFrom);
    needle.show();
    needle.run({moveTo(0.3f, seat), call([this, seat] { ToolCmpltPart(0.1f, seat); }), delay(0.5f),
                call([this, side] {
                    // Both needles are set before any thread end is turned, and the turning begins
                    // on the right again.
                    side == kRightSide ? bringLooseNeedle(kLeftSide) : turnThreadEnds(kRightSide);
                })});
}

// A tap on the first piece stands for all the thread ends of that side. The right side leads to
// the left, and the left to pullNeedles.
void AchillesTendonRuptureSurgery::turnThreadEnds(SideIndex side) {
    onTap(*sides_[side].ends.pieces[0], tapHint(kPlaces[side].threadHint, kHintDelay), 0.5f, [this, side] {
        sides_[side].ends.setPose("Turn");
        ToolCmpltPart(0.1f, kThreadEnds);
        busyFor(0.5f, [this, side] { side == kRightSide ? turnThreadEnds(kLeftSide) : pullNeedles(); });
    });
}

void AchillesTendonRuptureSurgery::pullNeedles() {
    // The joint box takes its left edge and top from the left needle, its right edge and bottom
    // from the right one. With left {100, 60, 80, 40} and right {150, 55, 90, 40} it is {100, 55,
    // 140, 45}. This holds only while the left needle lies further left and the right one reaches
    // lower.
    const Rect right = sides_[kRightSide].needle->boundingBox();
    const Rect left = sides_[kLeftSide].needle->boundingBox();
    // The two boxes overlap and are all but level, so one box stands for both.
    const Rect needles{left.x, right.y, right.x + right.width - left.x, left.y + left.height - right.y};
    onTap(needles, slideDownFrom(sides_[kRightSide].needle->position() - Vec2{70, 0}), 2.0f,
          [this] { tightenThreads(); });
}

// All the times below count from the same moment. The needles are pulled for 1 second and parked
// at 2, just when the first anchor is asked for. The threads tighten at 0.3, and at 0.7 the ends
// go on to their straight pose while the lacing stays tight.
void AchillesTendonRuptureSurgery::tightenThreads() {
    for (const SideIndex side : {kRightSide, kLeftSide}) {
        sides_[side].needle->run({moveTo(1.0f, kPlaces[side].needlePulledTo), delay(1.0f), place(kParked)});
    }
    after(0.3f, [this] {
        for (const Side& side : sides_) {
            side.needle->setTexture("ATRS_S_SuaOnAchilies2.png");
            side.lacing.setPose("Tight");
            side.ends.setPose("Tight");
        }
    });
    busyFor(0.7f, [this] {
        for (const Side& side : sides_) side.ends.setPose("Straight");
        for (MSSprite* holes : inside_.threadHoles) holes->show();
        showOverlays(false);  // The needles are out, and the strips would hide the straightened threads.
    });
    after(1.0f, [this] { ToolCmpltPart(0.1f, kThreadEnds); });
    after(2.0f, [this] { bringAnchor(kRightSide); });
}

// The target is the hole that drillHole has shown on this side, so drilling must be over by now.
void AchillesTendonRuptureSurgery::bringAnchor(SideIndex side) {
    begin<ReachStep>({
        .tool = {.slot = inside_.panel->slot(kAnchor),
                 .picture = "ATRS_S_UseTool4.png",
                 .guide = arrowOver(*sides_[side].boneHole)},
        .hit = meets(heldBox(), *sides_[side].boneHole),
        .touchLock = 0.5f,
        .onDone = [this, side] { threadAnchor(side); },
    });
}

// First of three taps on the same anchor: it is threaded, turned and seated. The thread ends
// follow with the poses 1_, 2_ and 3_.
void AchillesTendonRuptureSurgery::threadAnchor(SideIndex side) {
    sides_[side].anchor->show();
    onTap(*sides_[side].anchor, tapHint(kPlaces[side].anchorHint, kHintDelay), 0.5f, [this, side] {
        sides_[side].anchorThread->show();
        sides_[side].ends.setPose("1_");
        busyFor(0.4f, [this, side] { turnAnchor(side); });
    });
}

void AchillesTendonRuptureSurgery::turnAnchor(SideIndex side) {
    MSSprite& anchor = *sides_[side].anchor;
    // The reference is bound to the sprite itself, so it still holds when the tap comes, long
    // after this method has returned.
    onTap(anchor, tapHint(anchor, kHintDelay), 0.5f, [this, side, &anchor] {
        anchor.run({moveTo(0.3f, kPlaces[side].anchorTurned), call([this, side] {
                        sides_[side].ends.setPose("2_");
                        seatAnchor(side);
                    })});
    });
}

void AchillesTendonRuptureSurgery::seatAnchor(SideIndex side) {
    const auto showJoint = [this, side] {
        sides_[side].ends.setPose("3_");
        sides_[side].joint->show();
        ToolCmpltPart(0.1f, sides_[side].joint->position());
    };
    // The right side goes on to the left anchor; only after the left one is the skin closed, and
    // the popup follows that closing.
    const auto goOn = [this, side] {
        if (side == kRightSide) return bringAnchor(kLeftSide);
        skin_.close([this] { endWithPopup({.particleAfter = 1.0f, .popupAfter = 2.0f, .touchLock = 2.5f}); });
    };
    MSSprite& anchor = *sides_[side].anchor;
    // showJoint and goOn are copied into the callback, because these locals are gone by the time
    // of the tap.
    onTap(anchor, tapHint(anchor, kHintDelay), 0.5f, [=, &anchor] {
        // The anchor is pulled outwards, on the right from x 670 to 700, and returns before it is
        // hidden and the joint takes its place. The half second after that leaves the joint in
        // view before the next step.
        anchor.run({moveTo(0.3f, kPlaces[side].anchorPulled), moveTo(0.3f, kPlaces[side].anchorTurned),
                    glovane::hide(), call(showJoint), delay(0.5f), call(goOn)});
    });
}

}  // namespace glovane
