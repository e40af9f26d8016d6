/*
 * Plays the hernia operation as a chain in which the callback of one step starts the next. The
 * constructor builds all three views and starts the first step; the action then moves from the
 * abdomen to the inside, on to the mesh and back to the abdomen. The tables are indexed by
 * keyhole, or by two entries per keyhole, so their order must match keyholes_. The flags in
 * keyholes_ and the count marksCut_ tell the hints and the pipe steps what is still to be done.
 */
#include "surgeries/levels_14_17/hernia.h"

#include "surgeries/levels_14_17/hernia_path.h"
#include "surgeries/steps/rub_spots_step.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

// The keyhole on the right comes first in every table. Each has two dots and two marks.
const Points kAntisepticSpots = {{605, 210}, {406, 287}};
// Dots 0 and 1 belong to the right keyhole, 2 and 3 to the left, so dot / 2 gives the keyhole. The
// cut marks below follow the same rule.
const Points kMarkerDots = {{599, 220}, {607, 196}, {392, 286}, {420, 281}};
const Points kCutMarks = {{599, 223}, {612, 191}, {385, 290}, {427, 283}};
const Points kKeyholeArrows = {{599, 273}, {385, 340}};
const Points kPorts = {{605, 208}, {405, 287}};
/// Where each pipe is when its tip just touches the keyhole, and when it is sunk.
const Points kPipesOut = {{856, 281}, {485, 534}};
// The second pipe is created at its place in kPipesOut, while the first starts elsewhere and has
// to be laid over to it.
const Points kPipesIn = {{638, 194}, {437, 305}};
const Points kClosingStitches = {{603, 210}, {405, 288}};
const Points kClosingArrows = {{602, 284}, {408, 341}};

// In the order of the gut pictures: push 0 brings up picture 1 and push 3 brings up picture 4.
const Points kGutPushes = {{540, 295}, {542, 271}, {544, 232}, {543, 186}};
// Ten marks for the ten stitch pictures of the third view. The index is shared, so the two must
// keep the same number and order.
const Points kMeshStitches = {{518, 232}, {541, 297}, {584, 368}, {501, 405}, {439, 423},
                              {352, 435}, {309, 381}, {272, 309}, {348, 277}, {431, 254}};

/// The needle work that the mesh and the keyholes share.
StitchStep::Options needleWork(Slot* slot, const Points& marks) {
    StitchStep::Options step = sewing(slot, marks, pad(0.5f));
    step.tool.appears = Tool::Appears::AtSource;
    return step;
}

}  // namespace

// The views come first, since cleanSkin() and the steps after it use the panels and sprites that
// they store.
Hernia::Hernia(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstLayer();
    createSecondLayer();
    createThirdLayer();
    cleanSkin();
}

void Hernia::cleanSkin() {
    begin<RubSpotsStep>({
        .tool = {.slot = abdomen_.panel->slot(0),
                 .picture = "KS_CottonWithSpirit.png",
                 .guide = [this](Hints&) { pointAtUncleanSkin(); }},
        .probe = heldBox(),
        .spots = spots(kAntisepticSpots),
        .movesEach = 25,
        .onRub =
            [this](int spot) {
                MSSprite& stain = *keyholes_[spot].antiseptic;
                // With 25 rubs of 10 the stain gets to 250, just below the full 255, which
                // onSpotDone then sets. More rubs or a bigger step would go past the top of the
                // range.
                stain.setOpacity(stain.opacity() + 10);
            },
        .onSpotDone =
            [this](int spot) {
                // Takes this spot out of pointAtUncleanSkin(), so that a later hint points just at
                // what is left.
                keyholes_[spot].isClean = true;
                keyholes_[spot].antiseptic->setOpacity(255);
                ToolCmpltPart(0, kAntisepticSpots[spot]);
            },
        .bar = {.fillsAtEnd = true},
        .onDone = [this] { busyFor(1.0f, [this] { markKeyholes(); }); },
    });
}

