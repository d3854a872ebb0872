// Triangle War in English: every screen's texts fit where the Japanese ones stand, and a
// game played with the same clicks is the same game in both languages.
#include <gtest/gtest.h>

#include <optional>

#include "app/title.h"
#include "tests/games/triangle/run.h"
#include "tests/support/golden.h"
#include "tests/support/layout.h"
#include "tests/support/menu_run.h"

namespace tessaro::triangle {
namespace {

namespace tt = tessaro::testing;
using namespace triangle::testing;

Menu triangleMenu() {
    Menu m{};
    m[3].play = playTriangleWar;
    return m;
}

// A person clicks a legal cell every turn (the one `turn` picks among them), or passes when
// only the opponent's territory is free; at the end the replay is declined.
void playToTheEnd(TriangleRun& t, int k) {
    t.hs.backend.setDriver([&t, k, turn = 0, declined = false](const Screen&) mutable -> std::optional<Event> {
        if (declined) return std::nullopt;
        const Step& last = t.steps.back();
        if (last.step == GameStep::End) {
            declined = true;
            return Event::press(kNo.x, kNo.y);
        }
        std::vector<Cell> legal;
        for (const Cell c : boardCells(last.game.board.rows))
            if (isLegal(last.game.board, playerToMove(last.game), c)) legal.push_back(c);
        if (legal.empty()) return Event::press(kPass.x, kPass.y);
        const Point p = referencePoint(k, legal[(7 * turn++) % legal.size()]);
        return Event::press(p.x, p.y);
    });
}

TEST(TriangleEnglish, GoldenScreensFit) {
    tt::expectEnglishFits([] {
        tt::screenAfterClicks(triangleMenu(), {Event::press(190, 350), Event::press(300, 250),
                                               Event::press(300, 200), Event::press(300, 388)}, 1);
    });
    tt::expectEnglishFits([] {
        tt::screenAfterClicks(triangleMenu(), {Event::press(190, 350), Event::press(300, 300),
                                               Event::press(300, 250), Event::press(300, 268)}, 7);
    });
}

TEST(TriangleEnglish, PlaySessionsFit) {
    // People: ignored clicks, placements, a pass, take-backs down to move 1 (the box stays
    // drawn), the end box, a replay that asks every option again, and back to the title.
    tt::expectEnglishFits([] {
        HeadlessScreen hs;
        for (const Point p : {Point{190, 350}, setupBox(3), Point{300, 132}, sizeBox(2), Point{300, 164},
                              handicapBox(Handicap::None), kTakeBack, referencePoint(2, {4, 10}),
                              referencePoint(2, {4, 11}), Point{310, 130}, kPass, referencePoint(2, {2, 11}),
                              referencePoint(2, {5, 9}), kTakeBack, kTakeBack, kEnd, Point{530, 225}, kYes,
                              setupBox(3), sizeBox(1), handicapBox(Handicap::RedOne), kEnd, kNo})
            hs.backend.click(p.x, p.y);
        hs.run([] { showTitleScreen(triangleMenu()); });
    });
    // Every setup to a full board, the computer playing too, on every size.
    struct Case {
        int setup, k;
        Handicap handicap;
    };
    for (const Case c : {Case{1, 2, Handicap::BlueThree}, Case{2, 3, Handicap::RedTwo}, Case{3, 1, Handicap::None},
                         Case{4, 4, Handicap::BlueOne}, Case{4, 5, Handicap::RedThree}}) {
        SCOPED_TRACE("setup " + std::to_string(c.setup) + ", k " + std::to_string(c.k));
        tt::expectEnglishFits([c] {
            TriangleRun t;
            t.hs.screen().random.seed(static_cast<std::uint64_t>(c.k));
            t.options(c.setup, c.k, c.handicap);
            playToTheEnd(t, c.k);
            EXPECT_FALSE(t.run()) << "the replay was declined";
            EXPECT_EQ(t.count(GameStep::End), 1);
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
    TriangleRun size;
    size.click(setupBox(3));
    size.run();
    size.png("triangle_en_size");
    TriangleRun handicap;
    handicap.click(setupBox(3)).click(sizeBox(3));
    handicap.run();
    handicap.png("triangle_en_handicap");
    TriangleRun moves;
    moves.options(1, 2, Handicap::None).cell(2, {4, 10}).cell(2, {2, 11});
    moves.run();
    moves.png("triangle_en_move5");
    TriangleRun draw;
    draw.options(3, 1, Handicap::None).click(kEnd);
    draw.run();
    draw.png("triangle_en_end_draw");
}

TEST(TriangleEnglish, SameClicksSameGameInBothLanguages) {
    for (const int setup : {1, 2, 3}) {
        SCOPED_TRACE("setup " + std::to_string(setup));
        std::vector<Step> steps[2];
        for (int english = 0; english < 2; ++english) {
            std::optional<tt::EnglishTexts> language;
            if (english) {
                language.emplace();
                ASSERT_TRUE(language->ok());
            }
            TriangleRun t;
            t.hs.screen().random.seed(11);
            t.options(setup, 3, Handicap::RedOne);
            playToTheEnd(t, 3);
            EXPECT_FALSE(t.run());
            steps[english] = t.steps;
        }
        ASSERT_FALSE(steps[0].empty());
        EXPECT_EQ(steps[0].back().step, GameStep::End);
        ASSERT_EQ(steps[0].size(), steps[1].size());
        for (std::size_t i = 0; i < steps[0].size(); ++i) {
            EXPECT_EQ(steps[0][i].step, steps[1][i].step) << "step " << i;
            EXPECT_TRUE(steps[0][i].game.board == steps[1][i].game.board) << "step " << i;
            EXPECT_EQ(steps[0][i].game.moveNumber, steps[1][i].game.moveNumber) << "step " << i;
            EXPECT_EQ(steps[0][i].game.moves, steps[1][i].game.moves) << "step " << i;
        }
    }
}

}  // namespace
}  // namespace tessaro::triangle
