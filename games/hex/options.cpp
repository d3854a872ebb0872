#include "games/hex/options.h"

#include <array>
#include <optional>
#include <string>

#include "games/hex/view.h"
#include "screen/numbers.h"
#include "shell/shell.h"

namespace tessaro::hex {

namespace {

// The players screen: the box for i players, and the band that takes clicks, wider than
// the boxes: 46 pixels a number from x 205, cut to 210-430 and to the boxes' height.
constexpr Rect playersBox(int i) { return {46 * i + 118, 96, 46 * i + 154, 122}; }
constexpr Rect kPlayersBand{210, 96, 430, 122};
// Cleared once a number is chosen: the hint below the boxes and "Click Left Button".
constexpr Rect kPlayersHint{180, 135, 600, 190};

// The boxes for the victory condition 6 + i and the event frequency i, in rows of 11 and
// 17. Clicks count strictly inside a box's sides, in a row band of y (below) that reaches
// above and below its boxes, within the grid's bounds.
constexpr Rect victoryBox(int i) {
    const int x = 46 * (i % 11) + 75, y = 46 * (i / 11) + 202;
    return {x, y, x + 44, y + 36};
}
constexpr Rect frequencyBox(int i) {
    const int x = 36 * (i % 17) + 16, y = 36 * (i / 17) + 202;
    return {x, y, x + 30, y + 24};
}
constexpr Rect kVictoryGrid{75, 202, 579, 422};
constexpr int kVictoryBandTop = 197;  // row k: y 197 + 46k to 242 + 46k
constexpr Rect kFrequencyGrid{16, 202, 622, 406};
constexpr int kFrequencyBandTop = 196;  // row k: y 196 + 36k to 231 + 36k

// Cleared below the players boxes: by the options screen, the whole width to the bottom,
// since a grid of values reaches y 422; by a grid and by the players' questions, only where
// the options boxes (down to y 384) or the optional rules' question stood, to 390 and 385.
constexpr Rect kOptionsArea{10, 162, 635, 430};
constexpr Rect kGridArea{120, 162, 600, 390};
constexpr Rect kPersonsArea{120, 162, 600, 385};

// Player i's question: YES and NO, and the row of both, cleared once answered.
constexpr LabelledBox personYes(int i) {
    return {{230, 174 + 36 * i, 298, 204 + 36 * i}, {240, 180 + 36 * i}, N_("ＹＥＳ")};
}
constexpr LabelledBox personNo(int i) {
    return {{372, 174 + 36 * i, 440, 204 + 36 * i}, {390, 180 + 36 * i}, N_("ＮＯ")};
}
constexpr Rect personRow(int i) { return {230, 174 + 36 * i, 440, 204 + 36 * i}; }

constexpr std::array<LabelledBox, 5> kChangeBoxes{{
    {{240, 210, 356, 240}, {266, 216}, N_("勝利条件")},
    {{240, 246, 356, 276}, {250, 252}, N_("反乱イベント")},
    {{240, 282, 356, 312}, {250, 288}, N_("納税イベント")},
    {{240, 318, 356, 348}, {250, 324}, N_("地震イベント")},
    {{240, 354, 356, 384}, {266, 360}, N_("変更終了")},
}};
enum Change { kNone, kVictory, kRebellion, kTax, kEarthquake, kDone };

// The current values sit at (50, 12) to (50, 18); the longest is "現在は発生頻度 100 %".
constexpr int kValueCol = 50, kValueWidth = 24;

std::string eventValueText(int frequency) {
    if (frequency == 0) return tr("現在はなし");
    // The number goes in without its blanks, so that English may write "25%".
    // TRANSLATORS: an event's current chance per game turn, in percent.
    return message(tr("現在は発生頻度 {1} %"), {std::to_string(frequency)});
}

void printValue(int row, const std::string& text) {
    printBlanks(kValueCol, row, kValueWidth, kTextWhite);
    printAt(kValueCol, row, kTextYellow, text);
}

void eraseValues() {
    for (int row = 12; row <= 18; row += 2) printBlanks(kValueCol, row, kValueWidth, kTextWhite);
}

int choosePlayers() {
    clearScreen();
    drawOptionTitle(tr("六 角 大 戦"));
    drawText(240, 70, tr("何人でプレイしますか ?"), 1, 1, kWhite);
    for (int i = 2; i <= 6; ++i) {
        drawClickBox(playersBox(i));
        drawText(46 * i + 114, 100, numberText(i), 2, 1, kYellow);
    }
    drawHeading(180, 136, N_("（コンピュータープレイヤーも含めて）"), kYellow);
    drawText(260, 172, tr("Click Left Button"), 1, 1, kYellow);
    const int players = waitForHit(playersHit);
    for (int i = 2; i <= 6; ++i)
        if (i != players) fillBox(playersBox(i), kBlack);
    fillBox(kPlayersHint, kBlack);
    return players;
}

bool askOptionalRules() { return askYesNoQuestion(184, tr("オプショナルルールを使用しますか ?")); }

Change chooseChange(int victory, const EventFrequencies& f) {
    fillBox(kOptionsArea, kBlack);
    drawText(250, 162, tr("どれを変更しますか ?"), 1, 1, kWhite);
    drawLabelledBoxes(kChangeBoxes);
    // TRANSLATORS: before the number of lands that wins, right-aligned in three places.
    printValue(12, formatText("@###", {tr("現在は"), victory}));
    printValue(14, eventValueText(f.rebellion));
    printValue(16, eventValueText(f.tax));
    printValue(18, eventValueText(f.earthquake));
    const Change c = static_cast<Change>(waitForHit(optionHit, kChangeBoxes));
    // The values are text, above every graphic: they would show through the next screen.
    eraseValues();
    return c;
}

int chooseVictory() {
    fillBox(kGridArea, kBlack);
    for (int i = 0; i <= 54; ++i) {
        const Rect box = victoryBox(i);
        const int value = 6 + i;
        drawClickBox(box);
        drawText(box.x1 - 10 + (value < 10 ? 9 : 0), box.y1 + 10, numberText(value), 2, 1, kYellow);
    }
    drawText(240, 162, tr("勝利条件は何領域にしますか ?"), 1, 1, kWhite);
    return waitForHit(victoryHit);
}

// The Japanese asks the same for the three events and leaves the event to the box just
// clicked; a translation names it.
const char* frequencyQuestion(Change event) {
    switch (event) {
    // TRANSLATORS: the question of the rebellion's chance per turn: the same Japanese as the
    // tax's and the earthquake's, name the event.
    case kRebellion: return trc("rebellion", "イベントの発生頻度は何％にしますか ?");
    // TRANSLATORS: the question of the tax's chance per turn: name the event.
    case kTax: return trc("tax", "イベントの発生頻度は何％にしますか ?");
    // TRANSLATORS: the question of the earthquake's chance per turn: name the event.
    default: return trc("earthquake", "イベントの発生頻度は何％にしますか ?");
    }
}

int chooseFrequency(Change event) {
    fillBox(kGridArea, kBlack);
    for (int i = 0; i <= 100; ++i) {
        const Rect box = frequencyBox(i);
        drawClickBox(box);
        const int shift = i < 10 ? 4 : i == 100 ? -4 : 0;
        drawText(box.x1 + shift, box.y1 + 3, numberText(i), 1, 1, kYellow);
    }
    drawText(220, 162, frequencyQuestion(event), 1, 1, kWhite);
    return *waitForHit(frequencyHit);
}

void changeOptions(int& victory, EventFrequencies& f) {
    for (;;) {
        switch (chooseChange(victory, f)) {
            case kVictory: victory = chooseVictory(); break;
            case kRebellion: f.rebellion = chooseFrequency(kRebellion); break;
            case kTax: f.tax = chooseFrequency(kTax); break;
            case kEarthquake: f.earthquake = chooseFrequency(kEarthquake); break;
            case kDone:
            case kNone: return;
        }
    }
}

bool askPerson(int i) {
    // TRANSLATORS: {1} is the player's number, with a blank on either side.
    printAt(23, 8 + 2 * i, kTextWhite, message(tr("{1}番プレイヤーは人間がしますか ?"), {i}));
    const bool person = askYesNo(personYes(i), personNo(i));
    fillBox(personRow(i), kBlack);
    printAt(62, 8 + 2 * i, kTextYellow, person ? tr("ＹＥＳ") : tr("ＮＯ"));
    return person;
}

}  // namespace

int playersHit(Click c) {
    if (!kPlayersBand.contains(c.x, c.y)) return 0;
    return (c.x - 205) / 46 + 2;
}

int victoryHit(Click c) {
    if (!kVictoryGrid.contains(c.x, c.y)) return 0;
    const int k = (c.y - kVictoryBandTop) / 46;
    for (int j = 0; j < 11; ++j) {
        const Rect box = victoryBox(j);
        if (box.x1 < c.x && c.x < box.x2) return 11 * k + j + 6;
    }
    return 0;
}

std::optional<int> frequencyHit(Click c) {
    if (!kFrequencyGrid.contains(c.x, c.y)) return std::nullopt;
    const int k = (c.y - kFrequencyBandTop) / 36;
    for (int j = 0; j < 17; ++j) {
        const Rect box = frequencyBox(j);
        if (!(box.x1 < c.x && c.x < box.x2)) continue;
        const int v = 17 * k + j;
        if (v > 100) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

void chooseOptions(HexGame& g, EventFrequencies& frequencies) {
    g.playerCount = choosePlayers();
    g.victory = defaultVictory(g.playerCount);
    if (askOptionalRules()) changeOptions(g.victory, frequencies);
    g.events = frequencies;
    fillBox(kPersonsArea, kBlack);
    for (int i = 1; i <= g.playerCount; ++i) g.players[i].computer = !askPerson(i);
    pause(30);
}

}  // namespace tessaro::hex
