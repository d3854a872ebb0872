// Triangle War from the menu to the replay question, by clicks, with the screens checked at
// the cells and pixels where they are drawn.
#include <gtest/gtest.h>

#include "games/triangle/layout.h"
#include "tests/games/triangle/session.h"

namespace tessaro::triangle {
namespace {

using namespace triangle::testing;

TEST(TrianglePlayTest, OptionScreensAndTheirStrictBounds) {
    {
        Session t;
        t.click(kMenuTriangleWar).click(setupBox(3));
        EXPECT_TRUE(runInGame(t));
        t.snapshot("triangle_size");
        EXPECT_EQ(t.canvas().pixel(160, 132), kWhite);
        EXPECT_EQ(t.canvas().pixel(161, 133), kGrey);
        EXPECT_EQ(t.canvas().pixel(480, 374), kWhite);
        EXPECT_EQ(t.canvas().pixel(300, 178), kBlack);   // between boxes
        int red = 0;  // the title stays
        for (int x = 230; x < 406; ++x)
            for (int y = 10; y < 46; ++y) red += t.canvas().pixel(x, y) == kRed;
        EXPECT_GT(red, 100);
    }
    {
        Session t;
        t.click(kMenuTriangleWar).click(setupBox(3)).click(sizeBox(1));
        EXPECT_TRUE(runInGame(t));
        t.snapshot("triangle_handicap");
        EXPECT_EQ(t.canvas().pixel(160, 372), kWhite);
        EXPECT_EQ(t.canvas().pixel(300, 404), kWhite);
        EXPECT_EQ(t.canvas().pixel(440, 390), kGrey);
        EXPECT_EQ(t.canvas().pixel(161, 333), kGrey);
    }
    // Borders top and bottom are ignored, side borders count.
    Session t;
    t.click(kMenuTriangleWar).click(setupBox(3))
        .click({300, 132}).click({300, 174}).click({159, 153}).click({300, 178})
        .click({480, 203})  // size 2
        .click({300, 164}).click({300, 172}).click({481, 300}).click({160, 300});  // handicap 5
    EXPECT_TRUE(runInGame(t));
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].step, Step::Start);
    EXPECT_EQ(t.seen[0].game.board.rows, 5);
    EXPECT_EQ(t.seen[0].game.board.at({1, 11}), kBlueStone);
    EXPECT_EQ(t.seen[0].game.board.at({5, 7}), kEmpty);
}

// Every size: the board and its handicap cells painted in their state colours, the
// totals, the turn line and the boxes of a person's turn.
TEST(TrianglePlayTest, BoardScreenOnEverySize) {
    for (int k = 1; k <= 5; ++k) {
        for (const Handicap h : {Handicap::BlueThree, Handicap::RedThree}) {
            SCOPED_TRACE("k=" + std::to_string(k) + " handicap=" + std::to_string(static_cast<int>(h)));
            Session t;
            options(t, 3, k, h);
            EXPECT_TRUE(runInGame(t));
            if (h == Handicap::BlueThree) t.snapshot("triangle_board_" + std::to_string(k));
            const int n = rowCount(k);
            const bool blue = h == Handicap::BlueThree;
            const auto corners = cornerCells(n);
            const auto territory = cornerTerritoryCells(n);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(paintOf(t.canvas(), k, corners[i]), blue ? kBlue : kRed);
                EXPECT_EQ(paintOf(t.canvas(), k, territory[i]), blue ? kCyan : kMagenta);
            }
            int grey = 0;
            for (const Cell c : boardCells(n)) grey += paintOf(t.canvas(), k, c) == kGrey;
            EXPECT_EQ(grey, n * n - 6);
            EXPECT_EQ(t.canvas().pixel(274, apexY(k)), kWhite);
            EXPECT_EQ(t.canvas().pixel(274, baseY(k)), kWhite);
            EXPECT_EQ(t.canvas().pixel(274, baseY(k) + 1), kBlack);

            EXPECT_EQ(textAt(t.canvas(), 4, 0, 11), "三 角 大 戦");
            EXPECT_EQ(t.canvas().cell(4, 0).colour, kTextRed);
            EXPECT_EQ(textAt(t.canvas(), 5, 5, 14), blue ? "ＢＬＵＥ     6" : "ＢＬＵＥ     0");
            EXPECT_EQ(textAt(t.canvas(), 5, 7, 14), blue ? "ＲＥＤ       0" : "ＲＥＤ       6");
            EXPECT_EQ(t.canvas().cell(5, 5).colour, kTextCyan);
            EXPECT_EQ(t.canvas().cell(5, 7).colour, kTextMagenta);
            EXPECT_EQ(textAt(t.canvas(), 45, 1, 12), "  1 手目です");
            EXPECT_EQ(t.canvas().cell(45, 1).colour, kTextYellow);
            EXPECT_EQ(textAt(t.canvas(), 53, 3, 16), "ＢＬＵＥの番です");
            EXPECT_EQ(t.canvas().cell(53, 3).colour, kTextCyan);
            EXPECT_EQ(t.canvas().cell(61, 3).colour, kTextWhite);
            EXPECT_EQ(t.canvas().pixel(500, 166), kWhite);  // パス
            EXPECT_EQ(t.canvas().pixel(500, 216), kWhite);  // ゲーム終了
            EXPECT_EQ(t.canvas().pixel(500, 266), kBlack);  // no take-back before move 3
        }
    }
}

