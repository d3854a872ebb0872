#pragma once
// Boards for the tests: drawn as eight rows of 'B' (BLUE), 'R' (RED) and '.' (empty).
#include <array>
#include <string>
#include <string_view>

#include "games/noangle/computer.h"
#include "games/noangle/rules.h"

namespace tessaro::noangle::testing {

using Picture = std::array<std::string_view, kSize>;

inline Board boardOf(const Picture& rows) {
    Board board;
    Cells cells{};
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            cells[r][c] = rows[r][c] == 'B' ? kBlueStone : rows[r][c] == 'R' ? kRedStone : kEmpty;
    setCells(board, cells);
    return board;
}

inline std::string pictureOf(const Board& board) {
    std::string out;
    for (int r = 1; r <= kSize; ++r) {
        for (int c = 1; c <= kSize; ++c) {
            const int v = board.at(r, c);
            out += v == kBlueStone ? 'B' : v == kRedStone ? 'R' : '.';
        }
        out += '\n';
    }
    return out;
}

inline std::string pictureOf(const Picture& rows) { return pictureOf(boardOf(rows)); }

// A position reached by `turns` turns of the greedy player from the start.
inline Board playedPosition(std::uint64_t seed, int turns) {
    Random random(seed);
    Board board = newBoard();
    for (int t = 0; t < turns && !isOver(board); ++t) {
        if (auto cell = chooseComputerCell(board, board.side, random))
            playMove(board, board.side, cell->row, cell->col);
        endTurn(board);
    }
    return board;
}

}  // namespace tessaro::noangle::testing
