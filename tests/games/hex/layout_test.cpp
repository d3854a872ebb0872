// What a click means on Hex War's screens, without a screen: the option grids' bands, the
// board's column and row bands, the corners, the purchase prompt and the replay question.
#include <gtest/gtest.h>

#include <optional>

#include "games/hex/layout.h"
#include "tests/games/hex/boards.h"
#include "tests/games/hex/points.h"

namespace tessaro::hex {

inline void PrintTo(const PurchaseChoice& c, std::ostream* os) {
    if (c.land) *os << "buy (" << c.land->col << "," << c.land->row << ")";
    else *os << "buy nothing";
}

namespace {

using namespace testing;

TEST(HexHits, OptionGrids) {
    struct Case {
        int x, y, players;
    };
    for (const Case& c : {Case{250, 109, 2}, {251, 109, 3}, {210, 96, 2}, {430, 122, 6}, {209, 109, 0},
                          {431, 109, 0}, {300, 95, 0}, {300, 123, 0}})
        EXPECT_EQ(playersHit({c.x, c.y}), c.players) << c.x << "," << c.y;
    struct Value {
        int x, y, value;
    };
    for (const Value& c : {Value{76, 203, 6}, {75, 220, 0}, {119, 220, 0}, {120, 220, 0}, {122, 220, 7}, {578, 421, 60},
                           {97, 242, 6}, {97, 244, 17}, {580, 300, 0}, {300, 201, 0}, {300, 423, 0}})
        EXPECT_EQ(victoryHit({c.x, c.y}), c.value) << c.x << "," << c.y;
    struct Frequency {
        int x, y;
        std::optional<int> value;
    };
    for (const Frequency& c : {Frequency{17, 202, 0}, {16, 210, std::nullopt}, {46, 210, std::nullopt},
                               {47, 210, std::nullopt}, {53, 210, 1}, {575, 396, 100}, {610, 396, std::nullopt},
                               {620, 210, 16}, {17, 406, 85}, {17, 407, std::nullopt}})
        EXPECT_EQ(frequencyHit({c.x, c.y}), c.value) << c.x << "," << c.y;
}

TEST(HexHits, BoardClicks) {
    struct Case {
        int x, y;
        std::optional<LandRef> land;
    };
    const Case cases[] = {
        {37, 108, std::nullopt},   // inside the hexagon of (1,1) but left of the limit
        {38, 108, LandRef{1, 1}},
        {64, 90, LandRef{1, 1}},   // top of the band
        {64, 89, std::nullopt},    // above column 1
        {65, 90, LandRef{2, 1}},   // the next column's band starts at 32c + 1
        {65, 108, LandRef{2, 2}},
        {208, 0, LandRef{6, 1}},
        {208, 395, LandRef{6, 11}},
        {208, 396, std::nullopt},  // the bottom vertex lies below the last row band
        {379, 200, LandRef{11, 4}},
        {380, 200, std::nullopt},
        {48, 306, std::nullopt},   // below column 1's sixth land
    };
    for (const Case& c : cases) EXPECT_EQ(landAt({c.x, c.y}), c.land) << c.x << "," << c.y;
}

// What a person's click means on the base prompt, the purchase prompt and the replay
// question, the game as it stands deciding what is free or purchasable.
TEST(HexHits, BasesPurchasesAndReplay) {
    HexGame g = testing::flatGame(2);
    own(g, 1, {corner(1), corner(6)});
    own(g, 2, {corner(3)});
    g.players[1].assets = 100;

    struct Base {
        Point at;
        std::optional<int> corner;
    };
    const Base bases[] = {
        {cornerAt(2), 2}, {cornerAt(4), 4}, {cornerAt(3), std::nullopt}, {cornerAt(1), std::nullopt},  // 1, 3 taken
        {{354, 91}, 2},   {{353, 108}, std::nullopt}, {{384, 108}, std::nullopt},  // corner 2: x 353-384
        {{370, 125}, 2},  {{370, 90}, std::nullopt},  {{370, 126}, std::nullopt},  // and y 90-126
        {landPoint({6, 6}), std::nullopt},
    };
    for (const Base& c : bases)
        EXPECT_EQ(baseAt(g, {c.at.x, c.at.y}), c.corner) << c.at.x << "," << c.at.y;

    struct Purchase {
        int p;
        Point at;
        std::optional<PurchaseChoice> choice;
    };
    const Purchase purchases[] = {
        {1, kNoPurchaseAt, PurchaseChoice{}},
        {1, {471, 121}, PurchaseChoice{}},  // strictly inside the box
        {1, {569, 149}, PurchaseChoice{}},
        {1, {470, 135}, std::nullopt},
        {1, {570, 135}, std::nullopt},
        {1, {520, 120}, std::nullopt},
        {1, {520, 150}, std::nullopt},
        {1, landPoint({6, 2}), PurchaseChoice{LandRef{6, 2}}},
        {1, landPoint({6, 4}), std::nullopt},   // not adjacent
        {1, landPoint(corner(1)), std::nullopt},  // owned
        {2, landPoint({6, 2}), std::nullopt},   // not adjacent to player 2
        {1, {38, 144}, PurchaseChoice{LandRef{1, 2}}},
        {1, {37, 144}, std::nullopt},  // left of the limit, inside the hexagon
    };
    for (const Purchase& c : purchases)
        EXPECT_EQ(purchaseAt(g, c.p, {c.at.x, c.at.y}), c.choice) << "player " << c.p << " at " << c.at.x << "," << c.at.y;
    g.players[1].assets = 99;
    EXPECT_EQ(purchaseAt(g, 1, {landPoint({6, 2}).x, landPoint({6, 2}).y}), std::nullopt) << "too dear";

    struct Answer {
        Point at;
        std::optional<Replay> replay;
    };
    const Answer answers[] = {
        {kReplayYesAt, Replay::Yes}, {kReplayNoAt, Replay::No},
        {{486, 118}, Replay::Yes},   {{486, 146}, Replay::Yes},  {{486, 117}, std::nullopt}, {{486, 147}, std::nullopt},
        {{451, 132}, Replay::Yes},   {{521, 132}, Replay::Yes},  {{450, 132}, std::nullopt}, {{522, 132}, std::nullopt},
        {{530, 132}, std::nullopt},  {{540, 132}, std::nullopt}, {{541, 132}, Replay::No},   {{614, 146}, Replay::No},
        {{615, 132}, std::nullopt},
    };
    for (const Answer& c : answers)
        EXPECT_EQ(replayHit(kReplay, {c.at.x, c.at.y}), c.replay) << c.at.x << "," << c.at.y;
}

}  // namespace
}  // namespace tessaro::hex
