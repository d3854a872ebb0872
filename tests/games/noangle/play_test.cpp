// No-Angle War played headless from the menu, by clicks, with the screens checked at the
// cells and pixels where they are drawn.
#include <gtest/gtest.h>

#include "tests/games/noangle/boards.h"
#include "tests/games/noangle/playing.h"
#include "tests/support/pixels.h"

namespace tessaro::noangle {
namespace {

using tessaro::testing::anyPixel;
using namespace testing;

// A pixel inside a cell's stone but clear of its "※" mark.
std::uint8_t stonePixel(const Canvas& cv, int row, int col) { return cv.pixel(32 * col + 45, 36 * row + 63); }
// Looks for green in a box around the cell's centre, for (3,5) x 209 to 225 and y 162 to 180.
// stonePixel reads four pixels left of that box, so a mark cannot be taken for a stone.
bool markShown(const Canvas& cv, int row, int col) {
    return anyPixel(cv, 32 * col + 49, 36 * row + 54, 32 * col + 65, 36 * row + 72, kGreen);
}

// An empty cell shows the black background, so the same comparison covers stones and gaps.
int colourOf(int v) { return v == kBlueStone ? kBlue : v == kRedStone ? kRed : kBlack; }
// Left edge of the frame for grid column j. Margin columns are 12 pixels apart and board columns
// 32: j 4 to 7 give x 24 to 60, and j 16 to 19 give 330 to 366.
int marginX(int j) { return j < 8 ? 12 * (j - 7) + 60 : j < 16 ? 32 * (j - 7) + 52 : 12 * (j - 7) + 222; }
// The same for rows, with a pitch of 13 in the margins: i 4 to 7 give y 29 to 68, and i 16 to 19
// give 372 to 411.
int marginY(int i) { return i < 8 ? 13 * (i - 7) + 68 : i < 16 ? 36 * (i - 7) + 58 : 13 * (i - 7) + 255; }

// The board and every margin cell show the position, the margins wrapped round.
void expectBoardShown(const Canvas& cv, const Board& board) {
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            ASSERT_EQ(stonePixel(cv, r, c), colourOf(board.at(r, c))) << "cell " << r << "," << c;
    // Indices 8 to 15 are the board itself; the four on each side of it are the wrapped margin.
    for (int i = 4; i <= 19; ++i) {
        for (int j = 4; j <= 19; ++j) {
            if (i >= 8 && i <= 15 && j >= 8 && j <= 15) continue;
            const int x = marginX(j), y = marginY(i);
            ASSERT_EQ(cv.pixel(x, y), kWhite) << "margin frame " << i << "," << j;
            // Adding 16 keeps the left side of % from going negative, which would give a negative
            // remainder: i = 4 gives 12 % 8 + 1 = row 5, and i = 19 gives 27 % 8 + 1 = row 4.
            ASSERT_EQ(cv.pixel(x + 5, y + 5), colourOf(board.at((i - 8 + 16) % 8 + 1, (j - 8 + 16) % 8 + 1)))
                << "margin cell " << i << "," << j;
        }
    }
}

// The other tests use this text to tell the end screen from a turn. It fills exactly the twelve
// columns read, since each of its six characters takes two.
bool isEndScreen(const Canvas& cv) { return textAt(cv, 55, 4, 12) == "ＧＡＭＥ終了"; }

TEST(NoAnglePlay, OpeningBetweenTwoPeople) {
    // Clicks and checks are only queued here and run in order inside run() at the end, so a
    // callback sees the screen left by the clicks queued before it.
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).expect([&](const Canvas& cv) {
        EXPECT_TRUE(anyPixel(cv, 230, 18, 400, 54, kRed)) << "the title";
        EXPECT_EQ(cv.pixel(160, 132), kWhite);
        s.snapshot("noangle_players");
    });
    s.click(kPersonPerson).expect([&](const Canvas& cv) {
        EXPECT_EQ(cv.pixel(160, 282), kBlack) << "the selector is gone";
        EXPECT_EQ(cv.pixel(220, 170), kWhite);
        EXPECT_EQ(cv.pixel(428, 217), kWhite);
        EXPECT_TRUE(anyPixel(cv, 256, 120, 400, 138, kYellow));
        s.snapshot("noangle_option");
    });
    s.click(220, 198);  // on the border of "する": ignored
    s.click(kShowLegal).expect([&](const Canvas& cv) {
        // The new game is the one step reported so far; the two selection screens report none.
        EXPECT_EQ(s.seen.size(), 1u);
        EXPECT_TRUE(s.last().showLegal);
        EXPECT_EQ(textAt(cv, 4, 0, 11), "無 角 大 戦");
        EXPECT_EQ(cv.cell(4, 0).colour, kTextRed);
        EXPECT_EQ(textAt(cv, 55, 1, 12), "  1 手目です");
        EXPECT_EQ(cv.cell(55, 1).colour, kTextYellow);
        EXPECT_EQ(textAt(cv, 53, 3, 16), "ＢＬＵＥの番です");
        EXPECT_EQ(cv.cell(53, 3).colour, kTextCyan);
        EXPECT_EQ(cv.cell(61, 3).colour, kTextWhite);
        // The row is compared from column 0, so anything left over from the selection screens
        // would show. Both names are padded so that the two counts end in the same column.
        EXPECT_EQ(textRow(cv, 20), std::string(55, ' ') + "ＢＬＵＥ     2");
        EXPECT_EQ(cv.cell(55, 20).colour, kTextCyan);
        EXPECT_EQ(textRow(cv, 22), std::string(55, ' ') + "ＲＥＤ       2");
        EXPECT_EQ(cv.cell(55, 22).colour, kTextMagenta);
        expectBoardShown(cv, newBoard());
        for (int i = 0; i <= 8; ++i) {
            EXPECT_EQ(cv.pixel(72 + 32 * i, 200), kWhite);
            EXPECT_EQ(cv.pixel(200, 81 + 36 * i), kWhite);
        }
        // One pixel outside the top left and bottom right corners of the grid, to show that the
        // lines stop there.
        EXPECT_EQ(cv.pixel(71, 81), kBlack);
        EXPECT_EQ(cv.pixel(329, 369), kBlack);
        // Compares every cell both ways: a missing mark fails just as a mark on an illegal cell
        // does.
        for (int r = 1; r <= kSize; ++r)
            for (int c = 1; c <= kSize; ++c)
                EXPECT_EQ(markShown(cv, r, c), flipCount(newBoard(), kBlueSide, r, c) > 0) << r << "," << c;
        EXPECT_EQ(cv.pixel(430, 146), kBlack) << "no pass box while a cell is legal";
        EXPECT_EQ(cv.pixel(430, 316), kBlack) << "no take-back box on turn 1";
        // The top left corners of the up, down, right and left boxes, whose borders are white.
        for (auto [x, y] : {std::pair{490, 186}, {490, 246}, {550, 216}, {430, 216}}) EXPECT_EQ(cv.pixel(x, y), kWhite);
        EXPECT_TRUE(anyPixel(cv, 500, 196, 532, 232, kYellow)) << "上";
        EXPECT_TRUE(anyPixel(cv, 440, 96, 560, 114, kYellow));
        s.snapshot("noangle_turn1");
    });
    // All of these are ignored: take-back and pass are not offered, (1,1) is illegal, (4,4)
    // is taken, the margin, the bottom grid line and the gap left of the panel hit nothing.
    for (Point p : {kTakeBack, kPass, clickCell({1, 1}), clickCell({4, 4}), Point{29, 243}, Point{200, 369},
                    Point{328, 200}, Point{329, 200}, Point{429, 330}})
        s.click(p);
    // Queued after the ignored clicks and before the move, so it can show that nothing happened
    // and then install the pause hook in time for the placement.
    s.expect([&](const Canvas&) {
        EXPECT_EQ(s.seen.size(), 1u) << "an ignored click changed the game";
        EXPECT_TRUE(s.backend.pauses().empty());
        // The move: highlight disc, pause, the turned stones, pause.
        // The count lives in the callback: it runs after this check has returned.
        s.backend.onPause = [&s, pauses = 0](const Canvas& cv, int) mutable {
            // At the first pause the new stone is only a cyan disc and (4,5) is still RED; at the
            // second both are BLUE. The count goes from 2 to 4, one stone placed and one turned.
            if (pauses++ == 0) {
                EXPECT_EQ(stonePixel(cv, 3, 5), kCyan);
                EXPECT_EQ(stonePixel(cv, 4, 5), kRed);
                EXPECT_FALSE(markShown(cv, 4, 6)) << "marks erased";
                EXPECT_EQ(cv.pixel(490, 186), kBlack) << "panel cleared";
                s.snapshot("noangle_highlight");
            } else {
                EXPECT_EQ(stonePixel(cv, 3, 5), kBlue);
                EXPECT_EQ(stonePixel(cv, 4, 5), kBlue);
                EXPECT_EQ(textRow(cv, 20), std::string(55, ' ') + "ＢＬＵＥ     4");
            }
        };
    });
    s.click(clickCell({3, 5})).expect([&](const Canvas& cv) {
        // The hook must go before RED moves, or RED's pauses would be held to the picture of
        // BLUE's placement.
        s.backend.onPause = nullptr;
        EXPECT_EQ(s.backend.pauses(), (std::vector<int>{30, 30}));
        EXPECT_EQ(s.lastStep(), Step::Move);
        EXPECT_EQ(textAt(cv, 55, 1, 12), "  2 手目です");
        EXPECT_EQ(textAt(cv, 53, 3, 16), "ＲＥＤ　の番です");
        EXPECT_EQ(cv.cell(53, 3).colour, kTextMagenta);
        EXPECT_EQ(textRow(cv, 22), std::string(55, ' ') + "ＲＥＤ       1");
        expectBoardShown(cv, s.last().board);
        EXPECT_EQ(cv.pixel(430, 316), kBlack) << "no take-back box on turn 2";
    });
    // RED's first legal cell after BLUE's (3,5), the take-back click in between ignored.
    Board afterFirstMove = newBoard();
    // RED's click is queued before the game runs, so its cell cannot be read from the session. The
    // same placement is made on a separate board, and the turn is ended there so that the legal
    // cells are RED's.
    playMove(afterFirstMove, kBlueSide, 3, 5);
    endTurn(afterFirstMove);
    s.click(kTakeBack).click(clickCell(legalCells(afterFirstMove).front()));
    // Filled by one callback and read by two later ones, so it has to live outside them all.
    Board beforeRotation;
    s.expect([&](const Canvas& cv) {
        EXPECT_EQ(s.last().board.turn, 3);
        EXPECT_EQ(cv.pixel(430, 316), kWhite) << "take-back offered from turn 3";
        EXPECT_TRUE(anyPixel(cv, 490, 320, 554, 338, kYellow));
        beforeRotation = s.last().board;
        s.snapshot("noangle_turn3");
    });
    // A shift does not use up the turn: number and side stay, and the marks move to the legal
    // cells of the shifted board.
    s.click(kUp).expect([&](const Canvas& cv) {
        EXPECT_EQ(s.lastStep(), Step::Rotate);
        EXPECT_EQ(s.last().board.turn, 3);
        EXPECT_EQ(s.last().board.side, kBlueSide);
        Board expected = beforeRotation;
        rotateBoard(expected, Direction::Up);
        EXPECT_EQ(s.last().board.grid, expected.grid);
        expectBoardShown(cv, expected);
        for (Cell cell : legalCells(expected)) EXPECT_TRUE(markShown(cv, cell.row, cell.col));
    });
    s.click(kDown).expect([&](const Canvas& cv) {
        EXPECT_EQ(s.last().board.grid, beforeRotation.grid) << "up then down";
        expectBoardShown(cv, beforeRotation);
    });
    // Two turns back from turn 3 is turn 1, so BLUE is to move on the opening board, RED's count
    // is 2 again and the take-back box is gone.
    s.click(kTakeBack).expect([&](const Canvas& cv) {
        EXPECT_EQ(s.lastStep(), Step::TakeBack);
        EXPECT_EQ(s.last().board.turn, 1);
        EXPECT_EQ(s.last().board.side, kBlueSide);
        EXPECT_EQ(s.last().board.grid, newBoard().grid);
        expectBoardShown(cv, newBoard());
        EXPECT_EQ(textAt(cv, 55, 1, 12), "  1 手目です");
        EXPECT_EQ(textRow(cv, 22), std::string(55, ' ') + "ＲＥＤ       2");
        EXPECT_EQ(cv.pixel(430, 316), kBlack);
    });
    s.run();
}

// The bottom and right grid lines lie just past row 8 and column 8: read as cells they
// would wrap round to row 1 and column 1, so they are tested where those cells are legal.
TEST(NoAnglePlay, BottomAndRightGridLinesHitNothing) {
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).click(kPersonPerson).click(kHideLegal);
    // Two shifts up and two left take the opening's legal cells to (1,3), (2,4), (3,1), (4,2).
    s.click(kUp).click(kUp).click(kLeft).click(kLeft);
    // Taken after the four shifts, so their steps are already counted and only a step caused by
    // the two clicks below could change the number.
    std::size_t seen = 0;
    s.expect([&](const Canvas&) {
        const auto legal = legalCells(s.last().board);
        EXPECT_EQ(legal, (std::vector<Cell>{{1, 3}, {2, 4}, {3, 1}, {4, 2}}));
        seen = s.seen.size();
    });
    // Read as a cell, y 369 gives (369 - 81) / 36 = 8, one row too far, which wraps to row 1; x
    // 150 is column 3, and (1,3) is legal here. In the same way x 328 wraps to column 1, and y 170
    // makes it the legal (3,1).
    s.click(150, 369);  // the line under (8,3)
    s.click(328, 170);  // the line right of (3,8)
    s.expect([&](const Canvas& cv) {
        EXPECT_EQ(s.seen.size(), seen) << "a click on the outer grid lines made a move";
        EXPECT_EQ(s.last().board.turn, 1);
        EXPECT_EQ(stonePixel(cv, 1, 3), kBlack);
        EXPECT_EQ(stonePixel(cv, 3, 1), kBlack);
    });
    s.run();
}


