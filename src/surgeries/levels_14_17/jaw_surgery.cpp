/*
 * Plays the operation as a chain of touch steps over two views, the mouth and the bone. The
 * constructor builds both views; after that a method begins one step, and its onDone or a timed
 * callback starts the next method, so moving a step means relinking its neighbours. The chain goes
 * to the bone once the gum is lifted and returns to the mouth when the screws are in. Later steps
 * reach their sprites through plain pointers in mouth_ and bone_, and the point tables share their
 * indices with the sprite lists built from them.
 */
#include "surgeries/levels_14_17/jaw_surgery.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

const Points kIncision = {{440, 198}, {535, 196}, {635, 201}, {744, 222}};
const Points kStitches = {{768, 211}, {736, 201}, {702, 196}, {665, 199}, {627, 199}, {589, 198},
                          {552, 201}, {512, 200}, {478, 199}, {439, 200}, {405, 202}, {379, 205}};
// The index of a point here is the mark number that sawJaw gets back, and it stamps the surface at
// that same point.
const Points kSawCut = {{301, 354}, {334, 368}, {369, 378}, {405, 385}, {439, 391}, {474, 394}, {567, 397},
                        {680, 393}, {714, 388}, {750, 382}, {782, 372}, {816, 361}, {847, 346}};
// The order ties three things together: the place, the picture JS_S_Clip1 to JS_S_Clip4 and the
// index in bone_.plates.
const Points kPlates = {{324, 373}, {418, 396}, {714, 396}, {807, 375}};
// Three screws surround each plate. The index is shared with bone_.screws and with driving(), so
// the order may change but the lists must not drift apart.
const Points kScrews = {{294, 404}, {315, 345}, {360, 354}, {389, 427}, {403, 366}, {450, 372},
                        {680, 372}, {727, 366}, {741, 425}, {768, 357}, {836, 405}, {813, 346}};

constexpr Vec2 kOnRightRetractor{766, 394};
constexpr Vec2 kUnderGum{606, 267};
// Used both for the sinking screw and for the screwdriver above it, so that the two go down by the
// same distance.
constexpr Vec2 kScrewTravel{0, -12};
// Height of both retractors when the view is built, and the height returnToMouth lowers them to
// again.
constexpr float kLipAtRest = 431;
constexpr Size kProbe = pad(0.5f);
const BarRule kBar{.hidesAfter = 0.4f};

/// A tool that is first pointed at after `hintDelay`.
Tool fromSlot(Slot* slot, std::string picture, float hintDelay = 0.5f) {
    // The slot is dereferenced at once to aim both hints, so it must not be null. The delay
    // applies to the invitation alone, not to the reminder.
    return {.slot = slot,
            .picture = std::move(picture),
            .needsEmptyHand = true,
            .invite = tapHint(*slot, hintDelay),
            .reminder = tapHint(*slot)};
}

// The pattern carries a %d for the slot number and a %s that is left for the panel to fill.
// Pictures count from 1 to 3, while the code asks for slots 0 to 2.
ToolPanel& addJawPanel(Layer& view, std::string_view slotPattern) {
    return addPanel(view, {.position = {1065, 96}, .z = 5, .firstSlot = {74, 560}},
                    numbered(slotPattern, 1, 3));
}

}  // namespace

// Both views have to exist before the first step, because the callbacks further down the chain use
// the pointers in mouth_ and bone_ without a check.
JawSurgery::JawSurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    moveRetractors({453, "JS_F_OpenMouth1.png"}, 0.3f, [this] { cutGum(); });
}

void JawSurgery::createFirstView() {
    Layer& view = addView();
    mouth_.view = &view;
    addSprite(view, "JS_F_BG.png");
    mouth_.gum = &addSprite(view, "JS_F_Mouth.png", {575, 206});
    mouth_.leftRetractor = &addSprite(view, "JS_F_Plucker1.png", {218, kLipAtRest});
    mouth_.rightRetractor = &addSprite(view, "JS_F_Plucker2.png", {941, kLipAtRest});
    mouth_.panel = &addJawPanel(view, "JS_F_PanelTool_%s_%d.png");
}

