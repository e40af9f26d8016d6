/*
 * Builds the skin view shared by several levels and drives it in two halves: open() cleans the
 * skin and hands over to the incision, and close() returns later to hide the stain and ink and
 * finish the wound. Both halves use the same panel and incision, so the object must outlive the
 * work done in between.
 */
#include "surgeries/levels_03_06/skin_view.h"

namespace glovane {
namespace {

enum SlotIndex { kCotton, kMarker, kScalpel, kNeedle };

// The last patient picture is the dry skin unless a separate one is given; with neither, the
// pointer stays null.
Antiseptic addPatient(Node& view, const SkinView::Values& values) {
    MSSprite* drySkin = nullptr;
    for (const Placed& picture : values.patient) drySkin = &addSprite(view, picture);
    if (values.drySkin) drySkin = &addSprite(view, *values.drySkin, kHidden);
    return {drySkin, &addSprite(view, values.stain, kHidden), &addEraseSurface(view, 3)};
}

}  // namespace

// The members are built in the order of their declaration: the antiseptic and the incision need
// view_ and values_ to exist first.
SkinView::SkinView(SurgeryScene& level, Values values)
    : level_(level),
      values_(std::move(values)),
      view_(level.addView()),
      antiseptic_(addPatient(view_, values_)),
      incision_(level, view_, values_.incision),
      panel_(&addPanel(
          view_, {.position = {1065, 216}, .z = 5},
          {"KS_panelTool0_%s.png", "KS_panelTool1_%s.png", "KS_panelTool2_%s.png", "KS_panelTool6_%s.png"})) {
    addSprite(view_, values_.drape, kCentre, {.z = 4});
}

void SkinView::open(Callback then) {
    rubAntiseptic(level_, antiseptic_, {.slot = panel_->slot(kCotton), .guide = values_.cottonGuide},
                  values_.checkpoints, [this, then = std::move(then)] {
                      incision_.open(panel_->slot(kMarker), panel_->slot(kScalpel), then);
                  });
}

void SkinView::close(float wait) {
    level_.ChangeView(view_, [this, wait] {
        antiseptic_.stain->hide();
        incision_.hideInk();
        level_.busyFor(wait, [this] { incision_.close(panel_->slot(kCotton), panel_->slot(kNeedle)); });
    });
}

StoryIncision::Wound woundNamed(const std::string& prefix, Vec2 position) {
    return {position, prefix + "CutBlood.png", prefix + "CutterCut.png", prefix + "CutAnim%d.png",
            prefix + "Stitch%d.png"};
}

}  // namespace glovane
