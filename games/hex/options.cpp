#include "games/hex/options.h"

#include <array>
#include <optional>
#include <string>

#include "games/hex/view.h"
#include "screen/numbers.h"
#include "shell/shell.h"

namespace tessaro::hex {

namespace {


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
    view::printBlanks(kValueCol, row, kValueWidth);
    printAt(kValueCol, row, kTextYellow, text);
}

void eraseValues() {
    for (int row = 12; row <= 18; row += 2) view::printBlanks(kValueCol, row, kValueWidth);
}

int choosePlayers() {
    clearScreen();
    drawText(230, 10, tr("六 角 大 戦"), 2, 2, kRed);
    drawText(240, 70, tr("何人でプレイしますか ?"), 1, 1, kWhite);
    for (int i = 2; i <= 6; ++i) {
        drawClickBox(46 * i + 118, 96, 46 * i + 154, 122);
        drawText(46 * i + 114, 100, numberText(i), 2, 1, kYellow);
    }
    drawText(180, 136, tr("（コンピュータープレイヤーも含めて）"), 1, 1, kYellow);
    drawText(260, 172, tr("Click Left Button"), 1, 1, kYellow);
    const int players = waitForHit(playersHit);
    for (int i = 2; i <= 6; ++i)
        if (i != players) fillBox(46 * i + 118, 96, 46 * i + 154, 122, kBlack);
    fillBox(180, 135, 600, 190, kBlack);
    return players;
}

bool askOptionalRules() { return askYesNoQuestion(184, tr("オプショナルルールを使用しますか ?")); }

Change chooseChange(int victory, const EventFrequencies& f) {
    fillBox(10, 162, 635, 430, kBlack);
    drawText(250, 162, tr("どれを変更しますか ?"), 1, 1, kWhite);
    drawLabelledBoxes(kChangeBoxes);
    // TRANSLATORS: before the number of lands that wins, right-aligned in three places.
    printValue(12, formatText("@###", {tr("現在は"), victory}));
    printValue(14, eventValueText(f.rebellion));
    printValue(16, eventValueText(f.tax));
    printValue(18, eventValueText(f.earthquake));
    const Change c = static_cast<Change>(waitForHit([](int x, int y) { return optionHit(kChangeBoxes, x, y); }));
    // The values are text, above every graphic: they would show through the next screen.
    eraseValues();
    return c;
}

int chooseVictory() {
    fillBox(120, 162, 600, 390, kBlack);
    for (int i = 0; i <= 54; ++i) {
        const int j = i % 11, k = i / 11, value = 6 + i;
        drawClickBox(46 * j + 75, 46 * k + 202, 46 * j + 119, 46 * k + 238);
        drawText(46 * j + 65 + (value < 10 ? 9 : 0), 46 * k + 212, numberText(value), 2, 1, kYellow);
    }
    drawText(240, 162, tr("勝利条件は何領域にしますか ?"), 1, 1, kWhite);
    return waitForHit(victoryHit);
}

int chooseFrequency() {
    fillBox(120, 162, 600, 390, kBlack);
    for (int i = 0; i <= 100; ++i) {
        const int j = i % 17, k = i / 17;
        drawClickBox(36 * j + 16, 36 * k + 202, 36 * j + 46, 36 * k + 226);
        const int shift = i < 10 ? 4 : i == 100 ? -4 : 0;
        drawText(36 * j + 16 + shift, 36 * k + 205, numberText(i), 1, 1, kYellow);
    }
    drawText(220, 162, tr("イベントの発生頻度は何％にしますか ?"), 1, 1, kWhite);
    return *waitForHit(frequencyHit);
}

void changeOptions(int& victory, EventFrequencies& f) {
    for (;;) {
        switch (chooseChange(victory, f)) {
            case kVictory: victory = chooseVictory(); break;
            case kRebellion: f.rebellion = chooseFrequency(); break;
            case kTax: f.tax = chooseFrequency(); break;
            case kEarthquake: f.earthquake = chooseFrequency(); break;
            case kDone:
            case kNone: return;
        }
    }
}

bool askPerson(int i) {
    // TRANSLATORS: {1} is the player's number, with a blank on either side.
    printAt(23, 8 + 2 * i, kTextWhite, message(tr("{1}番プレイヤーは人間がしますか ?"), {i}));
    const LabelledBox yes{{230, 174 + 36 * i, 298, 204 + 36 * i}, {240, 180 + 36 * i}, N_("ＹＥＳ")};
    const LabelledBox no{{372, 174 + 36 * i, 440, 204 + 36 * i}, {390, 180 + 36 * i}, N_("ＮＯ")};
    const bool person = askYesNo(yes, no);
    fillBox(230, 174 + 36 * i, 440, 204 + 36 * i, kBlack);
    printAt(62, 8 + 2 * i, kTextYellow, person ? tr("ＹＥＳ") : tr("ＮＯ"));
    return person;
}

}  // namespace

int playersHit(int x, int y) {
    if (x < 210 || x > 430 || y < 96 || y > 122) return 0;
    return (x - 205) / 46 + 2;
}

int victoryHit(int x, int y) {
    if (x < 75 || x > 579 || y < 202 || y > 422) return 0;
    const int k = (y - 197) / 46;
    for (int j = 0; j <= 11; ++j)
        if (46 * j + 75 < x && x < 46 * j + 119) return 11 * k + j + 6;
    return 0;
}

std::optional<int> frequencyHit(int x, int y) {
    if (x < 16 || x > 622 || y < 202 || y > 406) return std::nullopt;
    const int k = (y - 196) / 36;
    for (int j = 0; j <= 16; ++j) {
        if (!(36 * j + 16 < x && x < 36 * j + 46)) continue;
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
    fillBox(120, 162, 600, 385, kBlack);
    for (int i = 1; i <= g.playerCount; ++i) g.players[i].computer = !askPerson(i);
    pause(30);
}

}  // namespace tessaro::hex
