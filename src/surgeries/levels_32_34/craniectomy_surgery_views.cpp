/*
 * Builds the two views of the craniectomy and the position tables they use. The first view hands
 * all its pictures, points and areas to skin_, which is set up with them in one go. The second
 * view instead stores pointers to its sprites in skull_, brain_ and arch_, for other methods of
 * the class to show and change. Most of those sprites start hidden, so the view opens with little
 * more than the head, the arch and the muscles in sight.
 */
#include "surgeries/levels_32_34/craniectomy_surgery.h"

namespace glovane {
namespace {

// The dots run from high y to low, 439 down to 28, the same way as the hint's hand, which goes
// from 436 to 54. Turn both round together, or the hand will point against the order of the dots.
const Points kMarkerDots = {{580.77f, 439.47f}, {574.81f, 393.39f}, {572.26f, 354.14f}, {568.85f, 322.56f},
                            {564.59f, 282.45f}, {564.59f, 256},     {563.74f, 218.45f}, {563.74f, 188.59f},
                            {563.74f, 159.57f}, {562.89f, 135.68f}, {564.59f, 105.81f}, {565.45f, 76.8f},
                            {566.3f, 52.91f},   {571.41f, 28.16f}};
const Points kIncision = {{576, 443}, {563, 300}, {565, 209}, {568, 144}, {572, 95}, {570, 47}};
const Points kStitches = {{580, 389}, {576, 339}, {573, 278}, {567, 198}, {562, 115}, {568, 45}};

// The order counts: the first hole gets the pictures numbered 1, the second those numbered 2, and
// so on.
const Points kHoles = {{685, 200}, {450, 199}, {569, 352}};
// The groove, its white guide and the bone piece all stand here, so that their pictures lie
// exactly over each other.
constexpr Vec2 kWindow{572, 235};
constexpr Vec2 kArch{563, 51};

}  // namespace

void CraniectomySurgery::createFirstView() {
    Layer& view = addView();
    // A braced list is evaluated from left to right, so the background is added before the head.
    const std::vector<Node*> patient{&addSprite(view, "CP_F_Bg.png"), &addSprite(view, "CP_F_Head.png")};
    // The areas are x, y, width and height: the antiseptic's covers x 510 to 620 and y 45 to 435,
    // with the line of dots near its middle. The blood's area is 10 wider.
    skin_.emplace(*this, view, patient,
                  SkinIncision::Values{
                      .antiseptic = {{"CP_F_Sprit.png", {577, 249}}, {510, 45, 110, 390}, {577, 249}},
                      .marking = {.guideLine = {"CP_F_Line.png", {569, 234}},
                                  .ink = {"CP_F_Marker.png", {569, 234}},
                                  .dots = kMarkerDots,
                                  .hintFrom = {520, 436},
                                  .hintTo = {520, 54},
                                  .sparkle = {512, 287}},
                      .cut = {.wound = {"CP_F_Cut_%d.png", {565, 232}},
                              .marks = kIncision,
                              .arrow = {0, 50},
                              .sparkle = {512, 287},
                              .scalpel = {.picture = "KDS_CutterTool.png", .rotation = 80, .grip = {0, -160}},
                              .tip = {-20, 30}},
                      .wipe = {{"CP_F_Cut_Blood.png", {566, 231}}, {510, 45, 120, 390}, {566, 231}},
                      .stitching = {.pictures = "CP_F_Stitch%d.png",
                                    .marks = kStitches,
                                    .needle = needle(nullptr),
                                    .swing = {.tip = kNeedleTip, .exit = kNeedleExit}},
                      .panel = {.position = {1065, 81}, .z = 5, .firstSlot = {74, 560}},
                      .openingSlots = {0, 1, 2, 3},
                  });
}

void CraniectomySurgery::createSecondView() {
    Layer& view = addView();
    skull_.view = &view;
    addSprite(view, "CP_F_Bg.png");
    addSprite(view, "CP_S_Head.png");
    // Picture numbers start at 1 and the vectors at 0, so the hole at index 2 shows
    // CP_DrillHole3.png. Holes and overlays are pushed in the same pass and share their index.
    for (int number = 1; const Vec2 hole : kHoles) {
        skull_.holes.push_back(&addSprite(view, numbered("CP_DrillHole%d.png", number), hole, kHidden));
        // The overlays go on the scene itself with z 51, not into the view, and share one position
        // whichever hole they belong to.
        skull_.holeOverlays.push_back(
            &addSprite(*this, numbered("CP_S_DrillUp%d.png", number), {579, 338}, {.z = 51, .hidden = true}));
        ++number;
    }

    brain_.covered = &addSprite(view, "CP_S_BrainInner.png", {574, 183}, kHidden);
    // In this pair and the next, index 0 is the line and index 1 the cut.
    brain_.membrane = {&addSprite(view, "CP_S_InnerCutLine.png", {552, 179}, kHidden),
                       &addSprite(view, "CP_S_InnerCut1.png", {552, 179}, kHidden)};
    brain_.pocket = {&addSprite(view, "CP_S_2InnerCutLine.png", {527, 264}, kHidden),
                     &addSprite(view, "CP_S_2InnerCut1.png", {527, 264}, kHidden)};
    brain_.stitches = &addSprite(view, "CP_S_InnerStich0.png", {552, 180}, kHidden);
    brain_.growth = &addSprite(view, "CP_S_2InnerPart.png", {507, 286}, kHidden);
    brain_.pocketLip = &addSprite(view, "CP_S_2InnerUp.png", {473, 325}, kHidden);

    arch_.whole = &addSprite(view, "CP_S_Valve1.png", kArch);
    arch_.cuts = {&addSprite(view, "CP_S_ValveLine1.png", {653, 46}, kHidden),
                  &addSprite(view, "CP_S_ValveLine2.png", {480, 48}, kHidden)};
    // Like the drill overlays this is a child of the scene, yet it uses the same coordinates as
    // the whole arch it stands in for.
    arch_.middle = &addSprite(*this, "CP_S_ValveUp.png", kArch, {.z = 51, .hidden = true});
    addSprite(view, "CP_S_Muscles.png", {569, 161});

    skull_.uncut = &addSprite(view, "VisitDummy.png", {561, 275}, kHidden);
    skull_.groove = &addSprite(view, "CP_DrillLine.png", kWindow, kHidden);
    skull_.bonePiece = &addSprite(view, "CP_DrillCutPart.png", kWindow, kHidden);
    skull_.surface = &addEraseSurface(view, 4);
    skull_.grooveGuide = &addSprite(view, "CP_DrillWhiteLine.png", kWindow, {.z = 4, .hidden = true});
    // The plate is not hidden; it waits with its centre below the bottom edge, at y -249.
    skull_.plate = &addSprite(view, "CP_S_Pin.png", {571, -249}, {.z = 4});
    skull_.panel = &addPanel(view, {.position = {1065, 216}, .z = 5, .firstSlot = {74, 560}},
                             {"ES_S_panelTool5%s.png", "ELB_S_PanelTool2_%s.png", "ES_S_panelTool3%s.png",
                              "JS_F_PanelTool_%s_3.png"});
    skull_.panel->slot(kNeedle)->setTexture("ES_S_panelTool6Off.png");  // Until the needle is first picked.
}

}  // namespace glovane
