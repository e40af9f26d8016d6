/*
 * Plays the wisdom tooth operation as a chain of touch steps, in which the callback of a finished
 * step begins the next. The tooth is a set of pictures that replace one another: the gum is cut,
 * the drill rubs the cover off the tooth, a second drilling swaps it for two halves, and each half
 * is pulled out through the shared removeHalf. The hidden sprites made in createFirstView are the
 * state that passes between the steps, so a step must show and hide the right ones before it hands
 * on. Stitching the gum ends the level.
 */
#include "surgeries/levels_26_31/wisdom_tooth_surgery.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

// The marks run along the gum from right to left, x 862 down to 392.
const Points kCutPoints = {{862, 263}, {804, 233}, {744, 203}, {681, 183}, {627, 170},
                           {574, 154}, {516, 139}, {471, 122}, {404, 95},  {392, 95}};
const Points kStitchPoints = {
    {837.95f, 260.27f}, {751.09f, 229.55f}, {667.64f, 194.56f}, {583.33f, 159.57f}, {490.51f, 136.53f}};
// Places for the drill to pass over, spread between x 504 and 783 and y 91 and 244. They are
// scattered over the tooth and do not form a path.
const Points kDrillPoints = {{562.04f, 186.88f}, {531.38f, 160.43f}, {504.13f, 116.91f}, {564.59f, 104.96f},
                             {605.47f, 120.32f}, {561.19f, 145.07f}, {648.05f, 138.24f}, {616.54f, 117.76f},
                             {585.03f, 102.4f},  {569.7f, 96.43f},   {619.1f, 91.31f},   {665.93f, 106.67f},
                             {693.18f, 123.73f}, {743.43f, 143.36f}, {774.08f, 157.01f}, {782.6f, 165.55f},
                             {775.79f, 186.88f}, {764.72f, 211.63f}, {742.57f, 225.28f}, {722.99f, 238.93f},
                             {700.85f, 244.05f}};

// The pictures of the gum, the tooth and the stitches share this place, so one can replace another
// without a visible jump.
constexpr Vec2 kGumPlace{675, 226};
// Used both for the brush and for the probe, so that the spot that is rubbed clear is also the
// spot that is tested.
constexpr Vec2 kDrillTip{180, 50};
constexpr Vec2 kToothArrow{550, 218};
/// Where the roots came out: what the player taps once both halves are gone.
constexpr Vec2 kSocket{680, 190};
constexpr Rect kToothBox{552, 137, 84, 84};
/// How far the remover rocks the left half up into its jaws, from where the half lies.
constexpr Vec2 kRocked{98, 22};

// The jaws are at the lower right of the picture: the area reaches from 20 inside its right edge
// to 10 beyond it, and from 10 to 40 above its bottom.
Area jawsOfRemover(const Stroke& stroke) {
    const Rect box = stroke.held->boundingBox();
    return Rect{box.x + box.width - 20, box.y + 10, 30, 30};
}

}  // namespace

WisdomToothSurgery::WisdomToothSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    // Reads the panel and the cut picture, so it has to follow createFirstView.
    cutGum();
}

void WisdomToothSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "WT_Bg.png");
    addSprite(view, "WT_DamageGum.png", {674, 225});
    addSprite(view, "WT_TeethUp.png", {197, 250});
    cut_ = &addSprite(view, "WT_TeethCut1.png", kGumPlace, kHidden);
    openedGum_ = &addSprite(view, "WT_TeethCut11.png", kGumPlace, kHidden);
    drilledTooth_ = &addSprite(view, "WT_MainTeeth1.png", kGumPlace, kHidden);
    stitches_ = &addSprite(view, "WT_Stich.png", kGumPlace, kHidden);
    surface_ = &addEraseSurface(view, 3);
    tooth_ = &addSprite(view, "WT_MainTeeth.png", kGumPlace, kHidden);
    leftHalf_ = &addSprite(view, "WT_Drillteeth1.png", {674, 226}, kHidden);
    rightHalf_ = &addSprite(view, "WT_Drillteeth2.png", {679, 234}, {.z = 100, .hidden = true});
    panel_ = &addPanel(
        view, {.position = {1065, 216}, .z = 5, .firstSlot = {74, 560}},
        {"ES_S_panelTool3%s.png", "ES_S_panelTool5%s.png", "WT_F_panelTool3%s.png", "ES_S_panelTool6%s.png"});
    // Added to the scene and not to the view, unlike the other half pictures, to be drawn above
    // the tool.
    carriedHalf_ = &addSprite(*this, "WT_Drillteeth2.png", {674, 226}, {.z = 51, .hidden = true});
    // Has the same z as the carried half and is added after it, so that it covers the root.
    socketRim_ = &addSprite(*this, "WT_FullTeethUp.png", {717, 82}, {.z = 51, .hidden = true});
}

