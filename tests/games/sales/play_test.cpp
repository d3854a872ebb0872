// Exclusive Sales from the menu to the replay question, by clicks, with the screens checked
// at the cells and pixels where they are drawn.
#include <gtest/gtest.h>

#include "tests/games/sales/boards.h"
#include "tests/games/sales/session.h"
#include "tests/support/golden.h"
#include "tests/support/pixels.h"

namespace tessaro::sales {
namespace {

using tessaro::testing::anyPixel;

// The session, its scripts and the points to click.
using namespace testing;

// Reads twice as many cells as the text has characters, enough even when each one is full width,
// then cuts the result to the text's byte length. Half-width text is thus compared as a prefix and
// whatever follows it is ignored. The colour is checked at the first cell alone.
void expectText(const Canvas& cv, int col, int row, const std::string& text, int colour) {
    const std::string got = textAt(cv, col, row, static_cast<int>(decodeUtf8(text).size()) * 2);
    EXPECT_EQ(got.substr(0, text.size()), text) << "at (" << col << "," << row << ")";
    EXPECT_EQ(cv.cell(col, row).colour, colour) << "colour of \"" << text << "\" at (" << col << "," << row << ")";
}

// What a state shows: the colour at its centre and at the corner of a size-3 office.
int centreOf(const Canvas& cv, int x, int y) { return cv.pixel(64 * x + 40, 72 * y + 28); }
// States lie 64 pixels apart across and 72 down. This point, 28 pixels left of the centre and 25
// above it, is covered by an office of size 3 but not by one of size 2, so it tells the two apart.
int cornerOf(const Canvas& cv, int x, int y) { return cv.pixel(64 * x + 12, 72 * y + 3); }
// Five pixels right of the centre falls on the yellow at-risk mark, while the centre keeps the
// office's colour. A marked office of size 1 therefore needs both centreOf and markOf to be
// recognised.
int markOf(const Canvas& cv, int x, int y) { return cv.pixel(64 * x + 45, 72 * y + 28); }
// The ring passes three pixels right of the centre. The point of markOf, two pixels further out,
// is already outside it and stays black.
int monopolyRingOf(const Canvas& cv, int x, int y) { return cv.pixel(64 * x + 43, 72 * y + 28); }

// A state's powers take six cells from column 8x+2 in row 4y: two for BLUE, two blank, two for
// RED. For state (1,0) that means column 10 for BLUE and column 14 for RED. One digit left in any
// of the 36 fields makes the result false.
bool noPowerShown(const Canvas& cv) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (textAt(cv, 8 * x + 2, 4 * y, 6) != "      ") return false;
    return true;
}

// Each expect looks at the screen that the click before it led to, so the chain walks one path
// through title, rules, title, setup, strengths, rounds and powers. A click that is taken or
// refused against the rules shows up as a different screen at the next expect.
TEST(SalesPlay, TitleRulesAndOptionScreens) {
    Session s;
    s.click(testing::kMenuSales).expect([&s](const Canvas& cv) {
        snapshot(s, "title");
        EXPECT_TRUE(anyPixel(cv, {230, 32, 400, 68}, kRed)) << "the title";
        EXPECT_EQ(cv.pixel(200, 160), kWhite);
        EXPECT_EQ(cv.pixel(440, 310), kWhite);
        EXPECT_EQ(cv.pixel(201, 161), kGrey);
        EXPECT_TRUE(anyPixel(cv, {240, 167, 400, 203}, kYellow)) << "GAME START";
        EXPECT_TRUE(anyPixel(cv, {250, 360, 386, 378}, kYellow)) << "the prompt";
        EXPECT_EQ(textRow(cv, 0), "") << "no text on the title screen";
    });
    // One pixel beyond each side of the box that runs from (200,160) to (440,310). The border
    // itself belongs to the box.
    s.click(199, 200).click(441, 200).click(320, 159).click(320, 311);  // outside: ignored
    // The box is split at its middle row, (160 + 310) / 2 = 235, and that row already belongs to
    // the rules. The click on row 234 further down starts the game instead.
    s.click(320, 235).expect([&s](const Canvas& cv) {
        snapshot(s, "rules");
        expectText(cv, 4, 0, "６Ｘ６の３６州に対して、交互に１ラウンドにつき１ポイントずつ消費して", kTextYellow);
        // The blank inside the sentence is where the mark is drawn. Ten full-width characters from
        // column 4 end at column 24, which is pixel 192 with 8 pixels a column, so the mark
        // sampled at x 205 falls in the gap.
        expectText(cv, 4, 15, "合計が等しい州には、　 が表示され 放置すると倒産する可能性を示します", kTextYellow);
        expectText(cv, 2, 21, "営業所規模１の州   営業所規模２の州   営業所規模３の州   販売独占下の州", kTextYellow);
        expectText(cv, 34, 23, "Click Left Button", kTextWhite);
        EXPECT_EQ(cv.pixel(205, 278), kYellow) << "the at-risk mark";
        EXPECT_EQ(cv.pixel(200, 278), kBlack);
        EXPECT_EQ(cv.pixel(80, 338), kCyan);
        EXPECT_EQ(cv.pixel(250, 358), kCyan);
        EXPECT_EQ(cv.pixel(350, 308), kCyan);
        EXPECT_EQ(cv.pixel(527, 338), kCyan) << "the monopoly ring";
        EXPECT_FALSE(anyPixel(cv, {230, 32, 400, 68}, kRed)) << "the title cleared";
        tessaro::testing::expectTextGolden(cv, "sales_rules");
    });
    s.click(5, 5).expect([](const Canvas& cv) {
        EXPECT_EQ(textRow(cv, 0), "") << "rules cleared";
        EXPECT_TRUE(anyPixel(cv, {230, 32, 400, 68}, kRed)) << "the title again";
    });
    s.click(320, 234).expect([&s](const Canvas& cv) {
        snapshot(s, "setup");
        EXPECT_FALSE(anyPixel(cv, {230, 32, 400, 68}, kRed)) << "cleared";
        EXPECT_TRUE(anyPixel(cv, {156, 90, 290, 108}, kWhite)) << "どれにしますか ?";
        EXPECT_EQ(cv.pixel(60, 132), kWhite);
        EXPECT_EQ(cv.pixel(380, 324), kWhite);
        EXPECT_TRUE(anyPixel(cv, {104, 294, 340, 312}, kYellow));
        EXPECT_TRUE(anyPixel(cv, {156, 364, 292, 382}, kYellow));
    });
    // The setup boxes start at row 132 and follow every 50 pixels, so the fourth spans rows 282 to
    // 324. Its top and bottom border rows are refused, as is row 178 between the first two boxes,
    // but its left border column 60 is accepted by the next click.
    s.click(59, 290).click(381, 290).click(200, 282).click(200, 324).click(200, 178);  // ignored
    s.click(60, 300).expect([&s](const Canvas& cv) {  // both computers: BLUE's strength first
        snapshot(s, "strength");
        expectText(cv, 54, 2, "先手", kTextCyan);
        expectText(cv, 58, 2, " の 強さ は ?", kTextWhite);
        expectText(cv, 61, 5, " 9", kTextYellow);
        expectText(cv, 61, 21, " 1", kTextYellow);
        EXPECT_EQ(cv.pixel(452, 85), kWhite);
        EXPECT_EQ(cv.pixel(552, 401), kWhite);
        EXPECT_EQ(cv.pixel(60, 132), kWhite) << "drawn over the selector";
    });
    s.click(451, 100).click(553, 100).click(500, 84).click(500, 402);  // ignored
    // The strength boxes also follow every 36 pixels from row 85, so the one for 8 starts at 85 +
    // 36 = 121. Here, unlike on the setup screen, the border rows count as part of the box.
    s.click(452, 121).expect([](const Canvas& cv) {  // the border row of the box for 8 counts
        expectText(cv, 54, 2, "後手", kTextMagenta);
    });
    s.click(552, 401).expect([&s](const Canvas& cv) {  // the bottom border: 1
        snapshot(s, "rounds");
        expectText(cv, 20, 2, "何ラウンドまで ? ", kTextWhite);
        expectText(cv, 27, 5, " 5", kTextYellow);
        expectText(cv, 27, 21, "37", kTextYellow);
        EXPECT_EQ(cv.pixel(180, 85), kWhite);
        EXPECT_EQ(cv.pixel(275, 401), kWhite);
        EXPECT_EQ(cv.pixel(452, 85), kBlack) << "cleared";
        EXPECT_EQ(textRow(cv, 20).find("先手"), std::string::npos);
    });
    s.click(179, 100).click(276, 100).click(227, 84).click(227, 402);  // ignored
    // The rounds go up by four from 5, so the second box, which starts at row 85 + 36 = 121,
    // stands for 5 + 4 = 9.
    s.click(180, 121).expect([&s](const Canvas& cv) {  // 9 rounds
        snapshot(s, "powers");
        expectText(cv, 42, 5, "販売力を画面に表示しますか ?", kTextWhite);
        EXPECT_EQ(cv.pixel(390, 150), kWhite);
        EXPECT_EQ(cv.pixel(510, 280), kWhite);
        EXPECT_TRUE(anyPixel(cv, {402, 156, 498, 192}, kYellow));
    });
    s.click(389, 200).click(511, 200).click(450, 149).click(450, 281);  // ignored
    // With the box running from row 150 to 280, the split is at row 215, which makes 214 the last
    // row of YES. Column 390 is the left border, which counts too.
    s.click(390, 214);                                                 // the gap, upper half: YES
    s.run();
    // The calls of front and back below need at least one recorded step; a run stuck in the menus
    // would leave none.
    ASSERT_FALSE(s.seen.empty());
    const SalesGame& g = s.seen.front().game;
    EXPECT_EQ(s.seen.front().step, Step::Start);
    EXPECT_EQ(g.isHuman, (std::array<int, 3>{0, 0, 0}));
    // The handicap is nine less the chosen strength: BLUE's 8 gives 1 and RED's 1 gives 8. Index 0
    // belongs to no player.
    EXPECT_EQ(g.handicap, (std::array<int, 3>{0, 1, 8}));
    EXPECT_EQ(g.lastRound, 9);
    EXPECT_EQ(g.showPower, 1);
    EXPECT_EQ(s.seen.back().step, Step::End) << "two computers play to the end with no click";
    // Nine rounds with one move for each of the two players.
    EXPECT_EQ(moves(s).size(), 18u);
}

TEST(SalesPlay, GapBelowTheSplitOpensTheRulesAndPowersBelowAreOff) {
    Session s;
    s.click(testing::kMenuSales).click(320, 236).expect([](const Canvas& cv) {
        expectText(cv, 34, 23, "Click Left Button", kTextWhite);
    });
    // The rules close on a click far from the title's box, and only the click after it starts the
    // game.
    s.click(600, 400).click(testing::kGameStart);
    options(s, 3, {}, 5, true);
    s.run();
    Session t;
    start(t, 3, {}, 5, false);
    t.click(500, 200);  // right of the map: no state
    t.run();
    // Two people who have not clicked a state leave the Start step as the single record. For the
    // second session this also proves that the click right of the map made no move.
    ASSERT_EQ(s.seen.size(), 1u);
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(s.seen[0].game.showPower, 1);
    EXPECT_EQ(t.seen[0].game.showPower, 0);
    Session v;
    // The menus are clicked one by one here so that the last click can be put exactly on the split
    // row.
    v.click(testing::kMenuSales).click(testing::kGameStart).click(testing::setupAt(3)).click(testing::roundsAt(5)).click(450, 215);
    v.run();
    ASSERT_EQ(v.seen.size(), 1u);
    EXPECT_EQ(v.seen[0].game.showPower, 0) << "y 215 belongs to NO";
    EXPECT_EQ(v.seen[0].game.isHuman, (std::array<int, 3>{0, 1, 1})) << "two people: no strength screen";
}

// Two people play five rounds with the powers shown: marks, bankruptcy, refused clicks,
// the counts, BLUE's win; then a replay that goes straight to the selector and ends even.
TEST(SalesPlay, PeopleGameThenReplayToADraw) {
    Session s;
    start(s, 3, {}, 5, true).expect([&s](const Canvas& cv) {
        snapshot(s, "board");
        // The frame runs from (8,1) to (392,431), and 392 - 8 is six states of 64 pixels. The
        // inner lines follow the same pitch: the first vertical one is at x 8 + 64 = 72 and the
        // first horizontal one at y 71.
        EXPECT_EQ(cv.pixel(8, 1), kYellow);
        EXPECT_EQ(cv.pixel(392, 1), kYellow);
        EXPECT_EQ(cv.pixel(8, 431), kYellow);
        EXPECT_EQ(cv.pixel(392, 431), kYellow);
        EXPECT_EQ(cv.pixel(200, 71), kYellow);
        EXPECT_EQ(cv.pixel(199, 72), kBlack);
        EXPECT_EQ(cv.pixel(72, 300), kYellow);
        EXPECT_EQ(cv.pixel(393, 300), kBlack);
        expectText(cv, 3, 3, "ﾜｼﾝﾄﾝ   ﾓﾝﾀﾅ", kTextYellow);
        expectText(cv, 3, 23, "ﾃｷｻｽ", kTextYellow);
        expectText(cv, 50, 0, "独占販売", kTextRed);
        expectText(cv, 67, 0, " 1 ", kTextYellow);
        expectText(cv, 71, 0, "/ 5", kTextYellow);
        expectText(cv, 54, 3, "■", kTextBlue);
        expectText(cv, 58, 3, "Man  ", kTextYellow);
        expectText(cv, 54, 5, "■", kTextRed);
        expectText(cv, 52, 8, "■", kTextBlue);
        expectText(cv, 56, 8, "の番です", kTextYellow);
        EXPECT_TRUE(anyPixel(cv, {440, 206, 570, 224}, kYellow)) << "打ちたいところで";
        EXPECT_TRUE(anyPixel(cv, {440, 238, 576, 256}, kYellow)) << "Click Left Button";
        tessaro::testing::expectTextGolden(cv, "sales_board");
    });
    // The first three points lie on the frame line itself, which belongs to no state, unlike the
    // side borders of the menu boxes. The single move counted below shows that none of the four
    // was taken.
    s.click(8, 200).click(392, 200).click(200, 1).click(450, 200);  // off the map: ignored
    s.click(stateAt(0, 0));
    s.expect([&s](const Canvas& cv) {
        ASSERT_EQ(moves(s).size(), 1u);
        EXPECT_EQ(centreOf(cv, 0, 0), kCyan);
        // The office is centred on x 40 and reaches 9 pixels to each side, so it covers 31 to 49.
        EXPECT_EQ(cv.pixel(31, 20), kCyan);
        EXPECT_EQ(cv.pixel(30, 20), kBlack) << "an office of size 1 is 19 pixels wide";
        EXPECT_EQ(monopolyRingOf(cv, 1, 0), kCyan);
        EXPECT_EQ(centreOf(cv, 1, 0), kBlack) << "a monopoly is a ring";
        expectText(cv, 2, 0, " 1", kTextBlue);
        // A corner state has two neighbours, so BLUE holds the office and the monopolies at (1,0)
        // and (0,1).
        expectText(cv, 68, 3, " 3 ", kTextCyan);
        expectText(cv, 68, 5, " 0 ", kTextMagenta);
        expectText(cv, 52, 8, "■", kTextRed);
        expectText(cv, 54, 5, "■", kTextRed);
    });
    // RED ties BLUE next door: both offices show the mark.
    s.click(stateAt(1, 0)).expect([&s](const Canvas& cv) {
        snapshot(s, "marks");
        EXPECT_EQ(markOf(cv, 0, 0), kYellow);
        EXPECT_EQ(markOf(cv, 1, 0), kYellow);
        EXPECT_EQ(centreOf(cv, 1, 0), kMagenta);
        // At (1,0) BLUE's power comes from the office next door and RED's from the office standing
        // there. Equal powers are a tie, and a tied office is marked but stays.
        expectText(cv, 10, 0, " 1", kTextBlue);
        expectText(cv, 14, 0, " 1", kTextRed);
        // BLUE keeps (0,0) and (0,1), while RED holds (1,0) and the new monopolies at (2,0) and
        // (1,1).
        expectText(cv, 68, 3, " 2 ", kTextCyan);
        expectText(cv, 68, 5, " 3 ", kTextMagenta);
        expectText(cv, 67, 0, " 2 ", kTextYellow);
    });
    // BLUE clicks RED's office: nothing happens but the prompt is drawn again.
    s.click(stateAt(1, 0)).expect([&s](const Canvas& cv) {
        EXPECT_EQ(moves(s).size(), 2u);
        expectText(cv, 52, 8, "■", kTextBlue);
        expectText(cv, 56, 8, "の番です", kTextYellow);
        EXPECT_TRUE(anyPixel(cv, {440, 206, 570, 224}, kYellow));
    });
    // BLUE enlarges: RED's office goes bankrupt and RED's monopolies around it turn neutral.
    s.click(stateAt(0, 0)).expect([](const Canvas& cv) {
        EXPECT_EQ(markOf(cv, 0, 0), kCyan) << "the mark vanishes into the office";
        EXPECT_EQ(cv.pixel(21, 11), kCyan);
        EXPECT_EQ(monopolyRingOf(cv, 1, 0), kCyan);
        EXPECT_EQ(markOf(cv, 1, 0), kBlack);
        EXPECT_EQ(monopolyRingOf(cv, 2, 0), kBlack) << "RED's monopoly is neutral now";
        expectText(cv, 10, 0, " 2", kTextBlue);
        // A power of zero is drawn as two blanks, which also wipes RED's old digit from the
        // previous move.
        expectText(cv, 14, 0, "  ", kTextRed);
        expectText(cv, 68, 3, " 3 ", kTextCyan);
        expectText(cv, 68, 5, " 0 ", kTextMagenta);
    });
    // RED opens in the far corner, BLUE grows to 3 and RED grows to 2, which makes six moves. It
    // is then BLUE's turn, so the next click on (0,0) is a growth beyond 3 and is refused.
    s.click(stateAt(5, 5)).click(stateAt(0, 0)).click(stateAt(5, 5));
    s.click(stateAt(0, 0)).expect([&s](const Canvas& cv) {  // size 3 cannot grow
        EXPECT_EQ(moves(s).size(), 6u);
        EXPECT_EQ(cornerOf(cv, 0, 0), kCyan);
        EXPECT_EQ(cv.pixel(64 * 5 + 21, 72 * 5 + 11), kMagenta) << "RED's office of size 2";
        EXPECT_EQ(cornerOf(cv, 5, 5), kBlack);
    });
    // Moves seven to ten, which finish the fifth round. RED's last office at (3,2) stands between
    // BLUE's at (2,2) and (3,3), power 1 against 2, so it is lost at once but still counts as the
    // move that ends the game.
    s.click(stateAt(2, 2)).click(stateAt(5, 5)).click(stateAt(3, 3)).click(stateAt(3, 2));
    s.expect([&s](const Canvas& cv) {
        snapshot(s, "end_blue");
        const SalesGame& g = s.seen.back().game;
        ASSERT_EQ(s.seen.back().step, Step::End);
        // These moves leave BLUE with 11 states and RED with the three around (5,5).
        EXPECT_GT(g.count[kBluePlayer], g.count[kRedPlayer]);
        expectText(cv, 55, 8, "ＢＬＵＥ  ＷＩＮ", kTextCyan);
        expectText(cv, 55, 10, "Level 9", kTextYellow);
        // At the end the turn square takes the winner's colour.
        expectText(cv, 52, 8, "■", kTextBlue);
        expectText(cv, 58, 13, "ＲＥＰＬＡＹ ?", kTextWhite);
        EXPECT_FALSE(anyPixel(cv, {440, 200, 630, 260}, kYellow)) << "the prompt removed";
        EXPECT_EQ(cv.pixel(470, 276), kWhite);
        EXPECT_EQ(cv.pixel(574, 376), kWhite);
        EXPECT_TRUE(anyPixel(cv, {498, 287, 546, 305}, kYellow));
        EXPECT_TRUE(anyPixel(cv, {460, 400, 596, 418}, kYellow));
    });
    // The gap between the two answers is dead here: row 317 and the middle row 326 choose neither,
    // whereas the two halves of the title box meet.
    s.click(469, 296).click(575, 296).click(520, 275).click(520, 317).click(520, 326);  // ignored
    s.click(testing::kReplayYes).expect([](const Canvas& cv) {
        EXPECT_FALSE(anyPixel(cv, {230, 32, 400, 68}, kRed)) << "no title screen on a replay";
        EXPECT_EQ(cv.pixel(60, 132), kWhite) << "straight to the selector";
        EXPECT_EQ(textRow(cv, 8), "");
    });
    // The replay: mirrored moves that never meet end even, and no powers are shown.
    options(s, 3, {}, 5, false);
    const Point blue[] = {stateAt(0, 0), stateAt(0, 0), stateAt(0, 0), stateAt(2, 0), stateAt(0, 2)};
    // RED answers in the state turned half round the map, (5-x, 5-y). For (0,0) the click (40,36)
    // becomes (376,396), 16 pixels right of the centre of (5,5) and still inside it.
    for (const Point b : blue) s.click(b).click(400 - b.x + 16, 432 - b.y);
    s.expect([&s](const Canvas& cv) {
        snapshot(s, "end_even");
        const SalesGame& g = s.seen.back().game;
        // Each side's corner gives three states, and its two other offices add three each, with no
        // state shared.
        EXPECT_EQ(g.count[kBluePlayer], 9);
        EXPECT_EQ(g.count[kRedPlayer], 9);
        // The blanks pad the text to 16 cells, the width of the BLUE win message.
        expectText(cv, 55, 8, "ＥＶＥＮ        ", kTextYellow);
        EXPECT_EQ(textAt(cv, 55, 10, 20), std::string(20, ' ')) << "no Level line after a draw";
        EXPECT_EQ(cv.cell(52, 8).colour, kTextBlack) << "the turn square hidden";
        EXPECT_TRUE(noPowerShown(cv));
    });
    s.click(testing::kReplayNo).expect([](const Canvas& cv) {
        EXPECT_EQ(cv.pixel(70, 174), kWhite) << "the menu again";
        EXPECT_TRUE(anyPixel(cv, {136, 18, 400, 54}, kRed));
    });
    s.click(testing::kMenuSales).click(testing::kGameStart);
    options(s, 3, {}, 5, true);
    s.run();
    int starts = 0;
    for (const auto& seen : s.seen) starts += seen.step == Step::Start;
    // The first game, the replay and the new entry from the menu.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(s.seen.back().step, Step::Start);
    EXPECT_EQ(s.seen.back().game.board, SalesBoard{}) << "a new entry starts from an empty map";
    EXPECT_EQ(s.seen.back().game.round, 0);
    // Ten moves a game, BLUE first in every round.
    const auto played = moves(s);
    ASSERT_EQ(played.size(), 20u);
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].game.lastMove.player, static_cast<int>(i % 2) + 1);
        // The step still carries the round in which the move was made. Move 13 is the fourth of
        // the second game: 3 / 2 + 1 gives round 2.
        EXPECT_EQ(played[i].game.round, static_cast<int>(i % 10) / 2 + 1);
    }
}