// Goes through the whole grid with its wrapped copies and every recorded board, so a single stone
// left anywhere is found.
bool allEmpty(const NoAngleGame& g) {
    for (const auto& row : g.board.grid)
        for (auto v : row)
            if (v != kEmpty) return false;
    for (const Cells& cells : g.history)
        for (const auto& row : cells)
            for (auto v : row)
                if (v != kEmpty) return false;
    return true;
}

// One planned game is steered through a pass, its take-back, the end screen, a take-back from
// there, a replay and a game between two computers. The phase records how far the script has come,
// and the last click returns to the menu.
TEST(NoAnglePlay, PassTakeBackEndScreenAndReplay) {
    const PlannedGame plan = gameWithPass();
    PlanClicker clicker(plan);
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).click(kPersonPerson).click(kHideLegal);
    enum class Phase { Playing, Passed, TookBackPass, EndIgnored, EndTookBack, Replayed, Computers, Menu };
    Phase phase = Phase::Playing;
    // The number of steps seen when the inert spot is clicked, to compare on the following call.
    std::size_t seenAtEnd = 0;
    // Asked for the next click with the current screen at hand; nullopt ends the run.
    s.strategy = [&](Session&, const Canvas& cv) -> std::optional<Point> {
        const NoAngleGame& g = s.last();
        const int turn = g.board.turn;
        if (phase == Phase::Menu) {
            EXPECT_EQ(textAt(cv, 35, 4, 17), "for WINDOWS 95･98") << "back on the title screen";
            EXPECT_EQ(cv.pixel(330, 174), kWhite);
            return std::nullopt;
        }
        if (isEndScreen(cv)) {
            EXPECT_EQ(cv.cell(55, 4).colour, kTextWhite);
            const Counts n = countStones(g.board);
            // Every result is padded to fourteen columns, so remains of a longer text would make
            // the comparison fail.
            const std::string result = textAt(cv, 55, 7, 14);
            if (n.blue == n.red) EXPECT_EQ(result, "引き分け      ");
            else EXPECT_EQ(result, n.blue > n.red ? "ＢＬＵＥ  勝利" : "ＲＥＤ  勝利  ");
            EXPECT_EQ(cv.cell(55, 7).colour, n.blue == n.red ? kTextYellow : n.blue > n.red ? kTextCyan : kTextMagenta);
            EXPECT_EQ(textAt(cv, 53, 3, 27), std::string(27, ' '));
            EXPECT_TRUE(anyPixel(cv, 460, 180, 570, 198, kGreen)) << "ＲＥＰＬＡＹ ？";
            for (auto [x, y] : {std::pair{470, 212}, {470, 252}, {430, 316}}) EXPECT_EQ(cv.pixel(x, y), kWhite);
            EXPECT_EQ(cv.pixel(490, 186), kBlack) << "rotation boxes cleared";
            // The same end screen is met several times, and the phase decides which button is
            // tried: first the inert spot, then take-back, then YES, and NO after the computers'
            // game.
            switch (phase) {
                case Phase::TookBackPass:
                    s.snapshot("noangle_end");
                    phase = Phase::EndIgnored;
                    seenAtEnd = s.seen.size();
                    return Point{450, 330};  // the inert left part of "１手戻る"
                case Phase::EndIgnored:
                    // The inert click must not have reported a step; the script then clicks a spot
                    // in the same box that does answer.
                    EXPECT_EQ(s.seen.size(), seenAtEnd);
                    phase = Phase::EndTookBack;
                    return Point{475, 330};
                case Phase::EndTookBack:
                    phase = Phase::Replayed;
                    return kYes;
                case Phase::Computers:
                    phase = Phase::Menu;
                    return kNo;
                // Reached, for one, if the game ends while still in Playing, which means that the
                // planned pass was never offered.
                default:
                    ADD_FAILURE() << "unexpected end screen";
                    return std::nullopt;
            }
        }
        // YES first leaves the finished game, so the last thing reported is an emptied one, and
        // then the player screen returns.
        if (phase == Phase::Replayed) {
            EXPECT_EQ(s.lastStep(), Step::Left);
            EXPECT_TRUE(allEmpty(g)) << "grid and history are emptied at the end";
            EXPECT_EQ(cv.pixel(160, 132), kWhite) << "the player screen again";
            phase = Phase::Computers;
            return kComputerComputer;
        }
        // The phase lasts until the end is reached again, so the step is tested too; this picks
        // out the screen right after the take-back.
        if (phase == Phase::EndTookBack && s.lastStep() == Step::TakeBack) {
            EXPECT_EQ(textAt(cv, 55, 4, 14), std::string(14, ' '));
            EXPECT_EQ(textAt(cv, 55, 7, 14), std::string(14, ' '));
            EXPECT_EQ(cv.pixel(470, 212), kBlack) << "end panel cleared";
            expectBoardShown(cv, g.board);
        }
        // Only on the first visit. After the take-back the same turn comes round again, and then
        // the clicker plays the pass.
        if (turn == plan.passTurn && phase == Phase::Playing) {
            EXPECT_EQ(cv.pixel(430, 146), kWhite) << "pass offered without a legal cell";
            EXPECT_TRUE(anyPixel(cv, 500, 150, 532, 168, kYellow));
            s.snapshot("noangle_pass");
            phase = Phase::Passed;
            // Forgets the pauses of earlier placements, so the emptiness check on the next call
            // speaks for the pass alone.
            s.backend.clearPauses();
            return kPass;
        }
        if (phase == Phase::Passed) {
            EXPECT_EQ(s.lastStep(), Step::Pass);
            EXPECT_EQ(turn, plan.passTurn + 1);
            EXPECT_TRUE(s.backend.pauses().empty()) << "a pass makes no pause";
            phase = Phase::TookBackPass;
            return kTakeBack;
        }
        if (phase == Phase::TookBackPass && s.lastStep() == Step::TakeBack) {
            // If the pass was on turn 20, it led to turn 21, and two turns back from there is 19.
            EXPECT_EQ(turn, plan.passTurn - 1);
            // The board of two turns before, as it was first reached.
            for (const Session::Seen& earlier : s.seen) {
                // The step must be a placement, which rules out the entry the take-back itself has
                // just added; the first match is the original visit.
                if (earlier.game.board.turn == turn && earlier.step == Step::Move) {
                    EXPECT_EQ(earlier.game.board.grid, g.board.grid);
                    break;
                }
            }
            expectBoardShown(cv, g.board);
        }
        EXPECT_LE(turn, kLastTurn);
        return clicker.next(s);
    };
    s.run();
    // Shows that the whole script ran; a run that stopped early could otherwise pass unnoticed.
    EXPECT_EQ(phase, Phase::Menu);
}

