#pragma once

#include "surgeries/kit/scenery.h"
#include "surgeries/kit/step.h"

namespace glovane {

/// The blood sample under the microscope: a random number of white cells adrift among red ones, and a button
/// for each of the three answers.
class BloodSlide {
public:
    explicit BloodSlide(Node& view);

    const std::vector<MSSprite*>& answers() const { return answers_; }
    const MSSprite& rightAnswer() const;
    void stopCells();

private:
    int whiteCellCount_;
    std::vector<MSSprite*> cells_;
    std::vector<MSSprite*> answers_;
};

/// Tap the answer that fits the slide. A wrong one costs nothing but a buzz.
class WhiteCellQuiz : public Step {
public:
    struct Options {
        const BloodSlide* slide = nullptr;
        Callback onDone;
    };

    WhiteCellQuiz(SurgeryScene& level, const Options& options);

    void open() override;
    bool touchBegan(Vec2 finger) override;

private:
    const BloodSlide& slide_;
};

}  // namespace glovane
