/*
 * Lays out every level as a thumbnail and a name plate on pages side by side, and slides the one
 * layer that holds them all to turn a page. The constructor unlocks the levels, builds the pages
 * and opens the one with the selected level. A touch is tried on the cells, then on the home
 * button, then on the arrows. An action running on the first page's picture serves as a lock that
 * keeps touches out.
 */
#include "screens/level_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/scene_switch.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "screens/lettering.h"
#include "screens/level_start.h"
#include "screens/level_table.h"
#include "screens/main_screen.h"
#include "screens/more_app_button.h"

namespace glovane {
namespace {

constexpr int kColumns = 4;
constexpr int kCellsPerPage = 12;
constexpr int kPageCount = 4;
static_assert(kLevelCount <= kPageCount * kCellsPerPage, "the level list has four pages of twelve cells");
constexpr std::string_view kWalkthroughDoneKey = "IsWalkThrough";

constexpr Lettering kPlateLettering{.size = 70,
                                    .box = {120, 52},
                                    .colour = kPlateInk,
                                    .outline = {{{118, 255, 254}, 3}},
                                    .lineSpacing = -7,
                                    .bold = true};
constexpr Lettering kWalkthroughLettering{
    .size = 70, .box = {490, 80}, .outline = {{kSpeechOutline, 2}}, .bold = true};

/// The pages lie side by side.
Vec2 pageOrigin(int page) {
    // A negative page gives the place of the layer instead: with a window 1000 wide, page 2 comes
    // into view when the layer stands at pageOrigin(-2), which is x = -2000.
    return {page * engine().windowSize().width, 0};
}

// Cell 17 is on page 1, row 1, column 1, so it lies at x = 149 + 284 = 433 from the page's left
// edge and y = 488 - 143 = 345. On page 0 the rows below the top one start 7 further left. Taking
// the column straight from the cell number works only while a page holds a whole number of rows.
Vec2 cellPosition(int cell) {
    const int page = cell / kCellsPerPage;
    const int row = cell % kCellsPerPage / kColumns;
    const float left = page == 0 && row > 0 ? 142 : 149;
    return pageOrigin(page) + Vec2{left + 284 * (cell % kColumns), 488.f - 143 * row};
}

bool isPage(int page) {
    return page >= 0 && page < kPageCount;
}

// Runs each time the list opens, so a false stored under either key does not outlast a visit. One
// flush after the loop covers all the writes.
void unlockAllLevels() {
    Store& store = engine().store();
    for (int level = 0; level < kLevelCount; ++level) {
        store.setBool(fmt::format("isLevelUnlocked_{}", level), true);
        store.setBool(fmt::format("isEffectNotDone_{}", level), true);
    }
    store.flush();
}

void openMainMenu() {
    replaceScene(MainScreen::createScene(), Transition::circularFade(1));
}

}  // namespace

LevelScreen::LevelScreen()
    : pages_(add<Layer>()),
      previousArrow_(addPicture(*this, "LVL_Prev.png", {264, 590}, 5)),
      nextArrow_(addPicture(*this, "LVL_Next.png", {872, 590}, 5)),
      homeButton_(addPicture(*this, "BTNHome.png", {54, 584})),
      page_(std::clamp(globals.SelectedSurgery / kCellsPerPage, 0, kPageCount - 1)) {
    globals.isEndStory = false;
    // Reading the flag also clears it, so it counts for one arrival only. Coming back from a level
    // therefore restarts the music.
    if (!std::exchange(globals.FromMain, false)) MainScreen::restartMusic();
    unlockAllLevels();
    addPages();
    // A selected level of 17 opens page 17 / 12 = 1. The clamp on page_ turns a number past the
    // last cell into page 3 and a negative one into page 0.
    pages_.setPosition(pageOrigin(-page_));
    Reset();
    Start_Vocal();
    MoreAppBTNCommon::addTo(*this, {1080, 50});
    // This delay does nothing but hold the lock for the first second and a half. It needs addPages
    // to have set background_.
    background_->run(delay(1.5f));
    TouchMethod(2);
    createWalkthroughtLayer();
}

void LevelScreen::addPages() {
    for (int level = 0; level < kLevelCount; ++level) {
        const Vec2 position = cellPosition(level);
        logDebug(fmt::format("{}===>{:f}", level, position.x));
        Node& thumbnail = addPicture(pages_, fmt::format("LVL_Thumb{}.png", level), position);
        Node& plate = addPicture(pages_, "LVL_NamePlate.png", position - Vec2{0, 60}, 1);
        addLettering(plate, levelTitle(level), plate.contentSize().centre(), kPlateLettering);
        // Cells go in by level number without gaps, and isCellHit and pickLevel rely on that when
        // they use the level as the index.
        cells_.push_back({&thumbnail, &plate});
    }
    // With 38 titles, cells 38 to 47 are filled here, all of them on the last page.
    for (int cell = kLevelCount; cell < kPageCount * kCellsPerPage; ++cell) {
        addPicture(pages_, "LVL_ComingSoon.png", cellPosition(cell));
    }
    // A page's picture lies over the thumbnails, and has a window for each.
    for (int page = 0; page < kPageCount; ++page) {
        Node& picture = addPicture(pages_, "LVL_BG.png", pageOrigin(page));
        picture.setAnchor({0, 0});
        if (page == 0) background_ = &picture;
    }
}

void LevelScreen::createWalkthroughtLayer() {
    // Leaving early keeps walkthroughRing_ null, and that is how onTouchesBegan knows that every
    // level may be picked.
    if (engine().store().getBool(kWalkthroughDoneKey)) return;
    Layer& overlay = addChild(std::make_unique<Layer>(), 10);
    addPicture(overlay, "LS_WalkthroughBlack.png", {windowCentre().x, 320});
    addPicture(overlay, "Dr_mac.png", {1007, 142});
    Node& panel = addPicture(overlay, "LS_WalkthroughPanel.png", {560, 49});
    addLettering(panel, "Let's Start Surgery!", panel.contentSize().centre() + Vec2{0, 5},
                 kWalkthroughLettering);
    walkthroughRing_ = &overlay.add<RadialTimer>(getSpriteFrame("LS_WalkthroughRound.png"));
    walkthroughRing_->setPosition({140, 483});
    walkthroughRing_->run({delay(0.5f), progressTo(0.5f, 100)});
}

void LevelScreen::Reset() {
    // The dimming is only a sign for the player. tryArrow does its own check before it turns a
    // page.
    previousArrow_.setOpacity(isPage(page_ - 1) ? 255 : 100);
    nextArrow_.setOpacity(isPage(page_ + 1) ? 255 : 100);
}

bool LevelScreen::onTouchesBegan(Vec2 /*point*/) {
    if (background_->isRunningActions()) return false;
    if (walkthroughRing_) {
        // Until the first cell is hit, touches end here without effect, the home button and arrows
        // included. The hit itself falls through to the loop below, which picks level 0.
        if (!isCellHit(0)) return true;
        engine().store().setBool(kWalkthroughDoneKey, true);
        engine().store().flush();
        walkthroughRing_->stopAllActions();
    }
    for (int level = 0; level < kLevelCount; ++level) {
        if (!isCellHit(level)) continue;
        pickLevel(level);
        return true;
    }
    if (isHit(homeButton_)) {
        press(homeButton_);
        background_->after(kButtonDelay, openMainMenu);
    } else {
        tryArrow(nextArrow_, 1);
        tryArrow(previousArrow_, -1);
    }
    return true;
}

void LevelScreen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // The home button may be about to open the menu too.
    background_->stopAllActions();
    engine().audio().stopAllEffects();
    openMainMenu();
}

bool LevelScreen::isCellHit(int level) {
    return isHit(*cells_[level].thumbnail) || isHit(*cells_[level].namePlate);
}

void LevelScreen::pickLevel(int level) {
    TapEffect(*cells_[level].namePlate);
    press(*cells_[level].thumbnail);
    // Has to be set before the switch: Levelstart uses it to choose between story and level, and
    // this list uses it on return to open the same page.
    globals.SelectedSurgery = level;
    globals.isHospitalStory = true;
    replaceScene(Levelstart::createScene(), Transition::circularFade(0.5f));
}

void LevelScreen::tryArrow(Node& arrow, int step) {
    if (!isHit(arrow) || !isPage(page_ + step)) return;
    press(arrow);
    page_ += step;
    Reset();
    TouchMethod(0.5f);
    // The target comes from page_, not from the layer's present place, so slides cannot add up to
    // an offset. Going on from page 1 ends at minus two window widths.
    pages_.run(moveTo(0.3f, pageOrigin(-page_)));
}

}  // namespace glovane
