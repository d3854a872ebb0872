// The who-plays-first selector, click boxes and the shared texts and questions, headless.
#include <gtest/gtest.h>

#include "screen/window/headless.h"
#include "shell/shell.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/pixels.h"

namespace tessaro {
namespace {

using tessaro::testing::anyPixel;

// The hit areas take in columns 160 to 480 but only the rows between a box's outlines: the first
// box is drawn from row 132 to 174 and answers from 133 to 173. So (300, 173) gives 1, (300, 174)
// falls in the gap and gives 0, and (300, 183) gives 2.
TEST(WhoPlaysFirst, HitTest) {
    struct Case { int x, y, setup; };
    const Case cases[] = {
        {300, 178, 0}, {300, 174, 0}, {160, 150, 1}, {480, 150, 1}, {159, 150, 0}, {481, 150, 0},
        {300, 132, 0}, {300, 133, 1}, {300, 173, 1}, {300, 183, 2}, {300, 223, 2}, {300, 224, 0},
        {300, 233, 3}, {300, 273, 3}, {300, 283, 4}, {300, 323, 4}, {300, 324, 0}, {300, 350, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(whoPlaysFirstHit({c.x, c.y}), c.setup) << c.x << "," << c.y;
}

// A miss is nullopt, which must stay distinct from the false that the "no" box answers. The
// outline itself is a miss: with left edge 230 and right edge 298, x counts from 231 to 297.
TEST(YesNo, HitTestIsStrictlyInsideABox) {
    const Rect yes{230, 201, 298, 231}, no{380, 192, 464, 240};
    struct Case { int x, y; std::optional<bool> answer; };
    const Case cases[] = {
        {231, 202, true}, {297, 230, true}, {230, 215, std::nullopt}, {298, 215, std::nullopt},
        {260, 201, std::nullopt}, {260, 231, std::nullopt}, {381, 193, false}, {463, 239, false},
        {380, 215, std::nullopt}, {464, 215, std::nullopt}, {340, 215, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(yesNoHit(yes, no, {c.x, c.y}), c.answer) << c.x << "," << c.y;
}

TEST(WhoPlaysFirst, DrawsAndWaitsForABox) {
    HeadlessScreen hs;
    // The first press lands in the gap between the first two boxes and the second one pixel left
    // of the third, so the wait has to pass over both and answer only the press at (300, 250).
    hs.backend.script({Event::press(300, 178), Event::press(159, 250), Event::press(300, 250)});
    PlayerSetup setup{};
    // False means the body returned by itself; run gives true when the input runs out while a wait
    // is still open.
    EXPECT_FALSE(hs.run([&] { setup = chooseWhoPlaysFirst(); }));
    EXPECT_EQ(setup, PlayerSetup::PersonPerson);
    const Canvas& cv = hs.canvas();
    // Each top is the outline's own row, with the opposite corner 42 rows below: 132 goes with
    // 174. The grey fill starts one pixel in from the outline.
    for (int top : {132, 182, 232, 282}) {
        EXPECT_EQ(cv.pixel(160, top), kWhite);
        EXPECT_EQ(cv.pixel(480, top + 42), kWhite);
        EXPECT_EQ(cv.pixel(161, top + 1), kGrey);
        EXPECT_TRUE(anyPixel(cv, 204, top + 12, 470, top + 29, kYellow));
    }
    EXPECT_TRUE(anyPixel(cv, 256, 90, 400, 107, kYellow));
    EXPECT_TRUE(anyPixel(cv, 256, 364, 400, 381, kYellow));
}

// The second argument is the side, 0 for the one named first in the setup and 1 for the other, so
// PersonComputer has its computer at 1.
TEST(WhoPlaysFirst, WhoIsTheComputer) {
    using enum PlayerSetup;
    EXPECT_FALSE(isComputer(PersonComputer, 0));
    EXPECT_TRUE(isComputer(PersonComputer, 1));
    EXPECT_TRUE(isComputer(ComputerPerson, 0));
    EXPECT_FALSE(isComputer(ComputerPerson, 1));
    EXPECT_FALSE(isComputer(PersonPerson, 0));
    EXPECT_FALSE(isComputer(PersonPerson, 1));
    EXPECT_TRUE(isComputer(ComputerComputer, 0));
    EXPECT_TRUE(isComputer(ComputerComputer, 1));
}

TEST(ClickBox, OutlineAndInsetFill) {
    HeadlessScreen hs;
    drawLabelledBox({{10, 10, 60, 40}, {20, 16}, "ＹＥＳ"});
    const Canvas& cv = hs.canvas();
    EXPECT_EQ(cv.pixel(10, 10), kWhite);
    EXPECT_EQ(cv.pixel(60, 25), kWhite);
    EXPECT_EQ(cv.pixel(11, 11), kGrey);
    EXPECT_EQ(cv.pixel(59, 39), kGrey);
    EXPECT_TRUE(anyPixel(cv, 20, 16, 67, 33, kYellow));
    // The corner (10, 40) counts for contains, while strictlyContains leaves out the whole
    // outline. The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_TRUE((Rect{10, 10, 60, 40}.strictlyContains(11, 39)));
    EXPECT_FALSE((Rect{10, 10, 60, 40}.strictlyContains(10, 20)));
    EXPECT_TRUE((Rect{10, 10, 60, 40}.contains(10, 40)));
}

}  // namespace
}  // namespace tessaro

namespace tessaro {
namespace {

TEST(SharedTexts, TurnLineAndResult) {
    HeadlessScreen hs;
    printSideToMove(53, 3, 0);
    printSideToMove(53, 3, 1);  // over BLUE: the full-width blank empties the fourth pair
    EXPECT_EQ(textAt(hs.canvas(), 53, 3, 16), "ＲＥＤ　の番です");
    EXPECT_EQ(hs.canvas().cell(53, 3).colour, kTextMagenta);
    // The name takes a fixed eight cells, 53 to 60, whichever side is to move, so the white text
    // after it starts at 61.
    EXPECT_EQ(hs.canvas().cell(61, 3).colour, kTextWhite);
    struct Case { int blue, red; Result result; const char* text; int colour; };
    for (const Case& c : {Case{3, 3, Result::Draw, "引き分け", kTextYellow},
                          Case{2, 5, Result::RedWins, "ＲＥＤ  勝利", kTextMagenta},
                          Case{9, 1, Result::BlueWins, "ＢＬＵＥ  勝利", kTextCyan}}) {
        // The row must be empty left of column 55: substr counts bytes, and only one-byte blanks
        // there make byte 55 the same as column 55.
        clearScreen();
        EXPECT_EQ(resultOf(c.blue, c.red), c.result);
        printResult(55, 7, c.result);
        EXPECT_EQ(textRow(hs.canvas(), 7).substr(55), c.text);
        EXPECT_EQ(hs.canvas().cell(55, 7).colour, c.colour);
    }
    // This reads what the last case left: four full-width letters fill cells 55 to 62, two blanks
    // follow, and the word starts at 65 in its own colour.
    EXPECT_EQ(hs.canvas().cell(65, 7).colour, kTextYellow);  // "勝利"
}

// Both boxes answer on rows 214 to 236, fewer than are painted, since the outline is already there
// at row 209 and the fill still at row 240.
TEST(SharedScreens, ReplayQuestion) {
    struct Case { int x, y; std::optional<Replay> answer; };
    const Case cases[] = {
        {451, 214, Replay::Yes}, {521, 236, Replay::Yes}, {450, 220, std::nullopt}, {486, 213, std::nullopt},
        {486, 237, std::nullopt}, {541, 225, Replay::No}, {614, 225, Replay::No}, {615, 225, std::nullopt},
        {530, 225, std::nullopt},
    };
    for (const Case& c : cases) {
        HeadlessScreen hs;
        hs.backend.click(c.x, c.y);
        // On a miss the input runs out inside askReplay, the assignment never happens, and the
        // answer stays nullopt.
        std::optional<Replay> answer;
        hs.run([&] { answer = askReplay(); });
        EXPECT_EQ(answer, c.answer) << c.x << "," << c.y;
        EXPECT_EQ(hs.canvas().pixel(450, 209), kWhite);
        EXPECT_EQ(hs.canvas().pixel(614, 240), kGrey);
    }
}

}  // namespace
}  // namespace tessaro

namespace tessaro {
namespace {

// The same two boxes as in the hit test, now through the drawn question: (264, 231) is on the
// bottom outline of "yes" and (464, 215) on the right one of "no", so both leave the wait
// unanswered.
TEST(SharedScreens, YesNoQuestion) {
    struct Case { int x, y; std::optional<bool> answer; };
    const Case cases[] = {
        {231, 202, true}, {297, 230, true}, {230, 215, std::nullopt}, {264, 231, std::nullopt},
        {381, 193, false}, {463, 239, false}, {464, 215, std::nullopt}, {320, 215, std::nullopt},
    };
    for (const Case& c : cases) {
        HeadlessScreen hs;
        hs.backend.click(c.x, c.y);
        std::optional<bool> answer;
        hs.run([&] { answer = askYesNoQuestion(254, "ハンデはつけますか ?"); });
        EXPECT_EQ(answer, c.answer) << c.x << "," << c.y;
        EXPECT_EQ(hs.canvas().pixel(380, 192), kWhite);
        EXPECT_TRUE(anyPixel(hs.canvas(), 254, 162, 420, 179, kWhite));
    }
}

// The middle of what `draw` paints in `colour` between rows y1 and y2.
template <class Draw>
int middleOfDrawing(Draw draw, int y1, int y2, int colour) {
    HeadlessScreen hs;
    draw();
    // The bounds start crossed, so the first matching pixel sets both, and if none matches left
    // stays greater than right and the check below fails.
    int left = kCanvasWidth, right = -1;
    for (int y = y1; y <= y2; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (hs.canvas().pixel(x, y) == colour) left = std::min(left, x), right = std::max(right, x);
    EXPECT_LE(left, right) << "nothing drawn";
    return (left + right) / 2;
}

TEST(EnglishOptionScreens, TitlesAndHeadingsStandOverTheMiddleTheJapaneseDo) {
    struct Case { std::function<void()> draw; int y1, y2, colour; };
    const Case cases[] = {
        {[] { drawOptionTitle(tr("六 角 大 戦")); }, 10, 45, kRed},
        {[] { drawOptionTitle(tr("五 角 大 戦")); }, 10, 45, kRed},
        {[] { drawOptionTitle(tr("四 角 大 戦")); }, 10, 45, kRed},
        {[] { drawOptionTitle(tr("三 角 大 戦")); }, 10, 45, kRed},
        {[] { drawHeading(256, 90, "どれにしますか ?", kYellow); }, 90, 107, kYellow},
    };
    for (const Case& c : cases) {
        // The drawing runs anew for each language, and because tr is called inside the case's
        // lambda it looks the title up in the language set at that moment.
        const auto runs = testing::inEveryLanguage([&] { return middleOfDrawing(c.draw, c.y1, c.y2, c.colour); });
        const auto& japanese = runs.japanese;
        for (const auto& [code, translated] : runs.translations) {
            SCOPED_TRACE(code);
            // The middles may differ by up to 8 pixels either way, as texts of different lengths
            // seldom centre on the same pixel and the halving rounds down: 100 and 203 give 151.
            EXPECT_NEAR(translated, japanese, 8);
        }
    }
}

}  // namespace
}  // namespace tessaro