void Hernia::pointAtUncleanSkin() {
    for (const int spot : {0, 1}) {
        if (keyholes_[spot].isClean) continue;
        // Each spot has a hint layer of its own, 1 for the right and 2 for the left, so both
        // arrows can be up at once.
        hints().layer(1 + spot).ShowArrowHint(kAntisepticSpots[spot] + Vec2{0, 30}, 0, 0, 1);
    }
}

void Hernia::markKeyholes() {
    begin<MarkerStep>({
        .tool = marker(abdomen_.panel->slot(1), slideHint(0.1f, {546, 233}, {562, 185}, 1)),
        .dots = boxesAround(kMarkerDots, pad(0.2f)),
        .guideLine = keyholes_[0].guideLine,
        .onDot =
            [this](int dot) {
                // Two dots make one line at 50 percent each: dots 0 and 1 fill the right line,
                // dots 2 and 3 the left.
                BarTimer& line = *keyholes_[dot / 2].markerLine;
                line.setPercentage(line.percentage() + 50);
                // Dot 1 finishes the right line, and the guide then moves to the left keyhole.
                // This counts on the dots being met in the order of the table.
                if (dot != 1) return;
                keyholes_[1].guideLine->show();
                hints().show(slideHint(0.1f, {328, 290}, {377, 282}, 1));
            },
        .onDone =
            [this] {
                keyholes_[1].guideLine->hide();
                sparkleOnKeyholes();
                cutKeyholes();
            },
    });
}

void Hernia::sparkleOnKeyholes() {
    ToolCmpltPart(0.1f, {405, 284});
    ToolCmpltPart(0.1f, {603, 211});
}

void Hernia::cutKeyholes() {
    // Reads the count each time it is shown: with 0 or 1 marks cut it points at the right keyhole,
    // with 2 or 3 at the left. At 4 the index would leave the table, so it must not be shown after
    // the last mark.
    const Hint pointAtNextKeyhole = [this](Hints& hints) {
        hints.show(arrowHint(kKeyholeArrows[marksCut_ / 2]));
    };
    begin<CutStep>({
        .tool = {.slot = abdomen_.panel->slot(2),
                 .picture = "KDS_CutterTool.png",
                 .guide = pointAtNextKeyhole},
        .probe = tipBox({-197, 15}, pad(0.2f)),
        .marks = boxesAround(kCutMarks, pad(0.18f)),
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .onMark =
            [this, pointAtNextKeyhole](int mark) {
                // Counted before the hint below is shown. After mark 1 the count is 2, and 2 / 2 =
                // 1 picks the left keyhole; counted later, the arrow would stay on the right one.
                ++marksCut_;
                // The second mark of a pair completes the incision: mark 1 shows the right one,
                // mark 3 the left.
                if (mark % 2 == 1) keyholes_[mark / 2].incision->show();
                if (mark == 1) hints().show(pointAtNextKeyhole);
            },
        .onDone =
            [this] {
                for (const Keyhole& keyhole : keyholes_) {
                    keyhole.antiseptic->hide();
                    keyhole.markerLine->hide();
                    // Put in place before the first pipe arrives, so that the buried end slides in
                    // beneath it.
                    keyhole.skinOverPipe->show();
                }
                sparkleOnKeyholes();
                after(1.0f, [this] { handPipeOver(); });
            },
    });
}

void Hernia::handPipeOver() {
    cursor().setTexture("HR_Pipe.png");
    cursor().run(moveTo(0.3f, {906, 382}));
    after(0.3f, [this] { guidePipe(); });
}