TEST(NoAnglePlay, LosingTheLastStoneEndsTheGameAtTheNextTurn) {
    // Picks a game that finishes before the turn limit, so that only the loss of all stones can
    // have ended it.
    const PlannedGame plan = plannedGame([](const PlannedGame&, const Board& end) { return end.turn <= kLastTurn; });
    // Every planned turn raises the number by one from 1, so a game of 40 turns ends on number 41.
    const int endTurnNumber = static_cast<int>(plan.turns.size()) + 1;
    PlanClicker clicker(plan);
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).click(kPersonPerson).click(kHideLegal);
    bool ended = false;
    s.strategy = [&](Session&, const Canvas& cv) -> std::optional<Point> {
        const NoAngleGame& g = s.last();
        if (ended) {
            EXPECT_EQ(textAt(cv, 35, 4, 17), "for WINDOWS 95･98");
            return std::nullopt;
        }
        if (isEndScreen(cv)) {
            ended = true;
            EXPECT_EQ(g.board.turn, endTurnNumber);
            const Counts n = countStones(g.board);
            EXPECT_TRUE(n.blue == 0 || n.red == 0) << n.blue << ":" << n.red;
            // The number is set right in three columns, so 41 becomes a space and 41; with the
            // rest of the text that fills the twelve columns read.
            const std::string number = std::to_string(endTurnNumber);
            EXPECT_EQ(textAt(cv, 55, 1, 12), std::string(3 - number.size(), ' ') + number + " 手目です")
                << "the turn that found a side without stones";
            EXPECT_EQ(textAt(cv, 53, 3, 27), std::string(27, ' '));
            EXPECT_EQ(textAt(cv, 55, 7, 14), n.blue > n.red ? "ＢＬＵＥ  勝利" : "ＲＥＤ  勝利  ");
            // The loser's row is the one with the zero. Cutting at 55 bytes matches column 55
            // because the part before it is all single-byte spaces.
            EXPECT_EQ(textRow(cv, n.blue == 0 ? 20 : 22).substr(55), n.blue == 0 ? "ＢＬＵＥ     0" : "ＲＥＤ       0");
            s.snapshot("noangle_wiped_out");
            return kNo;
        }
        EXPECT_LT(g.board.turn, endTurnNumber) << "a turn offered to a side without stones";
        return clicker.next(s);
    };
    s.run();
    EXPECT_TRUE(ended);
}

