/*
 * Plays the opening and closing of a torso in a view of its own, as two chains of steps. open()
 * cleans, marks and cuts, then calls back to the level; close() comes back to the view, wipes the
 * blood, stitches the wound and ends the level. The level must call open() first, because the
 * closing works on the blood and wound pictures that the cut uncovers. The values passed in supply
 * positions, pictures and angles, and stay in the object for both halves.
 */
#include "surgeries/levels_03_06/torso_incision.h"

namespace glovane {
namespace {

// The order matches the picture list of the panel in the constructor.
enum SlotIndex { kCotton, kMarker, kScalpel, kNeedle };

}  // namespace

// Builds a sliding hint across a picture, centred 50 to the left of its middle. The direction
// scales half the size on each axis, so a zero leaves that axis still. A 200 by 100 picture at
// {400, 300} with direction {1, 1} has its middle at {350, 300} and slides from {250, 250} to
// {450, 350}.
Hint slideAcross(const Node& picture, Vec2 direction) {
    const Vec2 middle = picture.position() - Vec2{50, 0};
    const Vec2 half = picture.contentSize().centre();
    const Vec2 reach{half.x * direction.x, half.y * direction.y};
    return slideHint(0.1f, middle - reach, middle + reach, 1);
}

// Members are initialised in the order the class declares them, not as listed here. The pictures
// read view_ and values_, and so does addWoundPicture(), so those two have to be declared first.
TorsoIncision::TorsoIncision(SurgeryScene& level, Values values)
    : level_(level),
      values_(std::move(values)),
      view_(level.addView()),
      body_(addSprite(view_, values_.body.picture, values_.body.position)),
      antiseptic_(addSprite(view_, values_.cleaning.stain.picture, values_.cleaning.stain.position, kHidden)),
      guideLine_(
          addSprite(view_, values_.marking.guideLine.picture, values_.marking.guideLine.position, kHidden)),
      ink_(addBar(view_, values_.marking.ink.picture, values_.marking.ink.position, values_.marking.growth)),
      blood_(addWoundPicture("CutBlood.png", kHidden)),
      wound_(addWoundPicture("CutterCut.png", kHidden)),
      openingCut_(addWoundPicture("CutAnim0.png", {})),
      surface_(addEraseSurface(view_, 3)),
      panel_(addPanel(
          view_, {.position = {1065, 216}, .z = 5},
          {"KS_panelTool0_%s.png", "KS_panelTool1_%s.png", "KS_panelTool2_%s.png", "KS_panelTool6_%s.png"})) {
    addSprite(view_, values_.drape, kCentre, {.z = 4});
}

MSSprite& TorsoIncision::addWoundPicture(std::string_view name, const Look& look) {
    return addSprite(view_, values_.woundPrefix + std::string(name), values_.woundPosition, look);
}

void TorsoIncision::open(Callback then) {
    // The callback is kept because it is needed only two steps later, at the end of cut().
    whenOpen_ = std::move(then);
    clean();
}

void TorsoIncision::clean() {
    // The cotton erases the body picture while the antiseptic picture is revealed, so the two must
    // line up.
    level_.begin<EraseStep>({
        .tool = {.slot = panel_.slot(kCotton),
                 .picture = "KS_CottonWithSpirit.png",
                 .guide = values_.cleaning.guide},
        .surface = &surface_,
        .cover = {&body_},
        .reveals = {&antiseptic_},
        .brush = {.blend = Blend::EraseByColour},
        .checkpoints = boxesAround(values_.cleaning.checkpoints, pad(0.18f)),
        .onDone =
            [this] {
                level_.ToolCmpltPart(0.1f, antiseptic_.position());
                level_.busyFor(1.0f, [this] { mark(); });
            },
    });
}

void TorsoIncision::mark() {
    level_.begin<MarkerStep>({
        .tool = marker(panel_.slot(kMarker), slideAcross(guideLine_, values_.marking.direction)),
        .dots = values_.marking.dots,
        .guideLine = &guideLine_,
        .line = &ink_,
        .onDone =
            [this] {
                level_.ToolCmpltPart(0.2f, guideLine_.position());
                level_.busyFor(0.8f, [this] { cut(); });
            },
    });
}

void TorsoIncision::cut() {
    // A copy, so the slot, picture and guide filled in here do not change the stored values. The
    // remaining fields keep what the level chose.
    Tool scalpel = values_.cut.scalpel;
    scalpel.slot = panel_.slot(kScalpel);
    scalpel.picture = "KS_ScapleUSE.png";
    scalpel.guide = slideAcross(guideLine_, values_.cut.direction);
    level_.begin<CutStep>({
        .tool = scalpel,
        .probe = tipBox(values_.cut.tip, pad(0.12f)),
        .marks = values_.cut.marks,
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {&openingCut_, values_.woundPrefix + "CutAnim%d.png"},
        .onDone =
            [this] {
                level_.ToolCmpltPart(0.2f, values_.woundPosition);
                // Puts the cursor back to normal size after whatever scale the scalpel was given.
                level_.cursor().setScale(1);
                // The three wound pictures share one position, so the finished wound replaces the
                // last frame of the cut in place.
                blood_.show();
                wound_.show();
                openingCut_.hide();
                level_.busyFor(1.0f, whenOpen_);
            },
    });
}

void TorsoIncision::close(float wait) {
    // The stain and the ink go once the view has been changed back, and `wait` is counted from
    // then.
    level_.ChangeView(view_, [this, wait] {
        antiseptic_.hide();
        ink_.hide();
        level_.busyFor(wait, [this] { wipe(); });
    });
}

void TorsoIncision::wipe() {
    const Closing& closing = values_.closing;
    level_.begin<RubStep>({
        .tool = {.slot = panel_.slot(kCotton),
                 .picture = "KS_CottonClean.png",
                 .anchor = closing.cottonAnchor,
                 .rotation = 0},
        .counts = closing.wipeArea ? both(fingerIn(blood_), fingerIn(*closing.wipeArea)) : fingerIn(blood_),
        .moves = 254,
        .fades = {{&blood_, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this] {
                level_.ToolCmpltPart(0.1f, values_.woundPosition);
                stitch();
            },
    });
}

void TorsoIncision::stitch() {
    // The stitches and the lists in swing belong together by index, so they need equal lengths.
    // The wound picture is the one shown at the end of cut(), and the stitch frames replace it.
    const Closing& closing = values_.closing;
    level_.begin<StitchStep>({
        .tool = {.slot = panel_.slot(kNeedle),
                 .picture = "KS_Soy.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .rotation = closing.needleAngle},
        .probe = tipBox(closing.needleTip, pad(0.25f)),
        .marks = boxesAround(closing.stitches, pad(0.15f)),
        .swing = closing.swing,
        .wound = {&wound_, values_.woundPrefix + "Stitch%d.png"},
        .onDone = [this] { level_.endWithStory(); },
    });
}

}  // namespace glovane