// Takes one pipe and ends after a single hit. The keyholes may be chosen in either order, but one
// that has its pipe no longer counts. There is no onDone here: the operation goes on through
// sinkPipe().
void Hernia::guidePipe() {
    const int firstFree = keyholes_[0].hasPipe ? 1 : 0;
    begin<SitesStep>({
        .tool = {.picture = "HR_Pipe.png", .rotation = 0, .guide = arrowHint(kKeyholeArrows[firstFree])},
        .probe = tipBox({-80, -250}, pad(0.2f)),
        .sites = boxesAround(kPorts, pad(1)),
        .when = [this](const Stroke&, int port) { return !keyholes_[port].hasPipe; },
        .order = SitesStep::Order::Any,
        .needed = 1,
        .onHit = [this](int port) { sinkPipe(port); },
    });
}

void Hernia::sinkPipe(int keyhole) {
    // Runs when a pipe has come to rest. After the first, one flag is still false and another pipe
    // is handed over; after the second, the view changes to the inside.
    const auto goOn = [this] {
        if (!keyholes_[0].hasPipe || !keyholes_[1].hasPipe) return handPipeOver();
        after(1.0f, [this] { ChangeView(*inner_.view, [this] { pushGutBack(); }); });
    };
    // The pipe on the right is laid over first, to aim at the groin.
    const Action aim = keyhole == 0 ? together({moveTo(0.3f, kPipesOut[0]), rotateTo(0.3f, 56)}) : delay(0);
    keyholes_[keyhole].hasPipe = true;
    keyholes_[keyhole].pipe->show();
    keyholes_[keyhole].pipe->run({aim, moveTo(0.3f, kPipesIn[keyhole]), call(goOn)});
}

void Hernia::pushGutBack() {
    begin<SitesStep>({
        .tool = {.slot = inner_.panel->slot(0), .picture = "HR_S_TapTool.png"},
        .probe = tipBox({-92, -55}, pad(0.3f)),
        .sites = boxesAround(kGutPushes, pad(0.4f)),
        .arrow = Vec2{},
        .guidesAfterEach = true,
        .onHit = [this](int push) { inner_.gut->setTexture(numbered("HR_IntestineAnim%d.png", push + 1)); },
        .pass = [](int) { return delay(0.4f); },
        .onDone = [this] { cutLining(); },
    });
}

void Hernia::cutLining() {
    constexpr Vec2 kGrip{-150, 0};
    const Points path = createPath();
    // The sparks are a child of the cursor, so they travel with the cutter along the path, and z
    // -1 keeps them behind it. They loop without end.
    const auto strikeSparks = [this] {
        addSprite(cursor(), "HR_S_CutterPartAnim0.png", {14, 23}, {.z = -1})
            .run(repeatForever(animate(0.1f, numbered("HR_S_CutterPartAnim%d.png", 0, 3))));
    };
    begin<ReachStep>({
        .tool = {.slot = inner_.panel->slot(1),
                 .picture = "HR_S_Cutter.png",
                 .anchor = Vec2{0.05f, 0.23f},
                 .grip = kGrip,
                 .guide = arrowHint(path.front()),
                 .onPick = [this, kGrip] { cursor().setPosition(cursor().position() + kGrip); }},
        .hit = meets(heldBox(), path.front()),
        .onHit =
            [this] {
                levelButton().setVisible(true);
                // The cutter now moves by itself for 0.3 + 4.0 + 0.2 + 0.2 = 4.7 seconds. Touch
                // stays off until onDone turns it on again, so the two calls must remain a pair.
                DisableTouch();
            },
        .pass = sequence({moveTo(0.3f, path.front()), call(strikeSparks), splineThrough(4.0f, path, 1),
                          delay(0.2f), moveBy(0.2f, {800, 0})}),
        .onDone =
            [this] {
                EnableTouch();
                openLining();
            },
    });
}