// People and the computer, either way round: the person's turns come with the computer's
// reply already made, two pauses each.
TEST(NoAnglePlay, PersonAgainstComputerBothWays) {
    for (int setup : {1, 2}) {
        SCOPED_TRACE(setup);
        Session s(kMenuChoice, playNoAngleWar);
        std::vector<std::size_t> pausesAt;
        // Notes the pause total at each reported step, so pausesAt runs parallel to the session's
        // list of steps.
        countPausesAtSteps(s, pausesAt);
        s.click(kMenuNoAngle).click(setupAt(setup)).click(kShowLegal);
        const int person = setup == 1 ? kBlueSide : kRedSide;
        int personTurns = 0;
        bool endSeen = false;
        s.strategy = [&](Session&, const Canvas& cv) -> std::optional<Point> {
            if (endSeen) return std::nullopt;
            if (isEndScreen(cv)) {
                endSeen = true;
                return kNo;
            }
            const NoAngleGame& g = s.last();
            // A click is asked for only on the person's turn, as the computer's reply has been
            // made by then.
            EXPECT_EQ(g.board.side, person);
            if (personTurns++ == 0) {
                // As RED the person starts on turn 2, after the computer's first placement with
                // its two pauses.
                EXPECT_EQ(g.board.turn, person == kBlueSide ? 1 : 2);
                EXPECT_EQ(s.backend.pauses().size(), person == kBlueSide ? 0u : 2u);
                s.snapshot("noangle_setup" + std::to_string(setup));
            }
            // Between two of the person's turns the computer moved or passed.
            const Session::Seen& before = s.seen[s.seen.size() - 2];
            if (s.lastStep() == Step::Move && before.step == Step::Move && g.board.turn > 2) {
                EXPECT_NE(before.game.board.side, person);
                // The last two totals differ by what the computer's reply added, without the
                // person's own placement.
                EXPECT_EQ(pausesAt.back() - pausesAt[pausesAt.size() - 2], 2u);
            }
            const auto cells = legalCells(g.board);
            if (cells.empty()) return kPass;
            // Varies the choice from turn to turn but stays repeatable: turn 7 with four legal
            // cells takes index 3. The list must not be empty here, or the remainder would divide
            // by zero.
            return clickCell(cells[static_cast<std::size_t>(g.board.turn) % cells.size()]);
        };
        s.run();
        EXPECT_TRUE(endSeen);
        // Keeps the test from passing on a game that broke off after a few turns.
        EXPECT_GT(personTurns, 10);
    }
}

