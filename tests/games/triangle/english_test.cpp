// Triangle War in English: every screen's texts fit where the Japanese ones stand, and a
// game played with the same clicks is the same game in both languages.
#include <gtest/gtest.h>

#include <optional>

#include "shell/title.h"
#include "tests/games/triangle/session.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/menu_run.h"

namespace tessaro::triangle {
namespace {

namespace tt = tessaro::testing;
using namespace triangle::testing;

Menu triangleMenu() {
    Menu m{};
    m[3].play = [] { playTriangleWar(); };
    return m;
}

// A person clicks a legal cell every turn (the one `turn` picks among them), or passes when
// only the opponent's territory is free; at the end the replay is declined.
void playToTheEnd(Session& t, int k) {
    t.strategy = [k, turn = 0, declined = false](auto& self, const Canvas&) mutable -> std::optional<Point> {
        if (declined) return std::nullopt;
        const auto& last = self.seen.back();
        if (last.step == Step::End) {
            declined = true;
            return kNo;
        }
        return personClick(last.game, k, turn++);
    };
}

TEST(TriangleEnglish, GoldenScreensFit) {
    tt::expectTranslationsFit([] {
        tt::screenAfterClicks(triangleMenu(), {Event::press(190, 350), Event::press(300, 250),
                                               Event::press(300, 200), Event::press(300, 388)}, 1);
    });
    tt::expectTranslationsFit([] {
        tt::screenAfterClicks(triangleMenu(), {Event::press(190, 350), Event::press(300, 300),
                                               Event::press(300, 250), Event::press(300, 268)}, 7);
    });
}

TEST(TriangleEnglish, PlaySessionsFit) {
    // People: ignored clicks, placements, a pass, take-backs down to move 1 (the box stays
    // drawn), the end box, a replay that asks every option again, and back to the title.
    tt::expectTranslationsFit([] {
        Session s;
        for (const Point p : {Point{190, 350}, setupBox(3), Point{300, 132}, sizeBox(2), Point{300, 164},
                              handicapBox(Handicap::None), kTakeBack, referencePoint(2, {4, 10}),
                              referencePoint(2, {4, 11}), Point{310, 130}, kPass, referencePoint(2, {2, 11}),
                              referencePoint(2, {5, 9}), kTakeBack, kTakeBack, kEnd, Point{530, 225}, kYes,
                              setupBox(3), sizeBox(1), handicapBox(Handicap::RedOne), kEnd, kNo})
            s.click(p);
        runInGame(s);
    });
    // Every setup to a full board, the computer playing too, on every size.
    struct Case {
        int setup, k;
        Handicap handicap;
    };
    for (const Case c : {Case{1, 2, Handicap::BlueThree}, Case{2, 3, Handicap::RedTwo}, Case{3, 1, Handicap::None},
                         Case{4, 4, Handicap::BlueOne}, Case{4, 5, Handicap::RedThree}}) {
        SCOPED_TRACE("setup " + std::to_string(c.setup) + ", k " + std::to_string(c.k));
        tt::expectTranslationsFit([c] {
            Session t;
            options(t, c.setup, c.k, c.handicap);
            playToTheEnd(t, c.k);
            EXPECT_FALSE(runInGame(t, static_cast<std::uint64_t>(c.k))) << "the replay was declined";
            EXPECT_EQ(t.count(Step::End), 1);
        });
    }
}

// The English screens, to be looked at, and the first turn against its golden dump.
TEST(TriangleEnglish, Screens) {
    tt::EnglishTexts english;
    ASSERT_TRUE(english.ok());
    const auto first = tt::screenAfterClicks(triangleMenu(), {Event::press(190, 350), Event::press(300, 250),
                                                              Event::press(300, 200), Event::press(300, 388)}, 1);
    tt::expectTextGolden(*first, "triangle_first_turn_en");
    tt::saveCanvas(*first, "triangle_en_first_turn");
    const auto end = tt::screenAfterClicks(triangleMenu(), {Event::press(190, 350), Event::press(300, 300),
                                                            Event::press(300, 250), Event::press(300, 268)}, 7);
    tt::saveCanvas(*end, "triangle_en_computer_end");
    Session size;
    size.click(kMenuTriangleWar).click(setupBox(3));
    runInGame(size);
    size.snapshot("triangle_en_size");
    Session handicap;
    handicap.click(kMenuTriangleWar).click(setupBox(3)).click(sizeBox(3));
    runInGame(handicap);
    handicap.snapshot("triangle_en_handicap");
    Session moves;
    options(moves, 1, 2, Handicap::None).click(referencePoint(2, {4, 10})).click(referencePoint(2, {2, 11}));
    runInGame(moves);
    moves.snapshot("triangle_en_move5");
    Session draw;
    options(draw, 3, 1, Handicap::None).click(kEnd);
    runInGame(draw);
    draw.snapshot("triangle_en_end_draw");
}

// A whole game of `setup` on the 7-row board, RED with one stone, to the end.
std::vector<Session::Seen> playWholeGame(int setup) {
    Session t;
    options(t, setup, 3, Handicap::RedOne);
    playToTheEnd(t, 3);
    EXPECT_FALSE(runInGame(t, 11));
    return t.seen;
}

void expectSameGame(const std::vector<Session::Seen>& a, const std::vector<Session::Seen>& b) {
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back().step, Step::End);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].step, b[i].step) << "step " << i;
        EXPECT_TRUE(a[i].game.board == b[i].game.board) << "step " << i;
        EXPECT_EQ(a[i].game.moveNumber, b[i].game.moveNumber) << "step " << i;
        EXPECT_EQ(a[i].game.moves, b[i].game.moves) << "step " << i;
    }
}

TEST(TriangleEnglish, SameClicksSameGameInEveryLanguage) {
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
TEST(TriangleKeys, AWholeGameByKeysIsTheGameByClicks) {
    const auto [byClicks, byKeys, presses] = tt::byClicksAndByKeys([] { return playWholeGame(3); });
    expectSameGame(byClicks, byKeys);
    EXPECT_GT(presses, 20);
}

}  // namespace
}  // namespace tessaro::triangle
