// F1 over any screen: the rules' pages, and the screen and the game exactly as they were
// once they close.
#include <gtest/gtest.h>

#include "app/games.h"
#include "app/help.h"
#include "app/title.h"
#include "screen/headless.h"
#include "tests/support/layout.h"

namespace tessaro {
namespace {

bool showsRules(const Screen& s) { return &s.shown() != &s.canvas; }

// The title screen with F1 pressed and the given events while the rules are open; the
// driver records what was shown at each wait once the script ran out.
struct TitleRun {
    std::vector<Canvas> shown;
    std::vector<bool> open;
    Canvas canvas;
    std::string keys;
};

TitleRun runTitle(std::initializer_list<Event> events) {
    HeadlessScreen hs;
    TitleRun r;
    hs.backend.script(events);
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        r.shown.push_back(s.shown());
        r.open.push_back(showsRules(s));
        r.canvas = s.canvas;
        r.keys = s.keyQueue;
        return std::nullopt;
    });
    hs.run([] { showTitleScreen(Menu{}); });
    return r;
}

TEST(Rules, F1OnTheTitleThenEscLeavesTheScreenAsItWas) {
    const TitleRun before = runTitle({});
    const TitleRun after = runTitle({Event::help(), Event::keyPress('\x1c'), Event::pageUp(), Event::pageDown(),
                                     Event::keyPress(' '), Event::keyPress('\x1d'), Event::keyPress('\x1b')});
    ASSERT_EQ(after.open.size(), 1u);
    EXPECT_FALSE(after.open[0]);
    EXPECT_TRUE(after.canvas.pixels == before.canvas.pixels);
    EXPECT_TRUE(after.canvas.text == before.canvas.text);
    EXPECT_EQ(after.keys, "") << "the rules' keys reach no game";
}

TEST(Rules, PagesTurnAndTheClosingClickReachesNoGame) {
    // The script runs out while the rules are open: the driver sees them at that wait.
    const TitleRun first = runTitle({Event::help()});
    ASSERT_TRUE(first.open.at(0));
    EXPECT_EQ(textAt(first.shown[0], kHelpFirstCol, kHelpFirstRow, 9), "Tessaro は");
    const TitleRun second = runTitle({Event::help(), Event::pageDown()});
    EXPECT_NE(textRow(second.shown[0], kHelpFirstRow), textRow(first.shown[0], kHelpFirstRow));
    EXPECT_EQ(textAt(second.shown[0], kHelpFirstCol, 23, 4), "2 / ");
    // A click on the closing box, over the exit box of the menu, only closes the rules.
    const int x = (kHelpCloseBox.x1 + kHelpCloseBox.x2) / 2, y = (kHelpCloseBox.y1 + kHelpCloseBox.y2) / 2;
    const TitleRun closed = runTitle({Event::help(), Event::press(x, y)});
    ASSERT_EQ(closed.open.size(), 1u);
    EXPECT_FALSE(closed.open[0]);
    // F1 again closes; pressed again it opens.
    EXPECT_FALSE(runTitle({Event::help(), Event::help()}).open.at(0));
    EXPECT_TRUE(runTitle({Event::help(), Event::help(), Event::help()}).open.at(0));
}

// A game that pauses: the rules read during its pause leave its pauses and moves as they were.
std::vector<int> pausesWith(std::initializer_list<Event> duringPause) {
    HeadlessScreen hs;
    hs.backend.duringPause(duringPause);
    hs.run([] {
        const RulesOnF1 rules(tessaroHelp());
        clearScreen();
        pause(30);
        pause(50);
        moveCursor(0, 0);
        printText({"done"});
    });
    EXPECT_EQ(textRow(hs.canvas(), 0), "done");
    return hs.backend.pauses();
}

TEST(Rules, ReadDuringAPauseTheGameStandsStill) {
    EXPECT_EQ(pausesWith({Event::help(), Event::pageDown(), Event::press(10, 10), Event::keyPress('\x1b')}),
              pausesWith({}));
}

TEST(Rules, TitlePagesInBothLanguages) {
    for (bool english : {false, true}) {
        std::optional<testing::EnglishTexts> en;
        if (english) en.emplace();
        const auto pages = helpPages(tessaroHelp());
        EXPECT_GE(pages.size(), 1u);
        EXPECT_LE(pages.size(), 3u);
        for (const HelpPage& p : pages)
            for (const HelpLine& l : p) {
                EXPECT_LE(textCells(l.text), kHelpWidth) << l.text;
                if (!english) continue;
                for (char32_t ch : decodeUtf8(l.text)) EXPECT_FALSE(testing::layout::isJapanese(ch)) << l.text;
            }
    }
}

// Every game's rules: a few pages in both languages, the English all English.
TEST(Rules, EveryGamesPagesInBothLanguages) {
    for (const GameInfo& g : allGames()) {
        ASSERT_NE(g.help, nullptr) << g.name;
        const HelpText& help = g.help();
        for (bool english : {false, true}) {
            std::optional<testing::EnglishTexts> en;
            if (english) en.emplace();
            EXPECT_EQ(std::string_view(tr(help.title)), english ? g.english : std::string_view(help.title)) << g.name;
            const auto pages = helpPages(help);
            EXPECT_GE(pages.size(), 1u) << g.name;
            EXPECT_LE(pages.size(), 4u) << g.name << (english ? " in English" : "");
            for (const HelpPage& p : pages)
                for (const HelpLine& l : p) {
                    EXPECT_LE(textCells(l.text), kHelpWidth) << l.text;
                    if (!english) continue;
                    for (char32_t ch : decodeUtf8(l.text)) EXPECT_FALSE(testing::layout::isJapanese(ch)) << l.text;
                }
        }
    }
}

// F1 and Esc on each game's first screen leave it as it was, and the game goes on from
// there as without them.
TEST(Rules, EveryGameWaitsUnderItsRules) {
    for (const GameInfo& g : allGames()) {
        const auto firstScreen = [&](std::initializer_list<Event> events) {
            HeadlessScreen hs;
            hs.screen().random.seed(7);
            hs.backend.script(events);
            Canvas seen;
            const Overlay* rules = nullptr;
            hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
                seen = s.canvas;
                rules = s.help;
                return std::nullopt;
            });
            Menu menu = gameMenu();
            hs.run([&] { playMenuChoice(menu, g.choice); });
            EXPECT_NE(rules, nullptr) << g.name << ": no rules on F1 in the game";
            return seen;
        };
        const Canvas plain = firstScreen({});
        const Canvas afterRules = firstScreen({Event::help(), Event::pageDown(), Event::press(5, 5), Event::keyPress('\x1b')});
        EXPECT_TRUE(plain.pixels == afterRules.pixels) << g.name;
        EXPECT_TRUE(plain.text == afterRules.text) << g.name;
    }
}

}  // namespace
}  // namespace tessaro