// A person against the computer, both ways round: the computer's panel while it moves, the
// person's clicks in between, and the winner's level at the end.
TEST(SalesPlay, PersonAgainstComputer) {
    // In setup 1 the person is BLUE and moves first; in setup 2 the computer does.
    for (const int setup : {1, 2}) {
        SCOPED_TRACE(setup);
        Session s;
        const int computer = setup == 1 ? kRedPlayer : kBluePlayer;
        int computerMoves = 0;
        s.onStep = [&](Step step, const SalesGame& g) {
            if (step != Step::Move || g.lastMove.player != computer) return;
            ++computerMoves;
            const Canvas& cv = s.canvas();
            // The player's number is passed as the colour, so this check relies on the two
            // numberings being the same for BLUE and RED.
            expectText(cv, 52, 8, "■", computer);
            expectText(cv, 56, 8, "Thinking  ", kTextWhite);
            expectText(cv, 55, 10, "Level 6 ", kTextYellow);
            // The players' panel lines are two rows apart, row 3 for BLUE and row 5 for RED.
            expectText(cv, 58, 2 * computer + 1, "Comp.", kTextYellow);
            EXPECT_EQ(testing::brokenInvariant(g), "");
        };
        tryStates(start(s, setup, {6}, 9, true), 9);  // the first legal state of a fixed list each turn
        s.run(7);
        EXPECT_EQ(computerMoves, 9);
        ASSERT_EQ(s.seen.back().step, Step::End);
        const SalesGame& g = s.seen.back().game;
        // Nine less the strength of 6.
        EXPECT_EQ(g.handicap[computer], 3);
        // The winner is taken from the final counts instead of being fixed in the test, so the
        // check holds whichever side the computer's play favours.
        const Outcome o = outcome(g);
        const Canvas& cv = s.canvas();
        if (o == Outcome::Draw) {
            expectText(cv, 55, 8, "ＥＶＥＮ", kTextYellow);
        } else {
            const int winner = o == Outcome::BlueWins ? kBluePlayer : kRedPlayer;
            // A person has no chosen strength and is shown as Level 9.
            expectText(cv, 55, 10, winner == computer ? "Level 6" : "Level 9", kTextYellow);
        }
        snapshot(s, "end_person_computer_" + std::to_string(setup));
    }
}

}  // namespace
}  // namespace tessaro::sales
