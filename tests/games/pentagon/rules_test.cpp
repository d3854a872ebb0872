/*
 * Checks the game rules directly on a PentagonGame, with no screen or clicks. The tests that need
 * a position build their own, mostly with twoPlayers(), then call rule functions that change it in
 * place and read back regions and players. Where a result hangs on exact draws the random numbers
 * are scripted; where only a range or a rate matters they come from the generator.
 */
#include <gtest/gtest.h>

#include "games/pentagon/rules.h"

namespace tessaro::pentagon {
namespace {

// Wages are the square of the army, and a new soldier costs 10 more. An allowance of -1 means the
// wages of the present army are already too high; the surplus is then the fewest soldiers to
// dismiss until the rest can be paid. With 10 soldiers and 99 money, 10^2 = 100 is too much but
// 9^2 = 81 is not, so the surplus is 1.
TEST(PentagonRulesTest, HireAllowanceSurplusAndIncome) {
    struct Case { long long army, money; int allowance, surplus; };
    const Case cases[] = {
        {10, 100, 0, 0},        // (10+1)^2 + 10 = 131 > 100
        {10, 131, 1, 0},
        {10, 99, -1, 1},        // even the wages fail: no hiring
        {0, 100000, 99, 0},     // capped at 99
        {20, 300, -1, 3},       // 17^2 = 289 <= 300
        {5, 0, -1, 5},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hireAllowance(c.army, c.money), c.allowance) << c.army << " " << c.money;
        EXPECT_EQ(surplusOf(c.army, c.money), c.surplus) << c.army << " " << c.money;
    }
    EXPECT_EQ(incomeOf(1), 100);
    // The rate per region is 100 plus 1 for each region after the first: 10 regions earn 10 * 109
    // = 1090.
    EXPECT_EQ(incomeOf(10), 1090);
    EXPECT_EQ(incomeOf(50), 7450);
    EXPECT_EQ(incomeOf(100), 19900);
    EXPECT_EQ(incomeOf(0), 0);
    EXPECT_EQ(incomePerRegion(10), 109);
    EXPECT_EQ(hireLimit(1000, 95), 4);
    EXPECT_EQ(hireLimit(39, 10), 3);
    EXPECT_EQ(hireLimit(1000, 99), 0);
}

// Player 1 holds region 1 and player 2 region 100, each with 10 soldiers and no money left. The
// totals expected in later tests start from these figures.
PentagonGame twoPlayers() {
    PentagonGame g;
    startGame(g, 2);
    Random rnd(3);
    placeNeutralGarrisons(g, rnd);
    placeBase(g, 1, 1);
    placeBase(g, 2, 100);
    return g;
}

TEST(PentagonRulesTest, SetUpGarrisonsAndBases) {
    PentagonGame g;
    startGame(g, 3);
    Random rnd;
    // One draw per region, in region order, splits into thirds: 0.0 gives 1 soldier, 0.34 gives 2
    // and 0.99 gives 3. The later regions are past the script, so just their range is checked.
    rnd.script({0.0, 0.34, 0.99});
    placeNeutralGarrisons(g, rnd);
    EXPECT_EQ(g.region(1).soldiers, 1);
    EXPECT_EQ(g.region(2).soldiers, 2);
    EXPECT_EQ(g.region(3).soldiers, 3);
    for (int n = 4; n <= kRegions; ++n) {
        EXPECT_GE(g.region(n).soldiers, 1);
        EXPECT_LE(g.region(n).soldiers, 3);
        EXPECT_EQ(g.region(n).owner, kNeutral);
    }
    EXPECT_EQ(g.player(2).money, 100);
    placeBase(g, 2, 50);
    EXPECT_EQ(g.region(50).owner, 2);
    EXPECT_EQ(g.region(50).soldiers, 10);
    EXPECT_EQ(g.player(2).money, 0);
    EXPECT_EQ(g.player(2).soldiersTotal, 10);
    EXPECT_EQ(g.player(2).regionCount, 1);
    EXPECT_EQ(g.player(2).base, 50);
}

TEST(PentagonRulesTest, MovesEmptySourcesAndUndoRestoresThePhaseStart) {
    PentagonGame g = twoPlayers();
    // Taken before the first move, since undo goes back to this position and not by a single move.
    const MovementSnapshot snap = takeSnapshot(g);
    sendSoldiers(g, 1, 2, 9);
    EXPECT_EQ(g.region(1).owner, 1);
    sendSoldiers(g, 1, 5, 1);
    EXPECT_EQ(g.region(1).owner, kNeutral);  // emptied: neutral at once
    EXPECT_EQ(g.region(2).incoming, 9);
    EXPECT_EQ(maxMove(g, 1, 2), 0);
    restoreSnapshot(g, snap);
    EXPECT_EQ(g.region(1).owner, 1);
    EXPECT_EQ(g.region(1).soldiers, 10);
    EXPECT_EQ(g.region(2).incoming, 0);
    EXPECT_EQ(g.region(5).incoming, 0);
    g.region(6).incoming = 99;
    EXPECT_EQ(maxMove(g, 1, 6), 0);
    // Soldiers on their way to a region are capped at 99, so 95 leaves room for 4 although region
    // 1 has 10 to send.
    g.region(6).incoming = 95;
    EXPECT_EQ(maxMove(g, 1, 6), 4);
}

TEST(PentagonRulesTest, BattleRoundDrawsDefendersFirstAndCapsLosses) {
    Random rnd;
    // 2 defenders draw for the attacker's losses, then 3 attackers for the defender's.
    rnd.script({0.71, 0.70, 0.8, 0.1, 0.9});
    // A draw above 0.70 kills. The defenders' 0.71 hits and 0.70 misses, costing the attacker 1;
    // then 0.8 and 0.9 hit and 0.1 misses, costing the defender 2.
    BattleLosses l = battleRound(3, 2, rnd);
    EXPECT_EQ(l.attacker, 1);
    EXPECT_EQ(l.defender, 2);
    // Five soldiers used five draws, one each.
    EXPECT_EQ(rnd.scriptedLeft(), 0u);
    rnd.script({0.9, 0.9, 0.9, 0.9});
    l = battleRound(1, 3, rnd);  // 3 kills capped at the one attacker
    EXPECT_EQ(l.attacker, 1);
    EXPECT_EQ(l.defender, 1);
    l = battleRound(4, 0, rnd);  // no defenders: no attacker losses
    EXPECT_EQ(l.attacker, 0);
}

TEST(PentagonRulesTest, BattleRoundKillsThirtyPercent) {
    Random rnd(7);
    long long kills = 0;
    const int rounds = 20000;
    // Ten attackers can kill at most 10 of the 100 defenders, so the cap cannot pull the rate
    // down.
    for (int i = 0; i < rounds; ++i) kills += battleRound(10, 100, rnd).defender;  // never capped
    const double rate = static_cast<double>(kills) / (rounds * 10.0);
    EXPECT_NEAR(rate, 0.3, 0.005);  // 200000 trials: sd about 0.001
}

TEST(PentagonRulesTest, BattleResults) {
    // count1 and count2 are the players' region counts afterwards. Player 1 starts with 1, and so
    // does player 2, who loses it when a region of its own falls or is wiped out.
    struct Case { int defender, attackers, defenders; BattleResult result; int owner, soldiers, count1, count2; };
    const Case cases[] = {
        {2, 0, 0, BattleResult::BothWipedOut, kNeutral, 0, 1, 0},
        {2, 0, 3, BattleResult::DefenderWins, 2, 3, 1, 1},
        {2, 4, 0, BattleResult::AttackerWins, 1, 4, 2, 0},
        {kNeutral, 4, 0, BattleResult::AttackerWins, 1, 4, 2, 1},
        {kNeutral, 0, 0, BattleResult::BothWipedOut, kNeutral, 0, 1, 1},
    };
    for (const Case& c : cases) {
        PentagonGame g = twoPlayers();
        if (c.defender == 2) {
            g.region(2).owner = 2;
            g.player(2).regionCount = 1;  // the region fought over is counted as its only one
        }
        settleBattle(g, 1, 2, c.attackers, c.defenders);
        EXPECT_EQ(g.region(2).owner, c.owner);
        EXPECT_EQ(g.region(2).soldiers, c.soldiers);
        EXPECT_EQ(g.player(1).regionCount, c.count1);
        EXPECT_EQ(g.player(2).regionCount, c.count2);
    }
    PentagonGame g = twoPlayers();
    // Losses are given as attacker, then defender: player 1 goes from 10 to 7.
    takeLosses(g, 1, kNeutral, {3, 2});
    EXPECT_EQ(g.player(1).soldiersTotal, 7);
    EXPECT_EQ(g.player(2).soldiersTotal, 10);  // neutral defenders: no player loses
    takeLosses(g, 1, 2, {1, 4});
    EXPECT_EQ(g.player(2).soldiersTotal, 6);
}

TEST(PentagonRulesTest, CleanUpRecountAndTheEnd) {
    PentagonGame g = twoPlayers();
    g.region(1).soldiers = 0;  // emptied by battle losses
    g.player(1).money = 500;
    const auto changed = cleanUp(g);
    EXPECT_TRUE(changed[1]);
    EXPECT_FALSE(changed[100]);
    EXPECT_EQ(g.region(1).owner, kNeutral);
    // 0 means that no player holds the whole map; a winner's number comes back once one does, as
    // at the end of this test.
    EXPECT_EQ(recount(g), 0);
    EXPECT_EQ(g.player(1).regionCount, 0);
    EXPECT_EQ(g.player(1).money, 0);  // no region: its money is gone at once
    EXPECT_FALSE(nobodyLeft(g));
    // There is no recount before the next check, so nobodyLeft has to go by the owners of the
    // regions and not by the stored counts.
    g.region(100).owner = kNeutral;
    EXPECT_TRUE(nobodyLeft(g));
    for (int n = 1; n <= kRegions; ++n) g.region(n).owner = 2;
    EXPECT_EQ(recount(g), 2);
}

TEST(PentagonRulesTest, HireAndDismiss) {
    PentagonGame g = twoPlayers();
    g.player(1).money = 100;
    hireSoldiers(g, 1, 1, 3);
    EXPECT_EQ(g.region(1).soldiers, 13);
    EXPECT_EQ(g.player(1).money, 70);
    // 13 - 12 leaves one soldier, enough to keep the region; dismissing that one makes it neutral.
    dismissSoldiers(g, 1, 1, 12);
    EXPECT_EQ(g.region(1).owner, 1);
    dismissSoldiers(g, 1, 1, 1);
    EXPECT_EQ(g.region(1).owner, kNeutral);
    EXPECT_EQ(armySize(g, 1), 0);
    EXPECT_EQ(armySize(g, 2), 10);
}

// A replay starts from the same game object, so the choice of person or computer has to outlive
// the reset while bases, owners, soldiers and elimination go back to their starting values.
TEST(PentagonRulesTest, ResetKeepsWhoIsAPerson) {
    PentagonGame g = twoPlayers();
    g.player(2).human = true;
    g.player(1).eliminated = true;
    resetGame(g);
    EXPECT_TRUE(g.player(2).human);
    EXPECT_FALSE(g.player(1).eliminated);
    EXPECT_EQ(g.player(1).base, 0);
    EXPECT_EQ(g.region(1).owner, kNeutral);
    EXPECT_EQ(g.region(1).soldiers, 0);
}

}  // namespace
}  // namespace tessaro::pentagon
