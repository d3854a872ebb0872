// Square War from the menu to the replay question, by clicks, with the screens checked at
// the cells and pixels where they are drawn.
#include <gtest/gtest.h>

#include "tests/games/square/positions.h"
#include "tests/games/square/session.h"
#include "tests/support/pixels.h"

namespace tessaro::square {
namespace {

using tessaro::testing::anyPixel;

using testing::Session;
using testing::clickAmount;
using testing::digitAt;
using testing::squareAt;
using testing::kBackAt;
using testing::kPlusTenAt;
using testing::kTakeBackAt;

// A text expected on the screen, with the colour of its first cell.
struct Cell {
    std::string text;
    int colour;
};

void expectCell(const Canvas& cv, int col, int row, const Cell& want) {
    // Two cells a character is the full-width size, so half-width text reads on into whatever
    // follows it. That is why just the leading bytes are compared below: "計   0" is 5 characters,
    // 10 cells read, of which the text itself fills 6.
    const int len = static_cast<int>(decodeUtf8(want.text).size()) * 2;
    const std::string got = textAt(cv, col, row, len);
    EXPECT_EQ(got.substr(0, want.text.size()), want.text) << "at (" << col << "," << row << ")";
    EXPECT_EQ(cv.cell(col, row).colour, want.colour) << "colour at (" << col << "," << row << ")";
}

// The fill of square (r, c), in the holder's colour.
int fillOf(const Canvas& cv, int r, int c) { return cv.pixel(64 * c - 20, 72 * r - 1); }
// The marker is probed on the square's middle column, 6 pixels above its lower line. Square (3,3)
// spans x 162 to 226 and y 201 to 273, so the pixel is (194, 267). Yellow there means the side to
// move cannot afford the square.
int markerOf(const Canvas& cv, int r, int c) { return cv.pixel(64 * c + 2, 72 * r + 51); }

// Queues the way from the title menu to a board with 100 points a side. The checks run when the
// session does, so a test can chain its own expect on the first board and must still call run().
testing::SessionBase& startGame(Session& s, int setup) {
    return s.click(testing::kMenuSquareWar)
        .expect([](const Canvas& cv) { EXPECT_TRUE(anyPixel(cv, {230, 10, 400, 46}, kRed)) << "title"; })
        .click(testing::setupAt(setup))
        .expect([&s](const Canvas& cv) {
            s.snapshot("square_question");
            EXPECT_TRUE(anyPixel(cv, {254, 162, 420, 180}, kWhite)) << "handicap question";
            EXPECT_EQ(cv.pixel(230, 201), kWhite);
            EXPECT_EQ(cv.pixel(380, 192), kWhite);
            EXPECT_EQ(cv.pixel(160, 132), kBlack) << "selector erased";
        })
        .click(300, 216)  // between YES and NO: ignored
        .click(testing::kHandicapNoAt);
}

// One long script that carries its state from step to step: a refused entry, two moves, a
// take-back, then a drawn game from the emptied board. The numbers expected late depend on every
// click before them.
TEST(SquarePlay, PersonAgainstPersonThroughThePointPanel) {
    Session s;
    startGame(s, 3).expect([](const Canvas& cv) {
        expectCell(cv, 3, 0, {"四 角 大 戦", kTextRed});
        expectCell(cv, 59, 19, {"ＢＬＵＥ", kTextCyan});
        expectCell(cv, 69, 19, {"ＲＥＤ", kTextMagenta});
        expectCell(cv, 49, 21, {"獲得領域", kTextYellow});
        expectCell(cv, 62, 21, {"  0       0", kTextWhite});
        expectCell(cv, 49, 23, {"持ち点残", kTextYellow});
        expectCell(cv, 62, 23, {"100     100", kTextWhite});
        expectCell(cv, 20, 1, {"  1 手目です", kTextWhite});
        expectCell(cv, 42, 1, {"ＢＬＵＥ", kTextCyan});
        expectCell(cv, 50, 1, {"の番です", kTextWhite});
        EXPECT_EQ(cv.pixel(34, 57), kWhite);
        EXPECT_EQ(cv.pixel(354, 417), kWhite);
        EXPECT_EQ(cv.pixel(98, 300), kWhite);
        EXPECT_EQ(textAt(cv, 6, 6, 5), "     ") << "the squares stay blank before the first move";
        EXPECT_EQ(markerOf(cv, 3, 3), kBlack) << "every square open";
        EXPECT_TRUE(anyPixel(cv, {440, 86, 570, 104}, kYellow));
        EXPECT_EQ(cv.pixel(430, 176), kBlack) << "no take-back at move 1";
    });
    // Move 1, BLUE: the panel, "戻る", totals reset when out of range, then 25.
    s.click(20, 200).click(354, 200).click(200, 417).click(500, 190);  // all ignored
    s.click(squareAt(3, 3)).expect([&s](const Canvas& cv) {
        s.snapshot("square_panel");
        // The least amount is the other side's influence minus one's own, plus 1. On the empty
        // board that is 0 - 0 + 1 = 1.
        expectCell(cv, 53, 4, {" 1 以上必要", kTextYellow});
        expectCell(cv, 53, 6, {"計   0", kTextYellow});
        EXPECT_TRUE(anyPixel(cv, {420, 40, 600, 58}, kWhite)) << "heading";
        EXPECT_EQ(cv.pixel(490, 100), kWhite);
        EXPECT_EQ(cv.pixel(620, 322), kWhite) << "digit 9's box";
        EXPECT_EQ(cv.pixel(410, 150), kWhite);
        EXPECT_EQ(cv.pixel(410, 250), kWhite);
        EXPECT_EQ(cv.pixel(440, 120), kBlack) << "the prompt erased";
    });
    s.click(kBackAt).expect([](const Canvas& cv) {
        EXPECT_EQ(cv.pixel(490, 100), kBlack);
        EXPECT_EQ(textAt(cv, 53, 4, 10), "          ");
        EXPECT_TRUE(anyPixel(cv, {440, 86, 570, 104}, kYellow)) << "the prompt again";
    });
    s.click(squareAt(3, 3));
    // "+10" is not held against the points left, so the total may climb to 110 with 100 in hand.
    // The digit ends the entry and is where the range is tested: 110 + 5 is above 100, so the
    // total falls back to 0 and the panel stays up.
    for (int i = 0; i < 11; ++i) s.click(kPlusTenAt);
    s.click(squareAt(1, 1));  // the board is not clickable from the panel
    s.expect([](const Canvas& cv) { expectCell(cv, 53, 6, {"計 110", kTextYellow}); });
    s.click(digitAt(5)).expect([](const Canvas& cv) { expectCell(cv, 53, 6, {"計   0", kTextYellow}); });
    // The digit 0 on a total of 0 makes 0, below the least amount of 1, so it is refused as well.
    s.click(digitAt(0)).expect([](const Canvas& cv) { expectCell(cv, 53, 6, {"計   0", kTextYellow}); });
    clickAmount(s, 2, 5);
    s.expect([&s](const Canvas& cv) {
        ASSERT_EQ(s.seen.size(), 1u);
        // A move is stored as amount * 100 + row * 10 + column: 25 on (3,3) is 2500 + 33.
        EXPECT_EQ(s.last().history, (std::vector<int>{2533}));
        // Influence runs along the row and the column and halves at each step, rounding down: 25
        // on the centre, 12 beside it, 6 two squares away. Squares off those lines, such as (1,1),
        // get nothing. That makes 1 + 4 + 4 = 9 squares for BLUE.
        expectCell(cv, 22, 14, {"25", kTextCyan});
        expectCell(cv, 25, 14, {" 0", kTextMagenta});
        expectCell(cv, 22, 6, {" 6", kTextCyan});
        expectCell(cv, 14, 14, {"12", kTextCyan});
        expectCell(cv, 6, 6, {" 0", kTextCyan});
        EXPECT_EQ(fillOf(cv, 3, 3), kCyan);
        EXPECT_EQ(fillOf(cv, 1, 3), kCyan);
        EXPECT_EQ(fillOf(cv, 1, 1), kBlack);
        expectCell(cv, 62, 21, {"  9       0", kTextWhite});
        expectCell(cv, 62, 23, {" 75     100", kTextWhite});
        expectCell(cv, 20, 1, {"  2 手目です", kTextWhite});
        expectCell(cv, 42, 1, {"ＲＥＤ　の番です", kTextMagenta});
        // expectCell looks at the colour of the first cell alone, so the change from magenta to
        // white inside this line needs its own check.
        EXPECT_EQ(cv.cell(50, 1).colour, kTextWhite);
        EXPECT_EQ(cv.pixel(490, 100), kBlack) << "panel cleared";
    });
    // Move 2, RED: (3,3) needs 26; 25 is reset; back, and 10 on (1,1).
    s.click(squareAt(3, 3)).expect([](const Canvas& cv) { expectCell(cv, 53, 4, {" 26 以上必要", kTextYellow}); });
    clickAmount(s, 2, 5);
    // RED's 25 would only equal BLUE's 25 on the centre. A tie does not take a square, so the
    // entry is refused although RED has the points.
    s.expect([](const Canvas& cv) { expectCell(cv, 53, 6, {"計   0", kTextYellow}); });
    s.click(kBackAt).click(squareAt(1, 1));
    clickAmount(s, 1, 0);
    s.expect([&s](const Canvas& cv) {
        EXPECT_EQ(fillOf(cv, 1, 1), kMagenta);
        EXPECT_EQ(fillOf(cv, 1, 4), kMagenta);
        EXPECT_EQ(fillOf(cv, 1, 3), kCyan) << "BLUE's 6 against RED's 2";
        // RED's 10 on the corner spreads as 5, 2, 1, 0 along row 1 and column 1. The 2 loses to
        // BLUE's 6 on (1,3) and (3,1), and the 0 takes nothing, which leaves RED the corner, two
        // squares of 5 and two of 1.
        expectCell(cv, 62, 21, {"  9       5", kTextWhite});
        expectCell(cv, 62, 23, {" 75      90", kTextWhite});
        EXPECT_EQ(cv.pixel(430, 176), kWhite) << "take-back offered at move 3";
        EXPECT_TRUE(anyPixel(cv, {490, 180, 554, 198}, kYellow));
        s.snapshot("square_pvp_move3");
    });
    // Move 3, BLUE takes back both moves.
    s.click(kTakeBackAt).expect([&s](const Canvas& cv) {
        // Two moves are undone, RED's and BLUE's own, so the turn comes back to the side that
        // asked.
        EXPECT_EQ(s.last().moveNumber, 1);
        expectCell(cv, 20, 1, {"  1 手目です", kTextWhite});
        expectCell(cv, 42, 1, {"ＢＬＵＥ", kTextCyan});
        expectCell(cv, 62, 21, {"  0       0", kTextWhite});
        expectCell(cv, 62, 23, {"100     100", kTextWhite});
        expectCell(cv, 22, 14, {" 0", kTextCyan});
        EXPECT_EQ(fillOf(cv, 3, 3), kBlack);
        EXPECT_EQ(fillOf(cv, 1, 1), kBlack);
        EXPECT_EQ(cv.pixel(430, 176), kBlack) << "no take-back at move 1";
    });
    // BLUE 100 on the centre; RED cannot afford it and 100 on (1,1) ends the game level.
    s.click(squareAt(3, 3));
    // Ten times "+10" and then the digit 0: the digit is needed even for a round amount, because
    // it plays the move.
    clickAmount(s, 10, 0);
    s.expect([&s](const Canvas& cv) {
        s.snapshot("square_markers");
        EXPECT_EQ(markerOf(cv, 3, 3), kYellow) << "not open for RED";
        EXPECT_EQ(markerOf(cv, 1, 1), kBlack);
        EXPECT_EQ(textAt(cv, 22, 14, 1), "%") << "100 overflows its two cells";
    });
    // The centre now asks RED for 101, one more than the 100 points RED has after the take-back.
    s.click(squareAt(3, 3));  // ignored
    s.click(squareAt(1, 1));
    clickAmount(s, 10, 0);
    s.expect([&s](const Canvas& cv) {
        expectCell(cv, 55, 3, {"ＧＡＭＥ終了", kTextWhite});
        expectCell(cv, 55, 5, {"引き分け", kTextYellow});
        // Both spreads are 100, 50, 25, 12, 6. They meet at 25 on (1,3) and (3,1), which belong to
        // nobody, so BLUE keeps 9 - 2 = 7 squares. RED holds the corner and three more on each of
        // its two lines, also 7.
        expectCell(cv, 62, 21, {"  7       7", kTextWhite});
        EXPECT_EQ(textAt(cv, 53, 4, 10), "          ");
        EXPECT_EQ(fillOf(cv, 3, 1), kBlack) << "25 against 25";
        EXPECT_EQ(fillOf(cv, 5, 1), kMagenta);
        EXPECT_EQ(cv.pixel(450, 209), kWhite);
        EXPECT_EQ(cv.pixel(615, 241), kWhite);
        EXPECT_TRUE(anyPixel(cv, {460, 170, 580, 188}, kGreen)) << "ＲＥＰＬＡＹ ？";
        EXPECT_EQ(cv.pixel(490, 100), kBlack) << "panel cleared";
        s.snapshot("square_pvp_end");
    });
    s.click(486, 213).click(486, 237).click(530, 225).click(testing::kReplayNoAt);  // three ignored
    s.expect([](const Canvas& cv) { EXPECT_EQ(textAt(cv, 60, 4, 8), "Ver. 2.0") << "back at the title"; });
    s.run();
}

TEST(SquarePlay, WinnerAndReplayStartAfresh) {
    // BLUE 100 on the centre takes 9 squares; RED 2 on a corner takes 2: RED still has
    // points but is behind, so the game goes on until RED has spent them.
    Session s;
    startGame(s, 3);
    s.click(squareAt(3, 3));
    // This spends all of BLUE's points, so BLUE's next turn can only be a pass.
    clickAmount(s, 10, 0);
    s.click(squareAt(5, 5));
    clickAmount(s, 0, 2);
    s.expect([&s](const Canvas& cv) {
        s.snapshot("square_pass");
        // BLUE's pass has already gone by without a click: the line is still shown while RED is
        // asked again.
        expectCell(cv, 53, 7, {"ＰＡＳＳ", kTextGreen});
        expectCell(cv, 42, 1, {"ＲＥＤ　の番です", kTextMagenta});
    });
    s.click(squareAt(5, 5));
    // RED's last 98 spreads as 49, 24, 12, 6 and is added to the earlier 2 and 1. The corner
    // reaches 100, but two squares away there are 24 against BLUE's 25. Halving each move by
    // itself loses that point, so BLUE keeps all 9 squares and wins, where a single move of 100
    // would have tied two of them.
    clickAmount(s, 9, 8);
    s.expect([&s](const Canvas& cv) {
        expectCell(cv, 55, 5, {"ＢＬＵＥ", kTextCyan});
        expectCell(cv, 63, 5, {"  勝利", kTextYellow});
        // One pass, one pause: nothing else in the game waits on the clock, the end included.
        EXPECT_EQ(s.backend.pauses(), (std::vector<int>{80}));
        EXPECT_EQ(s.passLineAtPause, (std::vector<std::string>{"ＰＡＳＳ"}));
    });
    s.click(testing::kReplayYesAt);
    s.expect([](const Canvas& cv) {
        EXPECT_TRUE(anyPixel(cv, {230, 10, 400, 46}, kRed)) << "the title of a new game";
        // The ＰＡＳＳ line must not survive into the next game.
        EXPECT_EQ(textAt(cv, 53, 7, 8), "        ");
    });
    s.click(testing::setupAt(3)).click(testing::kHandicapNoAt).expect([](const Canvas& cv) {
        expectCell(cv, 20, 1, {"  1 手目です", kTextWhite});
        expectCell(cv, 62, 23, {"100     100", kTextWhite});
        EXPECT_EQ(textAt(cv, 53, 7, 8), "        ");
    });
    s.run();
}

// In setup 1 the person is BLUE and the computer answers as RED, so a single click can report two
// moves.
TEST(SquarePlay, PanelBordersAndTakeBackAgainstTheComputer) {
    Session s;
    startGame(s, 1);
    s.click(squareAt(3, 3));
    // On the borders of "戻る" and "+10", and just left of the digits: all ignored.
    s.click(445, 250).click(445, 290).click(480, 270).click(445, 150).click(445, 200).click(489, 123);
    s.click(490, 123).click(520, 100).click(550, 123);
    s.expect([&s](const Canvas& cv) {
        expectCell(cv, 53, 6, {"計   0", kTextYellow});
        // No step may be reported while the entry is open; a stray hit on a border would show up
        // here or in the total.
        EXPECT_TRUE(s.seen.empty());
        EXPECT_EQ(cv.pixel(490, 100), kWhite) << "still on the panel";
    });
    // With no "+10" before it, the digit is the whole amount and plays 4 at once, stored below as
    // 433.
    s.click(digitAt(4));
    // The computer replies without a click; at move 3 BLUE takes back both moves.
    s.expect([&s](const Canvas& cv) {
        ASSERT_EQ(s.seen.size(), 2u);
        EXPECT_EQ(s.last().moveNumber, 3);
        EXPECT_EQ(s.last().history[0], 433);
        EXPECT_EQ(cv.pixel(430, 176), kWhite) << "take-back offered";
    });
    s.click(kTakeBackAt).expect([&s](const Canvas& cv) {
        const SquareGame& g = s.last();
        EXPECT_EQ(g.moveNumber, 1);
        // The turn must return to the person. If just the computer's reply were undone, RED would
        // be on turn and would move again at once.
        EXPECT_EQ(g.currentPlayer, kBlueSide);
        EXPECT_EQ(g.influence, Influence{});
        expectCell(cv, 42, 1, {"ＢＬＵＥ", kTextCyan});
        expectCell(cv, 62, 23, {"100     100", kTextWhite});
        expectCell(cv, 62, 21, {"  0       0", kTextWhite});
        for (int r = 1; r <= kSize; ++r)
            for (int c = 1; c <= kSize; ++c) {
                EXPECT_EQ(fillOf(cv, r, c), kBlack);
                EXPECT_EQ(markerOf(cv, r, c), kBlack);
            }
        EXPECT_EQ(cv.pixel(430, 176), kBlack) << "no take-back at move 1";
        EXPECT_TRUE(anyPixel(cv, {440, 86, 570, 104}, kYellow)) << "BLUE is asked again";
    });
    s.run();
    // The third entry is the take-back itself, which is reported as a step like the moves.
    EXPECT_EQ(s.seen.size(), 3u) << "the computer did not move again after the take-back";
    EXPECT_EQ(s.steps(), (std::vector<Step>{Step::Move, Step::Move, Step::TakeBack}));
}

TEST(SquarePlay, HandicapValues) {
    struct Case {
        Point at;
        int value;
    };
    const Case cases[] = {
        {{20, 196}, 90},  {{76, 209}, 90},  {{77, 209}, 91},   {{600, 222}, 99},
        {{300, 234}, 94}, {{300, 235}, 105}, {{20, 272}, 101},  {{616, 260}, 110},
        {{617, 200}, 100}, {{620, 272}, 111},
    };
    // A fresh session for each value, since the choice leaves the handicap screen for good.
    for (const Case& k : cases) {
        Session s;
        s.click(testing::kMenuSquareWar).click(testing::setupAt(3)).click(testing::kHandicapYesAt);
        s.expect([&](const Canvas& cv) {
            expectCell(cv, 23, 8, {"後手の持ち点はいくつにしますか ?", kTextWhite});
            EXPECT_EQ(textAt(cv, 25, 19, 28), "（先手の持ち点は１００です）");
            EXPECT_EQ(cv.pixel(20, 196), kWhite);
            EXPECT_EQ(cv.pixel(614, 272), kWhite);
            EXPECT_FALSE(anyPixel(cv, {254, 162, 420, 180}, kWhite)) << "the question erased";
            EXPECT_TRUE(anyPixel(cv, {596, 250, 613, 267}, kYellow)) << "110's last digit";
            if (k.value == 90) s.snapshot("square_handicap");
        });
        // These must come before the valid click: if one of them were accepted, the board would
        // open with the wrong points.
        s.click(19, 209).click(621, 209).click(300, 195).click(300, 273);  // outside: ignored
        s.click(k.at).expect([&](const Canvas& cv) {
            // The pattern pads each number to three places with five blanks between them, so 90
            // reads "100      90". BLUE keeps 100 whatever is chosen.
            expectCell(cv, 62, 23, {formatText("###@###", {100, "     ", k.value}), kTextWhite});
        });
        s.run();
        EXPECT_EQ(s.seen.size(), 0u);
    }
}

// A person's turn by clicks: a random legal move from the state last reported, entered as
// "+10"s and a final digit.
std::optional<Point> personMove(testing::SessionBase& s, SquareGame& g, Random& rng) {
    const Canvas& cv = s.canvas();
    // The end is read from the screen, because the replay question is not a step of its own. The
    // six full-width characters fill exactly 12 cells.
    if (textAt(cv, 55, 3, 12) == "ＧＡＭＥ終了") return testing::kReplayNoAt;
    // Until a first step is reported, g stays the new game the caller passed in.
    if (!s.seen.empty()) g = s.last();
    return testing::clickMove(s, testing::randomLegalMove(g, rng));
}

// Twenty games, five for each setup. The strategy supplies the people's clicks and ends the run by
// returning nothing once the replay has been declined.
TEST(SquarePlay, EverySetupPlaysToTheEnd) {
    for (int setup = 1; setup <= 4; ++setup) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Session s;
            Random rng(seed);
            SquareGame g = newGame();
            bool ended = false;
            std::string shownResult;
            startGame(s, setup);
            s.strategy = [&](auto& self, const Canvas&) -> std::optional<Point> {
                if (ended) return std::nullopt;
                if (textAt(self.canvas(), 55, 3, 12) == "ＧＡＭＥ終了") {
                    ended = true;
                    // The result is kept before the replay is declined, since the title screen
                    // then replaces the board.
                    shownResult = textAt(self.canvas(), 55, 5, 8);
                    if (seed == 1) self.snapshot("square_setup" + std::to_string(setup) + "_end");
                    return testing::kReplayNoAt;
                }
                return personMove(self, g, rng);
            };
            s.run(seed);
            EXPECT_TRUE(ended) << "setup " << setup << " seed " << seed;
            ASSERT_FALSE(s.seen.empty());
            const SquareGame& last = s.last();
            EXPECT_TRUE(gameOver(last));
            const char* expected[] = {"ＢＬＵＥ", "ＲＥＤ", "引き分け"};
            // The names must stand in the order of the values of result(). rfind from position 0
            // is a prefix test, needed because the 8 cells read are more than ＲＥＤ fills.
            EXPECT_EQ(shownResult.rfind(expected[static_cast<int>(result(last))], 0), 0u) << shownResult;
        }
    }
}

