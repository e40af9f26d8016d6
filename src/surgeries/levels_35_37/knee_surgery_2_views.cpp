/*
 * Builds the sprites, panels and overlays of the knee level and stores pointers to them in the
 * groups that the step methods use. The knee and the joint each get a view, while whatever must
 * lie above the cursor is added to the scene itself. Many sprites start hidden or far to the side,
 * and the steps bring them in with moves that rely on these starting positions.
 */
#include "surgeries/levels_35_37/knee_surgery_2.h"

namespace glovane {
namespace {

// The order is the portal number used for the pictures, the cutter runs and the needle swings.
const Points kPortals = {{450, 447}, {431, 283}, {557, 315}};
// Shared by the layers of bone and by the loose flap, so that their pictures line up.
constexpr Vec2 kJoint{535, 331};

Bandage::Values kneeBandage() {
    return {
        .strips = "KS2_F_Bandage%d.png",
        .corner = {261, 143},
        .turns = {{{0.5f, 0.95f}, {369, 469}, {281, 218}, -60},
                  {{0.6f, 0.9f}, {444, 441}, {330, 166}, -60},
                  {{0.9f, 0.85f}, {513, 405}, {336, 180}, -60},
                  {{1, 0.5f}, {556, 356}, {339, 173}, -60},
                  {{1, 0.3f}, {547, 238}, {317, 160}, -20}},
        .roll = "KS2_F_BandageTool.png",
        .grip = {0, 50},
        .arrow = {436, 498},
        .hintDelay = 0.5f,
        .sparkle = {503, 262},
    };
}

}  // namespace

void KneeSurgery2::createFirstView() {
    Layer& view = addView();
    knee_.view = &view;
    knee_.background = &addSprite(view, "KS2_F_BG.png");
    knee_.leg = &addSprite(view, "KS2_F_LegWithHair.png", {306, 320});
    // These positions belong with the moves in the preparation. The button rises from y -441 to
    // 59, and a move of -500 puts it back; the viewer goes by 1000 from x -712 to 288 and returns.
    xRay_ = {.machine = &addSprite(view, "KS2_S_XRayMachine.png", {1899, 295}, {.anchor = {0.5f, 0.2f}}),
             .button = &addSprite(view, "KS2_S_XRayBtnOff.png", {945, -441}),
             .viewer = &addSprite(view, "KS2_F_XrayViewer.png", {-712, 281})};
    knee_.foam = &addSprite(view, "KS2_F_Foam.png", {477, 340}, kHidden);
    knee_.spirit = &addSprite(view, "KS2_F_SprintImage.png", {444, 346}, kHidden);
    knee_.swelling = &addSprite(view, "KS2_F_SkinSprit0.png", {502, 369}, kHidden);
    knee_.surface = &addEraseSurface(view, 4);
    for (int portal = 0; const Vec2 place : kPortals) {
        // Cut and stitch of a portal get the same index and place, which stitchPortals() relies on
        // to swap them.
        knee_.portals.push_back(&addSprite(view, numbered("KS2_F_Cut%d_0.png", portal), place, kHidden));
        knee_.stitches.push_back(&addSprite(view, numbered("KS2_F_Stich%d.png", portal), place, kHidden));
        ++portal;
    }
    knee_.cannula = &addSprite(view, "KS2_F_CannulaTool.png", {247, 630}, kHidden);
    knee_.arthroscope = &addSprite(view, "KS2_F_ArthoscopeTool.png", {696, -70}, kHidden);
    knee_.adjuster = &addSprite(view, "KS2_F_Adjuster0.png", {838, 49}, kHidden);
    knee_.bandage.emplace(*this, view, kneeBandage());
    // The nine pictures follow the order of KneeSlot, so a new slot needs its picture at the same
    // place in this list. The panel waits 500 to the right of where takeXRay() brings it.
    knee_.panel = &addPanel(view, {.position = {1565, 216}, .z = 5, .firstSlot = {74, 560}},
                            {"KS2_F_PanelTool1_%s.png", "KS2_F_PanelTool2_%s.png", "ES_F_PanelTool1%s.png",
                             "ES_F_PanelTool2%s.png", "ES_S_panelTool3%s.png", "KS2_F_PanelTool5_%s.png",
                             "KS2_F_PanelTool6_%s.png", "JS_F_PanelTool_%s_3.png", "TNS_PanelTool5%s.png"});
    knee_.panel->showOnly({kFoam, kTrimmer, kCotton, kSyringe});
}

void KneeSurgery2::createSecondView() {
    Layer& view = addView();
    joint_.view = &view;
    addSprite(view, "KS2_F_BG.png");
    addSprite(view, "KS2_S_BoneBack.png", kJoint);
    addSprite(view, "KS2_S_Damage0.png", {538, 331});
    // Lies over the damaged surface at opacity 0, and the rasp makes it appear bit by bit.
    joint_.smoothSurface = &addSprite(view, "KS2_S_Damage1.png", {529, 417}, {.opacity = 0});
    joint_.bone = &addSprite(view, "KS2_S_Bone1.png", kJoint);
    joint_.boneOverlay = &addSprite(view, "KS2_S_BoneUp1.png", kJoint);
    joint_.flapTarget = &addSprite(view, "KS2_S_BoneCut.png", {508, 380}, kHidden);
    joint_.panel =
        &addPanel(view, {.position = {1065, 81}, .z = 5, .firstSlot = {74, 560}},
                  {"KS2_S_PanelTool1_%s.png", "KS2_S_PanelTool2_%s.png", "KS2_S_PanelTool3_%s.png"});
}

// As children of the scene these sprites can be ordered against the cursor, which a child of a
// view could not. In return they do not go away with a view.
void KneeSurgery2::createOverlays() {
    const Look overCursor{.z = 51, .hidden = true};
    joint_.flap = &addSprite(*this, "KS2_S_BoneCut1.png", kJoint, overCursor);
    skinOver_ = {.syringe = &addSprite(*this, "KS2_F_SprintImageUp.png", {444, 346}, overCursor),
                 .cannula = &addSprite(*this, "KS2_F_CannulaSkinUp.png", {498, 402}, overCursor),
                 .arthroscope = &addSprite(*this, "KS2_F_ArthoscopeUp.png", {505, 364}, overCursor)};
    knee_.screen = &addSprite(*this, "KS2_F_Arthoscreen.png", {913, 381}, overCursor);
    knee_.screenImage =
        &addSprite(*knee_.screen, "KS2_F_ArthoscreenImg0.png", knee_.screen->contentSize().centre());
}

}  // namespace glovane
