/*
 * Plays the cutting open and sewing up of the skin as a chain of steps in a SurgeryScene, where
 * the `onDone` of one step leads to the next: marker and scalpel in `open`, cotton and needle in
 * `close`. The steps share the sprites that the constructor adds to the view and hand the picture
 * on by showing and hiding them. `open` must have run its course before `close`, since the blood
 * and the wound stay hidden until the cut ends. The callbacks hold `this` and the level, so both
 * must outlive the steps. `rubAntiseptic` works without a StoryIncision.
 */
#include "surgeries/steps/story_incision.h"

namespace glovane {
namespace {

// The pose comes by value, so filling in slot and picture leaves the caller's stored values as
// they were.
Tool from(Slot* slot, std::string picture, Tool pose) {
    pose.slot = slot;
    pose.picture = std::move(picture);
    return pose;
}

}  // namespace

void rubAntiseptic(SurgeryScene& level, const Antiseptic& antiseptic, Tool cotton, Areas checkpoints,
                   Callback then) {
    cotton.picture = "KS_CottonWithSpirit.png";
    level.begin<EraseStep>({
        .tool = std::move(cotton),
        .surface = antiseptic.surface,
        .cover = {antiseptic.drySkin},
        .reveals = {antiseptic.stain},
        .brush = {.blend = Blend::EraseByColour},
        .checkpoints = std::move(checkpoints),
        .onDone =
            [&level, stain = antiseptic.stain, then = std::move(then)] {
                // The callback holds a copy of the `stain` pointer instead of referring to
                // `antiseptic`, which may be gone by the time the last checkpoint is reached.
                level.ToolCmpltPart(0.1f, stain->position());
                level.busyFor(1.0f, then);
            },
    });
}

// `values_` is declared before the sprites and so is filled before they read it. The opening cut
// starts with picture 0 of its pattern and, unlike blood and wound, is not created hidden.
StoryIncision::StoryIncision(SurgeryScene& level, Node& view, Values values)
    : level_(level),
      values_(std::move(values)),
      guideLine_(addSprite(view, values_.marking.guideLine, kHidden)),
      ink_(addBar(view, values_.marking.ink.picture, values_.marking.ink.position, values_.marking.growth)),
      blood_(addSprite(view, values_.wound.blood, values_.wound.position, kHidden)),
      wound_(addSprite(view, values_.wound.open, values_.wound.position, kHidden)),
      openingCut_(addSprite(view, numbered(values_.wound.opening, 0), values_.wound.position)) {}

void StoryIncision::open(Slot* markerSlot, Slot* scalpel, Callback then) {
    level_.begin<MarkerStep>({
        .tool = marker(markerSlot, slideAcross(guideLine_, values_.marking.direction)),
        .dots = values_.marking.dots,
        .guideLine = &guideLine_,
        .line = &ink_,
        .onDone =
            [this, scalpel, then = std::move(then)] {
                level_.ToolCmpltPart(0.2f, guideLine_.position());
                // The inner callback takes copies, because it runs after the pause, when the
                // marker step that held the originals may be gone.
                level_.busyFor(values_.marking.pause, [=, this] { cut(scalpel, then); });
            },
    });
}

void StoryIncision::cut(Slot* slot, Callback then) {
    Tool scalpel = from(slot, "KS_ScapleUSE.png", values_.cut.scalpel);
    scalpel.guide = slideAcross(guideLine_, values_.cut.direction);
    level_.begin<CutStep>({
        .tool = scalpel,
        .probe = values_.cut.tip,
        .marks = values_.cut.marks,
        .order = CutStep::Order::ListedInRuns,
        .firstMarkOnlyBleeds = true,
        .wound = {&openingCut_, values_.wound.opening},
        .onDone =
            [this, then = std::move(then)] {
                level_.ToolCmpltPart(0.2f, wound_.position());
                level_.cursor().setScale(1);
                // The growing cut gives way to the finished wound within one call, so no frame
                // shows neither of them.
                blood_.show();
                wound_.show();
                openingCut_.hide();
                level_.busyFor(1.0f, then);
            },
    });
}

void StoryIncision::close(Slot* cotton, Slot* needle, Callback onLastStitch) {
    const Wipe& wipe = values_.wipe;
    // Without an `area` it is enough that the probe meets the blood; with one, the finger must be
    // inside it as well.
    const StrokeTest isOnBlood = meets(wipe.probe, blood_);
    level_.begin<RubStep>({
        .tool = from(cotton, "KS_CottonClean.png", wipe.cotton),
        .counts = wipe.area ? both(isOnBlood, fingerIn(*wipe.area)) : isOnBlood,
        .moves = 254,
        .fades = {{&blood_, -1}},
        .reddens = 1,
        .bar = {.share = 0.4f},
        .onDone =
            [this, needle, onLastStitch = std::move(onLastStitch)] {
                level_.ToolCmpltPart(values_.wipe.sparkleAfter, blood_.position());
                stitch(needle, onLastStitch);
            },
    });
}

void StoryIncision::stitch(Slot* slot, Callback onLastStitch) {
    const Stitching& stitching = values_.stitching;
    level_.begin<StitchStep>({
        .tool = from(slot, "KS_Soy.png", stitching.needle),
        .probe = stitching.tip,
        .marks = stitching.marks,
        .swing = stitching.swing,
        .wound = {&wound_, values_.wound.stitched},
        .arrow = stitching.arrow,
        .onDone =
            [this, onLastStitch = std::move(onLastStitch)] {
                // The test is for presence, not size: a wait of 0 still gives a sparkle, an empty
                // optional gives none.
                if (const auto wait = values_.stitching.sparkleAfter)
                    level_.ToolCmpltPart(*wait, wound_.position());
                // The caller hears of the last stitch before the level is told to end.
                notify(onLastStitch);
                level_.endWithStory();
            },
    });
}

}  // namespace glovane
