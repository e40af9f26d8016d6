/*
 * Opens the skull in a chain of steps, each begun from the end of the one before: the skin is
 * opened, holes are drilled, a groove is drilled round a piece of bone, the bone is lifted off,
 * and the arch is sawn through and dropped. The chain then goes on to cutMembrane. The sprites in
 * skull_, arch_ and brain_ carry the state, and a picture is usually swapped at the moment its
 * replacement begins to move.
 */
#include "surgeries/levels_32_34/craniectomy_surgery.h"

// Opening the skull.
namespace glovane {
namespace {

/// Clockwise round the piece of bone, from its lower left.
const Points kGroove = {
    {514.35f, 122.88f}, {510.95f, 143.36f}, {504.98f, 147.63f}, {501.58f, 151.89f}, {498.17f, 154.45f},
    {493.91f, 157.87f}, {483.7f, 168.11f},  {479.44f, 170.67f}, {471.77f, 175.79f}, {465.81f, 185.17f},
    {454.74f, 194.56f}, {449.63f, 204.8f},  {447.93f, 215.89f}, {447.93f, 235.52f}, {448.78f, 248.32f},
    {454.74f, 271.36f}, {464.96f, 289.28f}, {470.07f, 308.91f}, {475.18f, 321.71f}, {484.55f, 328.54f},
    {499.87f, 333.66f}, {549.27f, 343.04f}, {571.41f, 346.46f}, {590.14f, 351.58f}, {596.95f, 351.58f},
    {611.43f, 348.16f}, {617.39f, 345.6f},  {633.57f, 339.63f}, {644.64f, 333.66f}, {654.01f, 329.39f},
    {665.93f, 321.71f}, {670.19f, 317.44f}, {673.6f, 305.5f},   {677, 292.69f},     {682.11f, 273.07f},
    {686.37f, 261.12f}, {690.63f, 244.05f}, {692.33f, 230.4f},  {694.03f, 219.31f}, {694.03f, 212.48f},
    {689.78f, 203.09f}, {683.82f, 195.41f}, {678.71f, 191.15f}, {671.04f, 181.76f}, {665.08f, 177.49f},
    {659.12f, 173.23f}, {651.46f, 169.81f}, {643.79f, 163.84f}, {641.24f, 159.57f}, {639.53f, 153.6f},
    {635.28f, 145.92f}, {636.98f, 153.6f},  {634.42f, 144.21f}, {631.87f, 138.24f}, {630.17f, 129.71f},
    {629.31f, 123.73f}};

// Shared by the probes and the brush, so that the bone is rubbed away at the point where the drill
// is tested.
constexpr Vec2 kDrillTip{60, 90};

Action drillSpin() {
    return animate(0.1f, numbered("CP_S_DrillTool%d.png", 1, 2));
}

}  // namespace

CraniectomySurgery::CraniectomySurgery(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    createSecondView();
    // skin_ is an optional and has to hold a value by now, so the views are made first. Drilling
    // begins only from the callback, when the skin is open.
    skin_->open(*skull_.view, [this] { busyFor(0.5f, [this] { drillHoles(); }); });
}

// The common part of both drilling steps. drillLine adds its own guide and handlers to the copy it
// gets.
Tool CraniectomySurgery::drill() const {
    return {.slot = skull_.panel->slot(kDrill),
            .picture = "CP_S_DrillTool1.png",
            .anchor = Vec2{0.7f, 0.85f},
            .rotation = 310};
}

void CraniectomySurgery::drillHoles() {
    begin<SitesStep>({
        .tool = drill(),
        .probe = tipBox(kDrillTip, pad(0.4f)),
        .sites = boxesOf(skull_.holes),
        .arrow = Vec2{0, 40},
        .guidesAfterEach = true,
        .touchLock = 1.5f,
        .onHit =
            [this](int hole) {
                // The hole and its overlay come together: the overlay lies above the cursor and
                // makes the bit seem to sink in.
                skull_.holes[hole]->show();
                skull_.holeOverlays[hole]->show();
            },
        .pass =
            [this](int hole) {
                // The drill is placed from the hole and not from the finger, so each plunge looks
                // the same. The offset nearly cancels kDrillTip: 60 - 67 = -7 and 90 - 91 = -1.
                const Vec2 start = skull_.holes[hole]->position() + Vec2{-67, -91};
                const Action plunge = sequence({place(start), moveBy(0.5f, {24, 39}), moveTo(0.5f, start)});
                // The bit spins while it goes in and comes back, half a second each way.
                return together({repeat(3, drillSpin()), plunge});
            },
        .onSiteDone =
            [this](int hole) {
                // The bit is out again, so nothing has to be hidden any more.
                skull_.holeOverlays[hole]->hide();
                levelButton().setVisible(true);
                ToolCmpltPart(0.1f, skull_.holes[hole]->position());
            },
        .onDone = [this] { busyFor(0.5f, [this] { drillLine(); }); },
    });
}

void CraniectomySurgery::drillLine() {
    Tool tool = drill();
    tool.guide = arrowHint({499, 158});
    tool.onFirstPick = [this] {
        // The uncut bone is laid on the surface before the groove is shown. The other way round,
        // the finished groove could be seen before any drilling.
        skull_.surface->cover({skull_.uncut});
        skull_.groove->show();
        skull_.grooveGuide->show();
    };
    // onHit is told only the number of the site, while rubbing needs the finger's present and
    // previous points, so the stroke is kept here.
    tool.onMove = [this](const Stroke& stroke) { drillStroke_ = stroke; };
    begin<SitesStep>({
        .tool = tool,
        .probe = tipBox(kDrillTip, pad(0.2f)),
        .sites = boxesAround(kGroove, dot(2)),
        .onHit =
            [this](int) {
                skull_.surface->rub({.scale = 0.6f, .offset = kDrillTip}, drillStroke_.finger,
                                    drillStroke_.previous);
                // The sites are close together. Starting the spin again at each of them would keep
                // throwing it back to its first picture.
                if (!cursor().isRunningActions()) cursor().run(drillSpin());
            },
        .bar = {.fillsAtEnd = true, .hidesAfter = 1.0f},
        .onDone =
            [this] {
                // The sites test points along the line, so bits of uncut bone may remain beside
                // them; they are cleared at the end.
                skull_.surface->clear();
                skull_.grooveGuide->hide();
                ToolCmpltPart(0.1f, skull_.groove->position());
                liftBone();
            },
    });
}

void CraniectomySurgery::liftBone() {
    begin<TapStep>({
        .target = *skull_.bonePiece,
        .hint = tapHint(*skull_.bonePiece, 0.5f),
        .touchLock = 1.0f,
        .onTap =
            [this](int) {
                // The brain has to be there before the bone slides away, and the loose piece takes
                // over from the groove picture in the same moment.
                brain_.covered->show();
                skull_.groove->hide();
                skull_.bonePiece->show();
                // The piece is moved away but kept, since stitchMembrane brings it back. The
                // second it takes matches the step's motion.
                skull_.bonePiece->run(moveBy(1.0f, {-500, -500}));
            },
        .motion = 1.0f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, brain_.covered->position());
                sawArch();
            },
    });
}

