#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/title.h"
#include "games/triangle/layout.h"
#include "games/triangle/play.h"
#include "screen/headless.h"
#include "screen/png.h"
#include "shell/shell.h"
#include "tests/games/triangle/run.h"
#include "tests/support/snapshot.h"

namespace tessaro::triangle {
namespace {

using namespace triangle::testing;

TEST(TrianglePlayTest, OptionScreensAndTheirStrictBounds) {
    {
        TriangleRun t;
        t.click(setupBox(3));
        EXPECT_TRUE(t.run());
        t.png("triangle_size");
        EXPECT_EQ(t.cv().pixel(160, 132), kWhite);
        EXPECT_EQ(t.cv().pixel(161, 133), kGrey);
        EXPECT_EQ(t.cv().pixel(480, 374), kWhite);
        EXPECT_EQ(t.cv().pixel(300, 178), kBlack);   // between boxes
        int red = 0;  // the title stays
        for (int x = 230; x < 406; ++x)
            for (int y = 10; y < 46; ++y) red += t.cv().pixel(x, y) == kRed;
        EXPECT_GT(red, 100);
    }
    {
        TriangleRun t;
        t.click(setupBox(3)).click(sizeBox(1));
        EXPECT_TRUE(t.run());
        t.png("triangle_handicap");
        EXPECT_EQ(t.cv().pixel(160, 372), kWhite);
        EXPECT_EQ(t.cv().pixel(300, 404), kWhite);
        EXPECT_EQ(t.cv().pixel(440, 390), kGrey);
        EXPECT_EQ(t.cv().pixel(161, 333), kGrey);
    }
    // Borders top and bottom are ignored, side borders count.
    TriangleRun t;
    t.click(setupBox(3))
        .click({300, 132}).click({300, 174}).click({159, 153}).click({300, 178})
        .click({480, 203})  // size 2
        .click({300, 164}).click({300, 172}).click({481, 300}).click({160, 300});  // handicap 5
    EXPECT_TRUE(t.run());
    ASSERT_EQ(t.steps.size(), 1u);
    EXPECT_EQ(t.steps[0].step, GameStep::Start);
    EXPECT_EQ(t.steps[0].game.board.rows, 5);
    EXPECT_EQ(t.steps[0].game.board.at({1, 11}), kBlueStone);
    EXPECT_EQ(t.steps[0].game.board.at({5, 7}), kEmpty);
}

// Every size: the board and its handicap cells painted in their state colours, the
// totals, the turn line and the boxes of a person's turn.
TEST(TrianglePlayTest, BoardScreenOnEverySize) {
    for (int k = 1; k <= 5; ++k) {
        for (const Handicap h : {Handicap::BlueThree, Handicap::RedThree}) {
            SCOPED_TRACE("k=" + std::to_string(k) + " handicap=" + std::to_string(static_cast<int>(h)));
            TriangleRun t;
            t.options(3, k, h);
            EXPECT_TRUE(t.run());
            if (h == Handicap::BlueThree) t.png("triangle_board_" + std::to_string(k));
            const int n = rowCount(k);
            const bool blue = h == Handicap::BlueThree;
            const auto corners = cornerCells(n);
            const auto territory = cornerTerritoryCells(n);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(t.paint(k, corners[i]), blue ? kBlue : kRed);
                EXPECT_EQ(t.paint(k, territory[i]), blue ? kCyan : kMagenta);
            }
            int grey = 0;
            for (const Cell c : boardCells(n)) grey += t.paint(k, c) == kGrey;
            EXPECT_EQ(grey, n * n - 6);
            EXPECT_EQ(t.cv().pixel(274, apexY(k)), kWhite);
            EXPECT_EQ(t.cv().pixel(274, baseY(k)), kWhite);
            EXPECT_EQ(t.cv().pixel(274, baseY(k) + 1), kBlack);

            EXPECT_EQ(t.text(4, 0, 11), "三 角 大 戦");
            EXPECT_EQ(t.textColour(4, 0), kTextRed);
            EXPECT_EQ(t.text(5, 5, 14), blue ? "ＢＬＵＥ     6" : "ＢＬＵＥ     0");
            EXPECT_EQ(t.text(5, 7, 14), blue ? "ＲＥＤ       0" : "ＲＥＤ       6");
            EXPECT_EQ(t.textColour(5, 5), kTextCyan);
            EXPECT_EQ(t.textColour(5, 7), kTextMagenta);
            EXPECT_EQ(t.text(45, 1, 12), "  1 手目です");
            EXPECT_EQ(t.textColour(45, 1), kTextYellow);
            EXPECT_EQ(t.text(53, 3, 16), "ＢＬＵＥの番です");
            EXPECT_EQ(t.textColour(53, 3), kTextCyan);
            EXPECT_EQ(t.textColour(61, 3), kTextWhite);
            EXPECT_EQ(t.cv().pixel(500, 166), kWhite);  // パス
            EXPECT_EQ(t.cv().pixel(500, 216), kWhite);  // ゲーム終了
            EXPECT_EQ(t.cv().pixel(500, 266), kBlack);  // no take-back before move 3
        }
    }
}

TEST(TrianglePlayTest, PlacementsByClickingCellsAndIgnoredClicks) {
    TriangleRun t;
    t.options(3, 2, Handicap::None)
        .cell(2, {4, 10})            // BLUE: makes (4,9), (4,11), (5,10) BLUE territory
        .cell(2, {4, 11})            // RED may not place on BLUE territory: ignored
        .click({274, baseY(2)})      // the base line: ignored
        .click({310, 130})           // past the end of row 1: ignored
        .cell(2, {1, 11});           // RED
    EXPECT_TRUE(t.run());
    t.png("triangle_placements");
    ASSERT_EQ(t.count(GameStep::Placement), 2);
    EXPECT_EQ(t.paint(2, {4, 10}), kBlue);
    EXPECT_EQ(t.paint(2, {4, 11}), kCyan);
    EXPECT_EQ(t.paint(2, {4, 9}), kCyan);
    EXPECT_EQ(t.paint(2, {5, 10}), kCyan);
    EXPECT_EQ(t.paint(2, {1, 11}), kRed);
    EXPECT_EQ(t.paint(2, {2, 11}), kMagenta);
    EXPECT_EQ(t.text(5, 5, 14), "ＢＬＵＥ     4");
    EXPECT_EQ(t.text(5, 7, 14), "ＲＥＤ       2");
    EXPECT_EQ(t.text(45, 1, 12), "  3 手目です");
    EXPECT_EQ(t.text(53, 3, 16), "ＢＬＵＥの番です");
    EXPECT_EQ(t.cv().pixel(500, 266), kWhite);  // take-back offered from move 3
}

TEST(TrianglePlayTest, PassAndTakeBack) {
    TriangleRun t;
    t.options(3, 2, Handicap::None)
        .click(kTakeBack)      // inactive at move 1
        .cell(2, {4, 10})      // BLUE
        .click(kPass)          // RED passes
        .cell(2, {2, 11})      // BLUE
        .cell(2, {5, 9})       // RED
        .click(kTakeBack);     // back to move 3, BLUE to move
    EXPECT_TRUE(t.run());
    ASSERT_EQ(t.count(GameStep::Pass), 1);
    ASSERT_EQ(t.count(GameStep::TakeBack), 1);
    const TriangleGame& g = t.steps.back().game;
    EXPECT_EQ(g.moveNumber, 3);
    EXPECT_EQ(t.text(45, 1, 12), "  3 手目です");
    EXPECT_EQ(t.text(53, 3, 16), "ＢＬＵＥの番です");
    EXPECT_EQ(t.paint(2, {2, 11}), kGrey);
    EXPECT_EQ(t.paint(2, {5, 9}), kGrey);
    EXPECT_EQ(t.paint(2, {4, 10}), kBlue);
    EXPECT_EQ(t.paint(2, {4, 11}), kCyan);
    EXPECT_EQ(t.text(5, 5, 14), "ＢＬＵＥ     4");
    EXPECT_EQ(t.text(5, 7, 14), "ＲＥＤ       0");

    // Back to move 1: the box stays drawn but does nothing.
    TriangleRun u;
    u.options(3, 1, Handicap::None).cell(1, {3, 9}).cell(1, {3, 13}).click(kTakeBack).click(kTakeBack);
    EXPECT_TRUE(u.run());
    EXPECT_EQ(u.count(GameStep::TakeBack), 1);
    EXPECT_EQ(u.steps.back().game.moveNumber, 1);
    EXPECT_EQ(u.text(45, 1, 12), "  1 手目です");
    EXPECT_EQ(u.cv().pixel(500, 266), kWhite);
    for (const Cell c : boardCells(3)) EXPECT_EQ(u.paint(1, c), kGrey);
}

TEST(TrianglePlayTest, EarlyEndIsADrawThenReplayAndDecline) {
    TriangleRun t;
    t.options(3, 1, Handicap::None).click(kEnd);
    EXPECT_TRUE(t.run());
    t.png("triangle_end_draw");
    EXPECT_EQ(t.text(53, 3, 27), "  ＧＡＭＥ終了             ");
    EXPECT_EQ(t.textColour(55, 3), kTextWhite);
    EXPECT_EQ(t.text(55, 6, 8), "引き分け");
    EXPECT_EQ(t.textColour(55, 6), kTextYellow);
    EXPECT_EQ(t.cv().pixel(500, 166), kBlack);  // the panel is gone
    EXPECT_EQ(t.cv().pixel(450, 209), kWhite);  // ＹＥＳ
    EXPECT_EQ(t.cv().pixel(615, 241), kWhite);  // ＮＯ
    EXPECT_EQ(t.text(45, 1, 12), "  1 手目です");
    ASSERT_EQ(t.count(GameStep::End), 1);

    // YES asks every option again; NO returns. Clicks off the buttons' band are ignored.
    TriangleRun u;
    u.options(3, 1, Handicap::None).click(kEnd)
        .click({486, 213}).click({486, 237}).click({530, 225}).click(kYes)
        .options(4, 1, Handicap::None)
        .click(kNo);
    EXPECT_FALSE(u.run());
    EXPECT_EQ(u.count(GameStep::Start), 2);
    EXPECT_EQ(u.count(GameStep::End), 2);
    EXPECT_EQ(u.hs.backend.scriptLeft(), 0u);
}

TEST(TrianglePlayTest, WinnerLines) {
    TriangleRun blue;
    blue.options(3, 1, Handicap::None).cell(1, {2, 11}).click(kEnd);
    EXPECT_TRUE(blue.run());
    EXPECT_EQ(blue.text(55, 6, 14), "ＢＬＵＥ  勝利");
    EXPECT_EQ(blue.textColour(55, 6), kTextCyan);
    EXPECT_EQ(blue.textColour(63, 6), kTextYellow);
    blue.png("triangle_end_blue");

    TriangleRun red;
    red.options(3, 1, Handicap::RedOne).click(kEnd);
    EXPECT_TRUE(red.run());
    EXPECT_EQ(red.text(55, 6, 12), "ＲＥＤ  勝利");
    EXPECT_EQ(red.textColour(55, 6), kTextMagenta);
}

TEST(TrianglePlayTest, PersonAgainstComputer) {
    // BLUE a person: the computer answers at once, before the next wait.
    TriangleRun t;
    t.options(1, 1, Handicap::None).cell(1, {2, 11});
    EXPECT_TRUE(t.run());
    ASSERT_EQ(t.count(GameStep::Placement), 2);
    const TriangleGame& g = t.steps.back().game;
    EXPECT_EQ(g.moveNumber, 3);
    EXPECT_EQ(g.moves[0], 211);
    EXPECT_EQ(g.board.at(decodeCell(g.moves[1])), kRedStone);
    EXPECT_EQ(t.text(45, 1, 12), "  3 手目です");

    // BLUE the computer: it has moved when the person first sees the board.
    TriangleRun u;
    u.options(2, 1, Handicap::None);
    EXPECT_TRUE(u.run());
    ASSERT_EQ(u.count(GameStep::Placement), 1);
    EXPECT_EQ(u.text(53, 3, 16), "ＲＥＤ　の番です");
    EXPECT_EQ(u.textColour(53, 3), kTextMagenta);
    const int first = u.steps.back().game.moves[0];
    EXPECT_TRUE(first == 211 || first == 310 || first == 312) << first;
    u.png("triangle_computer_first");
}

// A person clicks a legal cell every turn, or passes when the opponent's territory is all
// that is free, until the board is full: every setup, with a handicap that leaves one
// side short of cells.
TEST(TrianglePlayTest, PeoplePlayEverySetupToTheEnd) {
    for (const int setup : {1, 2, 3}) {
        SCOPED_TRACE("setup=" + std::to_string(setup));
        const int k = 2;
        TriangleRun t;
        t.hs.screen().random.seed(static_cast<std::uint64_t>(setup));
        t.options(setup, k, Handicap::BlueThree);
        int passes = 0, turn = 0;
        t.hs.backend.setDriver([&](const Screen&) -> std::optional<Event> {
            const Step& last = t.steps.back();
            if (last.step == GameStep::End) {
                t.png("triangle_people_" + std::to_string(setup));
                return std::nullopt;
            }
            std::vector<Cell> legal;
            for (const Cell c : boardCells(last.game.board.rows))
                if (isLegal(last.game.board, playerToMove(last.game), c)) legal.push_back(c);
            if (legal.empty()) {
                ++passes;
                return Event::press(kPass.x, kPass.y);
            }
            const Point p = referencePoint(k, legal[(7 * turn++) % legal.size()]);
            return Event::press(p.x, p.y);
        });
        EXPECT_TRUE(t.run());
        ASSERT_EQ(t.count(GameStep::End), 1);
        const TriangleGame& end = t.steps.back().game;
        EXPECT_EQ(freeCells(end.board), 0);
        EXPECT_EQ(t.count(GameStep::Placement), 25 - 3);
        EXPECT_GT(passes, 0);  // shut out of the other side's territory at some point
        EXPECT_GE(t.count(GameStep::Pass), passes);
        for (const Cell c : boardCells(end.board.rows))
            EXPECT_EQ(t.paint(k, c), end.board.at(c) > 0 ? kBlue : kRed) << encodeCell(c);
        EXPECT_EQ(t.text(53, 3, 27), "  ＧＡＭＥ終了             ");
    }
}

TEST(TrianglePlayTest, ComputerAgainstComputerReachesTheReplayWithoutAClick) {
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("k=" + std::to_string(k));
        TriangleRun t;
        t.hs.screen().random.seed(static_cast<std::uint64_t>(k));
        t.options(4, k, Handicap::None);
        EXPECT_TRUE(t.run());
        EXPECT_EQ(t.hs.backend.waits(), t.clicks + 1);
        EXPECT_TRUE(t.hs.backend.pauses().empty());
        ASSERT_EQ(t.count(GameStep::End), 1);
        const TriangleGame& end = t.steps.back().game;
        EXPECT_EQ(freeCells(end.board), 0);
        const Totals tot = totals(end.board);
        EXPECT_EQ(tot.blue + tot.red, rowCount(k) * rowCount(k));
        // Each fill stayed inside its own cell: no repaint leaked into a neighbour.
        for (const Cell c : boardCells(end.board.rows))
            EXPECT_EQ(t.paint(k, c), end.board.at(c) > 0 ? kBlue : kRed) << encodeCell(c);
        EXPECT_EQ(t.text(55, 6, tot.blue > tot.red ? 14 : 12),
                  tot.blue > tot.red ? "ＢＬＵＥ  勝利" : "ＲＥＤ  勝利");
        // The number after the last placement stays beside the text.
        EXPECT_EQ(t.text(45, 1, 12), formatText("###@", {end.moveNumber, " 手目です"}));
        if (k == 5) t.png("triangle_cvc_11");
    }
}

TEST(TrianglePlayTest, FromTheMenuAndBack) {
    HeadlessScreen hs;
    Menu menu{};
    menu[3].play = playTriangleWar;
    hs.backend.click(200, 350);  // 三 角 大 戦
    hs.backend.click(setupBox(4).x, setupBox(4).y);
    hs.backend.click(sizeBox(1).x, sizeBox(1).y);
    hs.backend.click(handicapBox(Handicap::None).x, handicapBox(Handicap::None).y);
    hs.backend.click(kNo.x, kNo.y);
    EXPECT_TRUE(hs.run([&] { showTitleScreen(menu); }));
    EXPECT_EQ(hs.backend.scriptLeft(), 0u);
    EXPECT_NE(textRow(hs.canvas(), 4).find("for WINDOWS"), std::string::npos);
    EXPECT_EQ(hs.canvas().pixel(70, 330), kWhite);
    EXPECT_TRUE(textRow(hs.canvas(), 3).empty());
}

}  // namespace
}  // namespace tessaro::triangle