void WisdomToothSurgery::cutGum() {
    begin<CutStep>({
        .tool = {.slot = panel_->slot(kCutter), .picture = "WT_CutterTool.png"},
        .probe = tipBox({140, -140}, pad(0.4f)),
        .marks = spots(kCutPoints),
        .wound = {cut_, "WT_TeethCut%d.png", 1},
        .arrow = Vec2{20, 50},
        .onDone =
            [this] {
                ToolCmpltPart(0, kGumPlace);
                // The tooth must be in place before bareTooth, which uses it as part of the cover
                // to be rubbed away.
                tooth_->show();
                busyFor(0.5f, [this] { bareTooth(); });
            },
    });
}

// Shared by bareTooth and splitTooth. The bit keeps turning for as long as the animation is left
// on.
Tool WisdomToothSurgery::drill() const {
    return {.slot = panel_->slot(kDrill),
            .picture = "WT_DrillTool1.png",
            .animation = repeatForever(animate(0.1f, numbered("WT_DrillTool%d.png", 1, 2))),
            .guide = arrowHint(kToothArrow)};
}

// The cut gum and the untouched tooth are the cover; the opened gum and the drilled tooth come out
// under the brush.
void WisdomToothSurgery::bareTooth() {
    begin<EraseStep>({
        .tool = drill(),
        .surface = surface_,
        .cover = {cut_, tooth_},
        .reveals = {openedGum_, drilledTooth_},
        .brush = {.scale = 0.2f, .offset = kDrillTip},
        .checkpoints = boxesAround(kDrillPoints, pad(0.1f)),
        .probe = tipBox(kDrillTip, pad(0.4f)),
        .onDone =
            [this] {
                // Scraps of the cover may be left between the checkpoints, so the untouched tooth
                // is put away as a whole.
                tooth_->hide();
                ToolCmpltPart(0.1f, kGumPlace);
                busyFor(0.5f, [this] { splitTooth(); });
            },
    });
}

void WisdomToothSurgery::splitTooth() {
    // Swaps the drilled tooth for its halves at the moment of the hit, while the drill is still
    // moving.
    const auto crackApart = [this] {
        panel_->slot(kDrill)->showIdle();
        drilledTooth_->hide();
        leftHalf_->show();
        carriedHalf_->show();
        // The carried half only plays the small jump to the right, by 5. After 0.3 + 0.3 seconds
        // the resting right half takes over from it.
        carriedHalf_->run(
            {delay(0.3f), moveTo(0.3f, {679, 226}), glovane::hide(), call([this] { rightHalf_->show(); })});
    };
    // Comes after the drill's two moves, 0.6 seconds into the pass. The half second behind it
    // keeps the remover away until the halves have settled.
    const auto toothIsSplit = [this] {
        ToolCmpltPart(0.2f, leftHalf_->position());
        levelButton().setVisible(true);
    };
    begin<ReachStep>({
        .tool = drill(),
        .hit = meets(tipBox(kDrillTip, pad(0.4f)), kToothBox),
        .touchLock = 1.5f,
        .onHit = crackApart,
        .pass = sequence({place({392, 101}), moveTo(0.3f, {433, 90}), moveTo(0.3f, {488, 63}),
                          call(toothIsSplit), delay(0.5f)}),
        .onDone = [this] { removeRightHalf(); },
    });
}