// Layering does the work here: the whole skull lies at the bottom, the cut skull and the loose jaw
// lie above it at 2, and the surface at 4 hides them once sawJaw has covered it with the whole
// skull. Plates and screws go on top at 5.
void JawSurgery::createSecondView() {
    Layer& view = addView();
    bone_.view = &view;
    addSprite(view, "JS_S_BG.png");
    bone_.skull = &addSprite(view, "JS_S_Skull.png");
    addSprite(view, "JS_S_SkullCut.png", kCentre, {.z = 2});
    bone_.jaw = &addSprite(view, "JS_S_CutPart1.png", kCentre, {.z = 2});
    bone_.cutLine = &addSprite(view, "JS_S_CutLine1.png", kCentre, {.z = 4});
    bone_.surface = &addEraseSurface(view, 4);
    constexpr Look kFixture{.z = 5, .hidden = true};
    // Plates start hidden and are shown one by one in setPlates. Numbering starts at 1, so
    // plates[0] has the picture JS_S_Clip1.
    for (int number = 1; const Vec2 place : kPlates) {
        bone_.plates.push_back(&addSprite(view, numbered("JS_S_Clip%d.png", number++), place, kFixture));
    }
    for (const Vec2 place : kScrews)
        bone_.screws.push_back(&addSprite(view, "JS_S_Screw.png", place, kFixture));
    bone_.panel = &addJawPanel(view, "JS_S_PanelTool_%s_%d.png");
}

// One tap on the right retractor moves both: each keeps its own x and takes the new height, while
// the gum changes picture in the same moment. The step keeps a copy of the Retraction, but its
// picture is a bare pointer, so pass text that outlives the step, such as a literal.
void JawSurgery::moveRetractors(Retraction to, float hintDelay, Callback next) {
    begin<TapStep>({
        .target = *mouth_.rightRetractor,
        .hint = tapHint(kOnRightRetractor, hintDelay),
        .touchLock = 0.5f,
        .onTap =
            [this, to](int) {
                for (MSSprite* retractor : {mouth_.leftRetractor, mouth_.rightRetractor}) {
                    retractor->setPosition({retractor->position().x, to.height});
                }
                mouth_.gum->setTexture(to.mouth);
            },
        .onDone = std::move(next),
    });
}

void JawSurgery::cutGum() {
    // The pictures run on across steps: the retractors have just set JS_F_OpenMouth1, the four
    // marks count on from 2 to 5, and the next move of the retractors sets 6. Adding a mark would
    // therefore need another picture and a new number below.
    begin<CutStep>({
        .tool = fromSlot(mouth_.panel->slot(0), "NS_F_CutterTool.png"),
        .probe = tipBox({-177, -120}, kProbe),
        .marks = spots(kIncision),
        .wound = {mouth_.gum, "JS_F_OpenMouth%d.png", 2},
        .arrow = Vec2{0, 40},
        .bar = kBar,
        .onDone =
            [this] {
                ToolCmpltPart(0.2f, mouth_.gum->position());
                TouchMethod(0.5f);
                moveRetractors({473, "JS_F_OpenMouth6.png"}, 0.5f, [this] { liftGum(); });
            },
    });
}

void JawSurgery::liftGum() {
    Tool tweezers = fromSlot(mouth_.panel->slot(1), "JS_TwizerTool.png");
    tweezers.guide = arrowHint(kUnderGum);
    // The tips have to meet the same point that the arrow shows. The touch lock of 5 outlasts the
    // sweep that follows, whose pauses and moves add up to 3.8 seconds.
    begin<ReachStep>({
        .tool = tweezers,
        .hit = meets(tipBox({-72, 110}, kProbe), kUnderGum),
        .touchLock = 5,
        .onDone = [this] { sweepUnderGum(); },
    });
}

