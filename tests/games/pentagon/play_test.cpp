#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include "games/pentagon/phases.h"
#include "shell/shell.h"
#include "tests/games/pentagon/session.h"

namespace tessaro::pentagon {
namespace {

int countPixels(const Canvas& cv, Rect r, int colour) {
    int n = 0;
    for (int x = r.x1; x <= r.x2; ++x)
        for (int y = r.y1; y <= r.y2; ++y) n += cv.pixel(x, y) == colour;
    return n;
}

TEST(PentagonPlayTest, MessageTimeScreenAndItsBounds) {
    Session t;
    t.click({94, 109}).click({300, 95}).click({300, 123});  // all outside
    EXPECT_TRUE(t.run(1));
    t.snapshot("pentagon_message_time");
    EXPECT_EQ(t.count(Step::Start), 0);
    EXPECT_EQ(t.canvas().pixel(95, 96), kWhite);
    EXPECT_EQ(t.canvas().pixel(96, 97), kGrey);
    EXPECT_EQ(t.canvas().pixel(545, 122), kWhite);
    EXPECT_GT(countPixels(t.canvas(), {230, 10, 400, 45}, kRed), 100);  // the title
    EXPECT_GT(countPixels(t.canvas(), {200, 70, 520, 87}, kWhite), 50);
    EXPECT_EQ(t.canvas().pixel(300, 300), kBlack);

    // x = 545 is box 9, until a click: the base message waits with its box.
    struct Case { int x, units; };
    for (const Case c : {Case{95, 0}, Case{135, 0}, Case{136, 4}, Case{274, 32}, Case{499, 512}}) {
        Session r;
        r.click({c.x, 122}).click(playerCountBox(2)).click(noBox(1)).click(yesBox(2));
        EXPECT_TRUE(r.run(1));
        // Player 1's base message, then player 2's question.
        const std::vector<int> expected = c.units ? std::vector<int>{c.units} : std::vector<int>{};
        EXPECT_EQ(r.backend.pauses(), expected) << c.x;
    }
    Session r;
    r.click({545, 96}).click(playerCountBox(2)).click(noBox(1)).click(yesBox(2));
    EXPECT_TRUE(r.run(1));
    r.snapshot("pentagon_message_until_click");
    EXPECT_EQ(r.canvas().pixel(45, 396), kWhite);
    EXPECT_EQ(r.canvas().pixel(46, 397), kGrey);
    EXPECT_EQ(r.count(Step::Bases), 0);  // still on player 1's base message
}

TEST(PentagonPlayTest, PlayerCountAndPersonOrComputer) {
    struct Case { int x; int count; };
    for (const Case c : {Case{206, 2}, Case{250, 2}, Case{256, 3}, Case{447, 5}}) {
        Session t;
        t.click(messageTimeBox(0)).click({448, 109}).click({205, 109}).click({c.x, 96});
        for (int i = 1; i <= c.count; ++i) t.click(i == c.count ? yesBox(i) : noBox(i));
        EXPECT_TRUE(t.run(1));
        ASSERT_NE(t.last(Step::Start), nullptr) << c.x;
        EXPECT_EQ(t.last(Step::Start)->playerCount, c.count);
    }
    Session t;
    t.click(messageTimeBox(0)).click(playerCountBox(3));
    t.click({230, 220}).click({298, 220}).click({264, 210}).click(yesBox(1));  // borders, then YES
    t.click({372, 256}).click(noBox(2));
    EXPECT_TRUE(t.run(1));
    t.snapshot("pentagon_who");
    EXPECT_EQ(text(t, 23, 10, 33), " 1 番プレイヤーは人間がしますか ?");
    EXPECT_EQ(text(t, 23, 12, 33), " 2 番プレイヤーは人間がしますか ?");
    EXPECT_EQ(text(t, 23, 14, 33), " 3 番プレイヤーは人間がしますか ?");
    EXPECT_EQ(t.canvas().pixel(230, 282), kWhite);  // player 3's YES box
    EXPECT_EQ(t.canvas().pixel(230, 246), kBlack);  // player 2's boxes cleared
    EXPECT_EQ(t.canvas().pixel(270, 96), kWhite);   // the "3" box stays
    EXPECT_EQ(t.canvas().pixel(206, 96), kBlack);   // the "2" box is gone
    EXPECT_EQ(t.canvas().pixel(334, 96), kBlack);
    Session all;
    all.click(messageTimeBox(0)).click(playerCountBox(3)).click(yesBox(1)).click(noBox(2)).click(yesBox(3));
    EXPECT_TRUE(all.run(1));
    const PentagonGame* start = all.last(Step::Start);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->player(1).human);
    EXPECT_FALSE(start->player(2).human);
    EXPECT_TRUE(start->player(3).human);
}

TEST(PentagonPlayTest, MapGarrisonsAndBases) {
    Session t;
    options(t, 0, {true, false, false});
    t.click({31, 144}).click({48, 126});  // no region
    EXPECT_TRUE(t.run(1));
    t.snapshot("pentagon_base");
    const PentagonGame* start = t.last(Step::Start);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(text(t, 4, 0, 11), "五 角 大 戦");
    EXPECT_EQ(colour(t, 4, 0), kTextRed);
    EXPECT_EQ(text(t, 61, 13, 18), "プレイヤー 領域 兵");
    EXPECT_EQ(text(t, 65, 15, 14), "1        0   0");
    EXPECT_EQ(text(t, 53, 2, 26), "初期拠点はどこにしますか ?");
    EXPECT_EQ(colour(t, 53, 2), kTextYellow);
    EXPECT_EQ(text(t, 49, 0, 15), " 1 番プレイヤー");
    EXPECT_EQ(t.canvas().pixel(375, 10), kDarkBlue);
    for (int n : {1, 50, 100}) {
        const TextCellPos c = soldierCell(n);
        EXPECT_EQ(text(t, c.col, c.row, 2), std::string(" ").append(std::to_string(start->region(n).soldiers)));
        EXPECT_EQ(colour(t, c.col + 1, c.row), kTextYellow);
        EXPECT_EQ(fill(t, n), kGrey);
    }
    EXPECT_EQ(t.canvas().pixel(32, 126), kWhite);  // region 1's outline
    EXPECT_EQ(t.canvas().pixel(48, 108), kWhite);  // its point's tip
    EXPECT_EQ(t.canvas().pixel(48, 120), kGrey);   // inside its point
    EXPECT_EQ(t.canvas().pixel(10, 200), kBlack);

    Session b;
    options(b, 0, {true, false, false}).click(regionPoint(50));
    EXPECT_TRUE(b.run(1));
    b.snapshot("pentagon_bases");
    const PentagonGame* bases = b.last(Step::Bases);
    ASSERT_NE(bases, nullptr);
    const PentagonGame& g = *bases;
    EXPECT_EQ(g.player(1).base, 50);
    EXPECT_EQ(g.region(50).soldiers, 10);
    EXPECT_EQ(fill(b, 50), kDarkBlue);
    for (int p = 2; p <= 3; ++p) {
        EXPECT_EQ(fill(b, g.player(p).base), playerColour(p));
        EXPECT_EQ(g.player(p).money, 0);
        EXPECT_EQ(text(b, 65, 2 * p + 13, 14), std::to_string(p) + "        1  10");
    }
}

// Each stage replays the clicks of the stages before it on a fresh run.
class Stages {
public:
    explicit Stages(int messageTime, std::vector<double> draws = {}) : messageTime_(messageTime) {
        draws_ = std::vector<double>(100, 0.0);
        draws_.insert(draws_.end(), draws.begin(), draws.end());
    }
    Session& next(const std::function<void(Session&)>& clicks) {
        stages_.push_back(clicks);
        run_.reset();  // its screen uninstalls itself
        run_ = std::make_unique<Session>();
        run_->screen().random.script(draws_);
        options(*run_, messageTime_, {true, true}).click(regionPoint(1));
        if (messageTime_ == 9) run_->click(kAnywhere);
        run_->click(regionPoint(100));
        if (messageTime_ == 9) run_->click(kAnywhere);
        for (const auto& s : stages_) s(*run_);
        EXPECT_TRUE(run_->run(1));
        return *run_;
    }

private:
    int messageTime_;
    std::vector<double> draws_;
    std::vector<std::function<void(Session&)>> stages_;
    std::unique_ptr<Session> run_;
};

TEST(PentagonPlayTest, MovingUndoingAndEmptiedRegions) {
    // The battles at the end: 9 against region 2's one soldier, 1 against region 5's.
    Stages st(0, {0.0, 0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.9});
    Session* t = &st.next([](Session& r) {
        r.click({490, 109}).click({600, 140});  // not a box, not a region
        r.click(regionPoint(2));                 // not player 1's
        r.click(regionPoint(1)).click(regionPoint(13)).click(regionPoint(3));  // 13, 3: not neighbours
        r.click(regionPoint(2)).click(keypadKey(5));
    });
    t->snapshot("pentagon_move_source");
    EXPECT_EQ(text(*t, 53, 2, 22), "どこから移動しますか ?");
    EXPECT_EQ(colour(*t, 53, 2), kTextWhite);
    EXPECT_EQ(t->canvas().pixel(518, 91), kWhite);   // 移動終了
    EXPECT_EQ(t->canvas().pixel(518, 156), kWhite);  // やり直し
    EXPECT_EQ(text(*t, 4, 10, 2), " 5");          // on its way to region 2
    EXPECT_EQ(colour(*t, 5, 10), kTextMagenta);
    EXPECT_EQ(text(*t, 6, 8, 2), " 5");
    EXPECT_EQ(text(*t, 1, 4, 9), "   1 TURN");
    EXPECT_EQ(colour(*t, 4, 4), kTextGreen);
    EXPECT_EQ(text(*t, 3, 2, 12), "移動フェイズ");
    EXPECT_EQ(colour(*t, 3, 2), kTextCyan);

    // The number question: at most 5 now; 9 is refused, 0 goes back to the source question.
    t = &st.next([](Session& r) { r.click(regionPoint(1)).click(regionPoint(2)); });
    t->snapshot("pentagon_move_number");
    EXPECT_EQ(text(*t, 61, 4, 12), " 5 人までです");
    EXPECT_EQ(text(*t, 53, 2, 20), "何人移動しますか ?  ");
    EXPECT_EQ(t->canvas().pixel(510, 100), kWhite);
    EXPECT_EQ(t->canvas().pixel(620, 228), kWhite);
    t = &st.next([](Session& r) {
        r.click(keypadKey(9)).click({505, 150}).click({560, 99}).click(keypadKey(0)).click(regionPoint(1));
    });
    t->snapshot("pentagon_move_target");
    EXPECT_EQ(text(*t, 53, 2, 20), "どこへ移動しますか ?");
    EXPECT_EQ(t->canvas().pixel(484, 96), kWhite);
    EXPECT_EQ(text(*t, 4, 10, 2), " 5");
    // Back to the source question, then everything out of region 1: neutral at once.
    t = &st.next([](Session& r) {
        r.click(kBackToSource);
        moveSoldiers(r, 1, 6, 4);
        moveSoldiers(r, 1, 5, 1);
    });
    EXPECT_EQ(fill(*t, 1), kGrey);
    EXPECT_EQ(text(*t, 6, 8, 2), " 0");
    EXPECT_EQ(text(*t, 8, 8, 2), " 4");  // incoming of region 6 (column 2, row 4)
    // Undo: the position at the start of the phase.
    t = &st.next([](Session& r) { r.click(kUndo); });
    t->snapshot("pentagon_undo");
    EXPECT_EQ(fill(*t, 1), kDarkBlue);
    EXPECT_EQ(text(*t, 6, 8, 2), "10");
    EXPECT_EQ(text(*t, 4, 10, 2), "  ");
    EXPECT_EQ(text(*t, 8, 8, 2), "  ");
    EXPECT_EQ(text(*t, 53, 2, 22), "どこから移動しますか ?");
    // Empty region 1 again and win both battles: region 1 stays neutral with nobody in it.
    t = &st.next([](Session& r) {
        moveSoldiers(r, 1, 2, 9);
        moveSoldiers(r, 1, 5, 1).click(kMoveEnd);
    });
    t->snapshot("pentagon_after_battles");
    const PentagonGame* battle = t->last(Step::Battle);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->region(1).owner, kNeutral);
    EXPECT_EQ(battle->region(1).soldiers, 0);
    EXPECT_EQ(battle->region(2).owner, 1);
    EXPECT_EQ(battle->region(5).owner, 1);
    EXPECT_EQ(fill(*t, 1), kGrey);
    EXPECT_EQ(fill(*t, 2), kDarkBlue);
    EXPECT_EQ(text(*t, 65, 15, 14), "1        2  10");
    EXPECT_EQ(text(*t, 49, 0, 15), " 2 番プレイヤー");
    EXPECT_EQ(text(*t, 53, 2, 22), "どこから移動しますか ?");
}

