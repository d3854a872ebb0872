#include "games/hegemon/play.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/hegemon/computer.h"
#include "games/hegemon/layout.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace {

using namespace hegemon;

std::string_view powerText(int p) { return tr(powerName(p)); }
std::string_view placeText(int s) { return tr(placeName(s)); }

// On the map 鄭's square is three cells wide, so its name there may be shorter.
constexpr int kZheng = 9;
std::string_view mapName(int s) {
    // TRANSLATORS: Zheng's name on the map, where its square leaves three cells; the
    // table and the messages name it in full.
    return s == kZheng ? trc("map", "鄭") : placeText(s);
}

// A name on the map, centred where the two-cell Japanese name is.
void printMapName(Point at, std::string_view name) {
    printAt(at.x - (textCells(name) - 2) / 2, at.y, kTextWhite, name);
}

void printNumber(Point at, int colour, std::string_view format, int n) {
    moveCursor(at.x, at.y);
    setTextColour(colour);
    printFormatted(format, {n});
}

// ---- Option screens ---------------------------------------------------------------------

void drawTitle(std::string_view question) {
    clearScreen();
    drawBoxLabel(kTitle);
    printAt(25, 7, kTextWhite, question);
}

// Japanese prints the three labels from one column; another language centres each in its
// box, as the other games' box labels are.
void drawOptionBoxes(std::string_view a, std::string_view b, std::string_view c, int labelCol) {
    constexpr int kBoxMiddleCol = (kOptionBoxes[0].x1 + kOptionBoxes[0].x2) / 2 / kCellWidth;
    const bool japanese = inJapanese();
    const std::string_view labels[] = {a, b, c};
    for (const Rect& r : kOptionBoxes) drawClickBox(r);
    for (int i = 0; i < 3; ++i) {
        const std::string_view text = tr(labels[i]);
        printAt(japanese ? labelCol : kBoxMiddleCol - textCells(text) / 2, kOptionLabelRows[i], kTextYellow, text);
    }
}

int waitForOption() {
    return *waitForHit(optionChosenAt);
}

int chooseGameType() {
    drawTitle(tr("どのタイプのゲームにしますか ?"));
    drawOptionBoxes(N_("基本ゲーム"), N_("拡張ゲーム　Ａ"), N_("拡張ゲーム　Ｂ"), 34);
    drawText(260, 368, tr("Click Left Button"), 1, 1, kYellow);
    return waitForOption();
}

int chooseRounds() {
    drawTitle(tr("何ラウンドまでプレイしますか ?"));
    drawOptionBoxes(N_("７"), N_("８"), N_("９"), 39);
    return 6 + waitForOption();
}

// ---- Strength screen (game type 3) ------------------------------------------------------

// Value v sits in column c, row r of the two rows of six (12..7 above, 6..1 below).
int valueColumn(int v) { return (12 - v) % 6; }
int valueRow(int v) { return (12 - v) / 6; }

int askStrength(int k, StrengthRange range) {
    fillBox(kValuePanel, kBlack);
    for (int v = 12; v >= 1; --v) {
        const int c = valueColumn(v), r = valueRow(v);
        const bool allowed = range.allows(v);
        if (allowed) drawClickBox(valueBox(c, r));
        const Point at = valueLabel(c, r, v);
        drawText(at.x, at.y, numberText(v), 4, 2, allowed ? kYellow : kRed);
    }
    printBlanks(kStrengthPromptAt.x, kStrengthPromptAt.y, kStrengthPromptBlanks, kTextWhite);
    moveCursor(kStrengthPromptAt.x, kStrengthPromptAt.y);
    printText({message(tr("第{1}軍団の戦力はいくつにしますか ?"), {k})});
    return *waitForHit(strengthChosenAt, range);
}

void chooseStrengths(HegemonGame& g) {
    clearScreen();
    setTextColour(kTextWhite);
    for (int k = 1; k <= kArmies; ++k) {
        moveCursor(0, armyLine(k));
        // TRANSLATORS: {1} is the army's number in two places (" 1" .. "10"); the strength
        // is printed from column 11.
        printText({message(tr("第{1}軍団"), {formatText("##", {k})})});
    }
    const int budget = strengthBudget(g.rounds);
    int remaining = budget;
    moveCursor(kBudgetLineAt.x, kBudgetLineAt.y);
    // TRANSLATORS: {2}, what is left, must begin 28 cells after the start ({1} is " 55 "),
    // where the game prints it again after every choice.
    printText({message(tr("合計{1}戦力までです    残り{2}戦力"), {budget, remaining})});
    printAt(21, 17, kTextWhite, tr("各軍団の戦力はすべて異なっていなければなりません"));
    printAt(21, 20, kTextWhite, tr("各軍団の戦力は、第１軍団の戦力が最も大きくて"));
    printAt(19, 22, kTextWhite, tr("軍団番号順に少なくなっていかなければなりません"));
    int previous = 0;
    for (int k = 1; k <= kArmies; ++k) {
        const StrengthRange range = strengthRange(k, remaining, previous);
        const int v = range.fixed() ? range.lo : askStrength(k, range);
        g.powers[kPerson].strength[k] = v;
        remaining -= v;
        previous = v;
        moveCursor(kStrengthColumn, armyLine(k));
        setTextColour(kTextYellow);
        printText({v});
        moveCursor(kRemainingAt.x, kRemainingAt.y);
        printText({remaining});
    }
}

