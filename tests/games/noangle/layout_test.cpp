// What a click means on a person's turn and on the end screen, without a screen: the
// targets' edges, the gaps between them, and the boxes a turn offers only sometimes.
#include <gtest/gtest.h>

#include "games/noangle/layout.h"
#include "tests/games/noangle/boards.h"

namespace tessaro::noangle {
namespace {

// Only the board is replaced; the game's other fields keep their defaults, so a case's answer can
// vary only with its board and click.
NoAngleGame gameWith(Board board) {
    NoAngleGame game;
    game.board = board;
    return game;
}

// The board is taken by value, so the caller's opening stays as it was. Shifts apply in list
// order, one rotateBoard call each, so naming a direction twice moves the stones two cells.
Board shifted(Board board, std::initializer_list<Direction> shifts) {
    for (Direction d : shifts) rotateBoard(board, d);
    return board;
}

// Turn and side are set together because legality is judged for the side to move: turn 2 gives
// side 1, turns 3 and 5 give side 0. No stones are played, so the position stays that of the board
// passed in.
Board atTurn(Board board, int turn) {
    board.turn = turn;
    board.side = (turn - 1) % 2;
    return board;
}

// The direction is left at its default here, as the cell is in rotation().
Action move(int row, int col) { return {Action::Kind::Move, {row, col}}; }
Action rotation(Direction d) { return {Action::Kind::Rotate, {}, d}; }
const Action kPassAction{Action::Kind::Pass};
const Action kTakeBackAction{Action::Kind::TakeBack};

TEST(NoAngleHits, PersonsTurn) {
    // The opening's legal cells for BLUE are (3,5), (4,6), (5,3) and (6,4); shifted two
    // cells down they reach row 8, two right column 8, two up and two left row and column 1.
    const Board opening = newBoard();
    // An edge pixel can only be told from a miss if the cell beside it is legal. The shifts see to
    // that: (6,4) goes down to (8,4), (4,6) goes right to (4,8), and up-left takes (3,5) to (1,3)
    // and (5,3) to (3,1).
    const Board down = shifted(opening, {Direction::Down, Direction::Down});
    const Board right = shifted(opening, {Direction::Right, Direction::Right});
    const Board upLeft = shifted(opening, {Direction::Up, Direction::Up, Direction::Left, Direction::Left});
    // The stones are all of one colour, so neither side can enclose any. The empty cells (3,4) and
    // (8,8) are therefore not legal, and a pass is offered although the board is not full.
    const Board noMove = testing::boardOf({"BBBBBBBB", "BBBBBBBB", "BBB.BBBB", "BBBBBBBB", "BBBBBBBB",
                                           "BBBBBBBB", "BBBBBBBB", "BBBBBBB."});
    struct Case {
        const char* what;
        Board board;
        Point click;
        std::optional<Action> expected;
    };
    // A cell answers from x 32 * col + 40 to + 71 and from y 36 * row + 45 to + 80. Row 8 thus
    // ends at 333 + 35 = 368, and row 1 starts on the grid line at 81. The rotation boxes leave
    // out their borders, while pass and take-back answer across x 430 to 602 but not on their top
    // and bottom borders.
    const Case cases[] = {
        {"a legal cell, at its stone", opening, {32 * 5 + 56, 36 * 3 + 63}, move(3, 5)},
        {"an illegal cell", opening, {32 * 1 + 56, 36 * 1 + 63}, std::nullopt},
        {"an occupied cell", opening, {32 * 4 + 56, 36 * 4 + 63}, std::nullopt},
        {"y 368 is row 8", down, {180, 368}, move(8, 4)},
        {"the bottom grid line, y 369", down, {180, 369}, std::nullopt},
        {"x 327 is column 8", right, {327, 200}, move(4, 8)},
        {"the right grid line, x 328", right, {328, 200}, std::nullopt},
        {"the top grid line is row 1", upLeft, {140, 81}, move(1, 3)},
        {"the left grid line is column 1", upLeft, {72, 160}, move(3, 1)},
        {"above the board", upLeft, {140, 80}, std::nullopt},
        {"a margin cell", opening, {29, 243}, std::nullopt},
        {"between the board and the panel", opening, {429, 200}, std::nullopt},
        {"上, inside", opening, {491, 187}, rotation(Direction::Up)},
        {"上, on its border", opening, {490, 200}, std::nullopt},
        {"下", opening, {516, 274}, rotation(Direction::Down)},
        {"右", opening, {601, 244}, rotation(Direction::Right)},
        {"右, on its right border", opening, {602, 244}, std::nullopt},
        {"左", opening, {431, 244}, rotation(Direction::Left)},
        {"between 上 and 下", opening, {516, 244}, std::nullopt},
        {"take-back on turn 2", atTurn(opening, 2), {500, 330}, std::nullopt},
        {"take-back on turn 3", atTurn(opening, 3), {500, 330}, kTakeBackAction},
        {"take-back over its left border", atTurn(opening, 3), {430, 330}, kTakeBackAction},
        {"take-back over its right border", atTurn(opening, 3), {602, 330}, kTakeBackAction},
        {"right of the panel", atTurn(opening, 3), {603, 330}, std::nullopt},
        {"take-back's top border", atTurn(opening, 3), {500, 316}, std::nullopt},
        {"take-back's bottom border", atTurn(opening, 3), {500, 342}, std::nullopt},
        {"take-back's first row", atTurn(opening, 3), {500, 317}, kTakeBackAction},
        {"pass with a legal cell", opening, {500, 160}, std::nullopt},
        {"pass without one", noMove, {500, 160}, kPassAction},
        {"pass over its borders", noMove, {430, 147}, kPassAction},
        {"pass's top border", noMove, {500, 146}, std::nullopt},
        {"pass's bottom border", noMove, {602, 172}, std::nullopt},
        {"take-back without a legal cell", atTurn(noMove, 5), {500, 341}, kTakeBackAction},
        {"under the board", noMove, {500, 369}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Several rows share a click, such as (500, 330) on turns 2 and 3, so the coordinates
        // alone would not identify a failing row.
        SCOPED_TRACE(c.what);
        const auto action = actionAt(gameWith(c.board), {c.click.x, c.click.y});
        EXPECT_EQ(action, c.expected) << "at " << c.click.x << "," << c.click.y;
    }
}

// endChoiceAt is given only the point, so no turn or board can withhold a box here.
TEST(NoAngleHits, EndScreen) {
    struct Case {
        Point click;
        std::optional<EndChoice> expected;
    };
    // The answering column is x 470 to 602. YES takes y 213 to 245 and NO takes 253 to 285, which
    // leaves 246 to 252 inert between them; take-back starts at 317 and has ended by 342.
    const Case cases[] = {
        {{500, 230}, EndChoice::Yes},      {{470, 213}, EndChoice::Yes},      {{602, 245}, EndChoice::Yes},
        {{559, 230}, EndChoice::Yes},  // right of the YES box, in the column that answers
        {{469, 230}, std::nullopt},        {{603, 230}, std::nullopt},        {{500, 212}, std::nullopt},
        {{500, 246}, std::nullopt},        {{500, 249}, std::nullopt},        {{500, 270}, EndChoice::No},
        {{500, 253}, EndChoice::No},       {{500, 285}, EndChoice::No},       {{500, 286}, std::nullopt},
        {{500, 300}, std::nullopt},        {{470, 330}, EndChoice::TakeBack}, {{602, 317}, EndChoice::TakeBack},
        // The take-back box's left part is inert here, unlike on a turn.
        {{469, 330}, std::nullopt},        {{450, 330}, std::nullopt},        {{500, 316}, std::nullopt},
        {{500, 342}, std::nullopt},        {{500, 200}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endChoiceAt({c.click.x, c.click.y}), c.expected) << "at " << c.click.x << "," << c.click.y;
}

}  // namespace
}  // namespace tessaro::noangle