TEST(PentagonPlayTest, BattleRoundsAndResults) {
    // Round 1: a miss for the single defender, then one kill among nine attackers.
    std::vector<double> draws{0.1, 0.9};
    draws.resize(11, 0.0);
    Stages st(9, draws);
    Session* t = &st.next([](Session& r) { moveSoldiers(r, 1, 2, 9).click(kMoveEnd); });
    t->snapshot("pentagon_battle_round");
    EXPECT_EQ(text(*t, 3, 2, 12), "戦闘フェイズ");
    EXPECT_EQ(colour(*t, 3, 2), kTextMagenta);
    EXPECT_EQ(text(*t, 5, 9, 1), "★");
    EXPECT_EQ(colour(*t, 5, 9), kTextWhite);  // the last of colours 1-7
    const auto& p = t->backend.pauses();
    EXPECT_EQ(std::count(p.begin(), p.end(), 10), 7);
    EXPECT_EQ(text(*t, 63, 4, 15), "攻撃側勢力    9");
    EXPECT_EQ(text(*t, 63, 5, 15), "防衛側勢力    1");
    EXPECT_EQ(text(*t, 61, 7, 16), "戦闘 ラウンド  1");
    EXPECT_EQ(colour(*t, 61, 7), kTextMagenta);
    EXPECT_EQ(colour(*t, 66, 7), kTextYellow);
    EXPECT_EQ(text(*t, 63, 9, 15), "攻撃側損害    0");
    EXPECT_EQ(text(*t, 63, 10, 15), "防衛側損害    1");
    EXPECT_EQ(text(*t, 4, 10, 4), " 9 0");
    EXPECT_EQ(colour(*t, 5, 10), kTextMagenta);
    EXPECT_EQ(t->canvas().pixel(45, 396), kWhite);  // 表示終了
    t = &st.next([](Session& r) { r.click(kAnywhere); });
    t->snapshot("pentagon_battle_end");
    EXPECT_EQ(text(*t, 75, 4, 3), "  9");
    EXPECT_EQ(text(*t, 75, 5, 3), "  0");
    EXPECT_EQ(text(*t, 67, 7, 8), "戦闘終了");
    EXPECT_EQ(colour(*t, 67, 7), kTextGreen);
    EXPECT_EQ(text(*t, 67, 9, 10), "攻撃側勝利");
    EXPECT_EQ(text(*t, 63, 10, 17), std::string(17, ' '));
    t = &st.next([](Session& r) { r.click(kAnywhere); });
    EXPECT_EQ(fill(*t, 2), kDarkBlue);
    EXPECT_EQ(text(*t, 4, 10, 4), "   9");
    EXPECT_EQ(text(*t, 5, 9, 2), "  ");
    EXPECT_EQ(text(*t, 65, 15, 14), "1        2  10");
}

