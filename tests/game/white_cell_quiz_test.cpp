#include <array>

#include "common/globals.h"
#include "engine/sprite.h"
#include "support/engine_test.h"
#include "surgeries/levels_00_02/white_cell_quiz.h"
#include "surgeries/operation.h"

namespace glovane {
namespace {

/// How many children show a picture whose name starts so: the cells on a slide, or the signs on a button.
int countOf(const Node& parent, std::string_view picture) {
    int count = 0;
    for (const auto& child : parent.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        count += sprite && sprite->frame().name.starts_with(picture);
    }
    return count;
}

/// The buttons from the bottom up: more than 8 white cells, fewer, exactly 8.
std::size_t rightAnswerFor(int whiteCells) {
    return whiteCells == 8 ? 2 : whiteCells > 8 ? 0 : 1;
}

using WhiteCellQuizTest = EngineTest;

// The count of white cells is chance, so slide after slide is drawn until each answer has been the right one.
TEST_F(WhiteCellQuizTest, AWrongAnswerOnlyBuzzesAndTheRightOneEndsTheQuizOnce) {
    globals = {};
    std::array<bool, 3> wasRight{};
    for (int slides = 0; slides < 200 && wasRight != std::array{true, true, true}; ++slides) {
        showScene(std::make_unique<Scene>());
        auto& level = scene().add<SurgeryScene>(LevelTraits{});
        Layer& view = level.addView();
        const BloodSlide slide(view);
        int ends = 0;
        level.begin<WhiteCellQuiz>({.slide = &slide, .onDone = [&ends] { ++ends; }});

        const auto& answers = slide.answers();
        ASSERT_EQ(&slide.rightAnswer(), answers[rightAnswerFor(countOf(view, "AS_Gems"))]);
        for (std::size_t answer = 0; answer < answers.size(); ++answer) {
            if (answers[answer] == &slide.rightAnswer()) {
                wasRight[answer] = true;
                continue;
            }
            const int buzzes = audio_.timesPlayed("wrong selection.mp3");
            tap(answers[answer]->worldPosition());
            EXPECT_EQ(audio_.timesPlayed("wrong selection.mp3"), buzzes + 1);
            EXPECT_EQ(countOf(*answers[answer], "WrongSign.png"), 1);
            EXPECT_EQ(ends, 0);
        }
        const Vec2 right = slide.rightAnswer().worldPosition();
        tap(right);
        tap(right);
        EXPECT_EQ(countOf(slide.rightAnswer(), "RightSign.png"), 1);
        EXPECT_EQ(ends, 1);
    }
    EXPECT_EQ(wasRight, (std::array{true, true, true}));
}

}  // namespace
}  // namespace glovane
