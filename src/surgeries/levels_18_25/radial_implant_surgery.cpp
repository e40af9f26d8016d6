/*
 * Runs the bone work of the radial implant level as a chain of steps, each started by the end of
 * the one before. The skin incision opens onto the bone view and hands over to sawHeadOff; from
 * there the work goes through drilling, two implant pieces, two bones and the pegs, and hammerPegs
 * closes the skin again. The steps share the sprites in bone_, which the constructor must fill
 * before the skin is opened.
 */
#include "surgeries/levels_18_25/radial_implant_surgery.h"

#include "surgeries/steps/saw_step.h"

namespace glovane {
namespace {

// These are slot indices of the bone view's panel, so their order must match the list of pictures
// given to addPanel.
enum BoneSlot { kSaw, kDrill, kHammer };

constexpr Vec2 kNeckOfRadius{757, 351};
constexpr Rect kSocket{718, 319, 56, 84};

/// Where the head of the first peg is before each of its blows, then that of the second.
const Points kBlows = {{525, 374}, {521, 356}, {516, 331}, {414, 383}, {420, 363}, {427, 340}};
// A blow's index gives both its peg and its turn on that peg: blow 4 is on peg 4 / 3 = 1, as that
// peg's blow 4 % 3 = 1, counted from zero.
constexpr int kBlowsPerPeg = 3;

// The hammer is placed to the right of the peg and a little below its head, nearly the reverse of
// the probe offset in hammerPegs, so the striking end comes down on the head. Blow 0 puts it at
// {736, 330}.
Action swingAt(int blow) {
    return sequence({place(kBlows[blow] + Vec2{211, -44}), rotateTo(0.25f, 30), rotateTo(0.25f, -5),
                     rotateTo(0.08f, 0), delay(0.1f)});
}

}  // namespace

RadialImplantSurgery::RadialImplantSurgery(const LevelTraits& traits)
    : SurgeryScene(traits), skin_(createFirstView()) {
    // This has to come before open, which is given bone_.view.
    createSecondView();
    skin_.open(*bone_.view, [this] { sawHeadOff(); });
}

void RadialImplantSurgery::sawHeadOff() {
    const auto headIsOut = [this] {
        EnableTouch();
        ToolCmpltPart(0, {713, 344});
        drillSocket();
    };
    begin<SawStep>({
        .tool = {.slot = bone_.panel->slot(kSaw),
                 .picture = "ELB_S_UseTool2.png",
                 .flipped = true,
                 .inviteAfter = 0.5f,
                 .guide = arrowHint({756, 435})},
        .target = kNeckOfRadius,
        .saw = bone_.saw,
        .pull = {-25, 7},
        .push = {20, -52},
        .onSawn =
            [this, headIsOut] {
                // The broken head first slides clear of the bone and then drops while it fades.
                // The next step waits for the whole run, 0.1 + 0.4 + 1.2 = 1.7 seconds.
                bone_.brokenHead->run({delay(0.1f), moveBy(0.4f, {-40, 0}),
                                       together({moveBy(1.2f, {0, -600}), fadeOut(1.0f)}), call(headIsOut)});
            },
    });
}

void RadialImplantSurgery::drillSocket() {
    begin<ReachStep>({
        .tool = {.slot = bone_.panel->slot(kDrill),
                 .picture = "ES_S_DrillMachine1.png",
                 .flipped = false,
                 .guide = arrowHint({744, 384})},
        .hit = meets(heldBox(), kNeckOfRadius),
        .onHit = [this] { boreFrom(cursor().position()); },
    });
}

// Plays the drilling without the player. The drill sprite takes over at the point where the held
// tool was, swings to its starting place and goes in and out twice. The wall is shown only once
// the drill has reached kOut, and it is hidden again when the socket appears.
void RadialImplantSurgery::boreFrom(Vec2 start) {
    constexpr Vec2 kOut{603, 256};
    constexpr Vec2 kIn{652, 261};
    const auto showSocket = [this] {
        bone_.radiusWall->hide();
        bone_.socket->show();
        ToolCmpltPart(0, kNeckOfRadius);
    };
    const auto bringImplant = [this] {
        bone_.sidePanel->run({moveBy(0.5f, {700, 0}), call([this] {
                                  EnableTouch();
                                  setPiece(0);
                              })});
    };
    // Touch stays off through the drilling and the panel's slide, and bringImplant turns it on
    // again just before the first piece can be picked up.
    DisableTouch();
    bone_.drill->run({place(start), glovane::show(), together({rotateTo(0.4f, -20), moveTo(0.4f, kOut)}),
                      call([this] { bone_.radiusWall->show(); }), moveTo(0.6f, kIn), moveTo(0.4f, kOut),
                      moveTo(0.4f, kIn), moveTo(0.6f, kOut), call(showSocket),
                      together({fadeOut(0.4f), moveBy(0.4f, {-200, 0})}), call(bringImplant)});
}

// The index picks the loose piece, the placed piece and the picture in the hand, whose number is
// one higher. Piece 0 calls this method again for piece 1; after that the panel slides back out
// and the implant is pushed home.
void RadialImplantSurgery::setPiece(int piece) {
    begin<ReachStep>({
        .tool = {.part = bone_.loosePieces[piece],
                 .picture = numbered("RIS_S_LeftSideTool%d.png", piece + 1),
                 .grip = {0, 50},
                 .inviteAfter = piece == 0 ? 0 : 0.5f,
                 .guide = arrowHint({728, 432}),
                 .onPick = [this] { levelButton().setVisible(false); }},
        .hit = meets(heldBox(), kSocket),
        .touchLock = 0.5f,
        .onDone =
            [this, piece] {
                bone_.placedPieces[piece]->show();
                bone_.socket->hide();
                ToolCmpltPart(0, {730, 336});
                if (piece == 0) return setPiece(1);
                bone_.sidePanel->run(moveBy(0.5f, {-700, 0}));
                pushImplantHome();
            },
    });
}

void RadialImplantSurgery::pushImplantHome() {
    begin<TapStep>({
        .target = Rect{599, 298, 340, 88},
        .hint = tapHint(Vec2{742, 337}),
        .hintAfter = 0.5f,
        .touchLock = 0.5f,
        .onDone =
            [this] {
                // The bone and both pieces move left by the same 39, so the implant does not slide
                // along the bone.
                bone_.radius->setPosition(bone_.radius->position() + Vec2{-39, -4});
                for (MSSprite* piece : bone_.placedPieces)
                    piece->setPosition(piece->position() + Vec2{-39, 4});
                setUpperBone();
            },
    });
}

void RadialImplantSurgery::setUpperBone() {
    begin<TapStep>({
        .target = *bone_.upperBone,
        .hint = tapHint(Vec2{551, 314}, 0.5f),
        .touchLock = 0.5f,
        .onDone =
            [this] {
                bone_.upperBone->setPosition({528, 286});
                // The pegs land after 0.3 + 0.8 = 1.1 seconds, before hammering starts at 1.3.
                for (const Peg& peg : bone_.pegs) peg.sprite->run({delay(0.3f), moveBy(0.8f, {0, -700})});
                after(1.3f, [this] { hammerPegs(); });
            },
    });
}

void RadialImplantSurgery::hammerPegs() {
    // Returns a reference, because onSiteDone counts the blow on the peg itself and the next test
    // reads that count.
    const auto pegOf = [this](int blow) -> Peg& { return bone_.pegs[blow / kBlowsPerPeg]; };
    // All six blows are sites at once, but only the next one due on each peg is accepted. After
    // one blow on the first peg, sites 1 and 3 are open; after three, none of its sites matches
    // any more. The player may therefore go from peg to peg freely. The touch lock is taken from
    // blow 0 because the swings differ only in where they start.
    begin<SitesStep>({
        .tool = {.slot = bone_.panel->slot(kHammer), .picture = "KS_UseHummer.png", .anchor = Vec2{1, 0}},
        .probe = tipBox({-208, 42}, pad(0.4f)),
        .sites = spots(kBlows),
        .when = [pegOf](const Stroke&, int blow) { return blow % kBlowsPerPeg == pegOf(blow).blows; },
        .order = SitesStep::Order::Any,
        .arrow = Vec2{0, 70},
        .touchLock = toSeconds(swingAt(0).duration),
        .pass = swingAt,
        .onSiteDone =
            [pegOf](int blow) {
                Peg& peg = pegOf(blow);
                // The count goes up before the name is made, so the first blow shows picture 2 and
                // the third shows picture 4.
                peg.sprite->setTexture(numbered("RIS_S_KhiliAni%d.png", ++peg.blows + 1));
            },
        .onDone =
            [this] {
                ToolCmpltPart(0, {469, 305});
                after(1.0f, [this] {
                    mendedXray_->show();
                    skin_.close();
                });
            },
    });
}

}  // namespace glovane
