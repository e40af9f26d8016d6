/*
 * Takes the operation through scalp, skull and membrane by one pattern: mark() traces a line,
 * bringToStart() has the cutting tool carried to its first point, the cut follows the same path,
 * and the layer is opened. The callback at the end of each stage starts the next, up to
 * drainTumour(). The helpers take a layer's Tracing by reference and keep that reference in
 * callbacks, so it has to outlive the step. All layers share surface_, whose cover is worn away to
 * reveal what lies beneath.
 */
#include "surgeries/levels_14_17/brain_surgery.h"

namespace glovane {
namespace {

/// Where the tracing hand goes.
const Points kOuterRoute = {{849, 204}, {764, 457}, {560, 545}, {294, 482},
                            {191, 308}, {212, 141}, {487, 56}};
const Points kInnerRoute = {{565, 133}, {350, 175}, {281, 277}, {381, 430}, {574, 457}, {704, 314}};

constexpr Size kCheckpoint = dot(2.5f);
constexpr Size kTip = pad(0.2f);
constexpr Vec2 kArrowFromPoint{-10, 30};
constexpr Vec2 kDrillTip{140, 40};
/// The last few points of the scalp's line are too near the edge of the window for the blade.
constexpr int kScalpPointsToCut = 121;

Hint slideAcross(const Node& flap) {
    return slideHint(0.1f, flap.position() - Vec2{200, 0}, flap.position() + Vec2{100, 0}, 1);
}

/// The bar was emptied when the tool left its slot.
BarRule cuttingBar(const Points& path) {
    // When fewer points are needed than the path holds, the shares fall short of 100 and
    // fillsAtEnd makes up the rest. With 125 points, for instance, each would add 0.8, and the 121
    // that the scalp needs would give 96.8.
    return {.share = 100.f / static_cast<float>(path.size()), .resets = false, .fillsAtEnd = true};
}

}  // namespace

BrainSurgery::BrainSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    markScalp();
}

void BrainSurgery::markScalp() {
    mark(scalp_,
         [this] { bringToStart(scalp_, slots_.scalpel, "NS_F_CutterTool.png", [this] { cutScalp(); }); });
}

void BrainSurgery::cutScalp() {
    // Taking off the grip (100, -50) and adding the probe's offset (-90, 40) leaves (5, -5), so
    // the blade starts with its tip beside the first point. The three pairs have to change
    // together.
    pathScalpel_->setPosition(scalp_.path->front() + Vec2{195, -95});
    ShowRotateHint(kOuterRoute);
    cutAlong(scalp_,
             {.tool = {.grip = {100, -50}},
              .probe = tipBox({-90, 40}, kTip),
              .needed = kScalpPointsToCut,
              .erased = {.brush = {.picture = "TS_LeftDot1.png", .scale = 2.5f}}},
             [this] { openScalp(); });
}

void BrainSurgery::openScalp() {
    pullFlap(*scalpFlap_, 150, slideAcross(*scalpFlap_), [this] {
        scalp_.cut->hide();
        skull_.ground->show();
        scalpFlap_->show();
        scalpFlap_->run({animate(0.15f, numbered("BS_FirstSkinPartAnim%d.png", 1, 5)), call([this] {
                             ToolCmpltPart(0.1f, skull_.ground->position());
                             markSkull();
                         })});
    });
}

void BrainSurgery::markSkull() {
    mark(skull_,
         [this] { bringToStart(skull_, slots_.drill, "BS_DrillTool1.png", [this] { drillSkull(); }); });
}

void BrainSurgery::drillSkull() {
    // Turns the drill while it waits to be picked up, and is also handed to the tool below.
    const Action turning = repeatForever(animate(0.05f, numbered("BS_DrillTool%d.png", 1, 2)));
    pathDrill_->setPosition(skull_.path->front() + Vec2{-140, -39});
    pathDrill_->run(turning);
    ShowRotateHint(kInnerRoute);
    // The bone flap is shown under a cover of the marked skull, so it comes out only where the
    // drill stamps.
    surface_->cover(skull_.lookWith(skull_.markerLine));
    boneFlap_->show();
    begin<SitesStep>({
        .tool = {.part = pathDrill_,
                 .animation = turning,
                 .onLift = Tool::OnLift::StaysInHand,
                 .invite = noHint(),
                 .onPick = [this] { HideRotateHint(); }},
        .probe = tipBox(kDrillTip, kTip),
        .sites = boxesAround(*skull_.path, kCheckpoint),
        .onHit =
            [this](int point) {
                // Unlike marker and blade, the drill leaves its trace where its tip really is.
                surface_->stamp({.scale = 0.2f}, pathDrill_->position() + kDrillTip);
                passCutPoint(skull_, point);
            },
        .bar = cuttingBar(*skull_.path),
        .onDone =
            [this] {
                // Takes away what is left of the cover, so that the whole bone flap shows. The
                // slot below then loses the active look that bringToStart() gave it.
                surface_->clear();
                skull_.markerLine->hide();
                pathDrill_->setPosition(kParked);
                slots_.drill->showIdle();
                ToolCmpltPart(0.1f, boneFlap_->position());
                liftBoneFlap();
            },
    });
}

void BrainSurgery::liftBoneFlap() {
    begin<TapStep>({
        .target = *boneFlap_,
        .onDone =
            [this] {
                membrane_.ground->show();
                boneFlap_->setTexture("BS_Skin2Move.png");
                boneFlap_->run(
                    {moveBy(0.2f, {0, 30}), moveBy(0.5f, {-1000, 0}), call([this] { markMembrane(); })});
            },
    });
}