TEST(TrianglePlayTest, PlacementsByClickingCellsAndIgnoredClicks) {
    Session t;
    options(t, 3, 2, Handicap::None)
        .click(referencePoint(2, {4, 10}))  // BLUE: makes (4,9), (4,11), (5,10) BLUE territory
        .click(referencePoint(2, {4, 11}))  // RED may not place on BLUE territory: ignored
        .click({274, baseY(2)})             // the base line: ignored
        .click({310, 130})                  // past the end of row 1: ignored
        .click(referencePoint(2, {1, 11}));  // RED
    EXPECT_TRUE(runInGame(t));
    t.snapshot("triangle_placements");
    ASSERT_EQ(t.count(Step::Placement), 2);
    EXPECT_EQ(paintOf(t.canvas(), 2, {4, 10}), kBlue);
    EXPECT_EQ(paintOf(t.canvas(), 2, {4, 11}), kCyan);
    EXPECT_EQ(paintOf(t.canvas(), 2, {4, 9}), kCyan);
    EXPECT_EQ(paintOf(t.canvas(), 2, {5, 10}), kCyan);
    EXPECT_EQ(paintOf(t.canvas(), 2, {1, 11}), kRed);
    EXPECT_EQ(paintOf(t.canvas(), 2, {2, 11}), kMagenta);
    EXPECT_EQ(textAt(t.canvas(), 5, 5, 14), "ＢＬＵＥ     4");
    EXPECT_EQ(textAt(t.canvas(), 5, 7, 14), "ＲＥＤ       2");
    EXPECT_EQ(textAt(t.canvas(), 45, 1, 12), "  3 手目です");
    EXPECT_EQ(textAt(t.canvas(), 53, 3, 16), "ＢＬＵＥの番です");
    EXPECT_EQ(t.canvas().pixel(500, 266), kWhite);  // take-back offered from move 3
}

TEST(TrianglePlayTest, PassAndTakeBack) {
    Session t;
    options(t, 3, 2, Handicap::None)
        .click(kTakeBack)                   // inactive at move 1
        .click(referencePoint(2, {4, 10}))  // BLUE
        .click(kPass)                       // RED passes
        .click(referencePoint(2, {2, 11}))  // BLUE
        .click(referencePoint(2, {5, 9}))   // RED
        .click(kTakeBack);                  // back to move 3, BLUE to move
    EXPECT_TRUE(runInGame(t));
    ASSERT_EQ(t.count(Step::Pass), 1);
    ASSERT_EQ(t.count(Step::TakeBack), 1);
    const TriangleGame& g = t.seen.back().game;
    EXPECT_EQ(g.moveNumber, 3);
    EXPECT_EQ(textAt(t.canvas(), 45, 1, 12), "  3 手目です");
    EXPECT_EQ(textAt(t.canvas(), 53, 3, 16), "ＢＬＵＥの番です");
    EXPECT_EQ(paintOf(t.canvas(), 2, {2, 11}), kGrey);
    EXPECT_EQ(paintOf(t.canvas(), 2, {5, 9}), kGrey);
    EXPECT_EQ(paintOf(t.canvas(), 2, {4, 10}), kBlue);
    EXPECT_EQ(paintOf(t.canvas(), 2, {4, 11}), kCyan);
    EXPECT_EQ(textAt(t.canvas(), 5, 5, 14), "ＢＬＵＥ     4");
    EXPECT_EQ(textAt(t.canvas(), 5, 7, 14), "ＲＥＤ       0");

    // Back to move 1: the box stays drawn but does nothing.
    Session u;
    options(u, 3, 1, Handicap::None)
        .click(referencePoint(1, {3, 9}))
        .click(referencePoint(1, {3, 13}))
        .click(kTakeBack)
        .click(kTakeBack);
    EXPECT_TRUE(runInGame(u));
    EXPECT_EQ(u.count(Step::TakeBack), 1);
    EXPECT_EQ(u.seen.back().game.moveNumber, 1);
    EXPECT_EQ(textAt(u.canvas(), 45, 1, 12), "  1 手目です");
    EXPECT_EQ(u.canvas().pixel(500, 266), kWhite);
    for (const Cell c : boardCells(3)) EXPECT_EQ(paintOf(u.canvas(), 1, c), kGrey);
}

