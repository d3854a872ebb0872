// No-Angle War in English: every screen fits where its Japanese stands, the first turn
// against a golden dump, and the same clicks give the same game in both languages.
#include <gtest/gtest.h>

#include "tests/games/noangle/playing.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/menu_run.h"
#include "tests/support/rules_pages.h"

namespace tessaro::noangle {
namespace {

using namespace testing;
using tessaro::testing::EnglishTexts;

Menu menu() {
    Menu m{};
    m[4].play = [] { playNoAngleWar(); };
    return m;
}

// The screens of the golden dumps.
void firstTurnOfTwoPeople() {
    tessaro::testing::screenAfterClicks(menu(), {Event::press(400, 200), Event::press(300, 250), Event::press(260, 200)},
                                        1);
}
void endOfAComputerGame() {
    tessaro::testing::screenAfterClicks(menu(), {Event::press(400, 200), Event::press(300, 300)}, 7);
}

// Pictures of the translated screens, to look at: noangle_fr_players.png and so on.
void snapshotTranslated(Session& s, const std::string& name) {
    if (tessaro::testing::isCompleteLanguage(currentLanguage())) s.snapshot("noangle_" + currentLanguage() + "_" + name);
}

// Two people with the legal cells marked play a planned game with a pass: the view shifted
// up and back, the pass taken back, the end taken back and replayed, then YES, and two
// computers to the end and NO.
void everyScreenOfTwoPeople() {
    const PlannedGame plan = gameWithPass();
    PlanClicker clicker(plan);
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).expect([&s](const Canvas&) { snapshotTranslated(s, "players"); });
    s.click(kPersonPerson).expect([&s](const Canvas&) { snapshotTranslated(s, "option"); });
    s.click(kShowLegal);
    enum class Phase { Playing, EndTakenBack, Replayed, Computers, Menu } phase = Phase::Playing;
    bool rotated = false, rotatedBack = false, passTakenBack = false;
    s.strategy = [&](Session&, const Canvas&) -> std::optional<Point> {
        const NoAngleGame& g = s.last();
        switch (phase) {
            case Phase::Menu:
                return std::nullopt;
            case Phase::Replayed:  // the player screen again
                phase = Phase::Computers;
                return kComputerComputer;
            case Phase::Computers:  // their game's end screen
                snapshotTranslated(s, "computers_end");
                phase = Phase::Menu;
                return kNo;
            default:
                break;
        }
        if (isOver(g.board)) {
            snapshotTranslated(s, phase == Phase::Playing ? "end" : "end_again");
            if (phase == Phase::Playing) {
                phase = Phase::EndTakenBack;
                return Point{475, 330};
            }
            phase = Phase::Replayed;
            return kYes;
        }
        if (g.board.turn == 3 && !rotated) {
            snapshotTranslated(s, "turn3");
            rotated = true;
            return kUp;
        }
        if (s.lastStep() == Step::Rotate && !rotatedBack) {
            rotatedBack = true;
            return kDown;
        }
        if (g.board.turn == plan.passTurn && !passTakenBack) snapshotTranslated(s, "pass");
        if (s.lastStep() == Step::Pass && !passTakenBack) {
            passTakenBack = true;
            return kTakeBack;
        }
        return clicker.next(s);
    };
    s.run();
    EXPECT_EQ(phase, Phase::Menu);
}

// A person against the computer, either way round, playing the first legal cell of a turn.
void personAgainstComputer(int setup) {
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).click(setupAt(setup)).click(setup == 1 ? kShowLegal : kHideLegal);
    bool ended = false;
    s.strategy = [&](Session&, const Canvas&) -> std::optional<Point> {
        const NoAngleGame& g = s.last();
        if (ended) return std::nullopt;
        if (isOver(g.board)) {
            ended = true;
            return kNo;
        }
        const auto cells = legalCells(g.board);
        return cells.empty() ? kPass : clickCell(cells.front());
    };
    s.run();
    EXPECT_TRUE(ended);
}

TEST(NoAngleEnglish, EveryScreenFits) {
    const std::pair<const char*, std::function<void()>> scenarios[] = {
        {"first turn", firstTurnOfTwoPeople},
        {"computers' end", endOfAComputerGame},
        {"two people", everyScreenOfTwoPeople},
        {"person, computer", [] { personAgainstComputer(1); }},
        {"computer, person", [] { personAgainstComputer(2); }},
    };
    for (const auto& [name, scenario] : scenarios) {
        SCOPED_TRACE(name);
        tessaro::testing::expectTranslationsFit(scenario);
    }
}

TEST(NoAngleEnglish, FirstTurnDump) {
    EnglishTexts english;
    ASSERT_TRUE(english.ok());
    const auto cv = tessaro::testing::screenAfterClicks(
        menu(), {Event::press(400, 200), Event::press(300, 250), Event::press(260, 200)}, 1);
    EXPECT_EQ(textAt(*cv, 53, 3, 12), "BLUE's turn ");
    tessaro::testing::expectTextGolden(*cv, "noangle_first_turn_en");
    tessaro::testing::saveCanvas(*cv, "noangle_en_first_turn");
}

// Everything the observer saw of the planned game with a pass, played by the same clicks.
std::vector<Session::Seen> playPlannedGame() {
    const PlannedGame plan = gameWithPass();
    PlanClicker clicker(plan);
    Session s(kMenuChoice, playNoAngleWar);
    s.click(kMenuNoAngle).click(kPersonPerson).click(kHideLegal);
    bool ended = false;
    s.strategy = [&](Session&, const Canvas&) -> std::optional<Point> {
        if (ended) return std::nullopt;
        if (isOver(s.last().board)) {
            ended = true;
            return kNo;
        }
        return clicker.next(s);
    };
    s.run();
    EXPECT_TRUE(ended);
    return s.seen;
}

TEST(NoAngleEnglish, SameClicksSameGameInEveryLanguage) {
    const auto runs = tessaro::testing::inEveryLanguage(playPlannedGame);
    const auto& japanese = runs.japanese;
    for (const auto& [code, translated] : runs.translations) {
        SCOPED_TRACE(code);
        ASSERT_GT(japanese.size(), 60u);
        EXPECT_TRUE(japanese == translated);
    }
}

// The same planned game made by keys alone is the game made by clicks.
TEST(NoAngleKeys, AWholeGameByKeysIsTheGameByClicks) {
    const auto [byClicks, byKeys, presses] = tessaro::testing::byClicksAndByKeys(playPlannedGame);
    ASSERT_GT(byClicks.size(), 60u);
    EXPECT_GT(presses, 30);
    EXPECT_TRUE(byClicks == byKeys);
}

TEST(NoAngleEnglish, RulesTakeAFewPagesInEitherLanguage) {
    tessaro::testing::expectRulesFit(noAngleWarHelp());
}

}  // namespace
}  // namespace tessaro::noangle