TEST(PentagonPlayTest, BothSidesWipedOutAndDefenderWins) {
    // 1 against region 2's single soldier: both kill at once.
    Stages st(0, {0.9, 0.9});
    Session* t = &st.next([](Session& r) { moveSoldiers(r, 1, 2, 1).click(kMoveEnd); });
    EXPECT_EQ(fill(*t, 2), kGrey);
    EXPECT_EQ(t->last(Step::Battle)->region(2).soldiers, 0);
    EXPECT_EQ(t->last(Step::Battle)->region(2).owner, kNeutral);
    Stages st2(0, {0.9, 0.1});
    t = &st2.next([](Session& r) { moveSoldiers(r, 1, 2, 1).click(kMoveEnd); });
    EXPECT_EQ(t->last(Step::Battle)->region(2).soldiers, 1);
    EXPECT_EQ(text(*t, 65, 15, 14), "1        1   9");
}

TEST(PentagonPlayTest, IncomeHiringPaymentAndDismissal) {
    // Both people end their moves at once; player 1 then earns 100 for its one region.
    Stages timed(9);
    Session* t = &timed.next([](Session& r) { r.click(kMoveEnd).click(kMoveEnd); });
    t->snapshot("pentagon_income");
    EXPECT_EQ(text(*t, 3, 2, 12), "収益フェイズ");
    EXPECT_EQ(colour(*t, 3, 2), kTextGreen);
    EXPECT_EQ(text(*t, 61, 3, 18), "収益は一領域につき");
    EXPECT_EQ(text(*t, 65, 4, 9), " 100 です");
    EXPECT_EQ(text(*t, 63, 11, 13), "総資産    100");
    EXPECT_EQ(text(*t, 65, 15, 14), "1        1  10");

    Stages st(0);
    t = &st.next([](Session& r) { r.click(kMoveEnd).click(kMoveEnd); });
    t->snapshot("pentagon_hire");
    EXPECT_EQ(text(*t, 3, 2, 12), "雇用フェイズ");
    EXPECT_EQ(colour(*t, 3, 2), kTextYellow);
    EXPECT_EQ(text(*t, 59, 4, 20), "契約金は一人 10 です");
    EXPECT_EQ(text(*t, 53, 2, 22), "どの領域に雇いますか ?");
    EXPECT_EQ(colour(*t, 53, 2), kTextWhite);
    EXPECT_EQ(text(*t, 61, 3, 19), std::string(19, ' '));
    EXPECT_EQ(t->canvas().pixel(510, 101), kWhite);
    EXPECT_EQ(t->canvas().pixel(511, 102), kGrey);
    // Region 100 is not player 1's; region 1 is. Three hired, beyond the allowance of 0.
    t = &st.next([](Session& r) { r.click(regionPoint(100)).click(regionPoint(1)); });
    EXPECT_EQ(text(*t, 53, 2, 22), "何人の兵を雇いますか ?");
    EXPECT_EQ(text(*t, 44, 22, 13), "(給料を含むと");
    EXPECT_EQ(text(*t, 44, 23, 15), "  0 人までです)");
    EXPECT_EQ(t->canvas().pixel(565, 130), kBlack);  // the box is gone
    t = &st.next([](Session& r) { r.click(keypadKey(3)); });
    EXPECT_EQ(text(*t, 44, 23, 3), " -3");
    EXPECT_EQ(text(*t, 6, 8, 2), "13");
    EXPECT_EQ(text(*t, 65, 15, 14), "1        1  13");
    EXPECT_EQ(text(*t, 63, 11, 13), "総資産     70");
    EXPECT_EQ(text(*t, 53, 2, 22), "どの領域に雇いますか ?");  // money left: hire again
    // End hiring: 13 soldiers cost 169, 70 pays for 8.
    t = &st.next([](Session& r) { r.click(kHireEnd); });
    t->snapshot("pentagon_dismiss");
    EXPECT_EQ(text(*t, 3, 2, 12), "支払フェイズ");
    EXPECT_EQ(text(*t, 61, 3, 17), "兵が  5 人過剰です");
    EXPECT_EQ(text(*t, 63, 4, 15), " 5 人解雇します");
    EXPECT_EQ(text(*t, 53, 2, 26), "どの領域から解雇しますか ?");
    EXPECT_EQ(text(*t, 44, 22, 14), std::string(14, ' '));
    // A keypad click outside its area goes back to the region, with the prompt left as it is.
    t = &st.next([](Session& r) { r.click(regionPoint(100)).click(regionPoint(1)).click({505, 150}); });
    EXPECT_EQ(text(*t, 53, 2, 27), "何人の兵を解雇しますか ?   ");  // nothing left of the longer one
    t = &st.next([](Session& r) { r.click(regionPoint(1)).click(keypadKey(9)); });
    const PentagonGame* economy = t->last(Step::Economy);
    ASSERT_NE(economy, nullptr);
    EXPECT_EQ(economy->player(1).money, 70 - 16);
    EXPECT_EQ(economy->region(1).soldiers, 4);
    EXPECT_EQ(economy->player(1).soldiersTotal, 4);
    EXPECT_EQ(text(*t, 65, 15, 14), "1        1   4");
    EXPECT_EQ(text(*t, 6, 8, 2), " 4");
    EXPECT_EQ(text(*t, 49, 0, 15), " 2 番プレイヤー");
}