TEST(TrianglePlayTest, EarlyEndIsADrawThenReplayAndDecline) {
    Session t;
    options(t, 3, 1, Handicap::None).click(kEnd);
    EXPECT_TRUE(runInGame(t));
    t.snapshot("triangle_end_draw");
    EXPECT_EQ(textAt(t.canvas(), 53, 3, 27), "  ＧＡＭＥ終了             ");
    EXPECT_EQ(t.canvas().cell(55, 3).colour, kTextWhite);
    EXPECT_EQ(textAt(t.canvas(), 55, 6, 8), "引き分け");
    EXPECT_EQ(t.canvas().cell(55, 6).colour, kTextYellow);
    EXPECT_EQ(t.canvas().pixel(500, 166), kBlack);  // the panel is gone
    EXPECT_EQ(t.canvas().pixel(450, 209), kWhite);  // ＹＥＳ
    EXPECT_EQ(t.canvas().pixel(615, 241), kWhite);  // ＮＯ
    EXPECT_EQ(textAt(t.canvas(), 45, 1, 12), "  1 手目です");
    ASSERT_EQ(t.count(Step::End), 1);

    // YES asks every option again; NO returns. Clicks off the buttons' band are ignored.
    Session u;
    options(u, 3, 1, Handicap::None).click(kEnd)
        .click({486, 213}).click({486, 237}).click({530, 225}).click(kYes)
        .click(setupBox(4)).click(sizeBox(1)).click(handicapBox(Handicap::None))
        .click(kNo);
    EXPECT_FALSE(runInGame(u));  // which also fails when a scripted click was not taken
    EXPECT_EQ(u.count(Step::Start), 2);
    EXPECT_EQ(u.count(Step::End), 2);
}

TEST(TrianglePlayTest, WinnerLines) {
    Session blue;
    options(blue, 3, 1, Handicap::None).click(referencePoint(1, {2, 11})).click(kEnd);
    EXPECT_TRUE(runInGame(blue));
    EXPECT_EQ(textAt(blue.canvas(), 55, 6, 14), "ＢＬＵＥ  勝利");
    EXPECT_EQ(blue.canvas().cell(55, 6).colour, kTextCyan);
    EXPECT_EQ(blue.canvas().cell(63, 6).colour, kTextYellow);
    blue.snapshot("triangle_end_blue");

    Session red;
    options(red, 3, 1, Handicap::RedOne).click(kEnd);
    EXPECT_TRUE(runInGame(red));
    EXPECT_EQ(textAt(red.canvas(), 55, 6, 12), "ＲＥＤ  勝利");
    EXPECT_EQ(red.canvas().cell(55, 6).colour, kTextMagenta);
}

TEST(TrianglePlayTest, PersonAgainstComputer) {
    // BLUE a person: the computer answers at once, before the next wait.
    Session t;
    options(t, 1, 1, Handicap::None).click(referencePoint(1, {2, 11}));
    EXPECT_TRUE(runInGame(t));
    ASSERT_EQ(t.count(Step::Placement), 2);
    const TriangleGame& g = t.seen.back().game;
    EXPECT_EQ(g.moveNumber, 3);
    EXPECT_EQ(g.moves[0], 211);
    EXPECT_EQ(g.board.at(decodeCell(g.moves[1])), kRedStone);
    EXPECT_EQ(textAt(t.canvas(), 45, 1, 12), "  3 手目です");

    // BLUE the computer: it has moved when the person first sees the board.
    Session u;
    options(u, 2, 1, Handicap::None);
    EXPECT_TRUE(runInGame(u));
    ASSERT_EQ(u.count(Step::Placement), 1);
    EXPECT_EQ(textAt(u.canvas(), 53, 3, 16), "ＲＥＤ　の番です");
    EXPECT_EQ(u.canvas().cell(53, 3).colour, kTextMagenta);
    const int first = u.seen.back().game.moves[0];
    EXPECT_TRUE(first == 211 || first == 310 || first == 312) << first;
    u.snapshot("triangle_computer_first");
}