void JawSurgery::sweepUnderGum() {
    // A copy of the gum's flap lies over the cursor, so that the tips slide under it.
    MSSprite& flap = addSprite(*this, "JS_F_MouthUper.png", {573, 254}, {.z = 51});
    // The flap is a child of the scene and not of the mouth's view, so it would stay on top of the
    // bone if it were not hidden before the change. Capturing it by reference is fine after this
    // method returns, since the name refers to the sprite itself.
    const auto showBone = [this, &flap] {
        flap.hide();
        ChangeView(*bone_.view, [this] { sawJaw(); });
    };
    cursor().setPosition({696, 146});
    // The tweezers wait, slide 167 to the left under the flap, pause, and leave the screen on the
    // left. The last delay gives the player a second before the view changes.
    cursor().run({delay(0.3f), moveTo(1.5f, {529, 146}), delay(0.5f), moveTo(0.5f, {-500, 166}),
                  call([this, &flap] { ToolCmpltPart(0, flap.position()); }), delay(1.0f), call(showBone)});
    ToolCmpltPart(2.5f, mouth_.gum->position() + Vec2{0, 100});
}

void JawSurgery::sawJaw() {
    cursor().setPosition(kParked);
    // The surface must hold the skull before the first mark is sawn, since the stamps act on this
    // covering.
    bone_.surface->cover({bone_.skull});
    Tool saw = fromSlot(bone_.panel->slot(0), "JS_S_CutterTool.png");
    saw.grip = {0, 50};
    // No wound pictures are used for this cut. Each mark stamps the surface instead, so the sawn
    // line grows with the tool along the thirteen points.
    begin<CutStep>({
        .tool = saw,
        .probe = tipBox({-127, -160}, kProbe),
        .marks = spots(kSawCut),
        .arrow = Vec2{0, 30},
        .onMark = [this](int mark) { bone_.surface->stamp({.scale = 0.4f}, kSawCut[mark]); },
        .bar = kBar,
        .onDone =
            [this] {
                bone_.surface->clear();
                // This is the seventh of the thirteen sawing points, the middle of the cut.
                ToolCmpltPart(0, {567, 397});
                TouchMethod(0.5f);
                moveJaw();
            },
    });
}

void JawSurgery::moveJaw() {
    // The jaw moves by a change of picture, not of position. Its cut line is a separate sprite, so
    // both have to change together or the line would no longer fit the bone.
    begin<TapStep>({
        .target = Rect{288, 248, 554, 117},
        .hint = tapHint(Vec2{715, 306}, 0.5f),
        .touchLock = 0.5f,
        .onDone =
            [this] {
                bone_.cutLine->setTexture("JS_S_CutLine2.png");
                bone_.jaw->setTexture("JS_S_CutPart2.png");
                setPlates();
            },
    });
}

void JawSurgery::setPlates() {
    // The tool has the same picture for all four plates, but the plate that appears has its own.
    // The arrow has no offset, so it points right at the place.
    begin<SitesStep>({
        .tool = fromSlot(bone_.panel->slot(1), "JS_S_Clip2.png"),
        .probe = heldBox(),
        .sites = spots(kPlates),
        .arrow = Vec2{},
        .touchLock = 0.5f,
        .onHit =
            [this](int plate) {
                bone_.plates[plate]->show();
                ToolCmpltPart(0, kPlates[plate]);
                levelButton().setVisible(true);
            },
        .isPickedAgain = true,
        .bar = kBar,
        .onDone = [this] { dropScrews(); },
    });
}

void JawSurgery::dropScrews() {
    constexpr Vec2 kDrop{0, -500};
    TouchMethod(2.2f);
    for (MSSprite* screw : bone_.screws) {
        // Subtracting the drop lifts the screw by 500, and the later move brings it back: one at y
        // 404 starts from 904 and lands on 404 again.
        screw->setPosition(screw->position() - kDrop);
        screw->show();
        screw->run({delay(1.0f), moveBy(0.8f, kDrop)});
    }
    // The fall is over after 1.0 + 0.8 = 1.8 seconds. Starting earlier would let the relative move
    // in driveScrews overlap with the fall.
    after(2.0f, [this] { driveScrews(); });
}

