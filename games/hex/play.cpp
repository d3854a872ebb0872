#include "games/hex/play.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/hex/computer.h"
#include "games/hex/options.h"
#include "games/hex/view.h"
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

// The right-hand side of the game screen, from the top. The header: the colour box of the
// player whose turn it is, and the turn line beside it.
constexpr Rect kHeaderStrip{370, 0, 635, 20};
// What the end of the players' turns clears of it: five pixels short on the right and two
// below, where nothing is ever drawn, so it clears the same.
constexpr Rect kHeaderStripAfterTurns{370, 0, 630, 18};
constexpr Rect kPlayerColourBox{370, 0, 410, 16};
// Below the header: the purchase prompt and "ＰＡＳＳ".
constexpr Rect kMessagePanel{400, 20, 635, 160};
// The rebellion's small box in the colour of the land type, just before its line of text.
constexpr Rect kRebelTypeBox{390, 58, 410, 72};
// Cleared after the rebellion and after the earthquake, from further left than the box.
constexpr Rect kEventBoxArea{370, 54, 410, 72};
// The base prompt's lines and the price legend's colour boxes, both gone once the bases
// are taken.
constexpr Rect kBasePanel{430, 90, 600, 431};
// The price legend: type t's colour box and its price and rent at (58, 8 + 2t).
constexpr Rect priceLegendBox(int t) { return {430, 142 + 36 * t, 600, 164 + 36 * t}; }
constexpr int kPriceCol = 58;
// The bottom legend's colour boxes, under the prices and rents of the bottom lines.
constexpr Rect bottomLegendBox(int t) { return {48 * t + 19, 397, 48 * t + 67, 430}; }
// Player p's colour box on the player panel, under the number at (57, 2p + 9).
constexpr Rect playerPanelBox(int p) { return {434, 155 + 36 * p, 490, 181 + 36 * p}; }
// The text lines of the events and the rent: 30 cells from (49, row).
constexpr int kEventCol = 49, kEventWidth = 30;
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
        view::drawBoard(g_.board);
        for (int t = 1; t <= kTypes; ++t) fillBox(priceLegendBox(t), typeColour(t));
        // TRANSLATORS: the heads of the two columns of numbers below, prices ending at the
        // sixth cell of the text and rents at the sixteenth.
        printAt(55, 8, kTextWhite, tr("購入価格   地代収益"));
        for (int t = 1; t <= kTypes; ++t) {
            moveCursor(kPriceCol, 8 + 2 * t);
            printFormatted("###@###", {landPrice(t), "       ", landRent(t)});
        }
        notify(Step::Started);
    }

    static void drawBasePrompt(int p) {
        // TRANSLATORS: {1} is the player's number, with a blank on either side.
        printAt(35, 1, kTextWhite, message(tr("{1}番プレイヤーの初期拠点はどこにしますか ?"), {p}));
        printAt(45, 3, kTextYellow, tr("（頂点に位置する土地のみです）"));
        // TRANSLATORS: two lines, "where you want your base / click the left button".
        drawText(440, 90, tr("拠点にしたいところで"), 1, 1, kYellow);
        // TRANSLATORS: the second line of the base prompt: the click chooses the base, so it
        // says more than the option screens' "Click Left Button".
        drawText(440, 114, trc("base prompt", "Click Left Button"), 1, 1, kYellow);
    }
    // The prompt's two lines of text; its drawn lines go with kBasePanel.
    static void clearBasePrompt() {
        printBlanks(35, 1, 44, kTextWhite);
        printBlanks(45, 3, 34, kTextWhite);
    }

    int askBase(int p) {
        drawBasePrompt(p);
        return *waitForHit(view::baseAt, g_);
    }

    void chooseBases() {
        g_.basesTaken = 0;
        for (int k = 1; k <= kCorners; ++k) {
            const Point m = view::cornerMarkAt(k);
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
            view::drawBaseMark(g_.board, corner(k));
            notify(Step::Base);
        }
        for (int k = 1; k <= kCorners; ++k) {
            if (!cornerFree(g_, k)) continue;
            fillBox(view::markBox(view::cornerMarkAt(k)), typeColour(1));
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
            printAt(57, 2 * p + 9, kTextBlack, tr(kNumbers[p]));
            view::printStatusLine(g_, p);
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
            view::drawOwnedMark(g_.board, *land);
            view::printStatusLine(g_, p);
            notify(Step::Purchase);
            if (hasWon(g_, p)) return true;
        }
    }

    void drawPurchasePrompt(int p) {
        for (LandRef l : purchasableLands(g_, p)) view::drawPurchasableMark(l);
        drawText(400, 44, tr("どの領域を購入しますか ?"), 1, 1, kWhite);
        // TRANSLATORS: two lines, "where you want to buy / click the left button".
        drawText(430, 72, tr("購入したいところで"), 1, 1, kYellow);
        // TRANSLATORS: the second line of the purchase prompt: the click buys the land, so it
        // says more than the option screens' "Click Left Button".
        drawText(430, 94, trc("purchase prompt", "Click Left Button"), 1, 1, kYellow);
        drawLabelledBox(view::kNoPurchase);
    }

    // The land a person buys, or nothing for "購入しない".
    std::optional<LandRef> askPurchase(int p) {
        drawPurchasePrompt(p);
        const view::PurchaseChoice choice = *waitForHit(view::purchaseAt, g_, p);
        view::erasePurchasableMarks(g_.board);
        return choice.land;
    }

    // ---- Events and rent ------------------------------------------------------------------

    static void clearEventLines(int first, int last) {
        for (int row = first; row <= last; ++row) printBlanks(kEventCol, row, kEventWidth, kTextWhite);
    }
    static void showEventHeading() { printAt(kEventCol, 0, kTextWhite, tr("イベントフェイズ")); }
    // The rent phase blanks the legend's prices and rents, up to the panel's right edge.
    static void clearPriceLegend() {
        for (int t = 1; t <= kTypes; ++t) printBlanks(kPriceCol, 8 + 2 * t, 21, kTextWhite);
    }

    void flash(const std::vector<LandRef>& lands) {
        for (int i = 0; i < kFlashes; ++i) {
            for (LandRef l : lands) view::printLetter(g_.board, l, i % 6 + 1);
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
            printAt(52, 3, kTextYellow, message(tr("の{1}の土地で反乱が起きた"), {view::letterText(r.letter)}));
            printAt(51, 5, kTextYellow, tr("その領域は中立地帯に戻った"));
            const std::vector<LandRef> lands = rebellingLands(g_, r);
            flash(lands);
            std::vector<int> owners;
            for (LandRef l : lands) owners.push_back(g_.board.at(l).owner);
            applyRebellion(g_, r);
            for (std::size_t i = 0; i < lands.size(); ++i) {
                view::printLands(g_, owners[i]);
                view::drawBackToNeutral(g_.board, lands[i]);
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
                if (shaken[p]) view::printAssets(g_, p);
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
        for (int p = 1; p <= g_.playerCount; ++p) view::printAssets(g_, p);
        notify(Step::Tax);
    }

    void rentPhase() {
        clearHeaderAndMessages();
        clearPriceLegend();
        // An event's lines would otherwise show through the shorter rent lines.
        clearEventLines(1, 5);
        printAt(kEventCol, 0, kTextWhite, tr("地代徴収フェイズ"));
        const Harvest h = drawHarvest(rng_);
        const std::string_view letter = view::letterText(h.letter);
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
        for (int p = 1; p <= g_.playerCount; ++p) view::printAssets(g_, p);
        notify(Step::Rent);
        std::vector<LandRef> lettered;
        for (LandRef l : allLands())
            if (g_.board.at(l).letter == h.letter) lettered.push_back(l);
        flash(lettered);
        clearEventLines(1, 5);
        for (LandRef l : lettered) view::printLetter(g_.board, l, kTextWhite);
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
        return askReplay(view::kReplay);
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
