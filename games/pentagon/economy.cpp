// The economy part of a turn: income, hiring and the payment of wages.
#include "games/pentagon/computer.h"
#include "games/pentagon/phases.h"
#include "screen/services.h"

namespace tessaro::pentagon {

namespace {

void clearHirePanel() { fillBox(kHirePanel, kBlack); }

struct Economy {
    Visit& v;
    int p;
    int army = 0;       // W
    int allowance = 0;  // how many may be hired with the wages still paid

    PentagonGame& g() { return v.game; }
    PlayerState& me() { return v.game.player(p); }

    void income() {
        printPhaseName(kTextGreen, tr("収益フェイズ"));
        const int regions = collectIncome(g(), p);
        // TRANSLATORS: two lines, the income of one region on the second.
        printAt(61, 3, kTextYellow, tr("収益は一領域につき"));
        printAt(65, 4, kTextYellow, message(tr("{1}です"), {incomePerRegion(regions)}));
        printTotalMoney(me().money);
        army = armySize(g(), p);
        me().soldiersTotal = army;
        updatePlayerTableLine(g(), p);
        messagePause(v.messageTime);
    }

    void hired(int n, int d) {
        hireSoldiers(g(), p, n, d);
        army += d;
        me().soldiersTotal = army;
        clearHirePanel();
        updatePlayerTableLine(g(), p);
        if (v.isHuman(p)) printFormattedAt(44, 23, kTextYellow, "###", {allowance - d});
        redrawRegion(g(), n);
        allowance -= d;
    }

    enum class HireStep { End, Cancelled, Hired };

    // A person's hire.
    HireStep humanHire() {
        drawLabelledBox(kHireEndBox);
        printAt(59, 4, kTextYellow, tr("契約金は一人 10 です"));
        // TRANSLATORS: this and "何人の兵を雇いますか ?" print over each other: the same width.
        printPrompt(kTextWhite, tr("どの領域に雇いますか ?"));
        printTotalMoney(me().money);
        const HireAction a = *waitForHit(hireAt, g(), p);
        if (a.kind == HireAction::EndHiring) return HireStep::End;
        const int n = a.region;
        fillBox(kHireEndBox.box, kBlack);
        const int limit = hireLimit(me().money, g().region(n).soldiers);
        // TRANSLATORS: two lines; the second follows the number of soldiers that can be
        // hired with this turn's wages still paid.
        printAt(44, 22, kTextYellow, tr("(給料を含むと"));
        printFormattedAt(44, 23, kTextYellow, "###@", {allowance, tr(" 人までです)")});
        printPrompt(kTextWhite, tr("何人の兵を雇いますか ?"));
        printBlanks(60, 7, 19);
        printBlanks(60, 9, 19);
        printBlanks(60, 11, 19);
        const CountAction d = askKeypad(limit);
        if (d.kind == CountAction::Cancel) {
            clearHirePanel();
            return HireStep::Cancelled;
        }
        hired(n, d.count);
        return HireStep::Hired;
    }

    void hiring() {
        printBlanks(59, 3, 20);
        printBlanks(57, 4, 23);
        printBlanks(61, 7, 19);
        printPhaseName(kTextYellow, tr("雇用フェイズ"));
        for (;;) {
            printBlanks(57, 5, 23);
            if (v.isHuman(p)) {
                const HireStep step = humanHire();
                if (step == HireStep::End) return;
                if (step == HireStep::Cancelled) continue;
            } else {
                if (allowance < 1) return;
                const int n = chooseHireRegion(g(), p, *v.random);
                if (n == 0) return;
                hired(n, 1);
            }
            if (me().money <= 9) {
                messagePause(v.messageTime);
                return;
            }
        }
    }

    // A person dismisses soldiers from one region.
    void humanDismiss() {
        printPrompt(kTextWhite, tr("どの領域から解雇しますか ?"));
        for (;;) {
            const int n = *waitForHit(dismissAt, g(), p);
            if (askDismissCount(n)) return;
        }
    }

    // How many to dismiss from region n; false when the region question comes again.
    bool askDismissCount(int n) {
        clearPrompt();  // the longer region question would leave its last "?"
        printPrompt(kTextWhite, tr("何人の兵を解雇しますか ?"));
        const CountAction d = askKeypad(g().region(n).soldiers, true);
        if (d.kind == CountAction::OffKeypad) return false;  // the region question, as it is
        fillBox(kKeypadClear, kBlack);
        if (d.kind == CountAction::Cancel) {
            printPrompt(kTextWhite, tr("どの領域から解雇しますか ?"));
            return false;
        }
        dismissed(n, d.count);
        return true;
    }

    void dismissed(int n, int d) {
        dismissSoldiers(g(), p, n, d);
        army -= d;
        me().soldiersTotal = army;
        redrawRegion(g(), n);
    }

    void payment() {
        clearPrompt();
        printBlanks(44, 22, 14);
        printBlanks(44, 23, 16);
        fillBox(kPaymentRow, kBlack);
        fillBox(kPanelBelow, kBlack);
        printPhaseName(kTextYellow, tr("支払フェイズ"));
        // TRANSLATORS: two lines; the second prints over the hiring's "契約金は一人 10 です".
        printAt(59, 3, kTextYellow, tr("兵に給料を払います"));
        printAt(59, 4, kTextYellow, tr("総額は人数の２乗です"));
        messagePause(v.messageTime);
        for (;;) {
            if (wagesOf(army) <= me().money) {
                payWages(g(), p, army);
                updatePlayerTableLine(g(), p);
                printTotalMoney(me().money);
                messagePause(v.messageTime);
                return;
            }
            const int k = surplusOf(army, me().money);
            printBlanks(59, 3, 20);
            printBlanks(59, 4, 20);
            // TRANSLATORS: {1} is the surplus right-aligned in three places.
            printAt(61, 3, kTextYellow, message(tr("兵が{1} 人過剰です"), {formatText("###", {k})}));
            printAt(63, 4, kTextYellow, message(tr("{1}人解雇します"), {k}));
            messagePause(v.messageTime);
            printBlanks(63, 9, 17);
            if (v.isHuman(p)) {
                humanDismiss();
            } else {
                const int n = chooseDismissRegion(g(), p, *v.random);
                if (n == 0) {  // nothing left to dismiss from
                    army = armySize(g(), p);
                    continue;
                }
                dismissed(n, 1);
            }
        }
    }
};

}  // namespace

void economyPhase(Visit& v, int p) {
    wipePanel();
    showPlayerHeader(p);
    if (v.game.player(p).eliminated) return;
    Economy e{v, p};
    e.income();
    e.allowance = hireAllowance(e.army, v.game.player(p).money);
    if (e.allowance >= 0) e.hiring();
    e.payment();
    v.report(Step::Economy);
}

}  // namespace tessaro::pentagon
