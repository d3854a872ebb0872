// Pentagon War in English: every screen of the headless scenarios fits where its Japanese
// stands, and the texts read as they should.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/title.h"
#include "tests/games/pentagon/session.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/menu_run.h"
#include "tests/support/rules_pages.h"

namespace tessaro::pentagon {
namespace {

// A run as the play tests make it: the message time, two people on regions 1 and 100
// (answering the base messages when they wait for a click), then the clicks.
struct Scenario {
    const char* name;
    int messageTime;
    std::vector<double> draws;  // after the 100 garrison draws; none: seed 1
    std::function<void(Session&)> clicks;
};

void play(const Scenario& s, const char* png = nullptr) {
    Session r;
    if (!s.draws.empty()) {
        std::vector<double> draws(100, 0.0);
        draws.insert(draws.end(), s.draws.begin(), s.draws.end());
        r.screen().random.script(draws);
    }
    options(r, s.messageTime, {true, true}).click(regionPoint(1));
    if (s.messageTime == 9) r.click(kAnywhere);
    r.click(regionPoint(100));
    if (s.messageTime == 9) r.click(kAnywhere);
    s.clicks(r);
    EXPECT_TRUE(r.run(1)) << s.name;
    if (png) r.snapshot(png);
}

std::vector<double> battleDraws() {
    std::vector<double> d{0.1, 0.9};
    d.resize(11, 0.0);
    return d;
}

const Scenario kScenarios[] = {
    {"moves, back and undo", 0, {0.0, 0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.9},
     [](Session& r) {
         r.click({490, 109}).click({600, 140}).click(regionPoint(2));
         r.click(regionPoint(1)).click(regionPoint(13)).click(regionPoint(3));
         moveSoldiers(r, 1, 2, 5);
         moveSoldiers(r, 1, 2, 9).click({505, 150}).click({560, 99}).click(keypadKey(0)).click(regionPoint(1));
         r.click(kBackToSource);
         moveSoldiers(r, 1, 6, 4);
         moveSoldiers(r, 1, 5, 1);
         r.click(kUndo);
         moveSoldiers(r, 1, 2, 9);
         moveSoldiers(r, 1, 5, 1).click(kMoveEnd);
         r.click(kMoveEnd);  // player 2, then the economy
     }},
    {"battle rounds and the pause box", 9, battleDraws(),
     [](Session& r) {
         moveSoldiers(r, 1, 2, 9).click(kMoveEnd);
         for (int i = 0; i < 6; ++i) r.click(kAnywhere);
     }},
    {"both wiped out", 0, {0.9, 0.9},
     [](Session& r) { moveSoldiers(r, 1, 2, 1).click(kMoveEnd); }},
    {"the defender wins", 0, {0.9, 0.1},
     [](Session& r) { moveSoldiers(r, 1, 2, 1).click(kMoveEnd); }},
    {"income with the pause box", 9, {}, [](Session& r) { r.click(kMoveEnd).click(kMoveEnd); }},
    {"hiring, payment and dismissal", 0, {},
     [](Session& r) {
         r.click(kMoveEnd).click(kMoveEnd);
         r.click(regionPoint(100)).click(regionPoint(1)).click(keypadKey(0));  // 0: back to the region question
         r.click(regionPoint(1)).click(keypadKey(3)).click(kHireEnd);
         r.click(regionPoint(100)).click(regionPoint(1)).click({505, 150});
         r.click(regionPoint(1)).click(keypadKey(0)).click(regionPoint(1)).click(keypadKey(9));
     }},
};

TEST(PentagonEnglishTest, PlayScreensFit) {
    int i = 0;
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        testing::expectTranslationsFit([&] { play(s); });
        testing::EnglishTexts english;
        play(s, ("pentagon_en_" + std::to_string(++i)).c_str());
    }
}

// The option screens, a person's base with the pause box, the computers' bases and the
// F10 screen's two questions, over the base question and over the pause box.
TEST(PentagonEnglishTest, OptionScreensBasesAndF10Fit) {
    const auto scenario = [](const char* png) {
        Session r;
        r.click({94, 109}).click({300, 95});  // outside the boxes
        r.click(messageTimeBox(9)).click({448, 109}).click(playerCountBox(3));
        r.click({230, 220}).click(yesBox(1)).click(noBox(2)).click(yesBox(3));
        r.event(Event::f10()).key('x').key('9').key('a').key('9');  // F10 on the base question
        r.click(regionPoint(50)).event(Event::f10()).key('2').click(kAnywhere);  // and over the pause box
        r.click(kAnywhere).click(kAnywhere);
        EXPECT_TRUE(r.run(1));
        if (png) r.snapshot(png);
    };
    testing::expectTranslationsFit([&] { scenario(nullptr); });
    testing::EnglishTexts english;
    scenario("pentagon_en_bases");
}

// Two computers play a whole game to the replay question; YES gives the player count
// screen again.
TEST(PentagonEnglishTest, ComputerGameAndReplayFit) {
    const auto scenario = [](const char* png) {
        Session r;
        options(r, 1, {false, false}).click({506, 123}).click(kReplayYes).click(playerCountBox(2));
        EXPECT_TRUE(r.run(6));
        if (png) r.snapshot(png);
    };
    testing::expectTranslationsFit([&] { scenario(nullptr); });
    testing::EnglishTexts english;
    scenario("pentagon_en_replay");
}

// The rules take a few pages in either language, and English pages hold no Japanese.
TEST(PentagonHelpTest, AFewPagesInEitherLanguage) {
    EXPECT_STREQ(pentagonWarHelp().title, "五 角 大 戦");
    testing::expectRulesFit(pentagonWarHelp());
    testing::EnglishTexts english;
    ASSERT_TRUE(english.ok());
    EXPECT_STREQ(tr(pentagonWarHelp().title), "Pentagon War");
}

}  // namespace
}  // namespace tessaro::pentagon
