// Hex War in English: the sessions of the screen tests played again in English fit where
// their Japanese texts stand, together they show every text the game marks, one whole game
// is the same game in both languages, and the rules for F1 fit a few pages.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/hex/play.h"
#include "shell/help.h"
#include "tests/support/rules_pages.h"
#include "tests/games/hex/session.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"

namespace tessaro::hex {
namespace {

using namespace testing;
using tessaro::testing::EnglishTexts;
using tessaro::testing::expectTranslationsFit;

// Looking at the translated screens: a PNG of each (hex_fr_players.png and so on), written
// in the runs of the complete languages only.
void snapshotTranslated(GameSession& s, const std::string& name) {
    if (tessaro::testing::isCompleteLanguage(currentLanguage())) s.snapshot("hex_" + currentLanguage() + "_" + name);
}

// The first purchase prompt is refused, every later one buys the first land it can.
GameSession::Strategy refuseOnceThenBuyFirst(Point replay) {
    auto refused = std::make_shared<bool>(false);
    return [refused, replay](GameSession& s, const Canvas& cv) -> std::optional<Point> {
        if (onPurchasePrompt(cv) && !*refused) {
            *refused = true;
            snapshotTranslated(s, "purchase");
            return kNoPurchaseAt;
        }
        if (onReplay(cv)) snapshotTranslated(s, "end");
        return buyFirst(replay)(s, cv);
    };
}

// Every option screen, each value shown, the questions for each player, the base prompt.
void optionScreens() {
    Session s;
    s.click(kMenuHexWar).expect([&s](const Canvas&) { snapshotTranslated(s, "players"); });
    s.click(playersAt(2)).expect([&s](const Canvas&) { snapshotTranslated(s, "optional"); });
    s.click(kOptionalYesAt).click(changeAt(1)).expect([&s](const Canvas&) { snapshotTranslated(s, "victory"); });
    s.click(victoryAt(10)).click(changeAt(2)).expect([&s](const Canvas&) { snapshotTranslated(s, "frequency"); });
    s.click(frequencyAt(5)).click(changeAt(3)).click(frequencyAt(100));
    s.click(changeAt(4)).click(frequencyAt(33)).expect([&s](const Canvas&) { snapshotTranslated(s, "options"); });
    s.click(changeAt(3)).click(frequencyAt(0)).click(changeAt(5)).expect([&s](const Canvas&) {
        snapshotTranslated(s, "person");
    });
    s.click(personAt(1, true)).click(personAt(2, false)).expect([&s](const Canvas&) { snapshotTranslated(s, "base"); });
    s.click(cornerAt(1));
    s.run();
}

// A person against the computer to the end, refusing a purchase once; NO to the replay.
void personAgainstComputer() {
    Session s;
    s.start(2, {true, false});
    s.strategy = refuseOnceThenBuyFirst(kReplayNoAt);
    s.run(7);
}

// Three people to a victory condition of 8: "ＰＡＳＳ", purchases and a winner.
void threePeople() {
    Session s;
    s.click(kMenuHexWar).click(playersAt(3)).click(kOptionalYesAt).click(changeAt(1)).click(victoryAt(8));
    s.click(changeAt(5)).click(personAt(1, true)).click(personAt(2, true)).click(personAt(3, true));
    s.backend.onPause = [&s](const Canvas& cv, int t) {
        if (t == 80 && s.count(Step::Purchase) == 0 && anyPixel(cv, {430, 60, 560, 96}, kMagenta))
            snapshotTranslated(s, "pass");
    };
    s.strategy = buyFirst();
    s.run(3);
}

// Four computers with every event, the replay's YES, and the next game's options screen
// showing the frequencies kept.
void computersWithEvents() {
    Session s;
    s.click(kMenuHexWar).click(playersAt(4)).click(kOptionalYesAt);
    s.click(changeAt(2)).click(frequencyAt(25)).click(changeAt(3)).click(frequencyAt(20));
    s.click(changeAt(4)).click(frequencyAt(30)).click(changeAt(5));
    for (int i = 1; i <= 4; ++i) s.click(personAt(i, false));
    std::set<int> seen;
    s.backend.onPause = [&](const Canvas& cv, int t) {
        if ((t == 150 || t == 120) && seen.insert(t).second) snapshotTranslated(s, t == 150 ? "quake" : "tax");
        if (t == 10 && cv.pixel(400, 65) != kBlack && seen.insert(10).second) snapshotTranslated(s, "rebellion");
        if (t == 10 && cv.pixel(400, 65) == kBlack && seen.insert(11).second) snapshotTranslated(s, "rent");
    };
    bool replayed = false;
    s.strategy = [&](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (onReplay(cv) && !replayed) {
            replayed = true;
            return kReplayYesAt;
        }
        if (replayed && ss.strategyClicks < 1000) {
            ss.strategyClicks = 1000;
            ss.clickNext(kOptionalYesAt);
            return playersAt(2);
        }
        return std::nullopt;
    };
    s.run(4);
    EXPECT_TRUE(replayed);
}

// Six computers who need 60 lands: nobody can win.
void nobodyWins() {
    Session s;
    s.click(kMenuHexWar).click(playersAt(6)).click(kOptionalYesAt).click(changeAt(1)).click(victoryAt(60));
    s.click(changeAt(5));
    for (int i = 1; i <= 6; ++i) s.click(personAt(i, false));
    s.strategy = [](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (!onReplay(cv)) return std::nullopt;
        snapshotTranslated(ss, "stalled");
        return kReplayNoAt;
    };
    s.run(5);
}

struct Scenario {
    const char* name;
    void (*play)();
};
constexpr Scenario kScenarios[] = {
    {"option screens", optionScreens},
    {"a person against the computer", personAgainstComputer},
    {"three people", threePeople},
    {"four computers with events", computersWithEvents},
    {"nobody wins", nobodyWins},
};

TEST(HexEnglish, EveryScreenFits) {
    for (const Scenario& sc : kScenarios) {
        SCOPED_TRACE(sc.name);
        expectTranslationsFit(sc.play);
    }
}

// The Japanese texts the catalogue holds for the game's screens (the rules for F1 aside).
std::vector<std::string> markedTexts() {
    std::ifstream in(std::string(TESSARO_SOURCE_DIR) + "/po/tessaro.pot");
    std::vector<std::string> texts;
    std::string line;
    bool ours = false;
    while (std::getline(in, line)) {
        if (line.starts_with("#:")) {
            std::istringstream places(line.substr(2));
            for (std::string place; places >> place;)
                ours = ours || (place.starts_with("games/hex/") && place != "games/hex/help.cpp");
        }
        if (ours && line.starts_with("msgid \"")) {
            texts.push_back(line.substr(7, line.size() - 8));
            ours = false;
        }
    }
    return texts;
}

// The sessions above are the English screens' whole test: each text the game marks has
// to be shown by one of them, so that the layout check saw it.
TEST(HexEnglish, TheSessionsShowEveryText) {
    std::vector<DrawRecord> log;
    recordDraws(&log);
    for (const Scenario& sc : kScenarios) sc.play();
    recordDraws(nullptr);
    const std::vector<std::string> texts = markedTexts();
    ASSERT_GT(texts.size(), 40u);
    for (const std::string& text : texts) {
        // Each piece between the places must be drawn.
        std::vector<std::string> pieces;
        const std::regex place(R"(\{[1-9]\})");
        for (std::sregex_token_iterator it(text.begin(), text.end(), place, -1), end; it != end; ++it)
            if (!it->str().empty()) pieces.push_back(it->str());
        bool shown = false;
        for (const DrawRecord& r : log) {
            if (r.kind != DrawRecord::Kind::Cells && r.kind != DrawRecord::Kind::Text) continue;
            bool all = true;
            for (const std::string& p : pieces) all = all && r.text.find(p) != std::string::npos;
            if ((shown = all)) break;
        }
        EXPECT_TRUE(shown) << "no session shows \"" << text << "\"";
    }
}

TEST(HexEnglish, GoldenBoardScreen) {
    EnglishTexts english;
    ASSERT_TRUE(english.ok());
    Session s;
    s.start(2, {true, false});
    bool seen = false;
    s.strategy = [&](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (onPurchasePrompt(cv) && !seen) {
            seen = true;
            expectText(cv, 49, 0, "    Player 1's turn", kTextWhite);
            expectText(cv, 53, 9, "Player     Money Lands", kTextWhite);
            expectText(cv, 59, 23, "To win: 46 lands", kTextYellow);
            tessaro::testing::expectTextGolden(cv, "hex_purchase_en");
            return std::nullopt;
        }
        return buyFirst()(ss, cv);
    };
    s.run(7);
    EXPECT_TRUE(seen);
}

// What a whole game went through: every step the observer saw, with the game's state.
struct Played {
    std::vector<Step> steps;
    std::vector<HexGame> states;
    std::vector<Point> clicks;
};

// A person and two computers with every event, to the replay's NO. The clicks the
// strategy makes are recorded; with `clicks` given, exactly those are made instead.
Played playWholeGame(const std::vector<Point>* clicks) {
    Played out;
    Session s;
    s.click(kMenuHexWar).click(playersAt(3)).click(kOptionalYesAt).click(changeAt(1)).click(victoryAt(12));
    s.click(changeAt(2)).click(frequencyAt(30)).click(changeAt(3)).click(frequencyAt(30));
    s.click(changeAt(4)).click(frequencyAt(30)).click(changeAt(5));
    s.click(personAt(1, true)).click(personAt(2, false)).click(personAt(3, false));
    if (clicks) {
        for (Point p : *clicks) s.click(p);
    } else {
        s.strategy = [&out](GameSession& ss, const Canvas& cv) {
            const std::optional<Point> p = buyFirst()(ss, cv);
            if (p) out.clicks.push_back(*p);
            return p;
        };
    }
    s.run(11);
    for (const GameSession::Seen& seen : s.seen) {
        out.steps.push_back(seen.step);
        out.states.push_back(seen.game);
    }
    return out;
}

TEST(HexEnglish, TheSameClicksPlayTheSameGame) {
    const Played japanese = playWholeGame(nullptr);
    ASSERT_GT(japanese.clicks.size(), 5u);
    Played english;
    {
        EnglishTexts en;
        ASSERT_TRUE(en.ok());
        english = playWholeGame(&japanese.clicks);
    }
    EXPECT_EQ(english.steps, japanese.steps);
    EXPECT_EQ(std::count(japanese.steps.begin(), japanese.steps.end(), Step::Won), 1);
    ASSERT_EQ(english.states.size(), japanese.states.size());
    for (std::size_t i = 0; i < japanese.states.size(); ++i)
        EXPECT_TRUE(english.states[i] == japanese.states[i]) << "the games part at step " << i;
}

// A person's whole game by keys alone, the strategy's clicks made by keys, is the game the
// clicks play.
TEST(HexKeys, AWholeGameByKeysIsTheGameByClicks) {
    const auto [byClicks, byKeys, presses] = tessaro::testing::byClicksAndByKeys([] { return playWholeGame(nullptr); });
    EXPECT_EQ(byKeys.clicks, byClicks.clicks);
    EXPECT_EQ(byKeys.steps, byClicks.steps);
    EXPECT_TRUE(byKeys.states == byClicks.states);
    EXPECT_GT(presses, 20);
}

// The rules for F1: a few pages in either language, and no Japanese left in the English.
TEST(HexHelp, AFewPagesInEitherLanguage) {
    EXPECT_STREQ(hexWarHelp().title, "六 角 大 戦");
    EXPECT_EQ(hexWarHelp().titleColour, kRed);
    tessaro::testing::expectRulesFit(hexWarHelp());
    EnglishTexts english;
    ASSERT_TRUE(english.ok());
    EXPECT_STREQ(tr(hexWarHelp().title), "Hex War");
}

}  // namespace
}  // namespace tessaro::hex
