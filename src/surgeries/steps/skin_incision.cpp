/*
 * Plays the skin's part of an operation in two halves, each step's `onDone` leading to the next.
 * open() runs antiseptic, marking and cut, and then changes view through `whenOpen_`; close()
 * changes back, resets wound, blood and panel, and runs wiping and stitching up to `whenClosed_`.
 * Both halves use the same sprites and panel, added once in the constructor. The callbacks hold
 * `this`, so the object must outlive the steps it begins.
 */
#include "surgeries/steps/skin_incision.h"

#include "surgeries/steps/routines.h"

namespace glovane {
namespace {

// These index the panel's slots, so their order must match the list in slotsOf(). The last one
// exists only if the level names a picture for it.
enum SlotIndex { kAntiseptic, kMarker, kScalpel, kCotton, kNeedle, kLast };

constexpr Size kTip = pad(0.4f);

std::vector<std::string> slotsOf(const SkinIncision::Values& values) {
    std::vector<std::string> slots{"ES_F_PanelTool1%s.png", "ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png",
                                   "ES_F_PanelTool1%s.png", "JS_F_PanelTool_%s_3.png"};
    if (!values.lastSlot.empty()) slots.push_back(values.lastSlot);
    return slots;
}

// Works on a copy of the tool, so the one in the values keeps its own slot.
Tool from(Slot* slot, Tool tool) {
    tool.slot = slot;
    return tool;
}

}  // namespace

// Has no slot yet, because it serves as a default value before there is a panel; stitchWound()
// puts the slot in.
Tool unflippedNeedle() {
    Tool needle = needleFrom(nullptr);
    needle.flipped = false;
    return needle;
}

// The sprites and the panel are made from `values_`, so that member must stay declared before
// them.
SkinIncision::SkinIncision(SurgeryScene& level, Layer& view, std::vector<Node*> patient, Values values)
    : level_(level),
      view_(view),
      patient_(std::move(patient)),
      values_(std::move(values)),
      stain_(addSprite(view, values_.antiseptic.patch, {.opacity = 0})),
      guideLine_(addSprite(view, values_.marking.guideLine, kHidden)),
      ink_(addSprite(view, values_.marking.ink, kHidden)),
      markerCover_(addEraseSurface(view, 4)),
      blood_(addSprite(view, values_.wipe.patch, kHidden)),
      wound_(addSprite(view, "", values_.cut.wound.position)),
      panel_(addPanel(view, values_.panel, slotsOf(values_))) {
    panel_.slot(kNeedle)->setTexture("ES_S_panelTool6Off.png");  // Until the needle is first picked.
    panel_.showOnly(values_.openingSlots);
}

void SkinIncision::open(Layer& inside, Callback atSwitch) {
    // Set before the first step begins, since cutSkin() passes it on at the end of the chain.
    // `inside` is held by reference and must still exist by then.
    whenOpen_ = [this, &inside, atSwitch = std::move(atSwitch)] {
        level_.ChangeView(inside, atSwitch);
        level_.bar().hide();
    };
    rubAntisepticIn();
}

void SkinIncision::close(Callback then) {
    // Always gets something to call, because stitchWound() calls it without a check.
    whenClosed_ = then ? std::move(then) : [this] { level_.endWithPopup({.touchLock = 2.5f}); };
    level_.ChangeView(view_, [this] {
        level_.bar().hide();
        // The sprite still shows the cut's last picture, so the one to be closed is set here,
        // before the stitches replace it in turn.
        PictureSeries{&wound_, values_.cut.wound.picture}.show(values_.cut.closingPicture);
        blood_.show();
        ink_.hide();
        panel_.setPosition(values_.closingPanel);
        panel_.showOnly(values_.lastSlot.empty() ? std::vector<int>{kCotton, kNeedle}
                                                 : std::vector<int>{kCotton, kNeedle, kLast});
        level_.after(0.5f, [this] { wipeWound(); });
    });
}

RubStep::Options SkinIncision::rubbing(const Rub& rub, Node& patch, int slot, Callback next) const {
    // The slot decides the direction: the wiping cotton lowers the patch's opacity by 2 a move and
    // reddens by 2, while the other raises it by 2 and stays as it is. The patch must therefore
    // start opaque for the one and clear for the other.
    const bool wipes = slot == kCotton;
    const Tool cotton{.slot = panel_.slot(slot),
                      .picture = wipes ? "KS_CottonClean.png" : "KS_CottonWithSpirit.png",
                      .anchor = Vec2{0.5f, 0.5f},
                      .guide = arrowHint(rub.arrow)};
    RubStep::Options step = swabbing(cotton, patch, rub.area, wipes ? -2 : 2);
    step.reddens = wipes ? 2 : 0;
    step.onDone = [this, &patch, next = std::move(next)] {
        level_.ToolCmpltPart(0.1f, patch.position());
        level_.busyFor(1.0f, next);
    };
    return step;
}

void SkinIncision::rubAntisepticIn() {
    level_.begin<RubStep>(rubbing(values_.antiseptic, stain_, kAntiseptic, [this] { markLine(); }));
}

void SkinIncision::markLine() {
    const Marking& marking = values_.marking;
    const Hint slide = slideHint(0, marking.hintFrom, marking.hintTo, 2);
    // A copy, so that `patient_` stays as the level gave it. The stain has come in by now and
    // belongs to the skin's look, so the cover has to include it.
    std::vector<Node*> cover = patient_;
    cover.insert(cover.end(), {&stain_, &guideLine_});
    // The hand follows a pick a moment later, and a lift after the usual wait alone.
    Tool pen = marker(panel_.slot(kMarker), later(0.1f, slide));
    pen.reminder = slide;
    level_.begin<MarkerStep>({
        .tool = pen,
        .probe = fingerBox(square(44)),
        .dots = spots(marking.dots),
        .erased = {.surface = &markerCover_, .cover = cover, .ink = &ink_},
        .onDone =
            [this] {
                level_.ToolCmpltPart(0, values_.marking.sparkle);
                level_.TouchMethod(0.5f);
                cutSkin();
            },
    });
}

void SkinIncision::cutSkin() {
    const Cut& cut = values_.cut;
    // The tool and marks come from the level's values; only the slot and the size of the tip are
    // set here. With `keepsBar` the bar gets no time at which to hide, and `whenOpen_` hides it
    // after asking for the new view.
    level_.begin<CutStep>({
        .tool = from(panel_.slot(kScalpel), cut.scalpel),
        .probe = tipBox(cut.tip, kTip),
        .marks = spots(cut.marks),
        .wound = {&wound_, cut.wound.picture, 1},
        .arrow = cut.arrow,
        .bar = cut.keepsBar ? BarRule{.hidesAfter = std::nullopt} : BarRule{},
        .onDone =
            [this] {
                level_.ToolCmpltPart(0, values_.cut.sparkle);
                level_.cursor().setRotation(0);
                stain_.hide();
                // The lock of 3 seconds outlasts the 1.5 before the view changes, so no touch gets
                // in between.
                level_.TouchMethod(3.0f);
                level_.after(1.5f, whenOpen_);
            },
    });
}

void SkinIncision::wipeWound() {
    level_.begin<RubStep>(rubbing(values_.wipe, blood_, kCotton, [this] { stitchWound(); }));
}

void SkinIncision::stitchWound() {
    const Stitching& stitching = values_.stitching;
    StitchStep::Options step =
        sewing(from(panel_.slot(kNeedle), stitching.needle), stitching.marks, kTip, stitching.swing);
    // Marks count from 0 and the pictures from 1, hence the 1: the first stitch shows picture 1.
    step.wound = {&wound_, stitching.pictures, 1};
    step.onDone = [this] {
        level_.ToolCmpltPart(0.1f, wound_.position());
        whenClosed_();
    };
    level_.begin<StitchStep>(std::move(step));
}

}  // namespace glovane
