/*
 * Shows a story line by line, with the speaker's portrait and name changing sides, and then moves
 * on. The globals decide at construction which of three stories is told; handOver sets them for
 * whatever follows, so a hospital story leads to the doctor's, and that one to the level, while
 * the end story celebrates on the spot. Touches drive it all, and an action running on the
 * background, even a mere delay, serves as the lock that keeps them out.
 */
#include "screens/conversation.h"

#include <fmt/core.h>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/scene_switch.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "screens/lettering.h"
#include "screens/level_table.h"
#include "screens/ward.h"
#include "screens/well_done.h"

namespace glovane {
namespace {

constexpr Lettering kLineLettering{
    .size = 70, .box = {490, 80}, .outline = {{kSpeechOutline, 2}}, .lineSpacing = -10};
constexpr Lettering kNameLettering{
    .size = 50, .box = {130, 40}, .colour = kPlateInk, .outline = {{{0, 255, 255}, 2}}};

/// In this level the patient speaks first, so the sides are swapped to keep the doctor on the left.
constexpr int kLevelWherePatientOpens = 1;

// The end story wins when both flags are set.
StoryKind kindToTell() {
    if (globals.isEndStory) return StoryKind::End;
    return globals.isHospitalStory ? StoryKind::Hospital : StoryKind::Doctor;
}

/// The doctors talk among themselves in their own room before an operation and at the scrub sinks after
/// it; the patient is met in the ward, which needs nothing over its beds.
void addRoom(Node& ward, StoryKind kind) {
    if (kind == StoryKind::Doctor) return;
    addPicture(ward, kind == StoryKind::Hospital ? "ConvoStaffRoom.png" : "ConvoScrubRoom.png", {568, 310});
}

}  // namespace

void Conversation::preload() {
    engine().pictures().preload({"WD_BG.png", "ConvoTextPanel.png", "Dr_mac.png"});
}

Conversation::Conversation()
    : kind_(kindToTell()),
      lines_(getData()),
      background_(addWard(*this, globals.SelectedSurgery)),
      panel_(addPicture(*this, "ConvoTextPanel.png", {})),
      lineLabel_(addLettering(panel_, "", {307, 69}, kLineLettering)),
      namePlate_(addPicture(panel_, "ConvoNamePanel.png", {})),
      nameLabel_(addLettering(namePlate_, "", namePlate_.contentSize().centre(), kNameLettering)),
      portrait_(panel_.addChild(MSSprite::create(), -1)),
      nextButton_(addPicture(panel_, "ConvoNextBTN.png", {611, 74})),
      levelButton_(*this, {.secondsToPopup = 0.8f}),
      skipButton_(addPicture(*this, "BTNSkip.png", {1077, 549}, 100)) {
    engine().audio().stopMusic();
    engine().audio().playMusic("conversation  music.mp3");
    addRoom(background_, kind_);
    portrait_.setAnchor({0.5f, 0});
    Start_Vocal();
    ShowPanel();
}

std::span<const StoryLine> Conversation::getData() const {
    return storyLines(kind_, globals.SelectedSurgery);
}

// Expects line_ to be a valid index; nextLine checks that before calling, and the constructor
// relies on the story having at least one line.
void Conversation::ShowPanel() {
    const StoryLine& line = lines_[line_];
    lineLabel_.setText(std::string(line.text));
    nameLabel_.setText(std::string(line.speaker.name));
    portrait_.setTexture(line.speaker.portrait);

    const bool sidesAreSwapped =
        kind_ == StoryKind::Doctor && globals.SelectedSurgery == kLevelWherePatientOpens;
    const bool isOnRight = (line_ % 2 == 1) != sidesAreSwapped;
    const Size panel = panel_.contentSize();
    // Measured after setTexture because the portrait changes with the speaker, and its width
    // decides how far its centre stays from the panel's edge.
    const float halfPortrait = portrait_.contentSize().width / 2;
    panel_.setPosition({isOnRight ? 715.f : 424.f, 195});
    namePlate_.setPosition({isOnRight ? 588.f : 189.f, 139});
    portrait_.setPosition(
        {isOnRight ? panel.width - halfPortrait - 50 : halfPortrait + 80, panel.height - 50});

    // The pulse from the previous line repeats for ever, so without this each line would add
    // another one to the same button.
    nextButton_.stopAllActions();
    nextButton_.hide();
    nextButton_.run({glovane::show(), repeatForever(sequence({scaleTo(0.15f, 0.9f), scaleTo(0.15f, 1)}))});
}

bool Conversation::onTouchesBegan(Vec2 point) {
    // Tested before the lock, so the story can be skipped while other touches are held off. skip
    // then starts the lock itself, and the next line ends this same touch.
    if (canSkip_ && isHit(skipButton_)) skip();
    if (background_.isRunningActions() || showsWellDone_) return false;
    if (levelButton_.tryTap(point)) {
        // Nothing on the background moves; the delay just shuts out further touches for a second.
        background_.run(delay(1));
    } else if (nextButton_.isVisible() && isHit(nextButton_)) {
        nextLine();
    }
    return true;
}

void Conversation::nextLine() {
    TapSound();
    if (++line_ < lines_.size()) {
        ShowPanel();
        return;
    }
    // The pulse must stop first, or it would scale the button back up from zero.
    nextButton_.stopAllActions();
    nextButton_.setScale(0);
    // The story is already moving on, and a skip now would hand over a second time.
    canSkip_ = false;
    markAsTold();
    handOver();
}

// The hospital and doctor stories move on at once and stay unmarked. canSkip_ is cleared first, so
// a second tap cannot start another hand-over during the delays.
void Conversation::skip() {
    press(skipButton_);
    canSkip_ = false;
    background_.run(delay(1));
    if (kind_ != StoryKind::End) {
        handOver();
        return;
    }
    // Unlike the other two, the end story counts as told even when it is skipped.
    after(kButtonDelay, [this] {
        markAsTold();
        handOver();
    });
}

// The key joins story and level, so the doctor's story of level 3 is stored as
// isDoctorStoryDone_3.
void Conversation::markAsTold() const {
    const char* story = kind_ == StoryKind::Hospital ? "Hospital"
                        : kind_ == StoryKind::Doctor ? "Doctor"
                                                     : "End";
    engine().store().setBool(fmt::format("is{}StoryDone_{}", story, globals.SelectedSurgery), true);
}

void Conversation::handOver() {
    switch (kind_) {
        case StoryKind::Hospital:
            // Changed before the next scene is created, because a conversation reads the flags in
            // its constructor: with this one false, kindToTell picks the doctor's story.
            globals.isHospitalStory = false;
            replaceScene(createScene(), Transition::circularFade(1));
            break;
        case StoryKind::Doctor:
            // Set back so that the next conversation starts with a hospital story again, unless
            // the end story is due.
            globals.isHospitalStory = true;
            startSelectedLevel();
            break;
        case StoryKind::End:
            globals.isEndStory = false;
            celebrate();
            break;
    }
}

void Conversation::celebrate() {
    // The lock lasts a second longer than the wait below, so showsWellDone_ takes over before it
    // runs out and no touch gets through in between.
    background_.run(delay(3));
    AddParticle(*this, "PhaseCompleteParticle.plist", windowCentre());
    after(2, [this] {
        showsWellDone_ = true;
        WellDone::showOver(*this);
    });
}

}  // namespace glovane
