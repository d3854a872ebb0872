// Central Plain Hegemon from the menu to the replay question and back, by clicks, with the
// screens checked at the cells and pixels where they are drawn.
#include <gtest/gtest.h>

#include "tests/games/hegemon/playing.h"
#include "tests/support/golden.h"
#include "tests/support/pixels.h"

namespace tessaro::hegemon {
namespace {

using tessaro::testing::anyPixel;

using testing::allTiedGame;
using testing::armyAt;
using testing::courtTiesThenRefought;
using testing::kMenuHegemon;
using testing::kReplayNo;
using testing::kReplayYes;
using testing::optionAt;
using testing::PauseLog;
using testing::placeOf;
using testing::scriptedOpening;
using testing::Session;
using testing::valueAt;
using testing::playAsUsual;
using testing::sendLowestArmy;
using testing::kMenuChoice;

// Reads two cells for each character, the width of a full-width one, then compares just the bytes
// of the expected text. A half-width text such as "(90)" reads eight cells and compares the first
// four, so whatever follows it goes unchecked. The colour is tested at the first cell alone.
void expectText(const Canvas& cv, int col, int row, const std::string& text, int colour) {
    const int len = static_cast<int>(decodeUtf8(text).size()) * 2;
    EXPECT_EQ(textAt(cv, col, row, len).substr(0, text.size()), text) << "at (" << col << "," << row << ")";
    EXPECT_EQ(cv.cell(col, row).colour, colour) << "colour at (" << col << "," << row << ")";
}

// A state's fill, away from its name.
int fillOf(const Canvas& cv, int s) {
    // States are numbered from 1, so entry 0 is a filler. The court, place 10, has no entry here
    // and is tested directly at (465,210).
    static constexpr Point kInside[10] = {{}, {370, 90}, {370, 200}, {435, 320}, {465, 125}, {515, 200},
                                          {540, 320}, {560, 90}, {495, 90}, {462, 90}};
    return cv.pixel(kInside[s].x, kInside[s].y);
}

// Shared by the first showing of this screen and its return after a replay, so both must look the
// same.
void expectGameTypeScreen(const Canvas& cv) {
    EXPECT_TRUE(anyPixel(cv, {208, 34, 430, 70}, kRed)) << "title";
    expectText(cv, 25, 7, "どのタイプのゲームにしますか ?", kTextWhite);
    expectText(cv, 34, 10, "基本ゲーム", kTextYellow);
    expectText(cv, 34, 13, "拡張ゲーム　Ａ", kTextYellow);
    expectText(cv, 34, 16, "拡張ゲーム　Ｂ", kTextYellow);
    // Each box is 39 pixels high, borders included: the one at y 170 has its bottom border at 208
    // and its fill starts at 171.
    for (int y : {170, 224, 278}) {
        EXPECT_EQ(cv.pixel(220, y), kWhite);
        EXPECT_EQ(cv.pixel(420, y + 38), kWhite);
        EXPECT_EQ(cv.pixel(221, y + 1), kGrey);
    }
    EXPECT_EQ(cv.pixel(300, 215), kBlack) << "gap between the boxes";
    EXPECT_TRUE(anyPixel(cv, {260, 368, 400, 386}, kYellow)) << "click prompt";
}

// The first four rounds follow the clicks listed here, with the strategy switched off so that
// nothing else chooses an army. The draws are scripted to give a win, a loss at the court, a tie
// and a re-fight in turn, and each is checked before the next click.
TEST(HegemonPlay, BasicGameFromTheMenuToTheEndAndBack) {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    PauseLog pauses(s);
    s.strategy = nullptr;
    s.click(kMenuHegemon).expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_game_type");
        expectGameTypeScreen(cv);
    });
    // The last three miss a box by one pixel: the boxes span x 220 to 420, the first starts at y
    // 170 and the last ends at y 316.
    s.click(450, 200).click(219, 189).click(320, 169).click(320, 317);  // outside: ignored
    s.expect([&s](const Canvas&) { EXPECT_EQ(s.count(Step::ArmiesReady), 0); });
    s.click(320, 215);  // the gap above y 216 belongs to the basic game
    s.expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_board");
        tessaro::testing::expectTextGolden(cv, "hegemon_board");
        // The table gives each power a column at 7p+3, so 燕 is at 10 and 秦 at 31, and each place
        // the row at twice its number, from 2 for 趙 to 20 for 周. Later checks read strengths by
        // the same two sums.
        for (int p = 1; p <= 4; ++p) expectText(cv, 7 * p + 3, 0, std::string(powerName(p)), kTextWhite);
        expectText(cv, 0, 2, "趙", kTextWhite);
        expectText(cv, 2, 2, "(90)", kTextYellow);
        expectText(cv, 0, 18, "鄭", kTextWhite);
        expectText(cv, 2, 18, "(10)", kTextYellow);
        expectText(cv, 0, 20, "周", kTextWhite);
        expectText(cv, 2, 20, "(-100)", kTextYellow);
        expectText(cv, 0, 22, "軍団", kTextWhite);
        expectText(cv, 0, 23, "戦力", kTextWhite);
        // Army k stands at column 4k+2, so army 1 is at 6 and army 10 at 42, with its strength in
        // the row below.
        expectText(cv, 6, 22, " 1", kTextYellow);
        expectText(cv, 6, 23, "10", kTextYellow);
        expectText(cv, 42, 22, "10", kTextYellow);
        expectText(cv, 42, 23, " 1", kTextYellow);
        expectText(cv, 48, 22, "秦は、どの軍団を派遣しますか ?", kTextWhite);
        expectText(cv, 50, 7, "趙", kTextWhite);
        expectText(cv, 58, 5, "鄭", kTextWhite);
        expectText(cv, 57, 12, "周", kTextWhite);
        // The powers' regions, outlined in white and filled in their colours.
        EXPECT_EQ(cv.pixel(360, 36), kWhite);
        EXPECT_EQ(cv.pixel(584, 36), kWhite);
        EXPECT_EQ(cv.pixel(361, 37), kMagenta);
        EXPECT_EQ(cv.pixel(600, 100), kRed);
        EXPECT_EQ(cv.pixel(400, 370), kGreen);
        EXPECT_EQ(cv.pixel(330, 100), kBlue);
        EXPECT_TRUE(anyPixel(cv, {450, 42, 481, 77}, kWhite)) << "燕";
        // The states outlined, not filled; the court empty.
        EXPECT_EQ(cv.pixel(456, 150), kWhite);
        EXPECT_EQ(cv.pixel(424, 300), kWhite);
        // A state stays black until it is decided and then takes its decider's colour, so a black
        // fill is how the later checks recognise an open or tied place.
        EXPECT_EQ(fillOf(cv, 1), kBlack);
        EXPECT_EQ(cv.pixel(465, 210), kBlack);
        // 趙 announced with the round counter; ten army boxes.
        EXPECT_TRUE(anyPixel(cv, {320, 9, 560, 29}, kYellow));
        EXPECT_TRUE(anyPixel(cv, {570, 9, 639, 29}, kWhite));
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(cv.pixel(32 * k + 10, 393), kWhite) << k;
            EXPECT_EQ(cv.pixel(32 * k + 38, 431), kWhite) << k;
            EXPECT_EQ(cv.pixel(32 * k + 11, 394), kGrey) << k;
        }
    });
    // Round 1: the gap between boxes, and their right borders, are not armies.
    s.click(41, 412).click(70, 412).click(armyAt(1).x, 392).click(358, 412).click(armyAt(1));
    // 秦's 10 beats 燕's 9 for 趙, worth 90. The winner's strength turns cyan and the loser's
    // magenta, and the state takes 秦's blue.
    s.expect([&s, &pauses](const Canvas& cv) {
        s.snapshot("hegemon_round2");
        expectText(cv, 10, 2, " 9", kTextMagenta);
        expectText(cv, 31, 2, "10", kTextCyan);  // the winner's strength again
        EXPECT_EQ(fillOf(cv, 1), kBlue);
        expectText(cv, 50, 7, "趙", kTextWhite);
        expectText(cv, 40, 13, "  90", kTextWhite);
        expectText(cv, 6, 22, " 1", kTextMagenta);  // sent
        EXPECT_EQ(cv.pixel(43, 394), kBlack) << "no box for a sent army";
        EXPECT_EQ(cv.pixel(75, 394), kGrey);
        // A decided dispute logs a pause of 50 and then one of 100, where a tied one logs the 100
        // alone. The log therefore also tells which messages were shown.
        EXPECT_EQ(pauses.of(1), (std::vector<int>{50, 100}));
        EXPECT_TRUE(pauses.seen.back().counterShown);
    });
    s.click(armyAt(1)).click(armyAt(2));  // army 1 was sent: ignored
    // The court penalises the low army instead of rewarding the high one: 秦's 9 falls short of 燕's
    // 10, so 秦 becomes its decider and goes from 90 to -10. The fill is still the decider's
    // colour, here marking who paid.
    s.expect([&pauses](const Canvas& cv) {
        expectText(cv, 10, 20, "10", kTextCyan);
        expectText(cv, 31, 20, " 9", kTextMagenta);  // the loser's strength again
        EXPECT_EQ(cv.pixel(465, 210), kBlue);
        EXPECT_EQ(cv.pixel(465, 246), kBlack);
        expectText(cv, 57, 12, "周", kTextWhite);
        expectText(cv, 40, 13, " -10", kTextWhite);
        EXPECT_EQ(pauses.of(2), (std::vector<int>{50, 100}));
        EXPECT_FALSE(pauses.seen.back().counterShown) << "the court's loser removes the counter";
        EXPECT_TRUE(anyPixel(cv, {570, 9, 639, 29}, kWhite)) << "back with the next announcement";
    });
    s.click(armyAt(3));
    s.expect([&s, &pauses](const Canvas& cv) {
        // With four equal armies nobody wins, so no strength turns cyan and the state keeps its
        // black inside. Its status becomes undecided rather than undisputed, which leaves it open
        // to a re-fight.
        for (int p = 1; p <= 4; ++p) expectText(cv, 7 * p + 3, 4, " 8", kTextMagenta);
        EXPECT_EQ(fillOf(cv, 2), kBlack);
        EXPECT_EQ(pauses.of(3), (std::vector<int>{100}));
        EXPECT_EQ(s.last(Step::RoundPlayed)->places[2].status, kUndecided);
    });
    // Army 5 has strength 6. It wins 韓 and, in the same round, the 魏 left over from round 3.
    s.click(armyAt(5));
    s.expect([&s, &pauses](const Canvas& cv) {
        s.snapshot("hegemon_refight");
        EXPECT_EQ(fillOf(cv, 3), kBlue);
        EXPECT_EQ(fillOf(cv, 2), kBlue) << "魏 re-fought with this round's armies";
        expectText(cv, 48, 14, "魏", kTextWhite);
        // Both prizes arrive at once: -10 + 70 for 韓 + 80 for 魏 = 140.
        expectText(cv, 40, 13, " 140", kTextWhite);
        expectText(cv, 31, 6, " 6", kTextCyan);
        for (int p = 1; p <= 4; ++p) expectText(cv, 7 * p + 3, 4, " 8", kTextMagenta);  // the table keeps round 3
        EXPECT_EQ(pauses.of(4), (std::vector<int>{50, 100}));
        // Set inside the check so that it takes effect from round 5, after the four clicked rounds
        // have been seen.
        s.strategy = sendLowestArmy;
    });
    s.then = [&pauses](Session& s) {
        s.expect([&s, &pauses](const Canvas& cv) {
            s.snapshot("hegemon_end");
            const HegemonGame& g = *s.last(Step::RoundPlayed);
            EXPECT_EQ(g.round, 10);
            // Each score is drawn inside its power's region on the map, padded to four cells. The
            // expected text comes from the game itself, because the later rounds are not scripted
            // by clicks.
            expectText(cv, 62, 3, formatText("####", {g.powers[1].prestige}), kTextWhite);
            expectText(cv, 74, 13, formatText("####", {g.powers[2].prestige}), kTextWhite);
            expectText(cv, 62, 20, formatText("####", {g.powers[3].prestige}), kTextWhite);
            expectText(cv, 40, 13, formatText("####", {g.powers[4].prestige}), kTextWhite);
            // The army table's two rows must be emptied, as no further army can be chosen.
            EXPECT_EQ(textRow(cv, 22), "");
            EXPECT_EQ(textRow(cv, 23), "");
            EXPECT_TRUE(anyPixel(cv, {286, 0, 605, 35}, kYellow)) << "the winner";
            EXPECT_FALSE(anyPixel(cv, {320, 9, 639, 29}, kWhite)) << "header cleared";
            EXPECT_TRUE(anyPixel(cv, {60, 392, 283, 427}, kWhite)) << "ＲＥＰＬＡＹ ?";
            EXPECT_EQ(cv.pixel(340, 387), kWhite);
            EXPECT_EQ(cv.pixel(460, 431), kWhite);
            EXPECT_EQ(cv.pixel(341, 388), kBlack) << "the YES interior starts at y 389";
            EXPECT_EQ(cv.pixel(341, 389), kGrey);
            EXPECT_EQ(cv.pixel(480, 387), kWhite);
            EXPECT_EQ(cv.pixel(481, 389), kGrey);
            EXPECT_TRUE(anyPixel(cv, {352, 392, 447, 427}, kYellow));
            EXPECT_TRUE(anyPixel(cv, {508, 392, 571, 427}, kYellow));
            // A last round left undecided ends without any pause, and a decided one has some.
            // Comparing the two facts lets the check hold whichever way round 10 falls.
            EXPECT_EQ(pauses.of(10).empty(), g.places[placeOf(s, 10)].status == kUndecided);
        });
        // The first three each miss by one pixel, left of YES, right of NO and above both. They
        // must leave the question open for the fourth to answer.
        s.click(339, 409).click(601, 409).click(400, 386).click(470, 409);  // 470 is NO
        s.expect([&s](const Canvas& cv) {
            EXPECT_EQ(cv.pixel(70, 174), kWhite) << "the title screen again";
            EXPECT_EQ(cv.pixel(71, 175), kGrey);
            // Still one, so NO led back to the title without starting another game.
            EXPECT_EQ(s.count(Step::ArmiesReady), 1);
        });
    };
    s.run(7, scriptedOpening());
    EXPECT_EQ(s.count(Step::RoundPlayed), 10);
}

