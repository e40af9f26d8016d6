/*
 * Runs the operation on the hand from the glass to the bandage, with the end of one step starting
 * the next. The first step is the intricate one: a piece passes from the wound to the scissors and
 * then to the plate, and grippedPiece_ tells which one is on its way. A piece that is let go too
 * early returns to the wound. When all three are on the plate, it is lowered and the wiping,
 * stitching and bandaging follow as plain steps.
 */
#include "surgeries/levels_07_13/glass_removal_surgery.h"

namespace glovane {
namespace {

// The order is that of the pictures given to addPanel() in createFirstView().
enum SlotIndex { kScissors, kCotton, kNeedle, kBandage };

constexpr int kPieces = 3;
constexpr Vec2 kGlassInWound[kPieces] = {{544, 430}, {597, 458}, {664, 480}};
// These points are in the plate's own coordinates, as the pieces there are its children, while
// kGlassInWound is in the view's.
constexpr Vec2 kGlassOnPlate[kPieces] = {{108, 94}, {211, 92}, {337, 94}};
constexpr Vec2 kRaisedPlate{kCentre.x, 93};
/// Where the finger must bring the scissors for a piece to fall onto the plate.
constexpr Rect kOverPlate{412, 122, 280, 100};

const Points kStitches = {{678, 458}, {654, 449}, {628, 437}, {593, 427}, {557, 411}, {527, 396}};
const Points kNeedleEntries = {{753, 402}, {730, 394}, {703, 383}, {669, 369}, {632, 357}, {603, 338}};
const Points kNeedleExits = {{654, 556}, {631, 545}, {606, 535}, {571, 523}, {532, 508}, {507, 498}};

// Pieces count from 0 and pictures from 1, so piece 0 has GRS_GlassOnHand1.png. The wound and the
// scissors both use it, so a piece looks the same when gripped.
std::string glassPicture(int piece) {
    return numbered("GRS_GlassOnHand%d.png", piece + 1);
}

// The jaws are a box of 10 by 10 at the picture's left edge, 20 above its middle: scissors 200
// wide at (500, 300) give {400, 320, 10, 10}. The gripped glass is drawn at a matching height in
// assembleScissors().
Rect jawsOf(const Node& scissors) {
    const Vec2 middle = scissors.position();
    return {middle.x - scissors.contentSize().width / 2, middle.y + 20, 10, 10};
}

}  // namespace

// The vector gets its three empty pieces here, before createFirstView() fills them by index.
GlassRemovalSurgery::GlassRemovalSurgery(const LevelTraits& traits) : SurgeryScene(traits), pieces_(kPieces) {
    createFirstView();
    removeGlass();
}

void GlassRemovalSurgery::createFirstView() {
    Layer& view = addView();
    addSprite(view, "GRS_Bg.png");
    blood_ = &addSprite(view, "GRS_CutBlood.png", {597, 423});
    wound_ = &addSprite(view, "GRS_Cut.png", {605, 428});
    for (int piece = 0; piece < kPieces; ++piece) {
        pieces_[piece].inWound = &addSprite(view, glassPicture(piece), kGlassInWound[piece]);
    }
    // Added after the glass, the cover is drawn over it; added earlier, it would leave the pieces
    // lying on top of the wound.
    woundCover_ = &addSprite(view, "GRS_CutUp.png");
    plate_ = &addSprite(view, "GRS_Plate.png", {kCentre.x, -207});
    for (int piece = 0; piece < kPieces; ++piece) {
        pieces_[piece].onPlate =
            &addSprite(*plate_, numbered("GRS_PlateGlass%d.png", piece + 1), kGlassOnPlate[piece], kHidden);
    }
    panel_ = &addPanel(
        view, {.position = {1065, 216}},
        {"TS_PanelTool1_%s.png", "ES_F_PanelTool1%s.png", "ES_S_panelTool6%s.png", "GRS_PanelTool4%s.png"});
}

void GlassRemovalSurgery::removeGlass() {
    // All three sites are the same area over the plate, and the condition lets just the gripped
    // piece's site count. With piece 2 in the jaws, site 2 is hit and the others stay open; with
    // empty jaws none is, since an empty optional equals no number.
    begin<SitesStep>({
        .tool = {.slot = panel_->slot(kScissors),
                 .picture = "GRS_ScissorImg1.png",
                 .onPick =
                     [this] {
                         dropBackIntoWound();  // If the last touch's end was lost, a piece is still gripped.
                         assembleScissors();
                         // The arrows come after the piece has been dropped back, because they
                         // point at the pieces visible in the wound.
                         pointAtGlass();
                     },
                 .onMove = [this](const Stroke& stroke) { gripGlassAt(jawsOf(*stroke.held)); },
                 .onPutBack = [this] { dropBackIntoWound(); }},
        .sites = Areas(kPieces, kOverPlate),
        .when = [this](const Stroke&, int piece) { return grippedPiece_ == piece; },
        .order = SitesStep::Order::Any,
        .onHit = [this](int piece) { layOnPlate(piece); },
        .bar = {.fillsAtEnd = true, .hidesAfter = std::nullopt},
        .onDone = [this] { takePlateAway(); },
    });
}

// The pieces are made hidden at z -1 and the second blade at z -2, so a gripped piece shows
// between the two blades. These sprites belong to the current pick, and the pointers to them are
// replaced at the next.
void GlassRemovalSurgery::assembleScissors() {
    const Vec2 middle = cursor().contentSize().centre();
    for (int piece = 0; piece < kPieces; ++piece) {
        pieces_[piece].inScissors =
            &addSprite(cursor(), glassPicture(piece), middle + Vec2{-100, 20}, {.z = -1, .hidden = true});
    }
    secondBlade_ = &addSprite(cursor(), "GRS_ScissorImg2.png", middle, {.z = -2});
}

void GlassRemovalSurgery::pointAtGlass() {
    for (const Piece& piece : pieces_) {
        if (piece.inWound->isVisible()) hints().show(arrowHint(piece.inWound->position() + Vec2{0, 60}));
    }
}

void GlassRemovalSurgery::gripGlassAt(const Area& jaws) {
    // The loop stops as soon as a piece is held, so the scissors carry one at a time; if the jaws
    // touch two, the lower index wins. Hidden pieces are passed over, which keeps those on the
    // plate from being gripped again.
    for (int piece = 0; piece < kPieces && !grippedPiece_; ++piece) {
        MSSprite& glass = *pieces_[piece].inWound;
        if (!glass.isVisible() || !jaws.meets(glass)) continue;
        grippedPiece_ = piece;
        glass.hide();
        pieces_[piece].inScissors->show();
        secondBlade_->setRotation(-15);
        // The plate comes up by 300, from y -207 to 93, at the first grip; later grips send it to
        // where it already is.
        plate_->run(moveTo(0.1f, kRaisedPlate));
        hints().show(arrowHint(kRaisedPlate));
    }
}

void GlassRemovalSurgery::layOnPlate(int piece) {
    grippedPiece_.reset();
    pieces_[piece].inScissors->hide();
    pieces_[piece].onPlate->show();
    secondBlade_->setRotation(0);
    levelButton().setVisible(true);
}

// With nothing gripped this changes nothing, so it may be called at a pick as well as at a
// put-back. The copy in the scissors is left alone, as the next pick makes new hidden ones.
void GlassRemovalSurgery::dropBackIntoWound() {
    if (grippedPiece_) pieces_[*grippedPiece_].inWound->show();
    grippedPiece_.reset();
}

void GlassRemovalSurgery::takePlateAway() {
    // The 1.5 covers the plate's whole exit, a delay of 1.0 and a fall of 0.5.
    TouchMethod(1.5f);
    const auto plateIsGone = [this] {
        hideBarAfter(0.5f);
        woundCover_->hide();
        ToolCmpltPart(0.1f, wound_->position());
        wipeWound();
    };
    // The fall of 300 undoes the rise made in gripGlassAt().
    plate_->run({delay(1.0f), moveBy(0.5f, {0, -300}), call(plateIsGone)});
}

// The blood loses 1 at each counted move, so 253 moves take it from a full 255 to 2. The wound is
// a separate sprite and stays for the stitches.
void GlassRemovalSurgery::wipeWound() {
    begin<RubStep>({
        .tool = {.slot = panel_->slot(kCotton),
                 .picture = "KS_CottonClean.png",
                 .guide = arrowHint(wound_->position() + Vec2{0, 30})},
        .counts = both(meets(heldBox(), *blood_), fingerIn(Rect{527, 395, 168, 80})),
        .moves = 253,
        .fades = {{blood_, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, wound_->position());
                stitchWound();
            },
    });
}

// The stitches run from the right end of the wound to the left, and their numbered pictures
// replace the one on wound_.
void GlassRemovalSurgery::stitchWound() {
    begin<StitchStep>({
        .tool = {.slot = panel_->slot(kNeedle),
                 .picture = "GRS_Needle.png",
                 .rotation = 0,
                 .appears = Tool::Appears::AtFirstMove},
        .probe = tipBox({-70, 55}, pad(0.2f)),
        .marks = boxesAround(kStitches, pad(0.18f)),
        .swing = {.entries = kNeedleEntries, .exits = kNeedleExits, .fromAngle = -40, .toAngle = 40},
        .wound = {wound_, "GRS_StichAnim%d.png", 1},
        .touchLock = 0.5f,
        .onDone =
            [this] {
                ToolCmpltPart(0.1f, wound_->position());
                after(1.0f, [this] { bandageWound(); });
            },
    });
}

void GlassRemovalSurgery::bandageWound() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kBandage),
                 .picture = "GRS_Bandage.png",
                 .rotation = 0,
                 .staysAtEnd = true,
                 .guide = arrowHint(wound_->position() + Vec2{0, 30})},
        .hit = meets(heldBox(), *wound_),
        .onDone =
            [this] {
                // The bandage stays on the cursor, so it is the cursor that is set in its final
                // place over the wound.
                cursor().setPosition({608, 435});
                ToolCmpltPart(0.1f, wound_->position());
                endWithPopup();
            },
    });
}

}  // namespace glovane
