/*
 * Draws a slide with a random number of white cells among nine red ones, then asks whether that
 * number is above, below or equal to eight. BloodSlide picks the number once, in its constructor,
 * and the quiz asks the slide for the right answer both for the opening hint and at a tap on a
 * button. The quiz keeps a reference to the slide, so options.slide must not be null and the slide
 * must outlive the quiz.
 */
#include "surgeries/levels_00_02/white_cell_quiz.h"

#include "common/helpers.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "surgeries/kit/surgery_scene.h"

namespace glovane {
namespace {

constexpr int kHealthyWhiteCells = 8;
constexpr int kMostWhiteCells = 10;
constexpr int kRedCells = 9;
constexpr Vec2 kComputer{618, 170};

/// The buttons, from the bottom up.
enum Answer { kMore, kFewer, kExactly };

float randomBelow(int limit) {
    return static_cast<float>(engine().random().below(limit));
}

Vec2 pointOnScreen() {
    return {398 + randomBelow(353), 194 + randomBelow(219)};
}

MSSprite* addCell(Node& view, const std::string& picture) {
    // The random target is picked inside the callback, so each round gets a new one; a moveTo
    // built once would send the cell to the same point over and over.
    MSSprite& cell = addSprite(view, picture, pointOnScreen());
    // Each drift sets off just before the last one ends, so that a cell never rests.
    const Action drift = call([&cell] { cell.run(moveTo(3.0f, pointOnScreen())); });
    const Action turn = call([&cell] { cell.run(rotateTo(5.0f, randomBelow(361))); });
    cell.run(repeatForever(sequence({drift, delay(2.9f)})));
    // Runs beside the drift as a loop of its own, because the turn takes 5 s and the drift
    // restarts every 2.9 s.
    cell.run(repeatForever(sequence({turn, delay(5.0f)})));
    return &cell;
}

Label& addCaption(Node& plate, std::string_view text, Size box) {
    Label& label = createLabelTTF(plate, text, "ariblk_0.ttf", 35, box, plate.contentSize().centre(), kWhite);
    label.centreText();
    return label;
}

void addPlates(Node& view) {
    addCaption(addSprite(view, "AS_BloodTitleBack.png", {595, 515}), "White Cells", {250, 50}).setBold();

    MSSprite& answerPlate = addSprite(view, "AS_ButtonBack.png", {1011, 335});
    Label& heading = addCaption(answerPlate, "White Cells", {170, 40});
    // The style is read, changed in one field and set again, so the rest of what addCaption chose
    // stays.
    TextStyle style = heading.style();
    style.vertical = VerticalAlignment::Top;
    heading.setStyle(style);
    heading.setAnchor({0.5f, 1});
    heading.setPosition({answerPlate.contentSize().width / 2, answerPlate.contentSize().height - 10});

    addCaption(addSprite(view, "AS_QuestionBack.png", {153, 309}),
               "The White Cells Should Be 8. Select How Much Are There In The Blood Sample?", {185, 250});
}

void flashSign(Node& button, std::string_view picture) {
    // The sign starts invisible, lives for 0.9 s and then removes itself, so quick taps each add
    // their own sign and none has to be tracked.
    addSprite(button, picture, {16, button.contentSize().height / 2}, {.scale = 0.5f, .opacity = 0})
        .run({fadeIn(0.3f), delay(0.3f), fadeOut(0.3f), removeSelf()});
}

}  // namespace

BloodSlide::BloodSlide(Node& view) : whiteCellCount_(engine().random().below(kMostWhiteCells + 1)) {
    addSprite(view, "AS_SBG.png");
    addSprite(view, "AS_SComputer.png", kComputer);
    addPlates(view);
    for (int i = 0; i < whiteCellCount_; ++i)
        cells_.push_back(addCell(view, numbered("AS_Gems%d.png", i % 3)));
    for (int i = 0; i < kRedCells; ++i)
        cells_.push_back(addCell(view, numbered("AS_BloodCell%d.png", i % 5)));
    for (const int answer : {kMore, kFewer, kExactly}) {
        // The three buttons stand at heights 215, 305 and 395. They must be added in enum order,
        // because rightAnswer() uses the Answer value as the index into answers_.
        const Vec2 position{1010, 215 + 90 * static_cast<float>(answer)};
        answers_.push_back(&addSprite(view, numbered("AS_SButton%d.png", answer), position));
    }
    // Added after the cells and at the same place as AS_SComputer.png, so that the cells drift
    // between the two pictures.
    addSprite(view, "AS_SComputerUP.png", kComputer);
}

const MSSprite& BloodSlide::rightAnswer() const {
    // A count of 8 gives kExactly, 10 gives kMore and 0 gives kFewer.
    if (whiteCellCount_ == kHealthyWhiteCells) return *answers_[kExactly];
    return *answers_[whiteCellCount_ > kHealthyWhiteCells ? kMore : kFewer];
}

void BloodSlide::stopCells() {
    for (MSSprite* cell : cells_) cell->stopAllActions();
}

WhiteCellQuiz::WhiteCellQuiz(SurgeryScene& level, const Options& options)
    : Step(level, kNoBar, options.onDone), slide_(*options.slide) {}

void WhiteCellQuiz::open() {
    level_.hints().show(tapHint(slide_.rightAnswer(), 1.0f));
}

// Only the right button completes the step. A wrong one still uses up the touch but leaves the
// step open for another try, and a touch beside the buttons returns false.
bool WhiteCellQuiz::touchBegan(Vec2 finger) {
    for (MSSprite* button : slide_.answers()) {
        if (!Area(*button).meets(finger)) continue;
        if (button == &slide_.rightAnswer()) {
            TapEffect(*button);
            flashSign(*button, "RightSign.png");
            TapSound();
            complete();
        } else {
            flashSign(*button, "WrongSign.png");
            engine().audio().playEffect("wrong selection.mp3");
        }
        return true;
    }
    return false;
}

}  // namespace glovane