// Every power sends the same army each round: every dispute ties out, round 10 goes straight
// to the end without its message, and 秦 leads by the tie rule.
TEST(HegemonPlay, AllTiedGameEndsAtRoundTenWithoutItsMessage) {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    PauseLog pauses(s);
    s.click(kMenuHegemon).click(optionAt(1));
    s.then = [&pauses](Session& s) {
        s.expect([&s, &pauses](const Canvas& cv) {
            s.snapshot("hegemon_all_tied_end");
            tessaro::testing::expectTextGolden(cv, "hegemon_all_tied_end");
            // The rounds before the last each log the single pause of a tie.
            for (int t = 1; t <= 9; ++t) EXPECT_EQ(pauses.of(t), (std::vector<int>{100})) << t;
            EXPECT_TRUE(pauses.of(10).empty());
            // Round 10 fell to the court, where a tie leaves every strength cyan because no one is
            // penalised. At a state a tie leaves them all magenta because no one gains.
            for (int p = 1; p <= 4; ++p) expectText(cv, 7 * p + 3, 20, " 1", kTextCyan);
            for (int st = 1; st <= 9; ++st) EXPECT_EQ(fillOf(cv, st), kBlack);
            EXPECT_EQ(cv.pixel(465, 210), kBlack);
            // "秦は列強の盟主となった": 秦 in yellow at 2 x 2 from (286,0).
            EXPECT_TRUE(anyPixel(cv, {286, 0, 317, 35}, kYellow));
            EXPECT_FALSE(anyPixel(cv, {320, 9, 639, 29}, kWhite)) << "no undecided message, no counter";
        });
        s.click(kReplayNo);
    };
    s.run(1, allTiedGame());
    const HegemonGame& g = *s.last(Step::RoundPlayed);
    EXPECT_EQ(g.round, 10);
    for (int st = 1; st <= kPlaces; ++st) EXPECT_EQ(g.places[st].status, kUndecided);
    // No place was decided, so all four powers stand at 0 and the tie rule alone picks the winner.
    EXPECT_EQ(finalWinner(g), kPerson);
}

