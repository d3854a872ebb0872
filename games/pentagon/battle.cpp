// The battle phase: soldiers on their way join their own regions or fight, round by round.
#include "games/pentagon/phases.h"
#include "screen/services.h"

namespace tessaro::pentagon {

namespace {

// Steps the star through colours 1 to 7 with a pause after each. It stays on the map in colour 7
// until fightBattle blanks its two cells.
void flashMarker(int n) {
    const TextCellPos m = battleMarker(n);
    for (int colour = 1; colour <= 7; ++colour) {
        printItemsAt(m.col, m.row, colour, {"★"});
        pause(10);
    }
}

// Fights for region n until one side has no soldiers. The caller makes sure that soldiers of p are
// incoming and that p does not own n. The strengths are counted down in local copies, which
// settleBattle turns into the outcome.
void fightBattle(Visit& v, int p, int n) {
    PentagonGame& g = v.game;
    const int defender = g.region(n).owner;
    int attackers = g.region(n).incoming, defenders = g.region(n).soldiers;
    setTextColour(kTextWhite);
    clearPrompt();
    printBlanks(60, 9, 20);
    printBlanks(60, 10, 20);
    printBlanks(61, 7, 19);
    flashMarker(n);
    // There is no limit on rounds: only a strength of exactly zero ends the loop, tested after the
    // losses, so even an empty region gets one round.
    for (int round = 1;; ++round) {
        // TRANSLATORS: the four side labels take twelve cells each: the final strengths
        // are printed over the numbers after them.
        printFormattedAt(63, 4, kTextYellow, "@###", {tr("攻撃側勢力  "), attackers});
        printFormattedAt(63, 5, kTextYellow, "@###", {tr("防衛側勢力  "), defenders});
        // TRANSLATORS: "戦闘 " in magenta, then "ラウンド " and the round's number.
        printItemsAt(61, 7, kTextMagenta, {tr("戦闘 ")});
        setTextColour(kTextYellow);
        printText({tr("ラウンド "), round});
        const BattleLosses losses = battleRound(attackers, defenders, *v.random);
        printFormattedAt(63, 9, kTextYellow, "@###", {tr("攻撃側損害  "), losses.attacker});
        printFormattedAt(63, 10, kTextYellow, "@###", {tr("防衛側損害  "), losses.defender});
        attackers -= losses.attacker;
        defenders -= losses.defender;
        const TextCellPos in = incomingCell(n), at = soldierCell(n);
        printFormattedAt(in.col, in.row, kTextMagenta, "##", {attackers});
        printFormattedAt(at.col, at.row, kTextYellow, "##", {defenders});
        // This call is not told the region, so n itself waits for settleBattle.
        takeLosses(g, p, defender, losses);
        updatePlayerTableLine(g, p);
        // Neutral is no player and has no line in the table.
        if (defender != kNeutral) updatePlayerTableLine(g, defender);
        messagePause(v.messageTime);
        if (attackers == 0 || defenders == 0) break;
    }
    // The loop ends after the last losses without printing the strengths again. The labels start
    // at column 63 and take 12 cells, so the numbers stand at 63 + 12 = 75.
    printFormattedAt(75, 4, kTextYellow, "###", {attackers});
    printFormattedAt(75, 5, kTextYellow, "###", {defenders});
    printBlanks(59, 7, 20);
    printBlanks(63, 9, 17);
    printBlanks(63, 10, 17);
    printAt(67, 7, kTextGreen, tr("戦闘終了"));
    // Indexed by the value of BattleResult, so the order here must match that enum. N_ only marks
    // the texts; tr translates them when printed.
    static constexpr const char* kResults[] = {N_("双方全滅"), N_("防衛側勝利"), N_("攻撃側勝利")};
    const BattleResult result = settleBattle(g, p, n, attackers, defenders);
    printAt(67, 9, kTextYellow, tr(kResults[static_cast<int>(result)]));
    messagePause(v.messageTime);
    redrawRegion(g, n);
    eraseIncoming(n);
    const TextCellPos m = battleMarker(n);
    printBlanks(m.col, m.row, 2);
}

}  // namespace

// Resolves the regions in number order and returns what recount gives as the winner.
int battlePhase(Visit& v, int p) {
    PentagonGame& g = v.game;
    printPhaseName(kTextMagenta, tr("戦闘フェイズ"));
    clearPrompt();
    clearRightPanel();
    for (int n = 1; n <= kRegions; ++n) {
        if (g.region(n).incoming <= 0) continue;
        if (g.region(n).owner == p) {
            joinGarrison(g, p, n);
            eraseIncoming(n);
            redrawRegion(g, n);
        } else {
            fightBattle(v, p, n);
        }
    }
    // Runs once every battle is settled; only the regions it reports as changed are drawn again.
    const auto changed = cleanUp(g);
    for (int n = 1; n <= kRegions; ++n) {
        if (changed[n]) redrawRegion(g, n);
        eraseIncoming(n);
    }
    const int winner = recount(g);
    for (int q = 1; q <= g.playerCount; ++q)
        printFormattedAt(kTableCountsCol, playerTableRow(q), kTextWhite, "######", {g.player(q).regionCount});
    v.report(Step::Battle);
    return winner;
}

}  // namespace tessaro::pentagon
