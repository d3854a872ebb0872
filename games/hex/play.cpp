#include "games/hex/play.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/hex/board.h"
#include "games/hex/computer.h"
#include "games/hex/layout.h"
#include "screen/numbers/numbers.h"
#include "shell/shell.h"

namespace tessaro {

namespace hex {

EventFrequencies& runFrequencies() {
    // The one piece of Hex War state that outlives a game: set on the options screen,
    // kept until the program ends (0 at start-up).
    static EventFrequencies frequencies;
    return frequencies;
}

}  // namespace hex

namespace {

using namespace hex;

// ---- The option screens ----------------------------------------------------------------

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
        drawText(playersLabel(i).x, playersLabel(i).y, numberText(i), 2, 1, kYellow);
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
    const Change c = waitForHit(changeAt);
    // The values are text, above every graphic: they would show through the next screen.
    eraseValues();
    return c;
}

int chooseVictory() {
    fillBox(kGridArea, kBlack);
    for (int i = 0; i <= 54; ++i) {
        drawClickBox(victoryBox(i));
        drawText(victoryLabel(i).x, victoryLabel(i).y, numberText(6 + i), 2, 1, kYellow);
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
        drawClickBox(frequencyBox(i));
        drawText(frequencyLabel(i).x, frequencyLabel(i).y, numberText(i), 1, 1, kYellow);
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

// Asks everything from a cleared canvas and fills in the game's players, victory
// condition, computer flags and events. `frequencies` is the run's lasting setting: shown
// as the current values and changed in place.
void chooseOptions(HexGame& g, EventFrequencies& frequencies) {
    g.playerCount = choosePlayers();
    g.victory = defaultVictory(g.playerCount);
    if (askOptionalRules()) changeOptions(g.victory, frequencies);
    g.events = frequencies;
    fillBox(kPersonsArea, kBlack);
    for (int i = 1; i <= g.playerCount; ++i) g.players[i].computer = !askPerson(i);
    pause(30);
}

// ---- The game ---------------------------------------------------------------------------

constexpr int kFlashes = 25;

class HexPlay {
public:
    explicit HexPlay(const Observer& observer) : observer_(observer), rng_(programRandom()) {}

    Replay play() {
        chooseOptions(g_, runFrequencies());
        drawGameScreen();
        chooseBases();
        drawPanels();
        const int winner = playTurns();
        return endScreen(winner);
    }

private:
    void notify(Step s) {
        if (observer_) observer_(s, g_);
    }

    // ---- Game screen and bases ------------------------------------------------------------

    void drawGameScreen() {
        clearScreen();
        printAt(2, 0, kTextRed, tr("六 角 大 戦"));
        setUpGame(g_, rng_);
        drawBoard(g_.board);
        for (int t = 1; t <= kTypes; ++t) fillBox(priceLegendBox(t), typeColour(t));
        // TRANSLATORS: the heads of the two columns of numbers below, prices ending at the
        // sixth cell of the text and rents at the sixteenth.
        printAt(55, 8, kTextWhite, tr("購入価格   地代収益"));
        for (int t = 1; t <= kTypes; ++t) {
            moveCursor(kPriceCol, priceRow(t));
            printFormatted("###@###", {landPrice(t), "       ", landRent(t)});
        }
        notify(Step::Started);
    }

    static void drawBasePrompt(int p) {
        // TRANSLATORS: {1} is the player's number, with a blank on either side.
        printAt(kBasePromptCol, kBasePromptRow, kTextWhite, message(tr("{1}番プレイヤーの初期拠点はどこにしますか ?"), {p}));
        printAt(kBaseHintCol, kBaseHintRow, kTextYellow, tr("（頂点に位置する土地のみです）"));
        // TRANSLATORS: two lines, "where you want your base / click the left button".
        drawText(440, 90, tr("拠点にしたいところで"), 1, 1, kYellow);
        // TRANSLATORS: the second line of the base prompt: the click chooses the base, so it
        // says more than the option screens' "Click Left Button".
        drawText(440, 114, trc("base prompt", "Click Left Button"), 1, 1, kYellow);
    }
    // The prompt's two lines of text; its drawn lines go with kBasePanel.
    static void clearBasePrompt() {
        printBlanks(kBasePromptCol, kBasePromptRow, kBasePromptCells, kTextWhite);
        printBlanks(kBaseHintCol, kBaseHintRow, kBaseHintCells, kTextWhite);
    }

    int askBase(int p) {
        drawBasePrompt(p);
        return *waitForHit(baseAt, g_);
    }

    void chooseBases() {
        g_.basesTaken = 0;
        for (int k = 1; k <= kCorners; ++k) {
            const Point m = kCornerMarks[k];
            drawText(m.x, m.y, "※", 1, 1, kGreen);
        }
        for (int p : baseChoosers(g_.playerCount)) {
            int k = 0;
            if (g_.basesTaken == kCorners - 1) {
                for (int c = 1; c <= kCorners; ++c)
                    if (cornerFree(g_, c)) k = c;
            } else if (g_.players[p].computer) {
                k = chooseBase(g_, p);
            } else {
                k = askBase(p);
            }
            takeBase(g_, k, p);
            drawBaseMark(g_.board, corner(k));
            notify(Step::Base);
        }
        for (int k = 1; k <= kCorners; ++k) {
            if (!cornerFree(g_, k)) continue;
            fillBox(markBox(kCornerMarks[k]), typeColour(1));
        }
        fillBox(kBasePanel, kBlack);
        clearBasePrompt();
    }

    void drawPanels() {
        for (int t = 1; t <= kTypes; ++t) fillBox(bottomLegendBox(t), typeColour(t));
        // TRANSLATORS: {1} is the number of lands that wins, with a blank on either side.
        printAt(59, 23, kTextYellow, message(tr("勝利条件　{1}"), {g_.victory}));
        // TRANSLATORS: each number stands on its land type's colour: keep them where they are.
        printAt(2, 22, kTextYellow, tr("価格    100   200   300   400   500   600   700"));
        printAt(2, 23, kTextYellow, tr("収益     10    23    39    58    80   105   133"));
        // TRANSLATORS: the heads of the player panel: the player's box, then assets ending at
        // the sixteenth cell and lands at the twenty-second.
        printAt(53, 9, kTextWhite, tr("プレイヤー  資産　所有地"));
        static constexpr const char* kNumbers[] = {"", N_("１"), N_("２"), N_("３"), N_("４"), N_("５"), N_("６")};
        for (int p = 1; p <= g_.playerCount; ++p) {
            fillBox(playerPanelBox(p), playerColour(p));
            printAt(kPlayerNumberCol, playerRow(p), kTextBlack, tr(kNumbers[p]));
            printStatusLine(g_, p);
        }
    }

    // ---- Turns ----------------------------------------------------------------------------

    // 0 when the game can no longer be won.
    int playTurns() {
        for (;;) {
            ++g_.turn;
            moveCursor(3, 2);
            setTextColour(kTextGreen);
            printFormatted("@###", {tr("TURN"), g_.turn});
            for (int p = 1; p <= g_.playerCount; ++p)
                if (playerTurn(p)) return p;
            fillBox(kHeaderStripAfterTurns, kBlack);
            fillBox(kMessagePanel, kBlack);
            clearEventLines(0, 7);
            rebellion();
            earthquake();
            tax();
            rentPhase();
            if (stalled(g_)) return 0;
        }
    }

    void header(int p) {
        fillBox(kPlayerColourBox, playerColour(p));
        // The number goes in without its blanks, so that English may write "Player 1's".
        // TRANSLATORS: the four blanks in front clear the line's start; keep them.
        printAt(kEventCol, 0, kTextWhite, message(tr("    プレイヤー {1} の番です"), {std::to_string(p)}));
        fillBox(kMessagePanel, kBlack);
    }

    static void clearHeaderAndMessages() {
        fillBox(kHeaderStrip, kBlack);
        fillBox(kMessagePanel, kBlack);
    }

    static void showPass() { drawText(430, 60, tr("ＰＡＳＳ"), 2, 2, kMagenta); }

    // True when p wins by a purchase.
    bool playerTurn(int p) {
        int decisions = 0;
        for (;;) {
            header(p);
            if (!anyPurchasable(g_, p)) {
                if (decisions == 0) showPass();
                pause(80);
                return false;
            }
            ++decisions;
            std::optional<LandRef> land;
            if (g_.players[p].computer) {
                land = decidePurchase(g_, p, rng_);
                if (!land) {
                    showPass();
                    pause(80);
                    return false;
                }
            } else {
                land = askPurchase(p);
                if (!land) return false;
            }
            buy(g_, *land, p);
            drawOwnedMark(g_.board, *land);
            printStatusLine(g_, p);
            notify(Step::Purchase);
            if (hasWon(g_, p)) return true;
        }
    }

    void drawPurchasePrompt(int p) {
        for (LandRef l : purchasableLands(g_, p)) drawPurchasableMark(l);
        drawText(400, 44, tr("どの領域を購入しますか ?"), 1, 1, kWhite);
        // TRANSLATORS: two lines, "where you want to buy / click the left button".
        drawText(430, 72, tr("購入したいところで"), 1, 1, kYellow);
        // TRANSLATORS: the second line of the purchase prompt: the click buys the land, so it
        // says more than the option screens' "Click Left Button".
        drawText(430, 94, trc("purchase prompt", "Click Left Button"), 1, 1, kYellow);
        drawLabelledBox(kNoPurchase);
    }

    // The land a person buys, or nothing for "購入しない".
    std::optional<LandRef> askPurchase(int p) {
        drawPurchasePrompt(p);
        const PurchaseChoice choice = *waitForHit(purchaseAt, g_, p);
        erasePurchasableMarks(g_.board);
        return choice.land;
    }

    // ---- Events and rent ------------------------------------------------------------------

    static void clearEventLines(int first, int last) {
        for (int row = first; row <= last; ++row) printBlanks(kEventCol, row, kEventWidth, kTextWhite);
    }
    static void showEventHeading() { printAt(kEventCol, 0, kTextWhite, tr("イベントフェイズ")); }
    static void clearPriceLegend() {
        for (int t = 1; t <= kTypes; ++t) printBlanks(kPriceCol, priceRow(t), kPriceCells, kTextWhite);
    }

    void flash(const std::vector<LandRef>& lands) {
        for (int i = 0; i < kFlashes; ++i) {
            for (LandRef l : lands) printLetter(g_.board, l, i % 6 + 1);
            pause(10);
        }
    }

    void rebellion() {
        if (eventHappens(g_.events.rebellion, rng_)) {
            showEventHeading();
            const Rebellion r = drawRebellion(g_, rng_);
            fillBox(kRebelTypeBox, typeColour(r.type));
            // TRANSLATORS: printed just after a small box in the colour of the land type
            // that rebels; {1} is the land's letter. Up to 27 cells.
            printAt(52, 3, kTextYellow, message(tr("の{1}の土地で反乱が起きた"), {letterText(r.letter)}));
            printAt(51, 5, kTextYellow, tr("その領域は中立地帯に戻った"));
            const std::vector<LandRef> lands = rebellingLands(g_, r);
            flash(lands);
            std::vector<int> owners;
            for (LandRef l : lands) owners.push_back(g_.board.at(l).owner);
            applyRebellion(g_, r);
            for (std::size_t i = 0; i < lands.size(); ++i) {
                printLands(g_, owners[i]);
                drawBackToNeutral(g_.board, lands[i]);
            }
            notify(Step::Rebellion);
        }
        fillBox(kEventBoxArea, kBlack);
    }

    void earthquake() {
        if (eventHappens(g_.events.earthquake, rng_)) {
            clearEventLines(0, 7);
            const Quake q = drawQuake(rng_);
            showEventHeading();
            printAt(kEventCol, 3, kTextYellow, tr("大地震が発生した ！！"));
            printAt(51, 5, kTextYellow, q == Quake::Loss ? tr("全プレイヤーの資産は消失") : tr("全プレイヤーの資産は半減"));
            pause(150);
            std::vector<bool> shaken(kMaxPlayers + 1);
            for (int p = 1; p <= g_.playerCount; ++p) shaken[p] = g_.players[p].assets >= 1;
            applyQuake(g_, q);
            for (int p = 1; p <= g_.playerCount; ++p)
                if (shaken[p]) printAssets(g_, p);
            notify(Step::Quake);
        }
        fillBox(kEventBoxArea, kBlack);
    }

    void tax() {
        if (!eventHappens(g_.events.tax, rng_)) return;
        clearEventLines(0, 7);
        showEventHeading();
        printAt(kEventCol, 3, kTextYellow, tr("皇帝が臨時の税を課してきた ！"));
        printAt(51, 5, kTextYellow, tr("累進課税で徴収された"));
        pause(120);
        applyTax(g_);
        for (int p = 1; p <= g_.playerCount; ++p) printAssets(g_, p);
        notify(Step::Tax);
    }

    void rentPhase() {
        clearHeaderAndMessages();
        clearPriceLegend();
        // An event's lines would otherwise show through the shorter rent lines.
        clearEventLines(1, 5);
        printAt(kEventCol, 0, kTextWhite, tr("地代徴収フェイズ"));
        const Harvest h = drawHarvest(rng_);
        const std::string_view letter = letterText(h.letter);
        if (h.flood) {
            // TRANSLATORS: {1} is the land's letter; up to 25 cells, as for the harvest.
            printAt(54, 3, kTextWhite, message(tr("{1}の土地で洪水が発生"), {letter}));
            printAt(54, 5, kTextWhite, tr("収益がなくなった"));
        } else {
            // TRANSLATORS: {1} is the land's letter; up to 25 cells.
            printAt(54, 3, kTextWhite, message(tr("{1}の土地は大豊作"), {letter}));
            // TRANSLATORS: {1} is the multiplier, 2 to 8, with a blank on either side.
            printAt(54, 5, kTextWhite, message(tr("{1}倍の収益があがった"), {h.multiplier}));
        }
        collectRent(g_, h);
        for (int p = 1; p <= g_.playerCount; ++p) printAssets(g_, p);
        notify(Step::Rent);
        std::vector<LandRef> lettered;
        for (LandRef l : allLands())
            if (g_.board.at(l).letter == h.letter) lettered.push_back(l);
        flash(lettered);
        clearEventLines(1, 5);
        for (LandRef l : lettered) printLetter(g_.board, l, kTextWhite);
    }

    // ---- End ------------------------------------------------------------------------------

    Replay endScreen(int winner) {
        notify(winner ? Step::Won : Step::Stalled);
        clearHeaderAndMessages();
        if (winner) {
            printAt(55, 1, kTextWhite, tr("ＧＡＭＥ終了"));
            // TRANSLATORS: {1} is the winner's number, with a blank on either side.
            printAt(51, 3, 7 - winner, message(tr("プレイヤー {1} 勝利"), {winner}));
        } else {
            clearEventLines(0, 0);
            printAt(55, 1, kTextWhite, tr("ＧＡＭＥ終了"));
            printAt(51, 3, kTextWhite, tr("勝者なし"));
        }
        clearGame(g_);
        notify(Step::Cleared);
        return askReplay(kReplay);
    }

    const Observer& observer_;
    Random& rng_;
    HexGame g_;
};

}  // namespace

void playHexWar(const hex::Observer& observer) {
    playUntilDeclined([&] { return HexPlay(observer).play(); });
}

void playHexWar() { playHexWar(hex::Observer{}); }

}  // namespace tessaro