// The court ties out in round 1; in round 2 秦 takes 韓 and the re-fought court costs 燕
// 100: both changed scores are shown, not only the decider's.
TEST(HegemonPlay, ARefightShowsEveryPrestigeItChanged) {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    PauseLog pauses(s);
    s.strategy = nullptr;
    s.click(kMenuHegemon).click(optionAt(1)).click(armyAt(1)).expect([&s](const Canvas& cv) {
        EXPECT_EQ(s.last(Step::RoundPlayed)->places[kCourt].status, kUndecided);
        // A score is drawn once it changes. The tied court changed nothing, so 燕's four cells are
        // still blank.
        EXPECT_EQ(textAt(cv, 62, 3, 4), "    ");
    });
    s.click(armyAt(3)).expect([&s, &pauses](const Canvas& cv) {
        s.snapshot("hegemon_refought_court");
        const HegemonGame& g = *s.last(Step::RoundPlayed);
        EXPECT_EQ(g.places[3].decider, kPerson);
        EXPECT_EQ(g.places[kCourt].decider, 1);
        // 韓 brings 秦 70, while the re-fought court takes 100 from 燕. Round 2's single dispute
        // therefore moves two scores, and each place is filled in its own decider's colour.
        expectText(cv, 40, 13, "  70", kTextWhite);
        expectText(cv, 62, 3, "-100", kTextWhite);
        EXPECT_EQ(textAt(cv, 74, 13, 4), "    ") << "斉 unchanged, not shown";
        EXPECT_EQ(cv.pixel(465, 210), kMagenta);
        EXPECT_EQ(fillOf(cv, 3), kBlue);
        EXPECT_EQ(pauses.of(2), (std::vector<int>{50, 100})) << "no message or pause for the re-fight";
    });
    s.run(1, courtTiesThenRefought());
}

