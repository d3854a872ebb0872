// What clicks mean on Pentagon War's questions, without a screen: the bounds of every
// box and band, their borders and the gaps between them.
#include <gtest/gtest.h>

#include <optional>

#include "games/pentagon/layout.h"

namespace tessaro::pentagon {
namespace {

struct IntCase {
    Click c;
    std::optional<int> meaning;
};

TEST(PentagonHitsTest, OptionScreens) {
    // Message time: x 95-545 and y 96-122, borders and gaps included, box (x - 90) / 46.
    for (const IntCase& t : {IntCase{{94, 109}, {}}, {{95, 109}, 0}, {{135, 109}, 0}, {{136, 109}, 1},
                             {{499, 109}, 8}, {{545, 109}, 9}, {{546, 109}, {}}, {{300, 95}, {}},
                             {{300, 96}, 4}, {{300, 122}, 4}, {{300, 123}, {}}})
        EXPECT_EQ(messageTimeChoiceAt(t.c), t.meaning) << t.c.x << "," << t.c.y;
    // Player count: a gap counts for the box on its left; nothing right of the "5" box.
    for (const IntCase& t : {IntCase{{205, 109}, {}}, {{206, 109}, 2}, {{250, 109}, 2}, {{255, 109}, 2},
                             {{256, 109}, 3}, {{447, 109}, 5}, {{448, 109}, {}}, {{300, 95}, {}},
                             {{300, 96}, 3}, {{300, 122}, 3}, {{300, 123}, {}}})
        EXPECT_EQ(playerCountAt(t.c), t.meaning) << t.c.x << "," << t.c.y;
    // Person or computer: strictly inside YES (230,210)-(298,240) or NO (372,210)-(440,240)
    // for player 1, a row of 36 pixels further down for each next player.
    struct PersonCase {
        int player;
        Click c;
        std::optional<bool> person;
    };
    for (const PersonCase& t : {PersonCase{1, {264, 225}, true}, {1, {231, 211}, true}, {1, {297, 239}, true},
                                {1, {230, 220}, {}}, {1, {298, 220}, {}}, {1, {264, 210}, {}},
                                {1, {264, 240}, {}}, {1, {406, 225}, false}, {1, {372, 225}, {}},
                                {1, {440, 225}, {}}, {1, {335, 225}, {}}, {2, {264, 261}, true},
                                {2, {264, 225}, {}}, {5, {406, 369}, false}})
        EXPECT_EQ(personAt(t.player, t.c), t.person) << t.player << ": " << t.c.x << "," << t.c.y;
}

// Two players: 1 on region 1 with 10 soldiers, 2 on region 100; region 7 is player 1's
// with none (it cannot happen in play, where an emptied region turns neutral).
PentagonGame twoBases() {
    PentagonGame g;
    startGame(g, 2);
    for (int n = 1; n <= kRegions; ++n) g.region(n) = {kNeutral, 1, 0};
    placeBase(g, 1, 1);
    placeBase(g, 2, 100);
    g.region(7) = {1, 0, 0};
    return g;
}

// A point strictly inside region n's square body.
Click inRegion(int n) { return {32 * columnOf(n) + 16, 36 * rowOf(n) + 8}; }

// A row of a table of clicks on a question whose actions have a kind and a region.
template <class Kind>
struct ActionCase {
    Click c;
    std::optional<Kind> kind;
    int region = 0;
};

template <class Action>
void expectAction(const std::optional<Action>& a, const ActionCase<typename Action::Kind>& t) {
    ASSERT_EQ(a.has_value(), t.kind.has_value()) << t.c.x << "," << t.c.y;
    if (!a) return;
    EXPECT_EQ(a->kind, *t.kind) << t.c.x << "," << t.c.y;
    EXPECT_EQ(a->region, t.region) << t.c.x << "," << t.c.y;
}

TEST(PentagonHitsTest, BasesAndTheMovementQuestions) {
    const PentagonGame g = twoBases();
    EXPECT_EQ(baseAt(g, inRegion(50)), 50);
    EXPECT_EQ(baseAt(g, inRegion(1)), std::nullopt);   // player 1's
    EXPECT_EQ(baseAt(g, {31, 144}), std::nullopt);     // left of the map
    EXPECT_EQ(baseAt(g, {48, 126}), std::nullopt);     // region 1's top border
    EXPECT_EQ(baseAt(g, {48, 108}), std::nullopt);     // region 1's point

    // The source question: the two bands reach left of their boxes (x 518) to x 500.
    using SourceCase = ActionCase<SourceAction::Kind>;
    constexpr auto End = SourceAction::EndMoves, Undo = SourceAction::Undo, Source = SourceAction::Source;
    for (const SourceCase& t : {SourceCase{{560, 109}, End}, {{500, 109}, End}, {{499, 109}, {}},
                                {{601, 109}, End}, {{602, 109}, {}}, {{560, 91}, {}}, {{560, 92}, End},
                                {{560, 126}, End}, {{560, 127}, {}}, {{560, 169}, Undo}, {{500, 169}, Undo},
                                {{560, 156}, {}}, {{560, 157}, Undo}, {{560, 181}, Undo}, {{560, 182}, {}},
                                {{560, 140}, {}}, {{490, 109}, {}}, {{600, 140}, {}},
                                {inRegion(1), Source, 1}, {inRegion(2), {}}, {inRegion(100), {}},
                                {inRegion(7), {}}})
        expectAction(sourceAt(g, 1, t.c), t);

    // The target question: strictly inside the back box (484,96)-(620,122), or a neighbour.
    using TargetCase = ActionCase<TargetAction::Kind>;
    constexpr auto Back = TargetAction::Back, Target = TargetAction::Target;
    for (const TargetCase& t : {TargetCase{{552, 109}, Back}, {{485, 97}, Back}, {{619, 121}, Back},
                                {{484, 109}, {}}, {{620, 109}, {}}, {{552, 96}, {}}, {{552, 122}, {}},
                                {inRegion(2), Target, 2}, {inRegion(6), Target, 6}, {inRegion(5), Target, 5},
                                {inRegion(13), {}}, {inRegion(3), {}}, {inRegion(1), {}}})
        expectAction(targetAt(1, t.c), t);
}

TEST(PentagonHitsTest, HiringAndDismissal) {
    const PentagonGame g = twoBases();
    // Strictly inside "雇用終了" (510,101)-(614,137), or one of the player's regions.
    using HireCase = ActionCase<HireAction::Kind>;
    constexpr auto End = HireAction::EndHiring, Region = HireAction::Region;
    for (const HireCase& t : {HireCase{{562, 119}, End}, {{511, 102}, End}, {{613, 136}, End},
                              {{510, 119}, {}}, {{614, 119}, {}}, {{562, 101}, {}}, {{562, 137}, {}},
                              {inRegion(1), Region, 1}, {inRegion(7), Region, 7}, {inRegion(100), {}},
                              {inRegion(2), {}}})
        expectAction(hireAt(g, 1, t.c), t);
    EXPECT_EQ(dismissAt(g, 1, inRegion(1)), 1);
    EXPECT_EQ(dismissAt(g, 2, inRegion(100)), 100);
    EXPECT_EQ(dismissAt(g, 1, inRegion(100)), std::nullopt);
    EXPECT_EQ(dismissAt(g, 1, inRegion(2)), std::nullopt);
    EXPECT_EQ(dismissAt(g, 1, {562, 119}), std::nullopt);
}

TEST(PentagonHitsTest, TheKeypad) {
    // The area: x from 510, y 100-228; a digit strictly inside its box, 0-4 on the left
    // (510-560), 5-9 on the right (570-620), rows of 24 pixels 26 apart.
    struct Case {
        Click c;
        int most;
        CountAction::Kind kind;
        int count = 0;
    };
    using K = CountAction;
    for (const Case& t : {Case{{535, 112}, 5, K::Cancel}, {{535, 190}, 5, K::Count, 3},
                          {{595, 112}, 5, K::Count, 5}, {{595, 216}, 5, K::TooMany, 9},
                          {{535, 138}, 0, K::TooMany, 1}, {{595, 216}, 9, K::Count, 9},
                          {{511, 101}, 5, K::Cancel}, {{559, 123}, 5, K::Cancel},
                          {{510, 112}, 5, K::NoDigit}, {{560, 112}, 5, K::NoDigit},
                          {{565, 150}, 5, K::NoDigit}, {{535, 125}, 5, K::NoDigit},
                          {{535, 228}, 5, K::NoDigit}, {{639, 150}, 5, K::NoDigit},
                          {{509, 112}, 5, K::OffKeypad}, {{505, 150}, 5, K::OffKeypad},
                          {{560, 99}, 5, K::OffKeypad}, {{535, 229}, 5, K::OffKeypad},
                          {{48, 152}, 5, K::OffKeypad}}) {
        const CountAction a = countAt(t.most, t.c);
        EXPECT_EQ(a.kind, t.kind) << t.c.x << "," << t.c.y;
        EXPECT_EQ(a.count, t.count) << t.c.x << "," << t.c.y;
    }
}

TEST(PentagonHitsTest, ReplayQuestionAndTheF10Keys) {
    // Strictly between the sides of YES (470-542) or NO (560-635), y 124-146 inclusive.
    struct Case {
        Click c;
        std::optional<Replay> answer;
    };
    constexpr Replay kYes = Replay::Yes, kNo = Replay::No;
    for (const Case& t : {Case{{506, 135}, kYes}, {{471, 135}, kYes}, {{541, 135}, kYes}, {{506, 124}, kYes},
                          {{506, 146}, kYes}, {{470, 135}, {}}, {{542, 135}, {}}, {{506, 123}, {}},
                          {{506, 147}, {}}, {{550, 135}, {}}, {{597, 135}, kNo}, {{561, 140}, kNo},
                          {{634, 140}, kNo}, {{560, 140}, {}}, {{635, 140}, {}}, {{597, 123}, {}}})
        EXPECT_EQ(replayHit(kReplay, t.c), t.answer) << t.c.x << "," << t.c.y;

    for (const char* k : {"1", "3", "5"}) {
        const auto a = changeKey(k);
        ASSERT_TRUE(a) << k;
        EXPECT_EQ(a->kind, ChangeAction::SwitchPlayer);
        EXPECT_EQ(a->player, k[0] - '0');
    }
    ASSERT_TRUE(changeKey("9"));
    EXPECT_EQ(changeKey("9")->kind, ChangeAction::MessageTime);
    for (const char* k : {"0", "6", "8", "x", "", "12"}) EXPECT_FALSE(changeKey(k)) << k;
    EXPECT_EQ(messageTimeKey("0"), 0);
    EXPECT_EQ(messageTimeKey("9"), 9);
    for (const char* k : {"a", "", "10", "\r"}) EXPECT_FALSE(messageTimeKey(k)) << k;
}

}  // namespace
}  // namespace tessaro::pentagon
