/*
 * Checks the rules on the board model alone, with no screen or clicks. The tests go from the shape
 * of the board and its neighbours to handicaps, territory, legality, undo and whole games. A game
 * starts at move 1 with BLUE, and both a placement and a pass hand the turn over, so tests insert
 * passes to give a side the move it needs. Territory is derived from the stones next to a cell,
 * which is why several tests compare the board with a full recount.
 */
#include <gtest/gtest.h>

#include "games/triangle/rules.h"

namespace tessaro::triangle {
namespace {

// Builds a game ready for move 1 on size k. The handicap stones are already on the board but are
// not counted as moves.
TriangleGame newGame(int k, Handicap h = Handicap::None) {
    TriangleGame g;
    setUp(g, k, h);
    return g;
}

TEST(TriangleBoardTest, ThreeRowBoardCellsCornersAndHandicapCells) {
    // Row r runs from column 12 - r to 10 + r, so all rows are centred on column 11 and row 3
    // covers columns 9 to 13. Cells come row by row, left to right.
    const std::vector<Cell> expected = {{1, 11}, {2, 10}, {2, 11}, {2, 12}, {3, 9},
                                        {3, 10}, {3, 11}, {3, 12}, {3, 13}};
    EXPECT_EQ(boardCells(3), expected);
    // Both lists run top, base left, base right. Entry i of one belongs to entry i of the other,
    // and the handicap checks below index them together.
    EXPECT_EQ(cornerCells(3), (std::array<Cell, 3>{Cell{1, 11}, Cell{3, 9}, Cell{3, 13}}));
    EXPECT_EQ(cornerTerritoryCells(3), (std::array<Cell, 3>{Cell{2, 11}, Cell{3, 10}, Cell{3, 12}}));
    EXPECT_TRUE(isUpCell({1, 11}));
    EXPECT_FALSE(isUpCell({2, 11}));
    // A code is row * 100 + column: (3,9) gives 309 and (11,21) gives 1121. Two digits are enough
    // for the column, which reaches 21 on the largest board.
    EXPECT_EQ(decodeCell(encodeCell({11, 21})), (Cell{11, 21}));
    EXPECT_EQ(encodeCell({3, 9}), 309);
}

// Every size: n² cells, r up and r - 1 down cells a row, each corner with exactly the one
// neighbour its handicap territory sits on, every down cell with three, and neighbours
// that are mutual.
TEST(TriangleBoardTest, NeighboursOnEverySize) {
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("k=" + std::to_string(k));
        TriangleBoard b;
        b.rows = rowCount(k);
        const auto cells = boardCells(b.rows);
        ASSERT_EQ(static_cast<int>(cells.size()), b.rows * b.rows);
        int up = 0;
        for (const Cell c : cells) {
            const Neighbours n = neighbours(b, c);
            if (isUpCell(c)) ++up;
            else EXPECT_EQ(n.count, 3);
            for (int i = 0; i < n.count; ++i) {
                ASSERT_TRUE(isBoardCell(b, n.cell[i]));
                const Neighbours back = neighbours(b, n.cell[i]);
                int found = 0;
                for (int j = 0; j < back.count; ++j) found += back.cell[j] == c;
                // Exactly one match rules out a neighbour that does not point back as well as one
                // listed twice.
                EXPECT_EQ(found, 1);
            }
        }
        EXPECT_EQ(up, b.rows * (b.rows + 1) / 2);
        const auto corners = cornerCells(b.rows);
        const auto territory = cornerTerritoryCells(b.rows);
        for (int i = 0; i < 3; ++i) {
            const Neighbours n = neighbours(b, corners[i]);
            ASSERT_EQ(n.count, 1);
            EXPECT_EQ(n.cell[0], territory[i]);
        }
        EXPECT_FALSE(isBoardCell(b, {b.rows + 1, 11}));
        EXPECT_FALSE(isBoardCell(b, {1, 10}));
    }
}

TEST(TriangleRulesTest, HandicapsOnEverySize) {
    struct Case {
        Handicap h;
        int player;
        bool top, bottom;
    };
    // One stone goes to the top corner, two go to the base corners and three to all of them. For
    // None the side has no effect, since both totals are expected to be 0.
    const Case cases[] = {
        {Handicap::RedThree, kRedSide, true, true}, {Handicap::RedTwo, kRedSide, false, true},
        {Handicap::RedOne, kRedSide, true, false},  {Handicap::None, kBlueSide, false, false},
        {Handicap::BlueOne, kBlueSide, true, false}, {Handicap::BlueTwo, kBlueSide, false, true},
        {Handicap::BlueThree, kBlueSide, true, true},
    };
    for (int k = 1; k <= 5; ++k) {
        for (const Case& cs : cases) {
            SCOPED_TRACE("k=" + std::to_string(k) + " handicap=" + std::to_string(static_cast<int>(cs.h)));
            const TriangleGame g = newGame(k, cs.h);
            const int n = rowCount(k);
            EXPECT_EQ(g.moveNumber, 1);
            EXPECT_EQ(playerToMove(g), kBlueSide);
            EXPECT_TRUE(g.moves.empty());
            const auto corners = cornerCells(n);
            const auto territory = cornerTerritoryCells(n);
            int stones = 0;
            for (int i = 0; i < 3; ++i) {
                const bool given = i == 0 ? cs.top : cs.bottom;
                EXPECT_EQ(g.board.at(corners[i]), given ? ownStone(cs.player) : kEmpty);
                EXPECT_EQ(g.board.at(territory[i]), given ? ownTerritory(cs.player) : kEmpty);
                stones += given;
            }
            const Totals t = totals(g.board);
            // Each corner stone brings one territory cell, so it counts twice: three stones give
            // 6. Territory cells still count as free, so on three rows 9 - 3 = 6 cells remain
            // free.
            EXPECT_EQ(cs.player == kBlueSide ? t.blue : t.red, 2 * stones);
            EXPECT_EQ(cs.player == kBlueSide ? t.red : t.blue, 0);
            EXPECT_EQ(freeCells(g.board), n * n - stones);
            // The handicap territory is what the stones alone give.
            TriangleBoard again = g.board;
            recomputeAll(again);
            EXPECT_EQ(again, g.board);
        }
    }
}

TEST(TriangleRulesTest, BlueThreeOnThreeRowsThenRedTakesTwoTerritoryCells) {
    TriangleGame g = newGame(1, Handicap::BlueThree);
    EXPECT_EQ(totals(g.board), (Totals{6, 0}));
    std::vector<Cell> legalForRed;
    for (const Cell c : boardCells(3))
        if (isLegal(g.board, kRedSide, c)) legalForRed.push_back(c);
    // The six cells of BLUE's handicap are closed to RED: three hold stones and three are BLUE
    // territory. Only the neutral cells are left.
    EXPECT_EQ(legalForRed, (std::vector<Cell>{{2, 10}, {2, 12}, {3, 11}}));

    // Played on a copy, so that the RED line below starts from the untouched handicap position.
    TriangleGame own = g;
    place(own, {2, 11});  // BLUE on its own territory: a stone, and (2,10), (2,12) follow
    EXPECT_EQ(own.board.at({2, 11}), kBlueStone);
    EXPECT_EQ(totals(own.board), (Totals{8, 0}));

    // Move 1 is BLUE's, so a pass is needed before RED can place. RED's stone on (2,10) then
    // balances one BLUE stone at both (2,11) and (3,10), and these turn neutral. BLUE drops from 6
    // to 4, while RED gains just its stone.
    pass(g);
    place(g, {2, 10});
    EXPECT_EQ(g.board.at({2, 11}), kEmpty);
    EXPECT_EQ(g.board.at({3, 10}), kEmpty);
    EXPECT_EQ(totals(g.board), (Totals{4, 1}));
}

// Territory goes to the side with more stones among the neighbours, whatever the margin, and a tie
// or no stones at all leaves the cell empty. Two blue against one red gives BLUE the cell.
TEST(TriangleRulesTest, TerritoryFollowsTheStoneBalance) {
    struct Case {
        const char* what;
        std::vector<std::pair<Cell, int>> stones;
        Cell probe;
        int expected;
    };
    // (4,11) is a down cell of the 5-row board with neighbours (4,10), (4,12), (3,11).
    const Case cases[] = {
        {"one of each", {{{4, 10}, kBlueStone}, {{4, 12}, kRedStone}}, {4, 11}, kEmpty},
        {"two blue one red", {{{4, 10}, kBlueStone}, {{4, 12}, kBlueStone}, {{3, 11}, kRedStone}}, {4, 11}, kBlueTerritory},
        {"two red one blue", {{{4, 10}, kRedStone}, {{4, 12}, kBlueStone}, {{3, 11}, kRedStone}}, {4, 11}, kRedTerritory},
        {"one red", {{{3, 11}, kRedStone}}, {4, 11}, kRedTerritory},
        {"none", {}, {4, 11}, kEmpty},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        TriangleBoard b;
        b.rows = 5;
        b.at(cs.probe) = kBlueTerritory;  // stale territory must not survive
        for (const auto& [cell, v] : cs.stones) b.at(cell) = v;
        updateTerritory(b, cs.probe);
        EXPECT_EQ(b.at(cs.probe), cs.expected);
    }
}

TEST(TriangleRulesTest, LegalityStonesAndTerritory) {
    // The board is filled in by hand, and isLegal takes the side as an argument, so both sides can
    // be tried on one position without any turn order.
    TriangleBoard b;
    b.rows = 3;
    b.at({1, 11}) = kBlueStone;
    b.at({2, 11}) = kBlueTerritory;
    b.at({3, 9}) = kRedStone;
    b.at({3, 10}) = kRedTerritory;
    EXPECT_TRUE(isLegal(b, kBlueSide, {2, 11}));
    EXPECT_FALSE(isLegal(b, kRedSide, {2, 11}));
    EXPECT_TRUE(isLegal(b, kRedSide, {3, 10}));
    EXPECT_FALSE(isLegal(b, kBlueSide, {3, 10}));
    for (const int p : {kBlueSide, kRedSide}) {
        EXPECT_FALSE(isLegal(b, p, {1, 11}));
        EXPECT_FALSE(isLegal(b, p, {3, 9}));
        EXPECT_TRUE(isLegal(b, p, {3, 11}));
        // Cells off the board must be answered with false, so callers may ask about any
        // coordinates.
        EXPECT_FALSE(isLegal(b, p, {1, 10}));  // past the row end
        EXPECT_FALSE(isLegal(b, p, {4, 11}));  // below the base row
    }
}

TEST(TriangleRulesTest, UndoAtMoveThreeRemovesBothStonesAndTheirTerritory) {
    TriangleGame g = newGame(2);
    const TriangleBoard start = g.board;
    place(g, {4, 10});  // BLUE, makes territory around it
    place(g, {2, 11});  // RED
    ASSERT_EQ(g.moveNumber, 3);
    EXPECT_NE(totals(g.board), (Totals{}));
    ASSERT_TRUE(undoTwoMoves(g));
    EXPECT_EQ(g.moveNumber, 1);
    EXPECT_EQ(playerToMove(g), kBlueSide);
    EXPECT_EQ(g.board, start);
    EXPECT_TRUE(g.moves.empty());
    // An undo takes back one move of each side, so it needs two recorded moves. With none, or with
    // one as below, it returns false and leaves the move number alone.
    EXPECT_FALSE(undoTwoMoves(g));
    place(g, {1, 11});
    EXPECT_FALSE(undoTwoMoves(g));
    EXPECT_EQ(g.moveNumber, 2);
}

// A pass leaves an empty record, so an undo over it removes only the stone placed; a
// later stone on the same cell is not taken back by a stale record.
TEST(TriangleRulesTest, UndoOverAPassRemovesOnlyPlacedStones) {
    TriangleGame g = newGame(2);
    place(g, {5, 9});
    place(g, {3, 11});
    const TriangleBoard afterTwo = g.board;
    pass(g);          // move 3, BLUE
    place(g, {4, 12});  // move 4, RED
    // Move 5 goes back to move 3, but only RED's stone on (4,12) comes off, because BLUE had
    // passed.
    ASSERT_TRUE(undoTwoMoves(g));
    EXPECT_EQ(g.moveNumber, 3);
    EXPECT_EQ(g.board, afterTwo);
    place(g, {5, 13});  // BLUE
    pass(g);            // RED passes where a record of (4,12) stood before
    ASSERT_TRUE(undoTwoMoves(g));
    EXPECT_EQ(g.board, afterTwo);
    // The records of undone moves are dropped from the end of the list, leaving the codes of (5,9)
    // and (3,11).
    EXPECT_EQ(g.moves, (std::vector<int>{509, 311}));
}

TEST(TriangleRulesTest, MoveRecordGrowsPastTwoHundredMoves) {
    TriangleGame g = newGame(1);
    // Passes are recorded too and keep the turns alternating. After 300 of them BLUE is to move,
    // and move 301 sits at index 300.
    for (int i = 0; i < 300; ++i) pass(g);
    place(g, {3, 11});  // move 301, BLUE
    place(g, {3, 12});  // move 302, RED
    EXPECT_EQ(g.moveNumber, 303);
    ASSERT_EQ(g.moves.size(), 302u);
    EXPECT_EQ(g.moves[300], 311);
    ASSERT_TRUE(undoTwoMoves(g));
    // The two moves undone were the only placements, so all 9 cells are free again.
    EXPECT_EQ(freeCells(g.board), 9);
}

TEST(TriangleRulesTest, ElevenRowTotalReaches121) {
    TriangleGame g = newGame(5);
    // BLUE on every up cell: every down cell then has three BLUE neighbours.
    for (const Cell c : boardCells(11)) {
        // An up cell borders only down cells, which stay without stones here, so no up cell
        // becomes territory and each one is still legal for BLUE when its turn comes.
        if (!isUpCell(c)) continue;
        if (playerToMove(g) == kRedSide) pass(g);
        ASSERT_TRUE(isLegal(g.board, kBlueSide, c));
        place(g, c);
    }
    // 66 up cells hold stones and the 55 down cells are territory, which makes 121. The 55 still
    // count as free, yet none is open to RED.
    EXPECT_EQ(totals(g.board), (Totals{121, 0}));
    EXPECT_EQ(freeCells(g.board), 55);
    for (const Cell c : boardCells(11)) EXPECT_FALSE(isLegal(g.board, kRedSide, c));
}

// The incremental update after each placement always agrees with a full recount.
TEST(TriangleRulesTest, IncrementalTerritoryMatchesRecomputeAll) {
    for (int k = 1; k <= 5; ++k) {
        TriangleGame g = newGame(k, Handicap::RedTwo);
        // A fixed seed makes each run play the same games. The unsigned arithmetic wraps by
        // definition, and the shift below skips the low bits, which repeat quickly in this kind of
        // generator.
        unsigned step = 7;
        for (;;) {
            std::vector<Cell> legal;
            for (const Cell c : boardCells(g.board.rows))
                if (isLegal(g.board, playerToMove(g), c)) legal.push_back(c);
            if (legal.empty()) {
                // With no legal cell, either the board is full or what is free is the opponent's
                // territory. In the second case the opponent can place after the pass, so two
                // passes never follow each other and the loop ends.
                if (freeCells(g.board) == 0) break;
                pass(g);
                continue;
            }
            step = step * 1103515245u + 12345u;
            place(g, legal[(step >> 8) % legal.size()]);
            TriangleBoard full = g.board;
            recomputeAll(full);
            ASSERT_EQ(full, g.board) << "k=" << k << " move " << g.moveNumber;
            const Totals t = totals(g.board);
            ASSERT_LE(t.blue + t.red, g.board.cellCount());
        }
        // Clearing keeps the board size but also removes the handicap stones, so every cell is
        // free, unlike after setUp with RedTwo.
        clearGame(g);
        EXPECT_EQ(freeCells(g.board), g.board.cellCount());
        EXPECT_EQ(g.moveNumber, 1);
    }
}

}  // namespace
}  // namespace tessaro::triangle
