/*
 * Checks text on two levels: labels are drawn and measured by the hulls of their white fill, red
 * outline or blue shadow, and layouts are examined letter by letter without drawing. Hulls
 * describe a drawn picture, so each change to a label is followed by shoot() before it is
 * measured.
 */
#include "engine/label.h"

#include "desktop/drawing_test.h"
#include "engine/text_layout.h"

namespace glovane {
namespace {

constexpr const char* kFont = "ariblk_0.ttf";

class LabelTest : public DrawingTest {
protected:
    Label& addLabel(const std::string& text, const TextStyle& style) {
        auto& label = scene().add<Label>(text, style);
        label.setPosition({568, 320});
        return label;
    }
    // The font is passed in here, so a style without a font name will do.
    TextLayout layOut(std::string_view text, const TextStyle& style) {
        return layOutText(text, style, *engine_.fonts().fromFile(kFont));
    }
};

TEST_F(LabelTest, AnOutlinedTextShrinksToFitAfreshEachTime) {
    auto& label = addLabel("Come On, Let's Start The Surgery. Ça va très bien!",
                           {.font = kFont, .size = 120, .box = {400, 200}, .lineSpacing = -9});
    label.centreText();
    label.setBold();
    label.setOutline(kRed, 3);
    shoot("label");

    const Rect box = label.boundingBox();
    const Rect fill = hullOf(kWhite);
    EXPECT_TRUE(box.contains({fill.x, fill.y}) && box.contains({fill.right(), fill.top()}));
    EXPECT_GT(fill.width, 300);
    EXPECT_GT(fill.height, 120);
    EXPECT_NEAR(fill.centre().x, 568, 4);
    // An outline of 3 shows on both sides, which makes 2 * 3 = 6 more than the fill.
    EXPECT_NEAR(hullOf(kRed).width, fill.width + 6, 2);

    // The short text fits at size 120 again; a size kept from the long text would leave the H well
    // under 90 high.
    label.setText("H");
    shoot();
    EXPECT_NEAR(hullOf(kWhite).height, 90, 8) << "a capital at the full size";
    EXPECT_NEAR(hullOf(kWhite).centre().y, 320, 8);
}

TEST_F(LabelTest, AlignmentAndShadowPlaceTheText) {
    auto& label = addLabel("H", {.font = kFont,
                                 .size = 60,
                                 .box = {400, 200},
                                 .horizontal = HorizontalAlignment::Right,
                                 .vertical = VerticalAlignment::Bottom});
    label.setShadow(kBlue, {6, -6});
    shoot();

    const Rect fill = hullOf(kWhite);
    EXPECT_NEAR(fill.right(), label.boundingBox().right(), 8);
    EXPECT_NEAR(fill.y, label.boundingBox().y, 16);
    // Only the edges where the shadow sticks out are compared, because the white letter lies over
    // the rest.
    EXPECT_NEAR(hullOf(kBlue).right(), fill.right() + 6, 1);
    EXPECT_NEAR(hullOf(kBlue).y, fill.y - 6, 1);
}

TEST_F(LabelTest, LinesBreakAtSpacesAndNewlinesButNeverInAWord) {
    // A box height of 0 sets no limit, so the size stays 40 though three lines are needed. Spaces
    // and the newline yield no letters: 2 + 2 + 1 = 5.
    const auto wrapped = layOut("aa aa\na", {.size = 40, .box = {60, 0}});
    const auto tight = layOut("aa aa\na", {.size = 40, .box = {60, 0}, .lineSpacing = -10});
    ASSERT_EQ(wrapped.letters.size(), 5U);
    EXPECT_EQ(wrapped.fontSize, 40);
    EXPECT_NEAR(wrapped.size.height - tight.size.height, 20, 0.01) << "three lines have two gaps";

    // A word too wide for the box makes the font shrink and is not broken: its first and last
    // letters share a line.
    const auto word = layOut("Intramedullary", {.size = 70, .box = {120, 200}});
    EXPECT_EQ(word.letters.front().pen.y, word.letters.back().pen.y);
    EXPECT_LT(word.letters.back().pen.x, 120);
}

TEST_F(LabelTest, MalformedUtf8IsReplacedAndTheRestKept) {
    std::u32string codes;
    // The stray \x80 becomes one replacement, and the two bytes of the cut-off three-byte sequence
    // become one together.
    for (const auto& letter : layOut("é€\x80z\xE2\x82", {}).letters) codes += letter.code;
    EXPECT_TRUE(codes == U"é€\uFFFDz\uFFFD");
}

TEST_F(LabelTest, AMissingSystemFontFallsBackAndGivesTheLabelItsBox) {
    auto& label = addLabel("Privacy Policy", {.font = "no such face", .size = 40, .isSystemFont = true});
    shoot();
    EXPECT_GT(label.contentSize().width, 200);
    EXPECT_NEAR(hullOf(kWhite).width, label.contentSize().width, 8);
}

}  // namespace
}  // namespace glovane