// ---- Board ------------------------------------------------------------------------------

void printPrestige(const HegemonGame& g, int p) {
    printNumber(kPowerAreas[p].prestige, kTextWhite, "####", g.powers[p].prestige);
}

void printArmyNumber(int k, int colour) { printNumber({armyColumn(k), kArmyRow}, colour, "##", k); }

void printArmy(const HegemonGame& g, int k, int numberColour) {
    printArmyNumber(k, numberColour);
    printNumber({armyColumn(k), kArmyStrengthRow}, kTextYellow, "##", g.powers[kPerson].strength[k]);
}

void printStrength(const HegemonGame& g, int p, int s, int t, int colour) {
    printNumber(tableCell(p, s), colour, "##", sentStrength(g, p, t));
}

void fillState(int s, int p) {
    fillBox(inset(kStateAreas[s].outline), powerColour(p));
    printMapName(kStateAreas[s].name, mapName(s));
}

void markCourt(int p) {
    drawDisc(kCourtCentre.x, kCourtCentre.y, kCourtRadius, powerColour(p));
    printMapName(kCourtName, mapName(kCourt));
}

void drawBoard(const HegemonGame& g) {
    clearScreen();
    // The names of the north and south, and of the west and east, each take one scale.
    const auto label = [](int p) {
        return LabelledBox{kPowerAreas[p].nameBox, kPowerAreas[p].name, powerName(p), 2, 2, kWhite};
    };
    const LabelledBox northSouth[] = {label(1), label(3)}, westEast[] = {label(4), label(2)};
    const std::vector<LabelledBox> ns = groupLabels(northSouth), we = groupLabels(westEast);
    const LabelledBox* names[kPowers + 1] = {nullptr, &ns[0], &we[1], &ns[1], &we[0]};
    for (int p = 1; p <= kPowers; ++p) {
        const PowerArea& a = kPowerAreas[p];
        drawBox(a.outline.x1, a.outline.y1, a.outline.x2, a.outline.y2, kWhite);
        fillBox(inset(a.outline), powerColour(p));
        const LabelledBox& n = *names[p];
        drawText(n.label.x, n.label.y, n.text, n.sx, n.sy, n.colour);
    }
    for (int s = 1; s <= 9; ++s) {
        const StateArea& a = kStateAreas[s];
        drawBox(a.outline.x1, a.outline.y1, a.outline.x2, a.outline.y2, kWhite);
        printMapName(a.name, mapName(s));
    }
    printMapName(kCourtName, mapName(kCourt));
    for (int p = 1; p <= kPowers; ++p) printAt(tableCell(p, 0).x, tableCell(p, 0).y, kTextWhite, powerText(p));
    for (int s = 1; s <= kPlaces; ++s) {
        printAt(0, 2 * s, kTextWhite, placeText(s));
        // The value follows the name, however long the name is.
        moveCursor(textCells(placeText(s)), 2 * s);
        setTextColour(kTextYellow);
        // TRANSLATORS: the court's value after its name in the table: name and value take
        // nine cells at most, the strengths beginning at the eleventh.
        if (s == kCourt) printText({tr("(-100)")});
        else printFormatted("@##@", {"(", placeValue(s), ")"});
    }
    printAt(0, kArmyRow, kTextWhite, tr("軍団"));
    // TRANSLATORS: at most five cells: the strengths begin at column 6.
    printAt(0, kArmyStrengthRow, kTextWhite, tr("戦力"));
    for (int k = 1; k <= g.rounds; ++k)
        if (g.powers[kPerson].strength[k] > 0) printArmy(g, k, kTextYellow);
}

// ---- A round ----------------------------------------------------------------------------

void showMessage(std::string_view text) { drawText(kMessageAt.x, kMessageAt.y, text, 1, 1, kYellow); }

void announce(const HegemonGame& g, int s, int t) {
    fillBox(kHeader, kBlack);
    // TRANSLATORS: the announcements, the results and the undecided messages of a round are
    // drawn from x 320 and must end before the round counter at x 570 (31 cells).
    showMessage(s == kCourt ? std::string(tr("周の宮廷が護衛兵を募っている"))
                            : message(tr("{1}国で紛争が起こった !"), {placeText(s)}));
    // The Japanese numbers' blanks take "( 10/ 10)" past the right edge; a translation
    // shows "(10/10)" whole.
    const std::string counter = inJapanese() ? formatText("(@/@)", {t, g.rounds})
                                             : "(" + std::to_string(t) + "/" + std::to_string(g.rounds) + ")";
    drawText(kRoundCounterAt.x, kRoundCounterAt.y, counter, 1, 1, kWhite);
}