// The runs must stand in the order of arch_.cuts, because onCut uses the number of the run to pick
// the cut to show.
void CraniectomySurgery::sawArch() {
    begin<SawRunStep>({
        .tool = {.slot = skull_.panel->slot(kSaw),
                 .picture = "TBTS_S_cuttertool.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = 0,
                 .flipped = false},
        .runs = {{*arch_.cuts[0], {672, 37}, {636, 55}, false, arch_.middle},
                 {*arch_.cuts[1], {471, 41}, {503, 67}, true, arch_.middle}},
        .arrow = Vec2{0, 40},
        .onCut =
            [this](int cut) {
                arch_.cuts[cut]->show();
                ToolCmpltPart(0.1f, arch_.cuts[cut]->position());
            },
        .onDone = [this] { busyFor(0.5f, [this] { dropArch(); }); },
    });
}

void CraniectomySurgery::dropArch() {
    // The new picture of the arch and the separate middle replace the whole arch with its two
    // cuts, all at once, so the player sees a change only when the middle begins to fall.
    for (MSSprite* cut : arch_.cuts) cut->hide();
    arch_.whole->setTexture("CP_S_Valve2.png");
    arch_.middle->show();
    // The next step is called from the end of the fall, half a second later.
    arch_.middle->run({moveBy(0.5f, {0, -500}), call([this] { cutMembrane(); })});
}

}  // namespace glovane
