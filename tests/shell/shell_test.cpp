// The title screen, the menu and the who-plays-first selector, headless.
#include <gtest/gtest.h>

#include "screen/headless.h"
#include "shell/shell.h"
#include "tests/support/golden.h"

namespace tessaro {
namespace {

bool hasInk(const Canvas& cv, int x1, int y1, int x2, int y2, int c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (cv.pixel(x, y) == c) return true;
    return false;
}

TEST(TitleScreen, ElementsAtTheirPlaces) {
    HeadlessScreen hs;
    drawTitleScreen();
    const Canvas& cv = hs.canvas();
    EXPECT_EQ(textAt(cv, 35, 4, 17), "for WINDOWS 95･98");
    EXPECT_EQ(cv.cell(35, 4).colour, kTextCyan);
    EXPECT_EQ(textAt(cv, 60, 4, 8), "Ver. 2.0");
    EXPECT_EQ(cv.cell(60, 4).colour, kTextWhite);
    EXPECT_NE(cv.cell(70, 6).ch, 0u);
    EXPECT_EQ(cv.cell(70, 6).colour, kTextGreen);
    EXPECT_TRUE(hasInk(cv, 136, 18, 136 + 7 * 16, 18 + 35, kRed));  // "Tessaro" at 2 x 2
    EXPECT_FALSE(hasInk(cv, 136 + 7 * 16, 18, 639, 60, kRed));
    EXPECT_TRUE(hasInk(cv, 226, 126, 226 + 22 * 8, 143, kWhite));
    const int tops[] = {174, 226, 278, 330}, bottoms[] = {222, 274, 326, 378};
    for (int row = 0; row < 4; ++row) {
        for (int left : {70, 330}) {
            const int right = left + 240;
            EXPECT_EQ(cv.pixel(left, tops[row]), kWhite);
            EXPECT_EQ(cv.pixel(right, bottoms[row]), kWhite);
            EXPECT_EQ(cv.pixel(left + 1, tops[row] + 1), kGrey);
            EXPECT_EQ(cv.pixel(right - 1, bottoms[row] - 1), kGrey);
            EXPECT_TRUE(hasInk(cv, left, tops[row], right, bottoms[row], kYellow)) << row << "," << left;
        }
    }
    EXPECT_EQ(cv.pixel(320, 200), kBlack);  // the gap between the columns
    EXPECT_TRUE(hasInk(cv, 172, 408, 460, 425, kYellow));
    testing::expectTextGolden(cv, "title_screen");
}

TEST(TitleScreen, MenuHitTest) {
    struct Case { int x, y, choice; };
    const Case cases[] = {
        {320, 200, 5}, {319, 200, 1}, {200, 224, 2}, {200, 223, 1}, {575, 200, 0}, {200, 380, 0},
        {70, 174, 1}, {69, 200, 0}, {571, 200, 0}, {200, 173, 0}, {200, 379, 0},
        {200, 275, 2}, {200, 276, 3}, {200, 327, 3}, {200, 328, 4}, {200, 378, 4},
        {315, 250, 2}, {400, 250, 6}, {400, 300, 7}, {450, 354, 8}, {570, 378, 8}, {330, 174, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(menuHit(c.x, c.y), c.choice) << c.x << "," << c.y;
}

int played = 0;
void fakeGame() {
    ++played;
    clearScreen();
    drawLine(0, 0, 639, 431, kRed);
    EXPECT_TRUE(screen().f10Enabled == (played == 2));
}
void fakeF10() {}

TEST(TitleScreen, StartsGamesAndComesBackWhole) {
    HeadlessScreen hs;
    Menu menu{};
    menu[4].play = fakeGame;                       // No-Angle War's slot
    menu[1] = {fakeGame, fakeF10};                 // a game that takes F10
    played = 0;
    hs.backend.script({Event::press(100, 200),     // Hex War: not built, nothing happens
                       Event::press(320, 200),     // the right column, row 1
                       Event::press(200, 250)});   // row 2 left, with F10
    Canvas afterReturn;
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        afterReturn = s.canvas;
        return Event::press(450, 354);             // the exit box
    });
    EXPECT_TRUE(hs.run([&] { showTitleScreen(menu); }));
    EXPECT_EQ(played, 2);
    EXPECT_FALSE(hs.screen().f10Enabled);
    drawTitleScreen();
    EXPECT_TRUE(afterReturn.pixels == hs.canvas().pixels);
    EXPECT_TRUE(afterReturn.text == hs.canvas().text);
}

TEST(TitleScreen, ExitBoxEndsAtOnce) {
    HeadlessScreen hs;
    hs.backend.script({Event::press(450, 354), Event::press(320, 200)});
    Menu menu{};
    menu[4].play = fakeGame;
    played = 0;
    EXPECT_TRUE(hs.run([&] { runShell(menu); }));
    EXPECT_EQ(played, 0);
    EXPECT_EQ(hs.backend.scriptLeft(), 1u);
}

TEST(WhoPlaysFirst, HitTest) {
    struct Case { int x, y, setup; };
    const Case cases[] = {
        {300, 178, 0}, {300, 174, 0}, {160, 150, 1}, {480, 150, 1}, {159, 150, 0}, {481, 150, 0},
        {300, 132, 0}, {300, 133, 1}, {300, 173, 1}, {300, 183, 2}, {300, 223, 2}, {300, 224, 0},
        {300, 233, 3}, {300, 273, 3}, {300, 283, 4}, {300, 323, 4}, {300, 324, 0}, {300, 350, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(whoPlaysFirstHit(c.x, c.y), c.setup) << c.x << "," << c.y;
}

TEST(WhoPlaysFirst, DrawsAndWaitsForABox) {
    HeadlessScreen hs;
    hs.backend.script({Event::press(300, 178), Event::press(159, 250), Event::press(300, 250)});
    PlayerSetup setup{};
    EXPECT_FALSE(hs.run([&] { setup = chooseWhoPlaysFirst(); }));
    EXPECT_EQ(setup, PlayerSetup::PersonPerson);
    const Canvas& cv = hs.canvas();
    for (int top : {132, 182, 232, 282}) {
        EXPECT_EQ(cv.pixel(160, top), kWhite);
        EXPECT_EQ(cv.pixel(480, top + 42), kWhite);
        EXPECT_EQ(cv.pixel(161, top + 1), kGrey);
        EXPECT_TRUE(hasInk(cv, 204, top + 12, 470, top + 29, kYellow));
    }
    EXPECT_TRUE(hasInk(cv, 256, 90, 400, 107, kYellow));
    EXPECT_TRUE(hasInk(cv, 256, 364, 400, 381, kYellow));
}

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
    EXPECT_TRUE(hasInk(cv, 20, 16, 67, 33, kYellow));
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
    EXPECT_EQ(hs.canvas().cell(61, 3).colour, kTextWhite);
    struct Case { int blue, red; Result result; const char* text; int colour; };
    for (const Case& c : {Case{3, 3, Result::Draw, "引き分け", kTextYellow},
                          Case{2, 5, Result::RedWins, "ＲＥＤ  勝利", kTextMagenta},
                          Case{9, 1, Result::BlueWins, "ＢＬＵＥ  勝利", kTextCyan}}) {
        clearScreen();
        EXPECT_EQ(resultOf(c.blue, c.red), c.result);
        printResult(55, 7, c.result);
        EXPECT_EQ(textRow(hs.canvas(), 7).substr(55), c.text);
        EXPECT_EQ(hs.canvas().cell(55, 7).colour, c.colour);
    }
    EXPECT_EQ(hs.canvas().cell(65, 7).colour, kTextYellow);  // "勝利"
}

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
        EXPECT_TRUE(hasInk(hs.canvas(), 254, 162, 420, 179, kWhite));
    }
}

}  // namespace
}  // namespace tessaro