void Hernia::openLining() {
    const auto slideMeshIn = [this] {
        // A slide of 900 takes the mesh from x 1328, beyond the right edge, to x 428, where its
        // stitches are. Sewing starts when it has arrived.
        repair_.mesh->run({delay(0.8f), moveBy(1.0f, {-900, 0}), call([this] { sewMesh(); })});
    };
    // After the tap, waiting and sliding take 1.1 + 0.8 + 1.0 = 2.9 seconds besides the change of
    // view. Whoever alters these times should check the touch lock of 4 seconds too.
    begin<TapStep>({
        .target = Rect{247, 40, 350, 300},
        .hint = slideHint(0, {446, 338}, {448, 143}, 2),
        .touchLock = 4.0f,
        .onDone =
            [this, slideMeshIn] {
                inner_.lining->setTexture("HR_S_Skin1.png");
                after(1.1f, [this, slideMeshIn] { ChangeView(*repair_.view, slideMeshIn); });
            },
    });
}

void Hernia::sewMesh() {
    StitchStep::Options step = needleWork(repair_.panel->slot(0), kMeshStitches);
    step.onStitched = [this](int stitch) { repair_.stitches[stitch]->show(); };
    step.bar.hidesAfter = 0;
    step.onDone = [this] {
        ToolCmpltPart(0.1f, {425, 345});
        TouchMethod(2.0f);
        after(1.0f, [this] { returnToAbdomen(); });
    };
    begin<StitchStep>(step);
}

void Hernia::returnToAbdomen() {
    // The bulge and the panel are changed in the callback of the view change. The panel keeps just
    // the needle in slot 3, and the pipes come out strictly one after the other, right before
    // left, because the second pull is started by the first.
    ChangeView(*abdomen_.view, [this] {
        abdomen_.bulge->hide();
        abdomen_.panel->setPosition({1065, -175});
        abdomen_.panel->showOnly({3});
        pullPipeOut(0, [this] { pullPipeOut(1, [this] { closeKeyholes(); }); });
    });
}

void Hernia::pullPipeOut(int keyhole, Callback then) {
    MSSprite& pipe = *keyholes_[keyhole].pipe;
    begin<TapStep>({
        .target = pipe,
        .hint = tapHint(pipe, 1.0f),
        .touchLock = 1.0f,
        .onTap =
            [&pipe, keyhole](int) {
                // The move takes 0.6 seconds, and the fade starts at 0.3 and ends at 0.75. Both
                // fit into the touch lock of one second.
                pipe.run(
                    together({moveTo(0.6f, kPipesOut[keyhole]), sequence({delay(0.3f), fadeOut(0.45f)})}));
            },
        .onDone = std::move(then),
    });
}

void Hernia::closeKeyholes() {
    Slot* slot = abdomen_.panel->slot(3);
    StitchStep::Options step = needleWork(slot, kClosingStitches);
    step.tool.invite = tapHint(*slot, 1.0f);
    step.tool.reminder = tapHint(*slot);
    step.tool.guide = [this](Hints& hints) {
        // Points at the right keyhole until that is closed, then at the left. If the left is sewn
        // first, the arrow rightly stays on the right one.
        hints.show(arrowHint(kClosingArrows[keyholes_[0].isClosed ? 1 : 0]));
    };
    step.arrow = std::nullopt;
    step.order = StitchStep::Order::Any;
    step.onHit = [this](int keyhole) { ToolCmpltPart(0.1f, kClosingStitches[keyhole]); };
    step.onStitched = [this](int keyhole) {
        keyholes_[keyhole].isClosed = true;
        // The incision sprite is used again for the closed wound: keyhole 0 gets picture 1 and
        // keyhole 1 picture 2. The patch of skin can go, as the pipe it covered has been pulled
        // out.
        keyholes_[keyhole].incision->setTexture(numbered("HR_F_Stich%d.png", keyhole + 1));
        keyholes_[keyhole].skinOverPipe->hide();
    };
    step.onDone = [this] { endWithPopup({.popupAfter = 2.5f, .touchLock = 2.5f}); };
    begin<StitchStep>(step);
}

}  // namespace glovane