// A person clicks a legal cell every turn, or passes when the opponent's territory is all
// that is free, until the board is full: every setup, with a handicap that leaves one
// side short of cells.
TEST(TrianglePlayTest, PeoplePlayEverySetupToTheEnd) {
    for (const int setup : {1, 2, 3}) {
        SCOPED_TRACE("setup=" + std::to_string(setup));
        const int k = 2;
        Session t;
        options(t, setup, k, Handicap::BlueThree);
        int passes = 0, turn = 0;
        t.strategy = [&](auto& self, const Canvas&) -> std::optional<Point> {
            const auto& last = self.seen.back();
            if (last.step == Step::End) {
                self.snapshot("triangle_people_" + std::to_string(setup));
                return std::nullopt;
            }
            const Point p = personClick(last.game, k, turn++);
            passes += p.x == kPass.x && p.y == kPass.y;
            return p;
        };
        EXPECT_TRUE(runInGame(t, static_cast<std::uint64_t>(setup)));
        ASSERT_EQ(t.count(Step::End), 1);
        const TriangleGame& end = t.seen.back().game;
        EXPECT_EQ(freeCells(end.board), 0);
        EXPECT_EQ(t.count(Step::Placement), 25 - 3);
        EXPECT_GT(passes, 0);  // shut out of the other side's territory at some point
        EXPECT_GE(t.count(Step::Pass), passes);
        for (const Cell c : boardCells(end.board.rows))
            EXPECT_EQ(paintOf(t.canvas(), k, c), end.board.at(c) > 0 ? kBlue : kRed) << encodeCell(c);
        EXPECT_EQ(textAt(t.canvas(), 53, 3, 27), "  ＧＡＭＥ終了             ");
    }
}

TEST(TrianglePlayTest, ComputerAgainstComputerReachesTheReplayWithoutAClick) {
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("k=" + std::to_string(k));
        Session t;
        options(t, 4, k, Handicap::None);
        const int clicks = 4;  // the menu and the three option screens
        EXPECT_TRUE(runInGame(t, static_cast<std::uint64_t>(k)));
        EXPECT_EQ(t.backend.waits(), clicks + 1);
        EXPECT_TRUE(t.backend.pauses().empty());
        ASSERT_EQ(t.count(Step::End), 1);
        const TriangleGame& end = t.seen.back().game;
        EXPECT_EQ(freeCells(end.board), 0);
        const Totals tot = totals(end.board);
        EXPECT_EQ(tot.blue + tot.red, rowCount(k) * rowCount(k));
        // Each fill stayed inside its own cell: no repaint leaked into a neighbour.
        for (const Cell c : boardCells(end.board.rows))
            EXPECT_EQ(paintOf(t.canvas(), k, c), end.board.at(c) > 0 ? kBlue : kRed) << encodeCell(c);
        EXPECT_EQ(textAt(t.canvas(), 55, 6, tot.blue > tot.red ? 14 : 12),
                  tot.blue > tot.red ? "ＢＬＵＥ  勝利" : "ＲＥＤ  勝利");
        // The number after the last placement stays beside the text.
        EXPECT_EQ(textAt(t.canvas(), 45, 1, 12), formatText("###@", {end.moveNumber, " 手目です"}));
        if (k == 5) t.snapshot("triangle_cvc_11");
    }
}

TEST(TrianglePlayTest, FromTheMenuAndBack) {
    Session s;
    s.click({200, 350});  // 三 角 大 戦
    s.click(setupBox(4)).click(sizeBox(1)).click(handicapBox(Handicap::None)).click(kNo);
    EXPECT_FALSE(runInGame(s));  // which also fails when a scripted click was not taken
    EXPECT_EQ(s.count(Step::End), 1);
    EXPECT_NE(textRow(s.canvas(), 4).find("for WINDOWS"), std::string::npos);
    EXPECT_EQ(s.canvas().pixel(70, 330), kWhite);
    EXPECT_TRUE(textRow(s.canvas(), 3).empty());
}

}  // namespace
}  // namespace tessaro::triangle
