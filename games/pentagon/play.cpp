#include "games/pentagon/play.h"

#include "games/pentagon/computer.h"
#include "games/pentagon/layout.h"
#include "games/pentagon/phases.h"
#include "screen/services.h"
#include "shell/help.h"

namespace tessaro {

namespace pentagon {
namespace {

// --- Option screens ---

void drawTitle() { drawOptionTitle(tr("五 角 大 戦")); }

MessageTime chooseMessageTime() {
    drawText(200, 70, tr("メッセージ表示時間はいくらにしますか ?"), 1, 1, kWhite);
    for (int i = 0; i <= 9; ++i) drawClickBox(messageTimeRect(i));
    for (int i = 0; i <= 9; ++i) drawText(messageTimeLabel(i).x, messageTimeLabel(i).y, numberText(i), 2, 1, kYellow);
    drawText(170, 136, tr("（ ９では Click するまで継続表示 ）"), 1, 1, kYellow);
    drawText(260, 172, tr("Click Left Button"), 1, 1, kYellow);
    return MessageTime::fromChoice(*waitForHit(messageTimeChoiceAt));
}

int choosePlayerCount() {
    fillBox(kPlayerCountScreen, kBlack);
    drawText(240, 70, tr("何人でプレイしますか ?"), 1, 1, kWhite);
    for (int n = 2; n <= kMaxPlayers; ++n) drawClickBox(playerCountRect(n));
    for (int n = 2; n <= kMaxPlayers; ++n) drawText(playerCountLabel(n).x, playerCountLabel(n).y, numberText(n), 2, 1, kYellow);
    drawHeading(180, 136, N_("（コンピュータープレイヤーも含めて）"), kYellow);
    drawText(260, 172, tr("Click Left Button"), 1, 1, kYellow);
    const int count = *waitForHit(playerCountAt);
    for (int n = 2; n <= kMaxPlayers; ++n)
        if (n != count) fillBox(playerCountRect(n), kBlack);
    fillBox(kPlayerCountHint, kBlack);
    return count;
}

bool askHuman(int i) {
    printAt(23, 8 + 2 * i, kTextWhite, message(tr("{1}番プレイヤーは人間がしますか ?"), {i}));
    const LabelledBox boxes[] = {personYes(i), personNo(i)};
    drawLabelledBoxes(boxes);
    drawText(260, 220 + 36 * i, tr("Click Left Button"), 1, 1, kYellow);
    const bool person = *waitForHit(personAt, i);
    fillBox(personRow(i), kBlack);
    return person;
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
    clearPanelRow4();
    printPrompt(kTextYellow, tr("初期拠点はどこにしますか ?"));
    // TRANSLATORS: two lines, "Click Left Button" under the first.
    drawText(kBasePanel.x1, 96, tr("拠点にしたい領域で"), 1, 1, kYellow);
    // TRANSLATORS: the second line of the base prompt: the click chooses the base region, so
    // it says more than the option screens' "Click Left Button".
    drawText(kBasePanel.x1, 120, trc("base", "Click Left Button"), 1, 1, kYellow);
    return *waitForHit(baseAt, g);
}

void chooseBases(Visit& v) {
    PentagonGame& g = v.game;
    for (int p = 1; p <= g.playerCount; ++p) {
        showPlayerHeader(p);
        const int n = v.isHuman(p) ? humanBase(g) : chooseBase(g, p, *v.random);
        placeBase(g, p, n);
        clearPrompt(26);  // the base question's width: column 79 keeps what it had
        fillBox(kBasePanel, kBlack);
        // TRANSLATORS: two lines, the second under the first.
        printAt(55, 2, kTextYellow, tr("軍資金１００を支払って"));
        printAt(57, 4, kTextYellow, tr("兵を１０人雇いました"));
        redrawRegion(g, n);
        updatePlayerTableLine(g, p);
        messagePause(v.messageTime);
    }
    v.report(Step::Bases);
}

// --- The end of a game ---

void showWinner(int winner) {
    wipePanel(4);
    if (winner != 0) printAt(61, 3, kTextYellow, message(tr("プレイヤー{1}勝利"), {winner}));
    else printAt(61, 3, kTextYellow, tr("勝者なし"));
}

// One game from the player count screen to its last phase; returns the winner (0 for none).
int playToTheEnd(Visit& v) {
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

// One game from the player count screen to the replay question's answer. Another game
// starts on a cleared screen, without the title.
Replay playOneGame(Visit& v) {
    const int winner = playToTheEnd(v);
    showWinner(winner);
    v.report(winner != 0 ? Step::Won : Step::NoWinner);
    resetGame(v.game);
    const Replay answer = askReplay(kReplay);
    if (answer == Replay::Yes) clearScreen();
    return answer;
}

// F10's change screen, over whatever the visit shows: a player switched between person and
// computer, or the message time changed.
void changeOnF10(Visit& v) {
    printAt(4, 23, kTextGreen, tr("誰を変更 ?"));
    const std::optional<ChangeAction> change = waitForKeyHit(changeKey);
    if (change->kind == ChangeAction::SwitchPlayer) {
        PlayerState& pl = v.game.player(change->player);
        pl.human = !pl.human;
    } else {
        printAt(4, 23, kTextGreen, tr("WAIT ?   Hit 0 - 9 Key"));
        const std::optional<int> choice = waitForKeyHit(messageTimeKey);
        v.messageTime = MessageTime::fromChoice(*choice);
    }
    printBlanks(4, 23, 24);
    setTextColour(kTextYellow);
}

}  // namespace
}  // namespace pentagon

void playPentagonWar() { playPentagonWar(pentagon::Observer{}); }

void playPentagonWar(const pentagon::Observer& observer) {
    using namespace pentagon;
    Visit visit;
    visit.random = &programRandom();
    visit.observer = observer;
    const OnF10 changes([&visit] { changeOnF10(visit); });
    clearScreen();
    drawTitle();
    visit.messageTime = chooseMessageTime();
    playUntilDeclined([&] { return playOneGame(visit); });
}

}  // namespace tessaro
