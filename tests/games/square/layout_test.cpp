// What a click means on Square War's screens, without a screen: tables of clicks, with
// the borders, the gaps and the bands that differ from their boxes.
#include <gtest/gtest.h>

#include "games/square/layout.h"
#include "tests/games/square/positions.h"

namespace tessaro::square {
namespace {

using Kind = BoardAction::Kind;

// The grid's lines stand every 64 pixels from x = 34 and every 72 from y = 57, and a line belongs
// to the square right of it or below it. So x = 98 = 34 + 64 opens column 2 and y = 129 = 57 + 72
// opens row 2, while the outer lines at 354 and 417 belong to no square.
TEST(SquareLayout, BoardClicks) {
    const SquareGame first = newGame();
    // RED to move with 4 points: (3,3) needs 5, the rest of the board 1.
    const SquareGame fourth = testing::position({{3, 3, 7, 3}}, 90, 4, 4);
    // The game is held by reference, so both positions must outlive the table.
    struct Case {
        const char* what;
        const SquareGame& game;
        Click click;
        std::optional<BoardAction> expected;
    };
    // BLUE's 7 against RED's 3 on (3,3) asks for 7 - 3 + 1 = 5, one more than RED's 4 points. The
    // take-back box, unlike the grid, leaves its borders out, and it answers from move 3 on.
    const Case cases[] = {
        {"the grid's top left corner", first, {34, 57}, BoardAction{Kind::Square, 1, 1}},
        {"left of the grid", first, {33, 100}, std::nullopt},
        {"above the grid", first, {100, 56}, std::nullopt},
        {"a line between columns: the right one", first, {98, 100}, BoardAction{Kind::Square, 1, 2}},
        {"a line between rows: the lower one", first, {100, 129}, BoardAction{Kind::Square, 2, 2}},
        {"just inside the right line", first, {353, 416}, BoardAction{Kind::Square, 5, 5}},
        {"the right grid line", first, {354, 100}, std::nullopt},
        {"the bottom grid line", first, {100, 417}, std::nullopt},
        {"below the grid", first, {100, 418}, std::nullopt},
        {"an open square", fourth, {226, 230}, BoardAction{Kind::Square, 3, 4}},
        {"a square out of reach", fourth, {194, 230}, std::nullopt},
        {"take-back before move 3", first, {516, 189}, std::nullopt},
        {"take-back", fourth, {516, 189}, BoardAction{Kind::TakeBack}},
        {"take-back's inner corners", fourth, {431, 177}, BoardAction{Kind::TakeBack}},
        {"", fourth, {601, 201}, BoardAction{Kind::TakeBack}},
        {"take-back's borders", fourth, {430, 189}, std::nullopt},
        {"", fourth, {516, 202}, std::nullopt},
        {"the panel beside the box", fourth, {420, 189}, std::nullopt},
        {"between the grid and the panel", fourth, {380, 189}, std::nullopt},
    };
    // A row with an empty name carries on the row above it, so the click is printed to tell them
    // apart.
    for (const Case& k : cases)
        EXPECT_EQ(boardActionAt(k.game, k.click), k.expected)
            << k.what << " (" << k.click.x << "," << k.click.y << ")";
}

TEST(SquareLayout, PointEntryClicks) {
    using K = EntryAction::Kind;
    const auto digit = [](int i) { return EntryAction{K::Digit, i}; };
    struct Case {
        const char* what;
        Click click;
        std::optional<EntryAction> expected;
    };
    // 戻る and +10 take their left border but not the other three; the digits leave out both side
    // borders. Digits 0 to 4 run down the left column, 5 to 9 down the right. Where 0 and 1
    // overlap the upper one wins, so y = 145 is still 0 and 146 is 1.
    const Case cases[] = {
        {"戻る", {445, 270}, EntryAction{K::Back}},
        {"戻る from its left border on", {410, 270}, EntryAction{K::Back}},
        {"left of the panel", {409, 270}, std::nullopt},
        {"戻る's right border", {480, 270}, std::nullopt},
        {"戻る's top and bottom", {445, 250}, std::nullopt},
        {"", {445, 290}, std::nullopt},
        {"+10", {445, 175}, EntryAction{K::PlusTen}},
        {"+10 from its left border on", {410, 199}, EntryAction{K::PlusTen}},
        {"+10's top and bottom", {445, 150}, std::nullopt},
        {"", {445, 200}, std::nullopt},
        {"between +10 and 戻る", {445, 225}, std::nullopt},
        {"digit 0", {520, 123}, digit(0)},
        {"digit 0's inner corner", {491, 101}, digit(0)},
        {"digit 0's left border", {490, 123}, std::nullopt},
        {"digit 0's right border", {550, 123}, std::nullopt},
        {"between the columns", {555, 123}, std::nullopt},
        {"digit 5", {590, 123}, digit(5)},
        {"where digits 0 and 1 overlap: 0", {520, 145}, digit(0)},
        {"digit 1", {520, 146}, digit(1)},
        {"digit 4's lowest row inside the band", {520, 320}, digit(4)},
        {"digit 4's last row, below the band", {520, 321}, std::nullopt},
        {"digit 9", {590, 320}, digit(9)},
        {"above the band", {520, 99}, std::nullopt},
        {"the board", {200, 200}, std::nullopt},
        {"right of the digits", {630, 200}, std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(entryActionAt(k.click), k.expected) << k.what << " (" << k.click.x << "," << k.click.y << ")";
}

TEST(SquareLayout, HandicapClicks) {
    struct Case {
        Click click;
        std::optional<int> expected;
    };
    // The columns are 60 wide from x = 17, with 90 + i in the upper row and 101 + i in the lower.
    // So x = 300 gives i = 283 / 60 = 4: 94 down to y = 234, 105 from 235. Clicks count up to x =
    // 620, which leaves a strip from 617 where i = 10: 100 above, 111 below.
    const Case cases[] = {
        {{20, 196}, 90},   {{76, 209}, 90},    {{77, 209}, 91},  {{600, 222}, 99},  {{300, 234}, 94},
        {{300, 235}, 105}, {{20, 272}, 101},   {{616, 260}, 110}, {{617, 200}, 100}, {{620, 272}, 111},
        {{19, 209}, std::nullopt}, {{621, 209}, std::nullopt}, {{300, 195}, std::nullopt},
        {{300, 273}, std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(handicapValueAt(k.click), k.expected) << "(" << k.click.x << "," << k.click.y << ")";
}

}  // namespace
}  // namespace tessaro::square
