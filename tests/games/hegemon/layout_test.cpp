// What the person's clicks mean, screen by screen, without a screen: the edges of every
// target, the gaps between them, and the choices a screen does not offer.
#include <gtest/gtest.h>

#include "games/hegemon/layout.h"
#include "tests/games/hegemon/games.h"

namespace tessaro::hegemon {
namespace {

struct Hit {
    Point click;
    std::optional<int> expected;
};

TEST(HegemonHits, GameTypeAndRoundsOptions) {
    // The boxes and the gaps between them, borders included; the gaps split at y 216 and 270.
    const Hit hits[] = {
        {{220, 170}, 1}, {{420, 208}, 1}, {{320, 215}, 1}, {{320, 216}, 2}, {{320, 269}, 2},
        {{320, 270}, 3}, {{420, 316}, 3}, {{219, 189}, std::nullopt}, {{421, 189}, std::nullopt},
        {{320, 169}, std::nullopt}, {{320, 317}, std::nullopt}, {{450, 200}, std::nullopt},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(optionChosenAt({h.click.x, h.click.y}), h.expected) << h.click.x << "," << h.click.y;
}

TEST(HegemonHits, StrengthValues) {
    const StrengthRange all{1, 12}, firstArmy{10, 12};
    struct Case {
        StrengthRange range;
        Point click;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {all, {170, 128}, 12},          {all, {236, 166}, 12},           {all, {236, 167}, 12},  // under the box
        {all, {170, 168}, 6},           {all, {236, 205}, 6},            {all, {170, 206}, std::nullopt},
        {all, {237, 147}, std::nullopt}, {all, {239, 147}, std::nullopt}, {all, {240, 147}, 11},
        {all, {586, 147}, 7},           {all, {586, 190}, 1},            {all, {587, 147}, std::nullopt},
        {all, {169, 147}, std::nullopt}, {all, {300, 127}, std::nullopt},
        {firstArmy, {203, 147}, 12},    {firstArmy, {343, 147}, 10},
        // A value drawn without a box (not allowed) cannot be chosen.
        {firstArmy, {413, 147}, std::nullopt}, {firstArmy, {203, 187}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strengthChosenAt(c.range, {c.click.x, c.click.y}), c.expected) << c.click.x << "," << c.click.y;
}

TEST(HegemonHits, Armies) {
    HegemonGame g = testing::basicGame();
    sendArmy(g, kPerson, 1, 1);  // army 1 already sent
    const HegemonGame shortGame = testing::basicGame(7);
    struct Case {
        const HegemonGame& game;
        Point click;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {g, {74, 412}, 2},   {g, {101, 393}, 2},  {g, {101, 431}, 2},  {g, {102, 412}, std::nullopt},  // right border
        {g, {105, 412}, std::nullopt},  // the gap before army 3
        {g, {106, 412}, 3},  {g, {357, 412}, 10}, {g, {358, 412}, std::nullopt}, {g, {300, 392}, std::nullopt},
        {g, {56, 412}, std::nullopt},  // army 1, sent
        {g, {41, 412}, std::nullopt},
        {shortGame, {261, 412}, 7}, {shortGame, {280, 412}, std::nullopt},  // army 8 is not in a game of 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(armyChosenAt(c.game, {c.click.x, c.click.y}), c.expected) << c.click.x << "," << c.click.y;
}

TEST(HegemonHits, Replay) {
    struct Case {
        Point click;
        std::optional<Replay> expected;
    };
    const Case cases[] = {
        {{340, 387}, Replay::Yes}, {{460, 431}, Replay::Yes}, {{469, 409}, Replay::Yes},  // the gap's left part
        {{470, 409}, Replay::No},  {{600, 431}, Replay::No},  {{339, 409}, std::nullopt},
        {{601, 409}, std::nullopt}, {{400, 386}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replayHit(kReplay, {c.click.x, c.click.y}), c.expected) << c.click.x << "," << c.click.y;
}

}  // namespace
}  // namespace tessaro::hegemon