// No draws are scripted here, so the checks rely on facts that hold whoever wins: the number of
// rounds, the places never disputed and the armies never sent.
TEST(HegemonPlay, SevenRoundsThenReplayStartsAFreshGame) {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    s.click(kMenuHegemon).click(optionAt(2)).expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_rounds");
        EXPECT_TRUE(anyPixel(cv, {208, 34, 430, 70}, kRed));
        expectText(cv, 25, 7, "何ラウンドまでプレイしますか ?", kTextWhite);
        expectText(cv, 39, 10, "７", kTextYellow);
        expectText(cv, 39, 13, "８", kTextYellow);
        expectText(cv, 39, 16, "９", kTextYellow);
        // The whole row is compared, so any remains of the longer label that stood here on the
        // screen before would fail.
        EXPECT_EQ(textRow(cv, 10), std::string(39, ' ') + "７");
        EXPECT_EQ(cv.pixel(220, 278), kWhite);
        EXPECT_FALSE(anyPixel(cv, {260, 368, 400, 386}, kYellow)) << "no click prompt here";
    });
    // The first click is one pixel right of the boxes and is ignored. The second is the very
    // corner of the top box and chooses seven rounds.
    s.click(421, 189).click(220, 170);  // the corner counts
    s.expect([&s](const Canvas& cv) {
        expectText(cv, 30, 22, " 7", kTextYellow);
        // Armies 8 to 10 would fill columns 34 to 43, ten cells in all.
        EXPECT_EQ(textAt(cv, 34, 22, 10), std::string(10, ' ')) << "armies 8-10 are not shown";
        EXPECT_EQ(textAt(cv, 34, 23, 10), std::string(10, ' '));
        EXPECT_EQ(cv.pixel(32 * 7 + 38, 431), kWhite);
        EXPECT_EQ(cv.pixel(32 * 8 + 10, 393), kBlack) << "no box for army 8";
        EXPECT_TRUE(anyPixel(cv, {570, 9, 639, 29}, kWhite));
        EXPECT_EQ(s.last(Step::ArmiesReady)->rounds, 7);
    });
    s.click(armyAt(8)).click(armyAt(10));  // not in this game: ignored
    s.expect([&s](const Canvas&) { EXPECT_EQ(s.count(Step::RoundPlayed), 0); });
    s.then = [](Session& s) {
        s.expect([&s](const Canvas&) {
            EXPECT_EQ(s.count(Step::RoundPlayed), 7);
            const HegemonGame& g = *s.last(Step::RoundPlayed);
            int undisputed = 0;
            for (int st = 1; st <= kPlaces; ++st) undisputed += g.places[st].status == kUndisputed;
            // Seven rounds open seven of the ten places, so three are left.
            EXPECT_EQ(undisputed, 3);
            // Armies 8 to 10 stay marked available to the end. The round count is what keeps them
            // from being sent, so available alone does not tell whether an army can be chosen.
            for (int p = 1; p <= kPowers; ++p)
                for (int k = 8; k <= 10; ++k) EXPECT_EQ(g.powers[p].available[k], 1);
        });
        // Nothing may carry over from the short game: the rounds return to ten, scores and places
        // are cleared, and the map and army table are drawn afresh.
        s.click(kReplayYes).expect(expectGameTypeScreen).click(optionAt(1)).expect([&s](const Canvas& cv) {
            const HegemonGame& g = *s.last(Step::ArmiesReady);
            EXPECT_EQ(g.rounds, 10);
            for (int p = 1; p <= kPowers; ++p) EXPECT_EQ(g.powers[p].prestige, 0);
            for (int st = 1; st <= kPlaces; ++st) EXPECT_EQ(g.places[st].status, kUndisputed);
            for (int st = 1; st <= 9; ++st) EXPECT_EQ(fillOf(cv, st), kBlack);
            expectText(cv, 42, 22, "10", kTextYellow);
        });
        s.strategy = nullptr;
    };
    s.run(3);
    EXPECT_EQ(s.count(Step::ArmiesReady), 2);
}

