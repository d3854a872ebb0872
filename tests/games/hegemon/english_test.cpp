// Central Plain Hegemon in English: every screen fits where its Japanese stands, the board
// against a golden dump, and the same clicks and draws give the same game in both languages.
#include <gtest/gtest.h>

#include "shell/help.h"
#include "tests/games/hegemon/playing.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/rules_pages.h"

namespace tessaro::hegemon {
namespace {

using testing::armyAt;
using testing::kMenuChoice;
using testing::kMenuHegemon;
using testing::kReplayNo;
using testing::kReplayYes;
using testing::optionAt;
using testing::playAsUsual;
using testing::Session;
using testing::valueAt;
using tessaro::testing::EnglishTexts;

void replayNo(Session& s) { s.click(kReplayNo); }

// A basic game with the draws given, 秦 sending its lowest army, and NO at the end.
void basicGameOf(std::uint64_t seed, std::vector<double> fractions) {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    s.click(kMenuHegemon).click(optionAt(1));
    s.then = replayNo;
    s.run(seed, std::move(fractions));
}

// The basic game of the golden board: 秦 takes a state, loses at the court, ties out and
// wins a re-fight; the rest played with its lowest army.
void basicGame() { basicGameOf(7, testing::scriptedOpening()); }

// Every dispute ties out: all ten places announced, the undecided messages, 秦 the winner.
void allTiedGame() { basicGameOf(1, testing::allTiedGame()); }

// The court ties out and is re-fought; then a game of seven rounds and one with 秦's own
// strengths, which runs out of armies before the end.
void courtThenTheOtherTypes() {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    s.strategy = nullptr;
    s.click(kMenuHegemon).click(optionAt(1)).click(armyAt(1)).click(armyAt(3));
    s.then = [](Session& s) {
        s.strategy = testing::sendLowestArmy;
        s.then = [](Session& s) {
            s.click(kReplayYes).click(optionAt(2)).click(optionAt(1));
            s.then = [](Session& s) {
                s.click(kReplayYes).click(optionAt(3));
                for (int v : {12, 11, 10, 9, 8, 5}) s.click(valueAt(v));
                s.then = replayNo;
            };
        };
    };
    s.run(1, testing::courtTiesThenRefought());
}

TEST(HegemonEnglish, EveryScreenFits) {
    {
        SCOPED_TRACE("basic game");
        tessaro::testing::expectTranslationsFit(basicGame);
    }
    {
        SCOPED_TRACE("all tied");
        tessaro::testing::expectTranslationsFit(allTiedGame);
    }
    {
        SCOPED_TRACE("court, seven rounds, own strengths");
        tessaro::testing::expectTranslationsFit(courtThenTheOtherTypes);
    }
}

// The messages with names, for every name: the games above show only some of them. A round's
// messages end before the round counter at x 570, the court's loss (the counter cleared) at
// the canvas edge, and the winner, twice the size from x 286, too.
TEST(HegemonEnglish, EveryNameFitsItsMessages) {
    EnglishTexts english;
    ASSERT_TRUE(english.ok());
    for (int s = 1; s < kCourt; ++s) {
        const std::string place(tr(placeName(s)));
        EXPECT_LE(textCells(message(tr("{1}国で紛争が起こった !"), {place})), 31) << place;
        for (int p = 1; p <= kPowers; ++p)
            EXPECT_LE(textCells(message(tr("{1}国は{2}が支配下においた"), {place, tr(powerName(p))})), 31) << place;
    }
    for (int p = 1; p <= kPowers; ++p) {
        const std::string power(tr(powerName(p)));
        EXPECT_LE(textCells(message(tr("{1}は派遣兵少数のため威信が低下した"), {power})), 40) << power;
        EXPECT_LE(286 + 16 * textCells(message(tr("{1}は列強の盟主となった"), {power})), kCanvasWidth) << power;
    }
}

TEST(HegemonEnglish, ScreensAndTheBoardDump) {
    EnglishTexts english;
    ASSERT_TRUE(english.ok());
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    s.click(kMenuHegemon).expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_en_game_type");
        EXPECT_EQ(textAt(cv, 25, 7, 33), "Which kind of game will you play?");
        // Each label centred in its box (x 220-420, around column 40).
        EXPECT_EQ(textAt(cv, 35, 10, 10), "Basic game");
        EXPECT_EQ(textAt(cv, 33, 13, 15), "Extended game A");
    });
    s.click(optionAt(1)).expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_en_board");
        tessaro::testing::expectTextGolden(cv, "hegemon_board_en");
    });
    s.onStep = [&s](Step step, const HegemonGame& g) {
        testing::expectPrestigeOfDecidedPlaces(step, g);
        if (step == Step::RoundPlayed)
            s.snapshot("hegemon_en_game" + std::to_string(s.count(Step::ArmiesReady)) + "_round" +
                       std::to_string(g.round));
    };
    s.then = [](Session& s) {
        s.expect([&s](const Canvas& cv) {
            s.snapshot("hegemon_en_end");
            EXPECT_EQ(textRow(cv, 22), "");
        });
        s.click(kReplayYes).click(optionAt(2)).expect([&s](const Canvas&) { s.snapshot("hegemon_en_rounds"); });
        s.click(optionAt(3));
        s.then = [](Session& s) {
            s.click(kReplayYes).click(optionAt(3)).expect([&s](const Canvas&) { s.snapshot("hegemon_en_strengths"); });
            s.click(valueAt(11)).click(valueAt(9)).expect([&s](const Canvas& cv) {
                s.snapshot("hegemon_en_strengths_board");
                EXPECT_EQ(textAt(cv, 0, 23, 4), "Str.");
            });
            s.then = replayNo;
        };
    };
    s.run(7, testing::scriptedOpening());
}

// What the observer saw of a game of own strengths, played by the same clicks.
struct Played {
    std::vector<Session::Seen> seen;
    std::vector<Step> steps;
};
Played playOwnStrengths() {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    s.click(kMenuHegemon).click(optionAt(3)).click(valueAt(11)).click(valueAt(9));
    s.then = replayNo;
    s.run(5);
    return {s.seen, s.steps()};
}

TEST(HegemonEnglish, SameClicksSameGameInEveryLanguage) {
    const auto runs = tessaro::testing::inEveryLanguage(playOwnStrengths);
    const auto& japanese = runs.japanese;
    for (const auto& [code, translated] : runs.translations) {
        SCOPED_TRACE(code);
        ASSERT_EQ(japanese.steps, translated.steps);
        EXPECT_TRUE(japanese.seen == translated.seen);
        ASSERT_FALSE(japanese.seen.empty());
        EXPECT_EQ(japanese.seen.back().game.round, 10);
    }
}

// The same clicks made by keys alone give the same game.
TEST(HegemonKeys, AWholeGameByKeysIsTheGameByClicks) {
    const auto [byClicks, byKeys, presses] = tessaro::testing::byClicksAndByKeys(playOwnStrengths);
    EXPECT_EQ(byClicks.steps, byKeys.steps);
    EXPECT_TRUE(byClicks.seen == byKeys.seen);
    EXPECT_GT(presses, 10);
}

TEST(HegemonEnglish, RulesTakeAFewPagesInEitherLanguage) {
    tessaro::testing::expectRulesFit(centralPlainHegemonHelp());
}

}  // namespace
}  // namespace tessaro::hegemon