// A computer-only game of two players that ends: seed 6 takes 127 turns.
constexpr std::uint64_t kComputersSeed = 6;
Session& computersToTheEnd(Session& t, int messageTime) { return options(t, messageTime, {false, false}); }

TEST(PentagonPlayTest, ComputersAloneReachTheReplayQuestion) {
    Session t;
    computersToTheEnd(t, 1).click({506, 123}).click({470, 135}).click({542, 135}).click({560, 140});
    EXPECT_TRUE(t.run(kComputersSeed));
    t.snapshot("pentagon_replay");
    const PentagonGame* won = t.last(Step::Won);
    ASSERT_NE(won, nullptr);
    int winner = 0;
    for (int p = 1; p <= 2; ++p)
        if (won->player(p).regionCount == kRegions) winner = p;
    ASSERT_NE(winner, 0);
    EXPECT_EQ(t.count(Step::Won), 1);
    EXPECT_EQ(text(t, 61, 3, 17), "プレイヤー " + std::to_string(winner) + " 勝利");
    EXPECT_EQ(colour(t, 61, 3), kTextYellow);
    EXPECT_EQ(t.canvas().pixel(470, 124), kWhite);
    EXPECT_EQ(t.canvas().pixel(480, 125), kBlack);  // the fill starts 3 pixels down
    EXPECT_EQ(t.canvas().pixel(480, 127), kGrey);
    EXPECT_EQ(t.canvas().pixel(635, 146), kWhite);
    EXPECT_EQ(fill(t, 1), playerColour(winner));
    EXPECT_EQ(fill(t, 100), playerColour(winner));
    EXPECT_EQ(t.seen.back().step, Step::Won);
    // Every pause was the message time or the battle marker's.
    for (int u : t.backend.pauses()) EXPECT_TRUE(u == 4 || u == 10) << u;

    // Yes: the player count screen on a clear canvas, and the message time still applies.
    Session yes;
    computersToTheEnd(yes, 1).click(kReplayYes);
    EXPECT_TRUE(yes.run(kComputersSeed));
    yes.snapshot("pentagon_replay_yes");
    EXPECT_EQ(yes.canvas().pixel(206, 96), kWhite);
    EXPECT_EQ(countPixels(yes.canvas(), {230, 10, 400, 45}, kRed), 0);  // no title
    EXPECT_EQ(textRow(yes.canvas(), 3), "");
    Session again;
    computersToTheEnd(again, 1).click(kReplayYes).click(playerCountBox(2)).click(noBox(1)).click(yesBox(2));
    EXPECT_TRUE(again.run(kComputersSeed));
    EXPECT_EQ(again.count(Step::Start), 2);
    EXPECT_EQ(again.last(Step::Start)->turn, 1);
    EXPECT_EQ(again.last(Step::Start)->player(1).regionCount, 0);
    EXPECT_EQ(again.backend.pauses().back(), 4);  // player 1's base message
}

