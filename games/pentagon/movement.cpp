// The movement phase: a person's moves, asked region by region, or the computer's, and
// undoing them all.
#include "games/pentagon/computer.h"
#include "games/pentagon/phases.h"
#include "screen/services.h"

namespace tessaro::pentagon {

namespace {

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

// The source question of player p's move: a region, the end of the moves or undoing them.
SourceAction askSource(const PentagonGame& g, int p) {
    clearPanelRow4();
    printBlanks(59, 6, 20);
    drawLabelledBox(kMoveEndBox);
    drawLabelledBox(kUndoBox);
    clearPrompt();
    printPrompt(kTextWhite, tr("どこから移動しますか ?"));
    return *waitForHit(sourceAt, g, p);
}

// The target of a move from `source`, or 0 for back to the source question.
int askTarget(int source) {
    fillBox(kMovePanel, kBlack);
    drawLabelledBox(kBackBox);
    clearPrompt();  // the longer source question would leave its last "?"
    printPrompt(kTextWhite, tr("どこへ移動しますか ?"));
    const TargetAction a = *waitForHit(targetAt, source);
    if (a.kind == TargetAction::Back) fillBox(kBackBox.box, kBlack);
    return a.kind == TargetAction::Target ? a.region : 0;
}

// How many to send from `source` to `target`; true when they were sent, false for 0.
bool askMoveCount(Visit& v, int source, int target) {
    PentagonGame& g = v.game;
    clearPrompt();
    clearRightPanel();
    printAt(61, 4, kTextYellow, message(tr("{1}人までです"), {maxMove(g, source, target)}));
    printPrompt(kTextWhite, tr("何人移動しますか ?  "));
    const CountAction a = askKeypad(maxMove(g, source, target));
    if (a.kind == CountAction::Cancel) return false;
    sendSoldiers(g, source, target, a.count);
    showIncoming(target, g.region(target).incoming);
    redrawRegion(g, source);
    return true;
}

// How one of a person's moves ended: the phase over, the moves undone, or one move made.
enum class HumanMoveEnd { Done, Undone, Moved };

// A person's move: the source question, the target, the number of soldiers sent. Going
// back from the target or the number asks for the source again.
HumanMoveEnd humanMove(Visit& v, int p, const MovementSnapshot& snap) {
    for (;;) {
        const SourceAction a = askSource(v.game, p);
        if (a.kind == SourceAction::EndMoves) return HumanMoveEnd::Done;
        if (a.kind == SourceAction::Undo) {
            undoMoves(v, snap);
            return HumanMoveEnd::Undone;
        }
        const int target = askTarget(a.region);
        if (target != 0 && askMoveCount(v, a.region, target)) return HumanMoveEnd::Moved;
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
    printPhaseName(kTextCyan, tr("移動フェイズ"));
    for (;;) {
        showPlayerHeader(p);
        fillBox(kMovePanel, kBlack);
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

}  // namespace tessaro::pentagon