TEST(NoAnglePlay, TwoComputersPlayToTheEndWithoutAClick) {
    Session s(kMenuChoice, playNoAngleWar);
    std::vector<std::size_t> pausesAt;
    countPausesAtSteps(s, pausesAt);
    s.click(kMenuNoAngle).expect([&](const Canvas&) {
        // During the first pause of a placement exactly one cell shows the highlight of
        // the side to move; during the second, none.
        s.backend.onPause = [&](const Canvas& cv, int) {
            // The running pause is not in the list yet: a size of 0, 2 or 4 means the first pause
            // of a placement, an odd size the second.
            const bool first = s.backend.pauses().size() % 2 == 0;
            // The step is reported after its pauses, so the last game seen still has the placing
            // side to move.
            const int highlight = s.last().board.side == kBlueSide ? kCyan : kMagenta;
            int highlighted = 0;
            for (int r = 1; r <= kSize; ++r) {
                for (int c = 1; c <= kSize; ++c) {
                    const int p = stonePixel(cv, r, c);
                    if (p != kCyan && p != kMagenta) continue;
                    ++highlighted;
                    EXPECT_EQ(p, highlight);
                }
            }
            EXPECT_EQ(highlighted, first ? 1 : 0) << "pause " << s.backend.pauses().size();
        };
    });
    s.click(kComputerComputer).expect([&](const Canvas& cv) {
        s.backend.onPause = nullptr;
        EXPECT_TRUE(isEndScreen(cv)) << "the first click after the selector is on the end screen";
        EXPECT_FALSE(s.last().showLegal);
        s.snapshot("noangle_computers");
        int placements = 0;
        // Starts at 1 because each step is measured against the one before it. A placement adds
        // two pauses and a pass adds none.
        for (std::size_t i = 1; i < s.seen.size(); ++i) {
            const std::size_t made = pausesAt[i] - pausesAt[i - 1];
            EXPECT_EQ(made, s.seen[i].step == Step::Move ? 2u : 0u) << "step " << i;
            placements += s.seen[i].step == Step::Move;
        }
        // Checks the total as well, so a pause made after the last reported step would be noticed.
        EXPECT_EQ(s.backend.pauses().size(), 2u * static_cast<std::size_t>(placements));
        for (int p : s.backend.pauses()) EXPECT_EQ(p, 30);
        const Counts n = countStones(s.last().board);
        // A game ends either past the last turn or with one side out of stones; which of the two
        // happens here is left open.
        EXPECT_TRUE(s.last().board.turn == kLastTurn + 1 || n.blue == 0 || n.red == 0);
    });
    s.click(kNo).expect([](const Canvas& cv) { EXPECT_EQ(textAt(cv, 35, 4, 17), "for WINDOWS 95･98"); });
    s.run();
    EXPECT_EQ(s.lastStep(), Step::Left);
}

}  // namespace
}  // namespace tessaro::noangle