// Into a two-player game with no message time, then F10 and the keys.
Session& enterThenF10(Session& s, bool secondIsPerson, std::string_view keys) {
    options(s, 0, {true, secondIsPerson}).event(Event::f10());
    for (char k : keys) s.key(k);
    return s;
}

TEST(PentagonPlayTest, FromTheMenuAndBackWithF10Changes) {
    {
        Session s;  // 五 角 大 戦 on the menu: F10 on while the game lasts
        s.expect([](const Canvas&) { EXPECT_TRUE(screen().f10Enabled); });
        s.event(Event::f10());
        EXPECT_TRUE(s.run(1));
        s.snapshot("pentagon_f10");
        EXPECT_EQ(text(s, 4, 23, 10), "誰を変更 ?");
        EXPECT_EQ(colour(s, 4, 23), kTextGreen);
    }
    {
        // F10 on player 1's base question: "x" asks again, "2" makes player 2 a person.
        Session s;
        enterThenF10(s, false, "x2").click(regionPoint(1));
        EXPECT_TRUE(s.run(1));
        EXPECT_EQ(text(s, 4, 23, 24), std::string(24, ' '));
        EXPECT_EQ(text(s, 49, 0, 15), " 2 番プレイヤー");
        EXPECT_EQ(text(s, 53, 2, 26), "初期拠点はどこにしますか ?");
    }
    {
        // "9", then "a" (ignored) and "3": the message time becomes 16 units.
        Session s;
        enterThenF10(s, true, "9");
        EXPECT_TRUE(s.run(1));
        EXPECT_EQ(text(s, 4, 23, 22), "WAIT ?   Hit 0 - 9 Key");
    }
    {
        Session s;
        enterThenF10(s, true, "9a3").click(regionPoint(1));
        EXPECT_TRUE(s.run(1));
        EXPECT_EQ(s.backend.pauses(), std::vector<int>{16});
    }
    {
        // A whole game between computers, then NO: back at the title screen, F10 off.
        Session s;
        computersToTheEnd(s, 0).click(kReplayNo);
        EXPECT_FALSE(s.run(kComputersSeed));
        s.snapshot("pentagon_back_to_menu");
        EXPECT_FALSE(s.screen().f10Enabled);
        EXPECT_EQ(s.canvas().pixel(70, 226), kWhite);  // the menu's boxes
        EXPECT_EQ(text(s, 60, 4, 8), "Ver. 2.0");
    }
}

}  // namespace
}  // namespace tessaro::pentagon
