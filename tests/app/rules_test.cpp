// F1 over any screen: the rules' pages, and the screen and the game exactly as they were
// once they close.
#include <gtest/gtest.h>

#include "app/games.h"
#include "games/pentagon/play.h"
#include "games/square/play.h"
#include "screen/window/headless.h"
#include "shell/title.h"
#include "tests/support/layout.h"
#include "tests/support/rules_pages.h"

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

TEST(Rules, TitlePagesInBothLanguages) { testing::expectRulesFit(tessaroHelp(), 3); }

// Opens the rules at the given pause (counted from 0), turns a page and closes them.
class RulesAtPause : public HeadlessBackend {
public:
    int at = -1, seen = 0;
    bool opened = false;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        const bool now = seen++ == at;
        if (now) duringPause({Event::help(), Event::pageDown(), Event::press(300, 200), Event::keyPress('\x1b')});
        HeadlessBackend::pause(ms, onEvent);
        if (now) opened = pauseEventsLeft() == 0;
    }
};

struct WholeGame {
    std::vector<int> pauses;
    std::vector<std::string> screens;  // the text layer at every wait
    std::vector<std::uint8_t> lastPicture;
    bool operator==(const WholeGame&) const = default;
};

WholeGame playWithRulesAt(int pauseIndex, void (*play)(), const HelpText& help, std::initializer_list<Event> clicks) {
    RulesAtPause backend;
    backend.at = pauseIndex;
    Screen screen(backend, GlyphCache::shared());
    backend.attach(&screen);
    installScreen(&screen);
    screen.random.seed(3);
    backend.script(clicks);
    WholeGame g;
    backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        g.screens.push_back(textDump(s.canvas));
        return std::nullopt;
    });
    try {
        const RulesOnF1 rules(help);
        play();
    } catch (const ProgramExit&) {
    }
    installScreen(nullptr);
    EXPECT_TRUE(pauseIndex < 0 || backend.opened) << "the rules did not open at pause " << pauseIndex;
    g.pauses = backend.pauses();
    g.lastPicture.assign(screen.canvas.pixels.begin(), screen.canvas.pixels.end());
    return g;
}

// The rules read in the middle of a computers' game, and over Pentagon War's message
// pause: the same whole game as without them.
TEST(Rules, ReadDuringComputerPlayTheGameIsTheSame) {
    // Square War's computers move without a pause: the rules open at the next wait, the
    // end of their game.
    const WholeGame plainSquare = playWithRulesAt(-1, playSquareWar, squareWarHelp(),
                                                  {Event::press(320, 303), Event::press(422, 216), Event::press(577, 225)});
    ASSERT_EQ(plainSquare.screens.size(), 0u);  // the replay question took the last click
    EXPECT_TRUE(playWithRulesAt(-1, playSquareWar, squareWarHelp(),
                                {Event::press(320, 303), Event::press(422, 216), Event::help(), Event::pageDown(),
                                 Event::press(300, 200), Event::keyPress('\x1b'), Event::press(577, 225)}) ==
                plainSquare);
    // Pentagon War between two computers, messages shown for 3: every pause of the game
    // is a message pause or one of the computer's.
    const auto pentagon = [](int at) {
        return playWithRulesAt(at, playPentagonWar, pentagonWarHelp(),
                               {Event::press(251, 109), Event::press(224, 109), Event::press(406, 225),
                                Event::press(406, 261), Event::press(597, 135)});
    };
    const WholeGame plainPentagon = pentagon(-1);
    ASSERT_GT(plainPentagon.pauses.size(), 40u);
    EXPECT_TRUE(pentagon(40) == plainPentagon);
}

// Every game's rules: a few pages in both languages, the English all English, under the
// game's own name in its title's colour, with the sections every game has in the order a
// player meets them, and the title screen called so, not a menu.
TEST(Rules, EveryGamesPagesInBothLanguages) {
    for (const GameInfo& g : allGames()) {
        SCOPED_TRACE(std::string(g.name));
        ASSERT_NE(g.help, nullptr);
        const HelpText& help = g.help();
        EXPECT_EQ(help.titleColour, kRed);
        testing::expectRulesFit(help);
        const auto sectionsAndWords = [&](std::string_view menu) {
            std::size_t next = 0;
            for (const HelpParagraph& p : help.paragraphs) {
                if (!p.text) continue;
                if (next < std::size(kHelpSections) && p.text == kHelpSections[next]) ++next;
                EXPECT_EQ(std::string_view(tr(p.text)).find(menu), std::string_view::npos) << tr(p.text);
            }
            EXPECT_EQ(next, std::size(kHelpSections)) << "a shared section is missing or out of order";
        };
        sectionsAndWords("メニュー");
        testing::EnglishTexts english;
        EXPECT_EQ(std::string_view(tr(help.title)), g.english);
        sectionsAndWords("menu");
    }
}

// Every page as the overlay draws it, pictures and their words included, keeps its text
// inside the page's width in either language.
TEST(Rules, EveryPageDrawnKeepsItsTextInside) {
    const auto check = [](const HelpText& help) {
        RulesOverlay rules(help);
        Canvas cv;
        rules.open(cv, GlyphCache::shared());
        for (std::size_t n = helpPages(help).size(); n > 0; --n) {
            // The lines end at the page's width, the hints at the foot before the closing box.
            const auto clearFrom = [&](int row, int first) {
                for (int col = first; col < kTextCols; ++col) {
                    const char32_t ch = cv.cell(col, row).ch;
                    EXPECT_TRUE(ch == U'\0' || ch == U' ') << tr(help.title) << " row " << row << ": " << textRow(cv, row);
                }
            };
            for (int row = kHelpFirstRow; row < kHelpFirstRow + kHelpLinesPerPage; ++row) clearFrom(row, kHelpFirstCol + kHelpWidth);
            for (int row : {22, 23}) clearFrom(row, kHelpCloseBox.x1 / kCellWidth);
            rules.handle(Event::pageDown(), cv, GlyphCache::shared());
        }
    };
    for (bool english : {false, true}) {
        std::optional<testing::EnglishTexts> en;
        if (english) en.emplace();
        check(tessaroHelp());
        for (const GameInfo& g : allGames()) check(g.help());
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