// The person spends the whole budget on six armies, 12 + 11 + 10 + 9 + 8 + 5 = 55, and so has none
// left for rounds 7 to 10. A replay then covers the opposite case, where the first choice settles
// all the others.
TEST(HegemonPlay, StrengthScreenThenRoundsWithoutArmiesLeft) {
    Session s(kMenuChoice, playCentralPlainHegemon);
    playAsUsual(s);
    s.click(kMenuHegemon).click(optionAt(3)).expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_strengths");
        expectText(cv, 0, 4, "第 1軍団", kTextWhite);
        expectText(cv, 0, 22, "第10軍団", kTextWhite);
        expectText(cv, 27, 14, "合計 55 戦力までです    残り 55 戦力", kTextWhite);
        expectText(cv, 21, 17, "各軍団の戦力はすべて異なっていなければなりません", kTextWhite);
        expectText(cv, 21, 20, "各軍団の戦力は、第１軍団の戦力が最も大きくて", kTextWhite);
        expectText(cv, 19, 22, "軍団番号順に少なくなっていかなければなりません", kTextWhite);
        expectText(cv, 23, 3, "第 1 軍団の戦力はいくつにしますか ?", kTextWhite);
        // The first army needs at least 10, because ten falling strengths must add up to 55:
        // starting from 10 they reach exactly 55, and from 9 at most 45.
        for (int v = 12; v >= 10; --v) {
            const Point p = valueAt(v);
            EXPECT_EQ(cv.pixel(p.x - 33, p.y - 19), kWhite) << v;
            EXPECT_TRUE(anyPixel(cv, {p.x - 32, p.y - 18, p.x + 32, p.y + 18}, kYellow)) << v;
        }
        // A value that is not allowed is still drawn, but in red and without a box.
        for (int v = 9; v >= 1; --v) {
            const Point p = valueAt(v);
            EXPECT_EQ(cv.pixel(p.x - 33, p.y - 19), kBlack) << "no box for " << v;
            EXPECT_TRUE(anyPixel(cv, {p.x - 32, p.y - 18, p.x + 32, p.y + 18}, kRed)) << v;
            EXPECT_FALSE(anyPixel(cv, {p.x - 32, p.y - 18, p.x + 32, p.y + 18}, kYellow)) << v;
        }
    });
    // In turn: a value not allowed, the gap between 12 and 11, one pixel left of the first box,
    // and one pixel below the second row.
    s.click(valueAt(9)).click(238, 147).click(169, 147).click(valueAt(12).x, 206);  // all ignored
    s.click(valueAt(12)).expect([](const Canvas& cv) {
        expectText(cv, 11, 4, " 12 ", kTextYellow);
        expectText(cv, 55, 14, " 43 ", kTextYellow);
        expectText(cv, 23, 3, "第 2 軍団の戦力はいくつにしますか ?", kTextWhite);
        EXPECT_EQ(textAt(cv, 59, 3, 20), std::string(20, ' ')) << "the longer prompt is gone";
        EXPECT_EQ(cv.pixel(valueAt(12).x - 33, 128), kBlack) << "12 no longer allowed";
        // Nine armies must share the 43 left. Starting from 9 they can reach 45, but from 8 only
        // 36, so 9 is the lowest value offered.
        EXPECT_EQ(cv.pixel(valueAt(9).x - 33, 128), kWhite) << "9..11 allowed";
    });
    // The repeated 12 is ignored because strengths must fall. The other four bring the total spent
    // to 50.
    s.click(valueAt(12)).click(valueAt(11)).click(valueAt(10)).click(valueAt(9)).click(valueAt(8));
    s.expect([&s](const Canvas& cv) {
        s.snapshot("hegemon_strengths_army6");
        expectText(cv, 11, 12, " 8 ", kTextYellow);
        expectText(cv, 55, 14, " 5 ", kTextYellow);
        // With 5 left, army 6 can take 5 alone, 4 with 1 to follow, or 3 with 2. Starting from 2
        // gives at most 3, and 6 is more than remains.
        for (int v : {5, 4, 3}) EXPECT_EQ(cv.pixel(valueAt(v).x - 33, 168), kWhite) << v;
        EXPECT_EQ(cv.pixel(valueAt(6).x - 33, 168), kBlack);
    });
    // This spends the last of the budget, so armies 7 to 10 are set to 0 without being asked for
    // and the game starts at once.
    s.click(valueAt(5)).expect([&s](const Canvas& cv) {
        const HegemonGame& g = *s.last(Step::ArmiesReady);
        EXPECT_EQ(g.powers[kPerson].strength, (std::array<int, 11>{0, 12, 11, 10, 9, 8, 5, 0, 0, 0, 0}));
        EXPECT_EQ(g.powers[kPerson].topArmy, 6);
        for (int p = 1; p <= 3; ++p) {
            int sum = 0;
            for (int k = 1; k <= kArmies; ++k) sum += g.powers[p].strength[k];
            EXPECT_EQ(sum, 55);
        }
        expectText(cv, 26, 23, " 5", kTextYellow);
        EXPECT_EQ(textAt(cv, 30, 22, 14), std::string(14, ' ')) << "armies of strength 0 not shown";
        EXPECT_EQ(cv.pixel(32 * 7 + 10, 393), kBlack);
    });
    s.then = [](Session& s) {
        s.expect([&s](const Canvas& cv) {
            s.snapshot("hegemon_strengths_end");
            // One question for each army with strength; the remaining four rounds are played
            // without the person.
            EXPECT_EQ(s.count(Step::AskingArmy), 6) << "no prompt once 秦's armies are used";
            EXPECT_EQ(s.count(Step::RoundPlayed), 10);
            const HegemonGame& g = *s.last(Step::RoundPlayed);
            for (int t = 7; t <= 10; ++t) {
                // Army 10, of strength 0 here, is sent for want of another, and the table shows
                // that 0 in 秦's column.
                EXPECT_EQ(g.powers[kPerson].sent[t], 10);
                const int place = placeOf(s, t);
                if (place == 0) continue;  // not reached: round 10 can end undecided only there
                EXPECT_EQ(textAt(cv, 31, 2 * place, 2), " 0") << "round " << t;
            }
        });
        // Replay with 10 first: the other nine are fixed without asking.
        s.click(kReplayYes).click(420, 316).expect([](const Canvas& cv) {
            expectText(cv, 23, 3, "第 1 軍団の戦力はいくつにしますか ?", kTextWhite);
        });
        // Taking 10 leaves 45 for nine armies that must each be lower than the one before, and 9 +
        // 8 + ... + 1 is the one way to spend it.
        s.click(valueAt(10)).expect([&s](const Canvas& cv) {
            EXPECT_EQ(s.count(Step::ArmiesReady), 2);
            EXPECT_EQ(s.last(Step::ArmiesReady)->powers[kPerson].strength,
                      (std::array<int, 11>{0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
            expectText(cv, 42, 23, " 1", kTextYellow);
        });
        s.strategy = nullptr;
    };
    s.run(5);
}

}  // namespace
}  // namespace tessaro::hegemon