void BrainSurgery::markMembrane() {
    mark(membrane_, [this] {
        bringToStart(membrane_, slots_.scalpel, "NS_F_CutterTool.png", [this] { cutMembrane(); });
    });
}

void BrainSurgery::cutMembrane() {
    // This is the scalpel that cut the scalp, so size and angle are set for the new layer. With no
    // grip given, (125, 85) plus the probe's offset (-120, -80) puts the tip at (5, 5) from the
    // first point.
    pathScalpel_->setScale(0.7f);
    pathScalpel_->setRotation(0);
    pathScalpel_->setPosition(membrane_.path->front() + Vec2{125, 85});
    ShowRotateHint(kInnerRoute);
    cutAlong(membrane_,
             {.probe = tipBox({-120, -80}, kTip), .erased = {.brush = {.picture = "TS_LeftDot1.png"}}},
             [this] { openMembrane(); });
}

void BrainSurgery::openMembrane() {
    // A pull from anywhere on the head opens it.
    pullFlap(*scalpFlap_, 130, slideAcross(*membraneFlap_), [this] {
        membrane_.cut->hide();
        for (MSSprite* part : {membraneFlap_, brain_, swollenTumour_, tissue_}) part->show();
        membraneFlap_->run({animate(0.1f, numbered("BS_SecondSkinPartAnim%d.png", 1, 4)), call([this] {
                                ToolCmpltPart(0.1f, membraneFlap_->position());
                                drainTumour();
                            })});
    });
}

void BrainSurgery::mark(const Tracing& layer, Callback next) {
    pointsMarked_ = 0;
    // The arrow points at the next dot: after three have been marked it is at index 3. at()
    // accepts only an index below the path's size, so a dot has to be left when the hint is shown.
    Tool pen = marker(slots_.marker, [this, &layer](Hints& hints) {
        hints.show(arrowHint(layer.path->at(pointsMarked_) + kArrowFromPoint));
    });
    // Another tap on the slot shows where to go on.
    pen.onPick = [this] { slots_.marker->setOffered(true); };
    begin<MarkerStep>({
        .tool = pen,
        .dots = boxesAround(*layer.path, kCheckpoint),
        .guideLine = layer.guideLine,
        .erased = {.surface = surface_,
                   .cover = layer.lookWith(layer.guideLine),
                   .ink = layer.markerLine,
                   .brush = {.scale = 0.35f}},
        .onDot = [this](int) { ++pointsMarked_; },
        .bar = {.fillsAtEnd = true},
        .onDone =
            [this, &layer, next] {
                ToolCmpltPart(0.1f, layer.markerLine->position());
                next();
            },
    });
}

void BrainSurgery::bringToStart(const Tracing& layer, Slot* slot, std::string picture, Callback next) {
    const Vec2 start = layer.path->front();
    // Adds no progress, but leaves the bar up and empty for cuttingBar(), which does not reset it.
    begin<ReachStep>({
        .tool = {.slot = slot, .picture = std::move(picture), .guide = arrowHint(start + kArrowFromPoint)},
        .hit = meets(heldBox(), Rect::around(start, kCheckpoint)),
        .bar = {.share = 0, .hidesAfter = std::nullopt},
        .onDone =
            [slot, next] {
                slot->showActive();  // Until the cut is finished.
                next();
            },
    });
}

/// `cut` brings the grip, the blade's tip and the brush, which differ from layer to layer.
void BrainSurgery::cutAlong(const Tracing& layer, MarkerStep::Options cut, Callback next) {
    // The assignments below replace anything the caller has set in these fields; only the rest of
    // `cut` gets through.
    cut.tool.part = pathScalpel_;
    cut.tool.onLift = Tool::OnLift::StaysWhereLeft;
    cut.tool.invite = noHint();
    cut.dots = boxesAround(*layer.path, kCheckpoint);
    // The line drawn by the marker is now the one to follow, and layer.cut appears in its place as
    // the cover wears off.
    cut.guideLine = layer.markerLine;
    cut.erased.surface = surface_;
    cut.erased.cover = layer.lookWith(layer.markerLine);
    cut.erased.ink = layer.cut;
    cut.onDot = [this, &layer](int point) { passCutPoint(layer, point); };
    cut.bar = cuttingBar(*layer.path);
    cut.onDone = [this, &layer, next] {
        pathScalpel_->setPosition(kParked);
        slots_.scalpel->showIdle();
        ToolCmpltPart(0.1f, layer.markerLine->position());
        next();
    };
    begin<MarkerStep>(std::move(cut));
}

void BrainSurgery::passCutPoint(const Tracing& layer, int point) {
    HideRotateHint();
    // Points 0, 5, 10 and so on bleed.
    if (point % 5 == 0) BloodAnimation(layer.path->at(point));
}

/// A pull in any direction will do.
void BrainSurgery::pullFlap(const Node& flap, float length, Hint hint, Callback next) {
    // The pull is measured straight from where it began and must exceed the length. From (500,
    // 300) to (590, 420) is exactly 150, which opens the membrane with its 130 but not yet the
    // scalp with its 150.
    begin<ReachStep>({
        .tool = {.pickArea = Area(flap), .invite = std::move(hint)},
        .hit = [length](const Stroke& stroke) { return distance(stroke.start, stroke.finger) > length; },
        .onDone = std::move(next),
    });
}

}  // namespace glovane