void JawSurgery::driveScrews() {
    Slot* slot = bone_.panel->slot(2);
    Tool screwdriver = fromSlot(slot, "JS_ScrewDriveTool_1.png", 0);
    screwdriver.anchor = Vec2{0.9f, 0.05f};
    // Screws may be driven in any order, so the index says which one was hit, not how many are
    // done. The bar is told not to hide by itself and stays until returnToMouth hides it.
    begin<SitesStep>({
        .tool = screwdriver,
        .probe = tipBox({-10, 0}, kProbe),
        .sites = spots(kScrews),
        .order = SitesStep::Order::Any,
        .arrow = Vec2{0, 50},
        .touchLock = 2.0f,
        .onHit =
            [this, slot](int index) {
                MSSprite* screw = bone_.screws[index];
                // The screw waits 0.75 seconds, sinks by 12 together with the tool and then
                // changes to its driven picture, 1.25 seconds after the hit and well within the
                // touch lock of 2.
                screw->run({delay(0.75f), moveBy(0.5f, kScrewTravel),
                            call([screw] { screw->setTexture("JS_S_Screw1.png"); })});
                ToolCmpltPart(1.5f, kScrews[index]);
                slot->showIdle();
                levelButton().setVisible(true);
            },
        .pass = [this](int screw) { return driving(screw); },
        .isPickedAgain = true,
        .remindAfterHit = 2.5f,
        .bar = {.hidesAfter = std::nullopt},
        .onDone =
            [this] {
                TouchMethod(1.75f);
                after(0.25f, [this] { ChangeView(*mouth_.view, [this] { returnToMouth(); }); });
            },
    });
}

// The tool starts slightly right of and above the screw and travels as far as the screw sinks.
Action JawSurgery::driving(int screw) const {
    return screwdriverRun("JS_ScrewDriveTool_%d.png", kScrews[screw] + Vec2{2.5f, 10}, kScrewTravel,
                          *bone_.panel->slot(2));
}

void JawSurgery::returnToMouth() {
    bar().hide();
    mouth_.gum->setTexture("JS_F_OpenMouth7.png");
    moveRetractors({kLipAtRest, "JS_F_StichMouth1.png"}, 0.8f, [this] { stitchGum(); });
}

void JawSurgery::stitchGum() {
    Slot* slot = mouth_.panel->slot(2);
    // The ready-made options come first and are then adjusted, so these assignments must stay
    // below the call.
    StitchStep::Options step = sewing(slot, kStitches, kProbe);
    step.tool.needsEmptyHand = true;
    step.tool.invite = tapHint(*slot, 0.5f);
    step.tool.reminder = tapHint(*slot);
    // Twelve stitches count from picture 2 to 13. Picture 1 came with the lowered retractors, and
    // 14 is kept for when both are gone.
    step.wound = {mouth_.gum, "JS_F_StichMouth%d.png", 2};
    step.bar.hidesAfter = 0;
    step.onDone = [this] {
        ToolCmpltPart(0.1f, mouth_.gum->position());
        TouchMethod(2.0f);
        after(1.0f, [this] { removeRightRetractor(); });
    };
    begin<StitchStep>(step);
}

void JawSurgery::removeRightRetractor() {
    begin<TapStep>({
        .target = Rect{723, 228, 110, 216},
        .hint = tapHint(kOnRightRetractor, 0.3f),
        .touchLock = 1.5f,
        .onDone =
            [this] {
                // The next step begins while this retractor is still sliding out for a second,
                // which is why the left one's hint waits 1.2 seconds.
                mouth_.rightRetractor->run(moveBy(1.0f, {700, 0}));
                removeLeftRetractor();
            },
    });
}

void JawSurgery::removeLeftRetractor() {
    begin<TapStep>({
        .target = Rect{330, 228, 110, 216},
        .hint = tapHint(Vec2{397, 366}, 1.2f),
        .onDone =
            [this] {
                mouth_.leftRetractor->run(moveBy(1.0f, {-700, 0}));
                // The mouth closes 0.8 seconds into the one-second slide. The ending is requested
                // at once, not from this callback, and its particle delay of 1.3 places it after
                // the change.
                after(0.8f, [this] {
                    mouth_.gum->setTexture("JS_F_StichMouth14.png");
                    ToolCmpltPart(0, mouth_.gum->position());
                });
                endWithPopup({.particleAfter = 1.3f, .touchLock = 1.5f});
            },
    });
}

}  // namespace glovane
