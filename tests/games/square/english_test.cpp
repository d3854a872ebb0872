// Square War in English: every screen's texts fit where the Japanese ones stand, and a
// game played with the same clicks is the same game in both languages.
#include <gtest/gtest.h>

#include <tuple>

#include "games/square/play.h"
#include "tests/games/square/positions.h"
#include "tests/games/square/session.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/menu_run.h"

namespace tessaro::square {
namespace {

namespace tt = tessaro::testing;
using testing::clickAmount;
using testing::digitAt;
using testing::kBackAt;
using testing::kPlusTenAt;
using testing::kTakeBackAt;
using testing::Session;
using testing::squareAt;

Menu squareMenu() {
    Menu m{};
    m[2].play = [] { playSquareWar(); };
    return m;
}

// Two people through every part of a person's turn: the point panel and its "戻る", totals
// reset, take-back, the markers of squares out of reach, a field overflowing at 100, a
// drawn end, the replay question and the way back to the title.
void twoPeopleToADraw(Session& s) {
    s.click(testing::kMenuSquareWar).click(testing::setupAt(3)).click(300, 216).click(testing::kHandicapNoAt);
    s.click(20, 200).click(354, 200).click(500, 190);
    s.click(squareAt(3, 3)).click(kBackAt).click(squareAt(3, 3));
    for (int i = 0; i < 11; ++i) s.click(kPlusTenAt);
    s.click(digitAt(5)).click(digitAt(0));
    clickAmount(s, 2, 5);
    s.click(squareAt(3, 3));
    clickAmount(s, 2, 5);
    s.click(kBackAt).click(squareAt(1, 1));
    clickAmount(s, 1, 0);
    s.click(kTakeBackAt).click(squareAt(3, 3));
    clickAmount(s, 10, 0);
    s.click(squareAt(3, 3)).click(squareAt(1, 1));
    clickAmount(s, 10, 0);
    s.click(530, 225).click(testing::kReplayNoAt);
}

// BLUE wins after RED runs out of squares it can afford: the pass, the winner's line and
// a replay that asks the options again.
void passWinAndReplay(Session& s) {
    s.click(testing::kMenuSquareWar).click(testing::setupAt(3)).click(testing::kHandicapNoAt);
    s.click(squareAt(3, 3));
    clickAmount(s, 10, 0);
    s.click(squareAt(5, 5));
    clickAmount(s, 0, 2);
    s.click(squareAt(5, 5));
    clickAmount(s, 9, 8);
    s.click(testing::kReplayYesAt).click(testing::setupAt(3)).click(testing::kHandicapNoAt);
}

// A whole game for the setup: people click random legal moves (from the state the game
// last reported) until the game is over, then decline the replay. RED starts with
// `redPoints`, chosen on the handicap screen unless it is 100.
void wholeGame(Session& s, int setup, int redPoints, Random& rng) {
    s.click(testing::kMenuSquareWar).click(testing::setupAt(setup));
    if (redPoints == kStartingPoints) {
        s.click(testing::kHandicapNoAt);
    } else {
        const int i = redPoints < kStartingPoints ? redPoints - 90 : redPoints - 101;
        s.click(testing::kHandicapYesAt).click(60 * i + 47, redPoints < kStartingPoints ? 209 : 259);
    }
    s.strategy = [&rng, redPoints, declined = false](auto& self, const Canvas&) mutable -> std::optional<Point> {
        if (declined) return std::nullopt;  // back at the title: the end of the run
        const SquareGame g = self.seen.empty() ? newGame(redPoints) : self.last();
        if (gameOver(g)) {
            declined = true;
            return testing::kReplayNoAt;
        }
        return testing::clickMove(self, testing::randomLegalMove(g, rng));
    };
}

TEST(SquareEnglish, GoldenScreensFit) {
    tt::expectTranslationsFit([] {
        tt::screenAfterClicks(squareMenu(), {Event::press(190, 300), Event::press(300, 250),
                                                  Event::press(422, 216), Event::press(226, 237)}, 1);
    });
    tt::expectTranslationsFit([] {
        tt::screenAfterClicks(squareMenu(), {Event::press(190, 300), Event::press(300, 300),
                                                  Event::press(422, 216)}, 7);
    });
}

TEST(SquareEnglish, PlaySessionsFit) {
    tt::expectTranslationsFit([] {
        Session s;
        twoPeopleToADraw(s);
        s.run();
    });
    tt::expectTranslationsFit([] {
        Session s;
        passWinAndReplay(s);
        s.run();
    });
    // The handicap screen, and then every setup with the computer playing too.
    struct Case {
        int setup, redPoints;
    };
    for (const Case c : {Case{1, 100}, Case{2, 93}, Case{3, 107}, Case{4, 110}, Case{4, 100}}) {
        SCOPED_TRACE("setup " + std::to_string(c.setup) + ", RED " + std::to_string(c.redPoints));
        tt::expectTranslationsFit([c] {
            Session s;
            Random rng(static_cast<std::uint64_t>(c.setup));
            wholeGame(s, c.setup, c.redPoints, rng);
            s.run(static_cast<std::uint64_t>(c.setup + c.redPoints));
            EXPECT_TRUE(!s.seen.empty() && gameOver(s.last()));
        });
    }
}

// The English screens, to be looked at, and one of them against its golden dump.
TEST(SquareEnglish, Screens) {
    tt::EnglishTexts english;
    ASSERT_TRUE(english.ok());
    const auto panel = tt::screenAfterClicks(
        squareMenu(), {Event::press(190, 300), Event::press(300, 250), Event::press(422, 216), Event::press(226, 237)},
        1);
    tt::expectTextGolden(*panel, "square_point_panel_en");
    tt::saveCanvas(*panel, "square_en_panel");

    Session s;
    s.click(testing::kMenuSquareWar).expect([&s](const Canvas&) { s.snapshot("square_en_setup"); });
    s.click(testing::setupAt(3)).expect([&s](const Canvas&) { s.snapshot("square_en_question"); });
    s.click(testing::kHandicapYesAt).expect([&s](const Canvas&) { s.snapshot("square_en_handicap"); });
    s.click(607, 260).expect([&s](const Canvas&) { s.snapshot("square_en_first_turn"); });
    s.click(squareAt(3, 3));
    clickAmount(s, 2, 5);
    s.click(squareAt(1, 1));
    clickAmount(s, 1, 0);
    s.expect([&s](const Canvas&) { s.snapshot("square_en_move3"); });
    s.click(squareAt(3, 3)).expect([&s](const Canvas&) { s.snapshot("square_en_panel_minimum"); });
    s.run();

    Session end;
    end.click(testing::kMenuSquareWar).click(testing::setupAt(3)).click(testing::kHandicapNoAt);
    end.click(squareAt(3, 3));
    clickAmount(end, 10, 0);
    end.click(squareAt(5, 5));
    clickAmount(end, 0, 2);
    end.expect([&end](const Canvas&) { end.snapshot("square_en_pass"); });
    end.click(squareAt(5, 5));
    clickAmount(end, 9, 8);
    end.expect([&end](const Canvas&) { end.snapshot("square_en_end"); });
    end.run();

    const auto computers = tt::screenAfterClicks(
        squareMenu(), {Event::press(190, 300), Event::press(300, 300), Event::press(422, 216)}, 7);
    tt::saveCanvas(*computers, "square_en_computer_end");
}

// What the observer saw, field by field.
auto fieldsOf(const SquareGame& g) {
    return std::tie(g.influence, g.pointsLeft, g.wonSquares, g.currentPlayer, g.moveNumber, g.history);
}

// A whole game of `setup` by the same strategy and seed, to the end and back to the title.
std::vector<Session::Seen> playWholeGame(int setup) {
    Session s;
    Random rng(42);
    wholeGame(s, setup, 104, rng);
    s.run(7);
    return s.seen;
}

void expectSameGame(const std::vector<Session::Seen>& a, const std::vector<Session::Seen>& b) {
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(gameOver(a.back().game));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].step, b[i].step) << "state " << i;
        EXPECT_TRUE(fieldsOf(a[i].game) == fieldsOf(b[i].game)) << "state " << i;
    }
}

TEST(SquareEnglish, SameClicksSameGameInEveryLanguage) {
    for (const int setup : {1, 2, 3}) {
        SCOPED_TRACE("setup " + std::to_string(setup));
        const auto runs = tt::inEveryLanguage([&] { return playWholeGame(setup); });
        for (const auto& [code, translated] : runs.translations) {
            SCOPED_TRACE(code);
            expectSameGame(runs.japanese, translated);
        }
    }
}

// Two people by keys alone play the game their clicks play.
TEST(SquareKeys, AWholeGameByKeysIsTheGameByClicks) {
    const auto [byClicks, byKeys, presses] = tt::byClicksAndByKeys([] { return playWholeGame(3); });
    expectSameGame(byClicks, byKeys);
    EXPECT_GT(presses, 20);
}

}  // namespace
}  // namespace tessaro::square
