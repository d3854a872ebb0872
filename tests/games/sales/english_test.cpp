// Exclusive Sales in English: every screen fits where the Japanese stands, the main ones
// are kept as golden dumps, and a game played by the same clicks is the same game.
#include <gtest/gtest.h>

#include "games/sales/play.h"
#include "tests/games/sales/session.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"

namespace tessaro::sales {
namespace {

// The session, its scripts and the points to click.
using namespace testing;
using tessaro::testing::EnglishTexts;
using tessaro::testing::expectTranslationsFit;

std::string language() { return currentLanguage(); }

// The title, the rules and back, both strength screens, the rounds and the powers; then
// two computers play nine rounds with the powers shown, and the replay question is
// declined.
void optionScreensAndComputers() {
    Session s;
    const auto snapshot = [&s](const char* name) {
        s.expect([&s, name](const Canvas&) { testing::snapshot(s, name + ("_" + language())); });
    };
    s.click(testing::kMenuSales);
    snapshot("title");
    s.click(testing::kRules);
    snapshot("rules");
    s.click(5, 5).click(testing::kGameStart);
    snapshot("setup");
    s.click(testing::setupAt(4));
    snapshot("strength");
    s.click(testing::strengthAt(9)).click(testing::strengthAt(1));
    snapshot("rounds");
    s.click(testing::roundsAt(9));
    snapshot("powers");
    s.click(testing::kPowerYes);
    snapshot("end_computers");
    s.click(testing::kReplayNo);
    s.run();
    EXPECT_EQ(moves(s).size(), 18u);
}

// Two people: marks, a refused click, a bankruptcy and BLUE's win; then the replay, with
// no powers shown, to a draw, and back to the menu.
void peopleToAWinAndADraw() {
    Session s;
    start(s, 3, {}, 5, true).expect([&s](const Canvas&) { snapshot(s, "board_" + language()); });
    s.click(stateAt(0, 0)).click(stateAt(1, 0)).click(stateAt(1, 0)).click(stateAt(0, 0));
    s.expect([&s](const Canvas&) { snapshot(s, "bankruptcy_" + language()); });
    for (const Point p : {stateAt(5, 5), stateAt(0, 0), stateAt(5, 5), stateAt(0, 0), stateAt(2, 2), stateAt(5, 5),
                          stateAt(3, 3), stateAt(3, 2)})
        s.click(p);
    s.expect([&s](const Canvas&) { snapshot(s, "end_blue_" + language()); });
    s.click(testing::kReplayYes);
    options(s, 3, {}, 5, false);
    for (const Point b : {stateAt(0, 0), stateAt(0, 0), stateAt(0, 0), stateAt(2, 0), stateAt(0, 2)})
        s.click(b).click(400 - b.x + 16, 432 - b.y);
    s.expect([&s](const Canvas&) { snapshot(s, "end_even_" + language()); });
    s.click(testing::kReplayNo);
    s.run();
    EXPECT_EQ(moves(s).size(), 20u);
}

// A person against a computer of level 6, either way round, to the end.
void personAgainstComputer(int setup) {
    Session s;
    s.onStep = [&s](Step step, const SalesGame& g) {
        if (step == Step::Move && g.lastMove.player == 1 && g.lastMove.state) snapshot(s, "computer_turn_" + language());
    };
    tryStates(start(s, setup, {6}, 9, true), 9);
    s.run(7);
    ASSERT_FALSE(s.seen.empty());
    EXPECT_EQ(s.seen.back().step, Step::End);
}

TEST(SalesEnglish, EveryScreenFits) {
    {
        SCOPED_TRACE("option screens and two computers");
        expectTranslationsFit(optionScreensAndComputers);
    }
    {
        SCOPED_TRACE("two people, a win and a draw");
        expectTranslationsFit(peopleToAWinAndADraw);
    }
    for (const int setup : {1, 2}) {
        SCOPED_TRACE(setup);
        expectTranslationsFit([setup] { personAgainstComputer(setup); });
    }
}

TEST(SalesEnglish, GoldenRulesAndBoard) {
    EnglishTexts english;
    ASSERT_TRUE(english.ok());
    Session s;
    s.click(testing::kMenuSales).click(testing::kRules).expect([](const Canvas& cv) {
        tessaro::testing::expectTextGolden(cv, "sales_rules_en");
    });
    s.click(5, 5).click(testing::kGameStart);
    options(s, 3, {}, 5, true).expect([](const Canvas& cv) {
        tessaro::testing::expectTextGolden(cv, "sales_board_en");
    });
    s.run();
}

// The same clicks and seed give the same game in both languages, the computer moving too.
TEST(SalesEnglish, SameGameInEveryLanguage) {
    const auto play = [] {
        Session s;
        tryStates(start(s, 1, {5}, 13, true), 13);
        s.run(99);
        return s.seen;
    };
    const auto runs = tessaro::testing::inEveryLanguage(play);
    const auto& japanese = runs.japanese;
    for (const auto& [code, translated] : runs.translations) {
        SCOPED_TRACE(code);
        ASSERT_EQ(japanese.size(), translated.size());
        ASSERT_EQ(japanese.back().step, Step::End);
        for (std::size_t i = 0; i < japanese.size(); ++i) {
            EXPECT_TRUE(japanese[i].step == translated[i].step) << "step " << i;
            EXPECT_TRUE(japanese[i].game == translated[i].game) << "step " << i;
        }
    }
}

// Two people by keys alone, closed states tried too, play the game the clicks play.
TEST(SalesKeys, AWholeGameByKeysIsTheGameByClicks) {
    const auto [byClicks, byKeys, presses] = tessaro::testing::byClicksAndByKeys([] {
        Session s;
        tryStates(start(s, 3, {}, 9, true), 18);
        s.click(testing::kReplayNo);
        s.run(5);
        return s.seen;
    });
    ASSERT_FALSE(byClicks.empty());
    EXPECT_EQ(byClicks.back().step, Step::End);
    EXPECT_TRUE(byClicks == byKeys);
    EXPECT_GT(presses, 20);
}

}  // namespace
}  // namespace tessaro::sales
