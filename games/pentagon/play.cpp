#include "games/pentagon/play.h"

#include "games/pentagon/computer.h"
#include "games/pentagon/phases.h"
#include "screen/services.h"
#include "shell/help.h"

namespace tessaro {

namespace pentagon {
namespace {

// --- Option screens ---

// The title over the option screens, centred where the Japanese title stands.
void drawTitle() {
    const std::string_view title = tr("五 角 大 戦");
    drawText(230 + (11 - textCells(title)) * kCellWidth, 10, title, 2, 2, kRed);
}

MessageTime chooseMessageTime() {
    drawText(200, 70, tr("メッセージ表示時間はいくらにしますか ?"), 1, 1, kWhite);
    for (int i = 0; i <= 9; ++i) drawClickBox(46 * i + 95, 96, 46 * i + 131, 122);
    for (int i = 0; i <= 9; ++i) drawText(46 * i + 91, 100, numberText(i), 2, 1, kYellow);
    drawText(170, 136, tr("（ ９では Click するまで継続表示 ）"), 1, 1, kYellow);
    drawText(260, 172, tr("Click Left Button"), 1, 1, kYellow);
    const int i = waitForHit([](int x, int y) {
        return x >= 95 && x <= 545 && y >= 96 && y <= 122 ? (x - 90) / 46 + 1 : 0;
    }) - 1;
    return MessageTime::fromChoice(i);
}

int choosePlayerCount() {
    fillBox(90, 70, 600, 200, kBlack);
    drawText(240, 70, tr("何人でプレイしますか ?"), 1, 1, kWhite);
    for (int n = 2; n <= kMaxPlayers; ++n) drawClickBox(64 * n + 78, 96, 64 * n + 114, 122);
    for (int n = 2; n <= kMaxPlayers; ++n) drawText(64 * n + 74, 100, numberText(n), 2, 1, kYellow);
    drawText(180, 136, tr("（コンピュータープレイヤーも含めて）"), 1, 1, kYellow);
    drawText(260, 172, tr("Click Left Button"), 1, 1, kYellow);
    // Clicks between boxes count for the box on their left; none right of the "5" box.
    const int count = waitForHit([](int x, int y) {
        return x >= 206 && x < 448 && y >= 96 && y <= 122 ? (x - 192) / 64 + 2 : 0;
    });
    for (int n = 2; n <= kMaxPlayers; ++n)
        if (n != count) fillBox(64 * n + 78, 96, 64 * n + 114, 122, kBlack);
    fillBox(180, 135, 600, 200, kBlack);
    return count;
}

bool askHuman(int i) {
    printAt(23, 8 + 2 * i, kTextWhite, message(tr("{1}番プレイヤーは人間がしますか ?"), {i}));
    const LabelledBox boxes[] = {
        {{230, 174 + 36 * i, 298, 204 + 36 * i}, {240, 180 + 36 * i}, N_("ＹＥＳ")},
        {{372, 174 + 36 * i, 440, 204 + 36 * i}, {390, 180 + 36 * i}, N_("ＮＯ")},
    };
    drawLabelledBoxes(boxes);
    drawText(260, 220 + 36 * i, tr("Click Left Button"), 1, 1, kYellow);
    const int answer = waitForHit([&boxes](int x, int y) {
        if (boxes[1].box.strictlyContains(x, y)) return 2;
        return boxes[0].box.strictlyContains(x, y) ? 1 : 0;
    });
    fillBox(230, 174 + 36 * i, 600, 240 + 36 * i, kBlack);
    return answer == 1;
}

// --- The map screen and the bases ---

void drawGameScreen(Visit& v) {
    PentagonGame& g = v.game;
    clearScreen();
    printAt(4, 0, kTextRed, tr("五 角 大 戦"));
    drawMap();
    // TRANSLATORS: the player table's heading; the region counts end under the end of
    // the second word, the soldiers under the third.
    printAt(61, 13, kTextWhite, tr("プレイヤー 領域 兵"));
    for (int p = 1; p <= g.playerCount; ++p) printPlayerTableLine(g, p);
}

void placeGarrisons(Visit& v) {
    placeNeutralGarrisons(v.game, *v.random);
    for (int n = 1; n <= kRegions; ++n) {
        const TextCellPos c = soldierCell(n);
        printFormattedAt(c.col - 1, c.row, kTextYellow, "###", {v.game.region(n).soldiers});
    }
}

int humanBase(const PentagonGame& g) {
    printBlanks(57, 4, 22);
    printAt(53, 2, kTextYellow, tr("初期拠点はどこにしますか ?"));
    // TRANSLATORS: two lines, "Click Left Button" under the first.
    drawText(480, 96, tr("拠点にしたい領域で"), 1, 1, kYellow);
    drawText(480, 120, trc("base", "Click Left Button"), 1, 1, kYellow);
    return waitForHit([&g](int x, int y) {
        const int n = regionAt(x, y);
        return n != 0 && g.region(n).owner == kNeutral ? n : 0;
    });
}

void chooseBases(Visit& v) {
    PentagonGame& g = v.game;
    for (int p = 1; p <= g.playerCount; ++p) {
        showPlayerHeader(p);
        const int n = v.isHuman(p) ? humanBase(g) : chooseBase(g, p, *v.random);
        placeBase(g, p, n);
        printBlanks(53, 2, 26);
        fillBox(480, 90, 630, 140, kBlack);
        // TRANSLATORS: two lines, the second under the first.
        printAt(55, 2, kTextYellow, tr("軍資金１００を支払って"));
        printAt(57, 4, kTextYellow, tr("兵を１０人雇いました"));
        redrawRegion(g, n);
        updatePlayerTableLine(g, p);
        messagePause(v.messageTime);
    }
    v.report(Step::Bases);
}

// --- Movement ---

constexpr LabelledBox kMoveEndBox{{518, 91, 602, 127}, {530, 100}, N_("移動終了")};
constexpr LabelledBox kUndoBox{{518, 156, 602, 182}, {530, 160}, N_("やり直し")};
constexpr LabelledBox kBackBox{{484, 96, 620, 122}, {488, 100}, N_("移動元選択に戻る")};

void undoMoves(Visit& v, const MovementSnapshot& snap) {
    PentagonGame& g = v.game;
    std::array<bool, kRegions + 1> repaint{};
    for (int n = 1; n <= kRegions; ++n) repaint[n] = g.region(n).owner != snap.owner[n];
    restoreSnapshot(g, snap);
    for (int n = 1; n <= kRegions; ++n) {
        eraseIncoming(n);
        if (repaint[n]) redrawRegion(g, n);
        else printSoldierCount(g, n);
    }
}

// How one of a person's moves ended: the phase over, the moves undone, or one move made.
enum class HumanMoveEnd { Done, Undone, Moved };

// A person's move, from the source question to the number of soldiers sent.

HumanMoveEnd humanMove(Visit& v, int p, const MovementSnapshot& snap) {
    PentagonGame& g = v.game;
    for (;;) {
        printBlanks(57, 4, 22);
        printBlanks(59, 6, 20);
        drawLabelledBox(kMoveEndBox);
        drawLabelledBox(kUndoBox);
        printBlanks(53, 2, 27);
        printAt(53, 2, kTextWhite, tr("どこから移動しますか ?"));
        int source = 0;
        while (source == 0) {
            const Click c = waitForClick();
            if (c.x >= 500) {
                if (c.x < 602 && c.y > 91 && c.y < 127) return HumanMoveEnd::Done;
                if (c.x < 602 && c.y > 156 && c.y < 182) {
                    undoMoves(v, snap);
                    return HumanMoveEnd::Undone;
                }
                continue;
            }
            const int n = regionAt(c.x, c.y);
            if (n != 0 && g.region(n).owner == p && g.region(n).soldiers > 0) source = n;
        }
        fillBox(498, 90, 630, 233, kBlack);
        drawLabelledBox(kBackBox);
        printBlanks(53, 2, 27);  // the longer source question would leave its last "?"
        printAt(53, 2, kTextWhite, tr("どこへ移動しますか ?"));
        int target = 0;
        bool back = false;
        while (target == 0 && !back) {
            const Click c = waitForClick();
            if (kBackBox.box.strictlyContains(c.x, c.y)) {
                fillBox(kBackBox.box, kBlack);
                back = true;
                continue;
            }
            const int n = regionAt(c.x, c.y);
            if (n != 0 && isNeighbour(source, n)) target = n;
        }
        if (back) continue;
        printBlanks(53, 2, 27);
        clearRightPanel();
        printAt(61, 4, kTextYellow, message(tr("{1}人までです"), {maxMove(g, source, target)}));
        printAt(53, 2, kTextWhite, tr("何人移動しますか ?  "));
        for (;;) {
            const Click c = showKeypad();
            const std::optional<int> d = inKeypadArea(c) ? keypadDigit(c) : std::nullopt;
            if (!d) continue;
            if (*d == 0) break;
            if (*d > g.region(source).soldiers || g.region(target).incoming + *d > kMaxIncoming) continue;
            sendSoldiers(g, source, target, *d);
            showIncoming(target, g.region(target).incoming);
            redrawRegion(g, source);
            return HumanMoveEnd::Moved;
        }
    }
}

void computerMoves(Visit& v, int p) {
    MoveHooks hooks;
    hooks.sent = [&v](int source, int target, int) {
        redrawRegion(v.game, source);
        showIncoming(target, v.game.region(target).incoming);
    };
    hooks.regionDone = [&v](int) { messagePause(v.messageTime); };
    moveComputer(v.game, p, *v.random, hooks);
}

}  // namespace

void movementPhase(Visit& v, int p) {
    PentagonGame& g = v.game;
    const MovementSnapshot snap = takeSnapshot(g);
    // TRANSLATORS: the five phase names print over each other: the same width each.
    printAt(3, 2, kTextCyan, tr("移動フェイズ"));
    for (;;) {
        showPlayerHeader(p);
        fillBox(498, 90, 630, 233, kBlack);
        wipePanel();
        if (g.player(p).eliminated) return;
        if (!v.isHuman(p)) {
            computerMoves(v, p);
            break;
        }
        if (humanMove(v, p, snap) == HumanMoveEnd::Done) break;
    }
    v.report(Step::Movement);
}

namespace {

// --- The end of a game ---

void showWinner(int winner) {
    wipePanel(4);
    if (winner != 0) printAt(61, 3, kTextYellow, message(tr("プレイヤー{1}勝利"), {winner}));
    else printAt(61, 3, kTextYellow, tr("勝者なし"));
}

bool replayQuestion() {
    static constexpr LabelledBox kBoxes[] = {
        {{470, 124, 542, 146}, {482, 126}, N_("ＹＥＳ")},
        {{560, 124, 635, 146}, {580, 126}, N_("ＮＯ")},
    };
    drawText(460, 85, tr("ＲＥＰＬＡＹ ？"), 1, 1, kGreen);
    // Not click boxes: the fill starts 3 pixels below the top.
    for (const LabelledBox& b : kBoxes) {
        drawBox(b.box.x1, b.box.y1, b.box.x2, b.box.y2, kWhite);
        fillBox(b.box.x1 + 1, b.box.y1 + 3, b.box.x2 - 1, b.box.y2 - 1, kGrey);
    }
    for (const LabelledBox& b : kBoxes) drawBoxLabel(b);
    const int answer = waitForHit([](int x, int y) {
        if (y < 124 || y > 146) return 0;
        if (x > 470 && x < 542) return 1;
        return x > 560 && x < 635 ? 2 : 0;
    });
    return answer == 1;
}

// One game from the player count screen to the end; returns the winner (0 for none).
int playOneGame(Visit& v) {
    PentagonGame& g = v.game;
    g.turn = 1;
    const int count = choosePlayerCount();
    startGame(g, count);
    for (int i = 1; i <= count; ++i) g.player(i).human = askHuman(i);
    drawGameScreen(v);
    placeGarrisons(v);
    v.report(Step::Start);
    chooseBases(v);
    for (;; ++g.turn) {
        // With no message time nothing else may wait in a turn: let window events (F10,
        // closing) through.
        if (v.messageTime.kind == MessageTime::None) pause(1);
        // TRANSLATORS: "####" is the turn number, right-aligned in four places.
        printFormattedAt(1, 4, kTextGreen, tr("#### TURN"), {g.turn});
        for (int p = 1; p <= g.playerCount; ++p) {
            if (g.player(p).eliminated) continue;
            movementPhase(v, p);
            if (g.player(p).eliminated) continue;
            const int winner = battlePhase(v, p);
            if (winner != 0) return winner;
            if (nobodyLeft(g)) return 0;
        }
        for (int p = 1; p <= g.playerCount; ++p) economyPhase(v, p);
        bool anyoneLeft = false;
        for (int p = 1; p <= g.playerCount; ++p) anyoneLeft = anyoneLeft || !g.player(p).eliminated;
        if (!anyoneLeft) return 0;  // nobody would ever move again
    }
}

}  // namespace
}  // namespace pentagon

void playPentagonWar() { playPentagonWar(pentagon::Observer{}); }

void playPentagonWar(const pentagon::Observer& observer) {
    using namespace pentagon;
    Visit visit;
    visit.random = &programRandom();
    visit.observer = observer;
    setActiveVisit(&visit);
    struct Leave { ~Leave() { setActiveVisit(nullptr); } } leave;
    clearScreen();
    drawTitle();
    visit.messageTime = chooseMessageTime();
    for (;;) {
        const int winner = playOneGame(visit);
        showWinner(winner);
        visit.report(winner != 0 ? Step::Won : Step::NoWinner);
        resetGame(visit.game);
        if (!replayQuestion()) break;
        clearScreen();
    }
    disableF10();
}

void pentagonF10Handler() {
    using namespace pentagon;
    auto waitKey = [] {
        for (;;) {
            const std::string k = pollKey();
            if (!k.empty()) return k;
        }
    };
    for (bool done = false; !done;) {
        printAt(4, 23, kTextGreen, tr("誰を変更 ?"));
        const std::string k = waitKey();
        const int v = keyValue(k);
        if (k >= "1" && k <= "5" && k.size() == 1) {
            if (Visit* s = activeVisit()) s->game.player(v).human = !s->game.player(v).human;
            done = true;
        } else if (k == "9") {
            printAt(4, 23, kTextGreen, tr("WAIT ?   Hit 0 - 9 Key"));
            for (;;) {
                const std::string w = waitKey();
                if (w.size() != 1 || w[0] < '0' || w[0] > '9') continue;
                if (Visit* s = activeVisit()) s->messageTime = MessageTime::fromChoice(keyValue(w));
                break;
            }
            done = true;
        }
    }
    printBlanks(4, 23, 24);
    setTextColour(kTextYellow);
}

}  // namespace tessaro