int askArmy(const HegemonGame& g) {
    for (int k = 1; k <= kArmies; ++k) {
        if (!offered(g, k)) continue;
        drawClickBox(armyBox(k));
        printArmy(g, k, kTextYellow);
    }
    printAt(kArmyPromptAt.x, kArmyPromptAt.y, kTextWhite, tr("秦は、どの軍団を派遣しますか ?"));
    const int chosen = *waitForHit(armyChosenAt, g);
    for (int k = 1; k <= kArmies; ++k) {
        if (!offered(g, k)) continue;
        fillBox(armyBox(k), kBlack);
        printArmy(g, k, kTextYellow);
    }
    printArmyNumber(chosen, kTextMagenta);
    return chosen;
}

void showDecision(const HegemonGame& g, const RoundResult& r, int t) {
    const int s = r.place, p = r.decider;
    if (s == kCourt) {
        fillBox(kHeader, kBlack);
        // TRANSLATORS: {1} is the power that sent the weakest army to the court; the round
        // counter is cleared for this one, so it may run to x 639 (40 cells).
        showMessage(message(tr("{1}は派遣兵少数のため威信が低下した"), {powerText(p)}));
        pause(50);
        printStrength(g, p, s, t, kTextMagenta);
        markCourt(p);
    } else {
        // TRANSLATORS: {1} is the state, {2} the power that took it.
        showMessage(message(tr("{1}国は{2}が支配下においた"), {placeText(s), powerText(p)}));
        pause(50);
        printStrength(g, p, s, t, kTextCyan);
        fillState(s, p);
    }
    // Re-fought places change only the map.
    for (const Decision& d : r.refought) {
        if (d.place == kCourt) markCourt(d.decider);
        else fillState(d.place, d.decider);
    }
    printPrestige(g, p);
    // A re-fight may also have changed another power's prestige: keep every shown score true.
    for (const Decision& d : r.refought)
        if (d.decider != p) printPrestige(g, d.decider);
}

RoundResult playRoundOnScreen(HegemonGame& g, int t, Random& rng, const Observer& observer) {
    g.round = t;
    const int s = chooseDisputedPlace(g, rng);
    announce(g, s, t);
    int army = kArmies;
    if (hasArmyLeft(g, kPerson, t)) {
        if (observer) observer(Step::AskingArmy, g);
        army = askArmy(g);
    }
    sendArmy(g, kPerson, t, army);
    fillBox(kAnnouncement, kBlack);
    for (int p = 1; p <= kComputerPowers; ++p)
        sendArmy(g, p, t, hasArmyLeft(g, p, t) ? chooseArmy(g, p, s, t, rng) : kArmies);
    for (int p = 1; p <= kPowers; ++p) printStrength(g, p, s, t, s == kCourt ? kTextCyan : kTextMagenta);
    const RoundResult r = playRound(g, t, s);
    if (r.decider) {
        showDecision(g, r, t);
        pause(100);
    } else if (t != kFullRounds) {
        showMessage(s == kCourt ? tr("勢力拮抗のため威信低下国は未定") : tr("勢力拮抗のため支配権は未定"));
        pause(100);
    }
    if (observer) observer(Step::RoundPlayed, g);
    return r;
}

// ---- End --------------------------------------------------------------------------------

Replay endScreen(const HegemonGame& g) {
    for (int p = 1; p <= kPowers; ++p) printPrestige(g, p);
    fillBox(kWinnerArea, kBlack);
    // TRANSLATORS: {1} is the winning power; drawn twice the size from x 286, at most 22 cells.
    drawText(286, 0, message(tr("{1}は列強の盟主となった"), {powerText(finalWinner(g))}), 2, 2, kYellow);
    printBlanks(0, kArmyRow, kArmyRowBlanks, kTextWhite);
    printBlanks(0, kArmyStrengthRow, kArmyRowBlanks, kTextWhite);
    return askReplay(kReplay);
}

Replay playOneGame(const Observer& observer) {
    Random& rng = programRandom();
    HegemonGame g = newHegemonGame();
    drawDispatchStyles(g, rng);
    g.gameType = chooseGameType();
    setDefaultArmies(g);
    if (g.gameType == 2) g.rounds = chooseRounds();
    if (g.gameType == 3) {
        chooseStrengths(g);
        assignComputerStrengths(g, rng);
    }
    drawBoard(g);
    finishArmies(g);
    if (observer) observer(Step::ArmiesReady, g);
    for (int t = 1; t <= g.rounds; ++t)
        if (playRoundOnScreen(g, t, rng, observer).gameOver) break;
    return endScreen(g);
}

}  // namespace

void playCentralPlainHegemon(const hegemon::Observer& observer) {
    playUntilDeclined([&] { return playOneGame(observer); });
}

void playCentralPlainHegemon() { playCentralPlainHegemon(hegemon::Observer{}); }

}  // namespace tessaro