void WisdomToothSurgery::removeRightHalf() {
    // The resting picture gives way to the carried one, which now gets the picture with the root.
    // Texture and position change together, since the new picture has a place of its own.
    const auto grip = [this] {
        cursor().setPosition({431, 225});
        cursor().setRotation(332);
        rightHalf_->hide();
        carriedHalf_->setTexture("WT_FullTeeth2.png");
        carriedHalf_->setPosition({695, 98});
        carriedHalf_->show();
    };
    removeHalf(*carriedHalf_, {-100, 300}, grip, [this] { removeLeftHalf(); });
}

void WisdomToothSurgery::removeLeftHalf() {
    const auto grip = [this] {
        // Tool and half both start short by kRocked and move by it. The tool goes from (434, 261)
        // to (532, 283) and the half from (593, 68) to (691, 90), so the half keeps its place in
        // the jaws.
        cursor().setPosition(Vec2{532, 283} - kRocked);
        leftHalf_->setTexture("WT_FullTeeth1.png");
        leftHalf_->setPosition(Vec2{691, 90} - kRocked);
        cursor().run(moveBy(0.3f, kRocked));
        leftHalf_->run(moveBy(0.3f, kRocked));
    };
    removeHalf(*leftHalf_, {0, 300}, grip, [this] { closeSocket(); });
}

// Runs in two steps: the remover reaches the tooth and onGrip sets the scene, then a tap pulls the
// half out and onDone is called. The callbacks keep a reference to the half, so it has to be a
// sprite that outlives both steps.
void WisdomToothSurgery::removeHalf(MSSprite& half, Vec2 lift, Callback onGrip, Callback onDone) {
    const auto pull = [this, &half, lift](int) {
        // One path for both, so that tool and half stay together. It takes 0.5 + 0.3 = 0.8
        // seconds, which is the motion given to the tap step.
        const Action away = sequence({moveBy(0.5f, lift), moveBy(0.3f, {-1000, 0})});
        cursor().run(away);
        half.run(away);
    };
    const auto halfIsOut = [this, onDone = std::move(onDone)] {
        // removeRightHalf turned the cursor to 332 degrees; the next tool would otherwise come up
        // tilted.
        cursor().setRotation(0);
        socketRim_->hide();
        ToolCmpltPart(0.1f, kGumPlace);
        onDone();
    };
    const auto awaitPull = [this, pull, halfIsOut] {
        begin<TapStep>({.target = cursor(),
                        .hint = tapHint(cursor(), 0.5f),
                        .touchLock = 1.0f,
                        .onTap = pull,
                        .motion = 0.8f,
                        .onDone = halfIsOut});
    };
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kRemover),
                 .picture = "WT_TeethRemover.png",
                 .staysAtEnd = true,
                 .guide = arrowHint(kToothArrow)},
        .hit = meets(jawsOfRemover, kToothBox),
        .touchLock = 0.5f,
        .onHit = std::move(onGrip),
        .onDone =
            [this, awaitPull] {
                // The rim appears only now, once the half has its root.
                socketRim_->show();
                // Half a second is longer than the 0.3 seconds in which the left half is rocked,
                // so the tap cannot come in the middle of it.
                busyFor(0.5f, awaitPull);
            },
    });
}

void WisdomToothSurgery::closeSocket() {
    begin<TapStep>({
        .target = *openedGum_,
        .hint = tapHint(kSocket, 0.5f),
        .touchLock = 1.0f,
        .onDone =
            [this] {
                // The callback of bareTooth puts away the tooth but not the cut, so the cut goes
                // here together with the opened gum.
                cut_->hide();
                openedGum_->hide();
                stitches_->show();
                ToolCmpltPart(0.1f, kGumPlace);
                busyFor(0.5f, [this] { stitchGum(); });
            },
    });
}

void WisdomToothSurgery::stitchGum() {
    // The routine supplies the needle's behaviour for these points; only the wound, the bar and
    // the ending are set here.
    StitchStep::Options step = sewing(panel_->slot(kNeedle), kStitchPoints);
    step.wound = {stitches_, "WT_Stich%d.png", 1};
    step.bar.hidesAfter = 0;
    step.onDone = [this] {
        ToolCmpltPart(0.1f, kGumPlace);
        endWithPopup({.particleAfter = 1.0f, .popupAfter = 2.0f, .touchLock = 3.0f});
    };
    begin<StitchStep>(step);
}

}  // namespace glovane