// Passes are rare here: a computer left alone with points usually takes the lead at once.
TEST(SquarePlay, ComputersPlayAloneAndPauseOnlyAfterPass) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Session s;
        s.click(testing::kMenuSquareWar).click(testing::setupAt(4));
        if (seed % 2) {
            // On the handicap screen (607 - 17) / 60 = 9 in the lower row, so RED gets 101 + 9 =
            // 110.
            s.click(testing::kHandicapYesAt).click(607, 260);  // 110
        } else {
            s.click(testing::kHandicapNoAt);
        }
        int waitsAtEnd = 0;
        s.expect([&](const Canvas& cv) {
            // Copied at the replay question, before the click that declines it can lead to another
            // wait.
            waitsAtEnd = s.waits;
            expectCell(cv, 55, 3, {"ＧＡＭＥ終了", kTextWhite});
        });
        s.click(testing::kReplayNoAt);
        s.run(seed);
        // The waits are the menu, the setup, the handicap question and the replay question, plus
        // the choice of a value for odd seeds.
        EXPECT_EQ(waitsAtEnd, seed % 2 ? 5 : 4) << "no wait between the handicap and the replay question";
        // A pass leaves both points as they were; each one pauses 0.8 s with ＰＡＳＳ shown.
        std::array<int, 2> before{100, seed % 2 ? 110 : 100};
        int gamePasses = 0;
        for (const auto& [step, g] : s.seen) {
            // A move costs at least 1 point, so unchanged points can only be a pass. Starting from
            // the real opening points keeps the first step from being misjudged.
            if (g.pointsLeft == before) ++gamePasses;
            before = g.pointsLeft;
        }
        EXPECT_EQ(s.backend.pauses(), std::vector<int>(gamePasses, 80)) << "seed " << seed;
        // The steps named Pass are held against the count taken from the points, so a step
        // reported under the wrong name shows.
        EXPECT_EQ(s.count(Step::Pass), gamePasses) << "seed " << seed;
        for (const std::string& line : s.passLineAtPause) EXPECT_EQ(line, "ＰＡＳＳ");
    }
}

}  // namespace
}  // namespace tessaro::square
