#include "games/hegemon/play.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/hegemon/computer.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace {

using namespace hegemon;

// ---- Layout -----------------------------------------------------------------------------

struct PowerArea {
    Rect outline;
    Point name;      // pixel, 2 x 2
    Point prestige;  // text cell of the "####" field
    // Where a translated name is centred: the region, in the north and south only the part
    // left of the prestige, which it keeps a cell clear of.
    Rect nameBox;
};
constexpr PowerArea kPowerAreas[kPowers + 1] = {
    {},
    {{360, 36, 584, 81}, {450, 42}, {62, 3}, {360, 36, 488, 81}},
    {{584, 81, 632, 333}, {592, 176}, {74, 13}, {584, 81, 632, 333}},
    {{360, 333, 584, 378}, {450, 339}, {62, 20}, {360, 333, 488, 378}},
    {{312, 81, 360, 333}, {320, 176}, {40, 13}, {312, 81, 360, 333}},
};

struct StateArea {
    Rect outline;
    Point name;  // text cell
};
constexpr StateArea kStateAreas[10] = {
    {},
    {{360, 81, 456, 189}, {50, 7}},   {{360, 189, 424, 333}, {48, 14}}, {{424, 261, 528, 333}, {58, 16}},
    {{456, 117, 552, 189}, {62, 8}},  {{504, 189, 584, 261}, {67, 12}}, {{528, 261, 584, 333}, {68, 16}},
    {{552, 81, 584, 189}, {70, 7}},   {{488, 81, 552, 117}, {64, 5}},   {{456, 81, 488, 117}, {58, 5}},
};
constexpr Point kCourtName{57, 12};
constexpr Point kCourtCentre{465, 225};
constexpr int kCourtRadius = 20;

// The three boxes of the game-type and rounds screens. Clicks are taken over the boxes and
// the gaps between them, borders included, the gaps split at y 216 and 270.
constexpr Rect kOptionBoxes[3] = {{220, 170, 420, 208}, {220, 224, 420, 262}, {220, 278, 420, 316}};
constexpr Rect kOptionBand{220, 170, 420, 316};
constexpr int kOptionSplits[2] = {216, 270};

// The title's own area, as a box that is never drawn: English keeps to it by the box label
// rule, narrower where the name is longer.
constexpr LabelledBox kTitle{{206, 32, 433, 71}, {208, 34}, N_("中 原 の 覇 者"), 2, 2, kRed};

// The strength screen's twelve values in two rows of six (12..7 above, 6..1 below), on a
// panel cleared for every army.
constexpr Rect kValuePanel{170, 128, 586, 206};
Rect valueBox(int c, int r) { return {170 + 70 * c, 128 + 40 * r, 236 + 70 * c, 166 + 40 * r}; }
// A value answers over its box's width, side borders included; the rows split at y 168, so
// the gap under the top row (y 167) belongs to it, and the bottom row's bottom border
// (y 206) to neither.
constexpr Rect kValueBand{170, 128, 586, 205};
constexpr int kBottomValuesFrom = 168;
constexpr Point kStrengthPromptAt{23, 3};
constexpr int kStrengthPromptBlanks = 56;
// Army k's line on the strength screen, its strength from column 11; the budget line, whose
// remainder is printed again after every choice, 28 cells on.
int armyLine(int k) { return 2 * k + 2; }
constexpr int kStrengthColumn = 11;
constexpr Point kBudgetLineAt{27, 14}, kRemainingAt{55, 14};

// The person's armies along the bottom: army k's number and strength in text rows 22 and 23
// from column 4k + 2, its box under them while it is offered. A box answers from its left
// border to just before its right one.
constexpr int kArmyRow = 22, kArmyStrengthRow = 23;
int armyColumn(int k) { return 4 * k + 2; }
Rect armyBox(int k) { return {32 * k + 10, 393, 32 * k + 38, 431}; }
Rect armyBand(int k) { return {32 * k + 10, 393, 32 * k + 37, 431}; }
constexpr Point kArmyPromptAt{48, 22};
// What the end screen blanks of the two army rows.
constexpr int kArmyRowBlanks = 79;

// The table of sent strengths: power p's column, place s's row (the names in row 0).
Point tableCell(int p, int s) { return {7 * p + 3, 2 * s}; }

// The header: a round's announcement, results and messages from x 320, the round counter
// from x 570. Clearing the announcement leaves the counter; the court's loser and the end
// clear the counter too, and the winner's line twice the height from the canvas top.
constexpr Point kMessageAt{320, 9}, kRoundCounterAt{570, 9};
constexpr Rect kHeader{320, 9, 639, 29};
constexpr Rect kAnnouncement{320, 9, 569, 29};
constexpr Rect kWinnerArea{320, 0, 639, 35};

Rect inset(const Rect& r) { return {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}; }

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

// 秦's armies that can go to this round's dispute.
bool offered(const HegemonGame& g, int k) { return k <= g.powers[kPerson].topArmy && canSend(g, kPerson, k); }

}  // namespace

// ---- Hit tests --------------------------------------------------------------------------

namespace hegemon {

std::optional<int> optionChosenAt(Click click) {
    if (!kOptionBand.contains(click.x, click.y)) return std::nullopt;
    return click.y < kOptionSplits[0] ? 1 : click.y < kOptionSplits[1] ? 2 : 3;
}

std::optional<int> strengthChosenAt(StrengthRange range, Click click) {
    if (!kValueBand.contains(click.x, click.y)) return std::nullopt;
    const bool bottom = click.y >= kBottomValuesFrom;
    for (int c = 0; c < 6; ++c) {
        const Rect box = valueBox(c, 0);
        if (click.x < box.x1 || click.x > box.x2) continue;
        const int v = bottom ? 6 - c : 12 - c;
        if (range.allows(v)) return v;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> armyChosenAt(const HegemonGame& g, Click click) {
    for (int k = 1; k <= kArmies; ++k) {
        if (!armyBand(k).contains(click.x, click.y)) continue;
        if (offered(g, k)) return k;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace hegemon

namespace {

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
    const int rows[] = {10, 13, 16};
    const std::string_view labels[] = {a, b, c};
    for (const Rect& r : kOptionBoxes) drawClickBox(r);
    for (int i = 0; i < 3; ++i) {
        const std::string_view text = tr(labels[i]);
        printAt(japanese ? labelCol : kBoxMiddleCol - textCells(text) / 2, rows[i], kTextYellow, text);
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
        drawText(138 + 70 * c + (v < 10 ? 16 : 0), 130 + 40 * r, numberText(v), 4, 2, allowed ? kYellow : kRed);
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
