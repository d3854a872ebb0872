// Hex War from the menu to the replay question, by clicks, with the screens checked at
// the cells and pixels where they are drawn.
#include <gtest/gtest.h>

#include <map>

#include "games/hex/layout.h"
#include "tests/games/hex/boards.h"
#include "tests/games/hex/session.h"
#include "tests/support/golden.h"

namespace tessaro::hex {

namespace {

using namespace testing;

// Walks the option screens in one pass: player count, the optional rules question, the option
// boxes, the two value grids and the person questions, up to the first base prompt. An expect
// looks at the canvas left by the clicks before it, so the clicks form one path and a misplaced
// one upsets the checks after it. The values chosen on the way are compared at the end with the
// game's records.
TEST(HexPlay, OptionScreensAndTheirValues) {
    Session s;
    s.click(kMenuHexWar).expect([&s](const Canvas& cv) {
        s.snapshot("hex_players");
        EXPECT_TRUE(anyPixel(cv, {230, 10, 400, 46}, kRed)) << "title";
        EXPECT_TRUE(anyPixel(cv, {240, 70, 420, 88}, kWhite)) << "question";
        // Box i has its left edge at 46 * i + 118, so the box for 2 starts at x 210 and the one
        // for 6 at x 394. White at the corner and grey one pixel inside show a border around a
        // filled box.
        for (int i = 2; i <= 6; ++i) {
            EXPECT_EQ(cv.pixel(46 * i + 118, 96), kWhite);
            EXPECT_EQ(cv.pixel(46 * i + 119, 97), kGrey);
            EXPECT_TRUE(anyPixel(cv, {46 * i + 130, 100, 46 * i + 146, 118}, kYellow)) << "label " << i;
        }
        EXPECT_TRUE(anyPixel(cv, {180, 136, 470, 154}, kYellow));
        EXPECT_TRUE(anyPixel(cv, {260, 172, 400, 190}, kYellow));
    });
    // y 90 is above the boxes' top edge at 96, and x 431 is 37 pixels past the left edge of the
    // box for 6. Were either accepted, the next click would land on the optional rules screen
    // instead of choosing 2.
    s.click(250, 90).click(431, 109);  // ignored
    // x 250 is far to the right in the column for 2 and must still choose 2, because the box for 3
    // begins only at x 256.
    s.click(250, 109).expect([&s](const Canvas& cv) {
        s.snapshot("hex_optional");
        EXPECT_EQ(cv.pixel(210, 96), kWhite) << "the chosen 2 stays";
        EXPECT_EQ(cv.pixel(256, 96), kBlack) << "the others go";
        EXPECT_EQ(cv.pixel(440, 122), kBlack);
        EXPECT_TRUE(anyPixel(cv, {184, 162, 460, 180}, kWhite));
        EXPECT_EQ(cv.pixel(230, 201), kWhite);
        EXPECT_EQ(cv.pixel(464, 240), kWhite);
        EXPECT_FALSE(anyPixel(cv, {180, 136, 470, 154}, kYellow)) << "the hint erased";
    });
    s.click(230, 216).click(380, 216);  // on the borders: ignored
    s.click(kOptionalYesAt).expect([&s](const Canvas& cv) {
        s.snapshot("hex_options");
        EXPECT_TRUE(anyPixel(cv, {250, 162, 410, 180}, kWhite));
        // The five boxes are 36 pixels apart and run from (240, y) to (356, y + 30). changeAt
        // clicks their middle: box 1 spans y 210 to 240 and is clicked at (298, 225).
        for (int y : {210, 246, 282, 318, 354}) {
            EXPECT_EQ(cv.pixel(240, y), kWhite);
            EXPECT_EQ(cv.pixel(356, y + 30), kWhite);
        }
        EXPECT_EQ(cv.pixel(230, 201), kBlack);
        // The value of box n stands in text row 10 + 2 * n. With two players the victory condition
        // starts at 46, and the three event frequencies start at none because Session clears them
        // before the game.
        expectText(cv, 50, 12, "現在は 46", kTextYellow);
        expectText(cv, 50, 14, "現在はなし", kTextYellow);
        expectText(cv, 50, 16, "現在はなし", kTextYellow);
        expectText(cv, 50, 18, "現在はなし", kTextYellow);
        tessaro::testing::expectTextGolden(cv, "hex_options");
    });
    // x 239 is one pixel left of the boxes, y 210 is the top border of box 1, and y 245 lies in
    // the gap between box 1, ending at 240, and box 2, starting at 246.
    s.click(239, 225).click(298, 210).click(298, 245);  // outside every box: ignored
    s.click(changeAt(1)).expect([&s](const Canvas& cv) {
        s.snapshot("hex_victory");
        EXPECT_EQ(textAt(cv, 50, 12, 20), std::string(20, ' ')) << "values erased";
        // The grid holds 6 to 60 in five rows of eleven. victoryAt(6) is (97, 220) and
        // victoryAt(60) is (557, 404); 22 pixels left and 18 up from the first, and the same right
        // and down from the last, give the two outer corners tested here.
        EXPECT_EQ(cv.pixel(75, 202), kWhite);
        EXPECT_EQ(cv.pixel(579, 422), kWhite);
        EXPECT_TRUE(anyPixel(cv, {240, 162, 470, 180}, kWhite));
    });
    // x 75 is the left border of the box for 6. Taking it would set 6 and bring the options back
    // too early, so the value 10 below also proves that the border is dead.
    s.click(75, 220).click(victoryAt(10)).expect([](const Canvas& cv) {
        expectText(cv, 50, 12, "現在は 10", kTextYellow);
        EXPECT_EQ(cv.pixel(75, 202), kBlack);
    });
    s.click(changeAt(2)).expect([&s](const Canvas& cv) {
        s.snapshot("hex_frequency");
        EXPECT_EQ(cv.pixel(16, 202), kWhite);
        // Frequencies run 17 to a row, so 100 is in column 15 of row 5, centred on (571, 394),
        // with its lower right corner 15 right and 12 down. One column further, at x 622, is where
        // a box for 101 would end.
        EXPECT_EQ(cv.pixel(586, 406), kWhite) << "the box for 100";
        EXPECT_EQ(cv.pixel(622, 406), kBlack) << "no box for 101";
        EXPECT_TRUE(anyPixel(cv, {220, 162, 510, 180}, kWhite));
    });
    // (610, 396) lies in the empty place after 100 and must not give a value of 101.
    s.click(610, 396).click(frequencyAt(5)).expect([](const Canvas& cv) {
        expectText(cv, 50, 14, "現在は発生頻度 5 %", kTextYellow);
    });
    s.click(changeAt(3)).click(frequencyAt(100)).expect([](const Canvas& cv) {
        expectText(cv, 50, 16, "現在は発生頻度 100 %", kTextYellow);
    });
    s.click(changeAt(3)).click(frequencyAt(0)).expect([](const Canvas& cv) {
        // The 24 cells reach past the 20 of the text for 100 %, which this shorter one replaces,
        // so leftovers from it would show up here.
        EXPECT_EQ(textAt(cv, 50, 16, 24), "現在はなし" + std::string(14, ' ')) << "no tail of the longer value";
    });
    // Box 5 ends the options, so the three frequencies are now 5, 0 and 33, in the order of boxes
    // 2 to 4. The records are compared with them once the game has begun.
    s.click(changeAt(4)).click(frequencyAt(33)).click(changeAt(5)).expect([&s](const Canvas& cv) {
        s.snapshot("hex_person");
        expectText(cv, 23, 10, " 1 番プレイヤーは人間がしますか ?", kTextWhite);
        EXPECT_EQ(textAt(cv, 50, 14, 20), std::string(20, ' ')) << "values erased";
        EXPECT_EQ(cv.pixel(230, 210), kWhite);
        EXPECT_EQ(cv.pixel(440, 240), kWhite);
        EXPECT_EQ(cv.pixel(356, 260), kBlack) << "the options boxes erased";
    });
    // x 230 is the left border of the YES box and must not count as an answer. The real answer
    // removes the first pair of boxes and opens the next question 36 pixels lower, which moves the
    // top from y 210 to 246.
    s.click(230, 225).click(personAt(1, true)).expect([](const Canvas& cv) {
        expectText(cv, 62, 10, "ＹＥＳ", kTextYellow);
        EXPECT_EQ(cv.pixel(230, 210), kBlack);
        expectText(cv, 23, 12, " 2 番プレイヤーは人間がしますか ?", kTextWhite);
        EXPECT_EQ(cv.pixel(372, 246), kWhite);
    });
    s.click(personAt(2, false)).expect([&s](const Canvas& cv) {
        s.snapshot("hex_base");
        // The first pause of the whole session is the one of 30, so none of the option screens
        // before it may pause.
        EXPECT_EQ(s.backend.pauses().front(), 30);
        expectText(cv, 2, 0, "六 角 大 戦", kTextRed);
        expectText(cv, 35, 1, " 1 番プレイヤーの初期拠点はどこにしますか ?", kTextWhite);
        expectText(cv, 45, 3, "（頂点に位置する土地のみです）", kTextYellow);
        EXPECT_TRUE(anyPixel(cv, {440, 90, 600, 108}, kYellow));
        // Corners are numbered from 1, so index 0 of kCornerMarks is not used.
        for (int k = 1; k <= 6; ++k) {
            const Point m = kCornerMarks[k];
            EXPECT_TRUE(anyPixel(cv, {m.x, m.y, m.x + 15, m.y + 17}, kGreen)) << "corner " << k;
        }
        expectText(cv, 55, 8, "購入価格   地代収益", kTextWhite);
        expectText(cv, 58, 10, "100        10", kTextWhite);
        expectText(cv, 58, 22, "700       133", kTextWhite);
        // Land type t has colour 2 * t, and its sample stands beside its price in text row 8 + 2 *
        // t: type 1 is colour 2 at y 186, type 7 is colour 14 at y 402.
        for (int t = 1; t <= 7; ++t) EXPECT_EQ(cv.pixel(500, 150 + 36 * t), 2 * t);
        EXPECT_EQ(cv.pixel(208, 0), kWhite) << "the top corner's hexagon touches y 0";
        EXPECT_EQ(cv.pixel(208, 396), kWhite);
        EXPECT_EQ(s.last().victory, 10);
        EXPECT_EQ(s.last().events, (EventFrequencies{5, 0, 33}));
        EXPECT_TRUE(s.last().players[2].computer);
        EXPECT_FALSE(s.last().players[1].computer);
    });
    s.run();
}

// A person against the computer: bases by click, the purchase prompt with its marks, a
// refusal, purchases, the computer's replies and the end.
TEST(HexPlay, PersonAgainstComputerToTheEnd) {
    Session s;
    s.start(2, {true, false});
    s.click(193, 18).click(cornerAt(1)).expect([&s](const Canvas& cv) {
        EXPECT_EQ(s.last().board.at(corner(1)).owner, 1);
        // Bases are taken in the order 1, 2, 2, 1. One click by player 1 therefore leads to three
        // bases, and the prompt comes back to player 1 for the fourth.
        EXPECT_EQ(s.last().basesTaken, 3) << "the computer took both its bases at once";
        EXPECT_EQ(cv.pixel(32 * 6 + 13, centreY(corner(1)) - 6), playerColour(1)) << "base mark";
    });
    s.click(cornerAt(1)).expect([](const Canvas& cv) {  // a taken corner: ignored
        expectText(cv, 35, 1, " 1 番プレイヤーの初期拠点", kTextWhite);
    });
    bool sawPrompt = false, refused = false, justRefused = false;
    // The strategy sets justRefused as it returns the refusing click, and the next pause uses it
    // up. Clearing the flag first limits the check to that one pause; later pauses in player 1's
    // own turns would fail it.
    s.backend.onPause = [&](const Canvas& cv, int) {
        if (!justRefused) return;
        justRefused = false;
        EXPECT_NE(playerInHeader(cv), 1) << "the turn ended at once after refusing";
    };
    // Answers the screens by stages: the first purchase prompt is checked and refused, the second
    // is searched for old marks, and from then on buyFirst plays to the end and answers NO. The
    // two flags are set before the checks, so neither stage runs twice.
    s.strategy = [&](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (onBasePrompt(cv)) {
            for (int k = 1; k <= kCorners; ++k)
                if (cornerFree(ss.last(), k)) return cornerAt(k);
        }
        if (onPurchasePrompt(cv) && !sawPrompt) {
            sawPrompt = true;
            ss.snapshot("hex_purchase");
            EXPECT_TRUE(anyPixel(cv, {400, 44, 590, 62}, kWhite));
            EXPECT_TRUE(anyPixel(cv, {430, 72, 580, 90}, kYellow));
            EXPECT_TRUE(anyPixel(cv, {480, 126, 560, 144}, kYellow));
            for (LandRef l : allLands()) {
                const Point m = markAt(l);
                // Compared in both directions: a purchasable land without a green mark fails, and
                // so does a mark on a land that player 1 cannot buy.
                const bool marked = anyPixel(cv, {m.x, m.y, m.x + 15, m.y + 15}, kGreen);
                EXPECT_EQ(marked, purchasable(ss.last(), l, 1)) << l.col << "," << l.row;
            }
            // Base selection is over: its texts and panel are gone, the panels are drawn.
            EXPECT_EQ(textAt(cv, 35, 1, 10), std::string(10, ' '));
            expectText(cv, 53, 9, "プレイヤー  資産　所有地", kTextWhite);
            expectText(cv, 57, 11, "１", kTextBlack);
            expectText(cv, 57, 13, "２", kTextBlack);
            EXPECT_EQ(cv.pixel(434, 191), playerColour(1));
            EXPECT_EQ(cv.pixel(490, 253), playerColour(2));
            expectText(cv, 59, 23, "勝利条件　 46", kTextYellow);
            expectText(cv, 2, 22, "価格    100   200", kTextYellow);
            expectText(cv, 2, 23, "収益     10    23", kTextYellow);
            EXPECT_EQ(cv.pixel(70, 420), typeColour(1));
            EXPECT_EQ(cv.pixel(400, 420), typeColour(7));
            expectText(cv, 3, 2, "TURN", kTextGreen);
            expectText(cv, 49, 0, "    プレイヤー 1 の番です", kTextWhite);
            EXPECT_EQ(cv.pixel(372, 2), playerColour(1));
            justRefused = true;
            return kNoPurchaseAt;
        }
        if (onPurchasePrompt(cv) && !refused) {
            refused = true;
            for (LandRef l : allLands()) {
                // Lands that can be bought now rightly carry a mark, so only the others can reveal
                // one left from the refused prompt.
                if (purchasable(ss.last(), l, 1)) continue;
                const Point m = markAt(l);
                if (ss.last().board.at(l).owner == 0) {
                    EXPECT_FALSE(anyPixel(cv, {m.x, m.y, m.x + 15, m.y + 15}, kGreen)) << "stale mark";
                }
            }
        }
        return buyFirst()(ss, cv);
    };
    s.run(7);
    EXPECT_TRUE(sawPrompt && refused);
    // One win and one clearing of the records mean that a single game was played and that NO did
    // not start another.
    EXPECT_EQ(s.count(Step::Won), 1);
    EXPECT_EQ(s.count(Step::Cleared), 1);
    EXPECT_EQ(s.canvas().pixel(70, 174), kWhite) << "the title screen after NO";
}

// Three people play to eight lands, a low target that keeps the game short, with the event
// frequencies left at zero. The pause hook checks how turns end, the strategy checks the boards
// after the first purchase and at the end, and buyFirst makes the moves. The flags asserted last
// prove that those checks really ran.
TEST(HexPlay, PeopleToTheEndWithAllScreens) {
    Session s;
    s.click(kMenuHexWar).click(playersAt(3)).click(kOptionalYesAt).click(changeAt(1)).click(victoryAt(8));
    s.click(changeAt(5)).click(personAt(1, true)).click(personAt(2, true)).click(personAt(3, true));
    bool checkedPass = false, checkedBuy = false, checkedEnd = false;
    int endedAfterBuying = 0;
    s.backend.onPause = [&](const Canvas& cv, int t) {
        // A pause of 80 closes a turn in two ways. If the latest step was a purchase by the player
        // still named in the header, the turn ran out of affordable land and no magenta text may
        // appear; otherwise the player passed.
        if (t == 80 && !s.seen.empty() && s.seen.back().step == Step::Purchase && lastBuyer(s) == playerInHeader(cv)) {
            // Bought, then nothing more affordable: the turn ends without "ＰＡＳＳ".
            ++endedAfterBuying;
            EXPECT_FALSE(anyPixel(cv, {430, 60, 560, 96}, kMagenta));
        }
        // The first pause of 80 has to be a real pass in turn 1. If it followed a purchase, the
        // check above would demand no magenta and the one here would demand some.
        if (t == 80 && !checkedPass) {
            checkedPass = true;
            s.snapshot("hex_pass");
            EXPECT_TRUE(anyPixel(cv, {430, 60, 560, 96}, kMagenta)) << "ＰＡＳＳ";
            expectText(cv, 3, 2, "TURN  1", kTextGreen);
        }
    };
    s.strategy = [&](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (onPurchasePrompt(cv) && ss.count(Step::Purchase) == 1 && !checkedBuy) {
            checkedBuy = true;
            ss.snapshot("hex_bought");
            // The land just bought shows its owner's disc and the status line counts it.
            for (LandRef l : allLands()) {
                const Land& land = ss.last().board.at(l);
                // Bases are owned too but lie on corners. Skipping them leaves just the one land
                // bought so far, since this runs at the prompt after the first purchase.
                if (land.owner == 0 || cornerOf(l)) continue;
                EXPECT_EQ(cv.pixel(32 * l.col + 13, centreY(l) - 6), playerColour(land.owner));
                EXPECT_EQ(cv.pixel(32 * l.col + 5, centreY(l) - 16), typeColour(land.type));
                const int p = land.owner;
                // Player p's line is text row 2 * p + 9. The pattern gives 11 cells: five digits
                // of assets, four blanks and two digits of lands, where 3 is the two bases plus
                // the land just bought.
                EXPECT_EQ(textAt(cv, 64, 2 * p + 9, 11), formatText("#####@##", {ss.last().players[p].assets, "    ", 3}));
            }
        }
        if (onReplay(cv) && !checkedEnd) {
            checkedEnd = true;
            ss.snapshot("hex_end");
            // The winner is read from the screen because the records are already cleared when the
            // replay question waits, as the turn of 0 below shows.
            const int winner = playerInHeader(cv);
            EXPECT_GE(winner, 1);
            expectText(cv, 55, 1, "ＧＡＭＥ終了", kTextWhite);
            expectText(cv, 51, 3, "プレイヤー  " + std::to_string(winner) + "  勝利", 7 - winner);
            EXPECT_TRUE(anyPixel(cv, {460, 85, 580, 103}, kGreen));
            EXPECT_EQ(cv.pixel(522, 146), kWhite);
            EXPECT_EQ(cv.pixel(540, 118), kWhite);
            EXPECT_EQ(ss.last().turn, 0) << "records cleared";
            // The returned point is clicked first and the queued ones follow in order. y 117 is
            // one pixel above the boxes, and x 530 falls between YES, ending at 522, and NO,
            // starting at 540, so only the last click answers.
            ss.clickNext({530, 132});  // between the boxes: ignored
            ss.clickNext(kReplayNoAt);
            return Point{kReplayNoAt.x, 117};  // above the boxes: ignored
        }
        return buyFirst()(ss, cv);
    };
    s.run(3);
    EXPECT_TRUE(checkedPass && checkedBuy && checkedEnd);
    EXPECT_GT(endedAfterBuying, 0);
}

// Four computers with all three events: no click between the option screens and the
// replay question; the event and rent screens as they pause; YES starts again with the
// frequencies kept.
TEST(HexPlay, ComputersWithEventsThenReplayKeepsFrequencies) {
    Session s;
    s.click(kMenuHexWar).click(playersAt(4)).click(kOptionalYesAt);
    s.click(changeAt(2)).click(frequencyAt(25)).click(changeAt(3)).click(frequencyAt(20));
    s.click(changeAt(4)).click(frequencyAt(30)).click(changeAt(5));
    for (int i = 1; i <= 4; ++i) s.click(personAt(i, false));
    std::map<std::string, int> seen;
    // The length of the pause tells the screens apart: 150 for an earthquake, 120 for a tax.
    // Rebellion and rent both pause for 10 and are separated by their text. The counts in seen
    // limit the snapshots to the first of a kind, while the checks run on every such pause.
    s.backend.onPause = [&](const Canvas& cv, int t) {
        const std::string header = textAt(cv, 49, 0, 16);
        if (t == 150) {
            if (!seen["quake"]++) s.snapshot("hex_quake");
            expectText(cv, 49, 0, "イベントフェイズ", kTextWhite);
            expectText(cv, 49, 3, "大地震が発生した ！！", kTextYellow);
            EXPECT_TRUE(textAt(cv, 51, 5, 24).starts_with("全プレイヤーの資産は")) << textAt(cv, 51, 5, 24);
            EXPECT_EQ(textAt(cv, 70, 3, 9), std::string(9, ' ')) << "an earlier rebellion's line is cleared";
        } else if (t == 120) {
            if (!seen["tax"]++) s.snapshot("hex_tax");
            expectText(cv, 49, 0, "イベントフェイズ", kTextWhite);
            expectText(cv, 49, 3, "皇帝が臨時の税を課してきた ！", kTextYellow);
            expectText(cv, 51, 5, "累進課税で徴収された", kTextYellow);
        } else if (t == 10 && textAt(cv, 51, 5, 26) == "その領域は中立地帯に戻った") {
            if (!seen["rebellion"]++) s.snapshot("hex_rebellion");
            // Type colours are twice the type number, so a valid one is even and between 2 for
            // type 1 and 14 for type 7.
            const int box = cv.pixel(400, 65);
            EXPECT_TRUE(box >= 2 && box <= 14 && box % 2 == 0) << "the rebel type's colour, not " << box;
            expectText(cv, 52, 3, "の", kTextYellow);
            EXPECT_EQ(textAt(cv, 56, 3, 20), "の土地で反乱が起きた");
        } else if (t == 10 && header == "地代徴収フェイズ") {
            if (!seen["rent"]++) s.snapshot("hex_rent");
            const std::string line = textAt(cv, 49, 3, 30);
            EXPECT_TRUE(line.find("の土地は大豊作") != std::string::npos || line.find("の土地で洪水が発生") != std::string::npos) << line;
            EXPECT_EQ(textAt(cv, 49, 3, 5), "     ") << "nothing left of an event's line";
            // A rebellion paints its coloured box over this pixel, so black shows that the box was
            // removed before the rent phase.
            EXPECT_EQ(cv.pixel(400, 65), kBlack);
        }
    };
    int waitsAtReplay = -1;
    s.strategy = [&](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (onReplay(cv) && waitsAtReplay < 0) {
            waitsAtReplay = ss.waits;
            ss.snapshot("hex_computers_end");
            return kReplayYesAt;
        }
        // The corner of the box for 2 marks the players screen, but it stays white after 2 is
        // chosen. The limit on strategyClicks keeps this branch from running again on a later
        // screen.
        if (waitsAtReplay >= 0 && cv.pixel(210, 96) == kWhite && ss.strategyClicks < 1000) {
            ss.strategyClicks = 1000;  // the players screen of the second game
            ss.clickNext(kOptionalYesAt);
            return playersAt(2);
        }
        // The click on 2 raised the counter from 1000 to 1001 and the queued YES did not count, so
        // this is the options screen of the second game. Moving on to 2000 records that its values
        // were checked, and returning nothing ends the play here.
        if (ss.strategyClicks == 1001) {
            ss.strategyClicks = 2000;
            expectText(cv, 50, 14, "現在は発生頻度 25 %", kTextYellow);
            expectText(cv, 50, 16, "現在は発生頻度 20 %", kTextYellow);
            expectText(cv, 50, 18, "現在は発生頻度 30 %", kTextYellow);
            expectText(cv, 50, 12, "現在は 46", kTextYellow);  // the default for two players
        }
        return std::nullopt;
    };
    s.run(4);
    // Fifteen waits: the menu, the players, the optional rules, six for the three frequencies
    // (opening and choosing each), the box that ends the options, four person questions and the
    // replay question. One more would mean that a computer's turn had waited for a click.
    EXPECT_EQ(waitsAtReplay, 1 + 1 + 1 + 6 + 1 + 4 + 1) << "clicks only on the option screens";
    EXPECT_EQ(s.strategyClicks, 2000);
    EXPECT_EQ(runFrequencies(), (EventFrequencies{25, 20, 30}));
    for (const char* kind : {"quake", "tax", "rebellion", "rent"}) EXPECT_GT(seen[kind], 0) << kind;
    // The win came straight from a purchase, at exactly V lands.
    const std::vector<Step> steps = s.steps();
    const auto won = std::find(steps.begin(), steps.end(), Step::Won);
    ASSERT_NE(won, steps.end());
    EXPECT_EQ(*(won - 1), Step::Purchase);
}

// Six computers who need 60 lands each: the board fills and nobody can win. The game ends
// without a winner instead of running for ever.
TEST(HexPlay, AGameNobodyCanWinEnds) {
    // Box 60 is the last of the victory grid. Since all six players are computers, the strategy
    // has nothing to answer until the replay question appears.
    Session s;
    s.click(kMenuHexWar).click(playersAt(6)).click(kOptionalYesAt).click(changeAt(1)).click(victoryAt(60));
    s.click(changeAt(5));
    for (int i = 1; i <= 6; ++i) s.click(personAt(i, false));
    bool ended = false;
    s.strategy = [&](GameSession& ss, const Canvas& cv) -> std::optional<Point> {
        if (!onReplay(cv)) return std::nullopt;
        ended = true;
        ss.snapshot("hex_stalled");
        // This stands where the winner's line would be, in white instead of a player's colour, and
        // the header names nobody.
        expectText(cv, 51, 3, "勝者なし", kTextWhite);
        EXPECT_EQ(textAt(cv, 49, 0, 16), std::string(16, ' '));
        return kReplayNoAt;
    };
    s.run(5);
    EXPECT_TRUE(ended);
    EXPECT_EQ(s.count(Step::Stalled), 1);
    EXPECT_EQ(s.count(Step::Won), 0);
}

}  // namespace
}  // namespace tessaro::hex
