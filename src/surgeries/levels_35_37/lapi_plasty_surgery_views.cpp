/*
 * Builds the three views of the level and fills the structs that the stage methods work through.
 * Most sprites are created at once, many of them hidden or parked outside the picture, so that a
 * stage only has to show or move them. The first view hands its skin work to a SkinIncision, while
 * the other two each get a tool panel. Positions here are tied to the relative moves made by the
 * stages, so a sprite and its moves have to be changed together.
 */
#include "surgeries/levels_35_37/lapi_plasty_surgery.h"

namespace glovane {
namespace {

// Listed by falling y, in the same direction as the marking hint, which goes from y 500 to 273.
const Points kMarkerDots = {{601.21f, 495.79f}, {600.36f, 471.9f},  {603.77f, 449.71f}, {604.62f, 430.94f},
                            {604.62f, 413.02f}, {606.32f, 393.39f}, {607.17f, 374.62f}, {610.58f, 353.28f},
                            {618.24f, 331.1f},  {622.5f, 310.62f},  {624.21f, 290.99f}};
const Points kIncision = {{601, 489}, {607, 405}, {613, 365}, {619, 335}, {626, 302}, {627, 287}};
// These run the opposite way to the incision, starting near the end where the cut finishes.
const Points kStitches = {{628, 306}, {621, 344}, {613, 376}, {607, 412}, {605, 449}, {605, 484}};

/// These wait 1000 units above their holes.
const Points kBoneScrews = {{616, 1216}, {606, 1256}, {589, 1335}, {578, 1375}};
const PanelLayout kInnerPanel{.position = {1065, 216}, .z = 5, .firstSlot = {74, 560}};

// Collects the pictures, points and tools for one incision on this foot. The places of pictures
// and marks are positions in the view, not offsets from the leg, so moving the leg sprite means
// shifting them and the three tables above as well.
SkinIncision::Values footIncision() {
    constexpr Vec2 kSparkle{512, 287};
    return {
        .antiseptic = {{"LP_F_Sprit.png", {608, 375}}, {578, 261, 80, 230}, {608, 375}},
        .marking = {.guideLine = {"LP_F_Line.png", {615, 387}},
                    .ink = {"LP_F_Marker.png", {614, 385}},
                    .dots = kMarkerDots,
                    .hintFrom = {540, 500},
                    .hintTo = {570, 273},
                    .sparkle = kSparkle},
        .cut = {.wound = {"LP_F_Cut_%d.png", {614, 390}},
                .marks = kIncision,
                .arrow = {0, 50},
                .sparkle = kSparkle,
                .scalpel = {.picture = "ES_S_Cutter.png"},
                .tip = {-130, 165}},
        .wipe = {{"LP_F_Cut_Blood.png", {613, 390}}, {578, 261, 100, 230}, {613, 390}},
        .stitching = {.pictures = "LP_F_Stitch%d.png",
                      .marks = kStitches,
                      .needle = {.picture = "CP_NeedleTool.png",
                                 .anchor = Vec2{0.5f, 0.5f},
                                 .rotation = 0,
                                 .flipped = false,
                                 .grip = {0, -25},
                                 .appears = Tool::Appears::AtFirstMove},
                      .swing = {.tip = {-80, -15}, .exit = {-89, 56}}},
        .panel = {.position = {1065, 81}, .z = 5, .firstSlot = {74, 560}},
        .openingSlots = {0, 1, 2, 3},
    };
}

}  // namespace

void LapiPlastySurgery::createFirstView() {
    Layer& view = addView();
    foot_.view = &view;
    MSSprite& background = addSprite(view, "LP_F_BG.png");
    foot_.leg = &addSprite(view, "LP_F_Leg1.png", {527, 333});
    // The leg has to exist by now, because its pointer is copied into the node list. It is the
    // same sprite whose texture driveScrews() changes before closing the incision.
    foot_.incision = std::make_unique<SkinIncision>(*this, view, std::vector<Node*>{&background, foot_.leg},
                                                    footIncision());
}

void LapiPlastySurgery::createSecondView() {
    // Shared by the flat leg, the lifted leg and the overlay, so that each picture lies exactly
    // over the other.
    constexpr Vec2 kLeg{593, 376};
    constexpr Vec2 kRing{935, 324};
    Layer& view = addView();
    positioner_.view = &view;
    addSprite(view, "LP_F_BG.png");
    addSprite(view, "LP_S_Leg1.png", kLeg);
    positioner_.plucker = &addSprite(view, "LP_S_Plucker.png", {456, 487}, kHidden);
    addSprite(*positioner_.plucker, "LP_S_PluckerShadow.png", positioner_.plucker->contentSize().centre(),
              {.z = -1});
    positioner_.rod = &addSprite(view, "LP_S_Road.png", {1042, 325}, kHidden);
    // Added ahead of the lifted leg, while the other two parts follow it; keep this order, as it
    // settles which comes first among sprites of equal z.
    MSSprite& spindle = addSprite(view, "LP_S_PositionerPart1.png", {681, 368}, kHidden);
    positioner_.liftedLeg = &addSprite(view, "LP_S_LegUp1.png", kLeg);
    positioner_.parts = {&spindle,
                         &addSprite(view, "LP_S_PositionerPart2.png", {656, 368}, {.z = 1, .hidden = true}),
                         &addSprite(view, "LP_S_PositionerPart3.png", {681, 368}, kHidden)};
    positioner_.surface = &addEraseSurface(view, 4);
    positioner_.ringArea = &addSprite(view, "LP_S_Round1.png", kRing, kHidden);
    positioner_.ringCover = &addSprite(view, "LP_S_Round4.png", kRing, kHidden);
    positioner_.ringBase = &addSprite(view, "LP_S_Round2.png", kRing, {.z = 2, .hidden = true});
    positioner_.panel = &addPanel(view, kInnerPanel,
                                  {"ELB_S_PanelTool2_%s.png", "LP_S_PanelTool2%s.png",
                                   "LP_S_PanelTool3%s.png", "LP_S_PanelTool4%s.png"});
    // Belongs to the scene instead of the view, so its z of 50 counts among the scene's children.
    positioner_.legOverlay = &addSprite(*this, "LP_S_LegUp1.png", kLeg, {.z = 50, .hidden = true});
}

void LapiPlastySurgery::createThirdView() {
    Layer& view = addView();
    joint_.view = &view;
    addSprite(view, "LP_F_BG.png");
    addSprite(view, "LP_T_Leg.png", {567, 321});
    joint_.rod = &addSprite(view, "LP_S_Road.png", {768, 57}, {.scale = 1.5f});
    addSprite(view, "LP_T_Boneup.png", {533, 69});
    // Both pictures share one place because they replace each other: removeGuide() shows the
    // first, trimJoint() swaps in the second and closeJoint() hides it.
    for (const std::string& cut : numbered("LP_ScissorCut%d.png", 1, 2))
        joint_.cuts.push_back(&addSprite(view, cut, {601, 276}, kHidden));
    joint_.plucker = &addSprite(view, "LP_T_Plucker.png", {458, 258});
    addSprite(*joint_.plucker, "LP_T_PluckerShadow.png", joint_.plucker->contentSize().centre());

    MSSprite& scissor = addSprite(view, "LP_T_Scissor2.png", {781, 296}, kHidden);
    joint_.scissor = &scissor;
    addSprite(scissor, "LP_T_Scissor1.png", scissor.contentSize().centre(), {.z = -1, .rotation = -15});
    // Indexed by the pass of trimJoint(). The places are in the scissor's own coordinates, since
    // these are its children.
    joint_.scissorMarks = {&addSprite(scissor, "LP_ScissorCut1.png", {7, 77}, {.z = -1, .hidden = true}),
                           &addSprite(scissor, "LP_T_Cut.png", {-15, 58}, {.z = -1, .hidden = true})};

    joint_.bonePiece = &addSprite(view, "LP_T_Bone2.png", {633, 102});
    joint_.clip = &addSprite(view, "LP_T_ScrewClip.png", {597, 1272});
    // Counts down so that earlier screws lie over later ones: the screw at y 1216 gets z 4 and the
    // one at y 1375 gets z 1.
    int z = static_cast<int>(kBoneScrews.size());
    for (const Vec2 screw : kBoneScrews)
        joint_.boneScrews.push_back(&addSprite(view, "LP_T_Screw1.png", screw, {.z = z--}));
    // Starts 500 units below the overlay's y of 272. The pins and the overlay are placed for the
    // raised guide.
    joint_.guide = &addSprite(view, "LP_T_Guid1.png", {599, -228});
    // The order matters: sawJoint() pulls index 1, and the overlay repeats indexes 1 and 2.
    joint_.innerScrews = {&addSprite(view, "LP_T_ScrewInner1.png", {595, 367}, kHidden),
                          &addSprite(view, "LP_T_ScrewInner2.png", {580, 235}, kHidden),
                          &addSprite(view, "LP_T_ScrewInner3.png", {595, 202}, kHidden)};
    joint_.panel = &addPanel(view, kInnerPanel,
                             {"LP_S_PanelTool4%s.png", "ELB_S_PanelTool2_%s.png", "ES_S_panelTool4%s.png",
                              "SCS_PanelScrewDriver_%s.png"});

    // While the saw runs, the guide and its two near pins are drawn again above it.
    MSSprite& overlay = addSprite(*this, "LP_T_Guid3.png", {599, 272}, {.z = 50, .hidden = true});
    joint_.guideOverlay = &overlay;
    // The overlay's lower-left corner, where its children's coordinates start. Subtracting it
    // turns a pin's place in the view into one on the overlay. If the overlay were 200 by 100, the
    // corner would be {499, 222} and the pin at {580, 235} would go to {81, 13}.
    const Vec2 corner = overlay.position() - overlay.contentSize().centre();
    addSprite(overlay, "LP_T_ScrewInner2.png", joint_.innerScrews[1]->position() - corner);
    addSprite(overlay, "LP_T_ScrewInner3.png", joint_.innerScrews[2]->position() - corner);
}

}  // namespace glovane
