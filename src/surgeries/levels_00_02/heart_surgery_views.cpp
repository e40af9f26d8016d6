/*
 * Builds the two views of the operation and leaves pointers to their sprites, panels and erase
 * surface in chest_ and heart_ for the surgical steps to use. Pictures of later results, such as
 * the stain, the cuts and the fitted wires, are created hidden at their final places. The cut
 * sites come from one table, whose order sets the index shared by the cuts, indicators and arrows.
 */
#include "surgeries/levels_00_02/heart_surgery.h"

namespace glovane {
namespace {

struct CutSite {
    Vec2 position;
    Vec2 arrowFrom;
    Vec2 arrowTo;
    float arrowAngle;
    bool arrowFlipped = false;
};

// The row number also picks the pictures: row 0 belongs with HS_S_Cut0.png and HS_S_CutIndi0.png,
// so rows cannot be reordered alone. The first arrow bobs from (595, 503) to (603, 487), towards
// its cut at (621, 444).
constexpr CutSite kCutSites[] = {
    {{621, 444}, {595, 503}, {603, 487}, 351},
    {{642, 297}, {614, 244}, {621, 258}, 229},
    {{471, 488}, {516, 544}, {503, 528}, 20, true},
    {{432, 346}, {464, 292}, {455, 308}, 163},
};

}  // namespace

void HeartSurgery::CreateFirstView() {
    Layer& view = addView();
    chest_.view = &view;
    chest_.antiseptic = {.drySkin = &addSprite(view, "HS_ChestIMG.png"),
                         .stain = &addSprite(view, "HS_ChestSpirit.png", {564, 286}, kHidden),
                         .surface = &addEraseSurface(view)};
    addSprite(view, "HS_ChestCloth.png");
    chest_.incision.emplace(*this, view, chestIncision());
    chest_.panel = &addPanel(
        view, {.position = {1065, 217}, .z = 20},
        {"KS_panelTool0_%s.png", "KS_panelTool1_%s.png", "KS_panelTool2_%s.png", "KS_panelTool6_%s.png"});
    chest_.suturePanel =
        &addPanel(view, {.position = {1565, -37}}, {"KS_panelTool0_%s.png", "KS_panelTool6_%s.png"});
}

void HeartSurgery::createSecondView() {
    Layer& view = addView();
    heart_.view = &view;
    addSprite(view, "HS_SEBG.png");
    addSprite(view, "HS_SELung2.png", {202, 320});
    addSprite(view, "HS_SEHeart.png", {558, 320});
    addSprite(view, "HS_SELung1.png", {927, 320});
    heart_.panel =
        &addPanel(view, {.position = {1065, -40}}, {"KS_panelTool2_%s.png", "HS_PanelLaser%s.png"});

    for (int cut = 0; const CutSite& site : kCutSites) {
        heart_.cuts.push_back(&addSprite(view, numbered("HS_S_Cut%d.png", cut), site.position, kHidden));
        heart_.indicators.push_back(
            &addSprite(view, numbered("HS_S_CutIndi%d.png", cut), site.position, kHidden));
        MSSprite& arrow =
            addSprite(*this, "HS_SArrowIndi.png", site.arrowFrom,
                      {.z = 55, .rotation = site.arrowAngle, .flipped = site.arrowFlipped, .hidden = true});
        arrow.run(bobbing(0.3f, site.arrowFrom, site.arrowTo));
        heart_.arrows.push_back(&arrow);
        ++cut;
    }
    addSprite(view, "HS_SEUpperIMG.png");

    // Waits left of the window. The loose wires are its children, so their positions are in its
    // space and they travel with it.
    heart_.wirePlate = &addSprite(view, "HS_SWirePlate.png", {-484, 312});
    heart_.looseWires = {&addSprite(*heart_.wirePlate, "HS_SPlateWire1.png", {190, 306}),
                         &addSprite(*heart_.wirePlate, "HS_SPlateWire2.png", {182, 112})};
    heart_.setWires = {&addSprite(view, "HS_SWireUse1.png", {444, 418}, kHidden),
                       &addSprite(view, "HS_SWireUse2.png", {641, 371}, kHidden)};
}

}  // namespace glovane
