/*
 * Draws the map, player header, table, prompts and keypad for the phases, and waits for the
 * answers. Text goes to character cells, while boxes, outlines and fills use pixels. Nothing is
 * stored here: numbers come from the game passed in, and the canvas remembers what was painted.
 * drawMap therefore has to run before redrawRegion, which reads a pixel back and fills up to the
 * white outlines.
 */
#include "games/pentagon/phases.h"

#include <string>

#include "screen/services.h"

namespace tessaro::pentagon {

// Choices outside 0-9 fall to the nearest end, so the shift only sees 1 to 8: choice 3 gives 1 <<
// 4 = 16 units.
MessageTime MessageTime::fromChoice(int i) {
    if (i <= 0) return {None, 0};
    if (i >= 9) return {UntilClick, 0};
    return {Timed, 1 << (i + 1)};
}

void printFormattedAt(int col, int row, int colour, std::string_view format,
                      std::initializer_list<PrintItem> items) {
    moveCursor(col, row);
    setTextColour(colour);
    printFormatted(format, items);
}

void printItemsAt(int col, int row, int colour, std::initializer_list<PrintItem> items) {
    moveCursor(col, row);
    setTextColour(colour);
    printText(items);
}

void clearPrompt(int cells) { printBlanks(kPromptCol, kPromptRow, cells); }

void printPrompt(int colour, std::string_view text) { printAt(kPromptCol, kPromptRow, colour, text); }

void printPhaseName(int colour, std::string_view text) { printAt(kPhaseCol, kPhaseRow, colour, text); }

// Only the first loop moves with the argument: with 4 it blanks rows 4 to 7 from column 57 and
// leaves row 3 alone.
void wipePanel(int firstRowFrom57) {
    clearPrompt();
    for (int row = firstRowFrom57; row < firstRowFrom57 + 4; ++row) printBlanks(57, row, 23);
    for (int row = 7; row <= 11; ++row) printBlanks(61, row, 19);
}

void clearPanelRow4() { printBlanks(57, 4, 22); }

void clearRightPanel() {
    fillBox(kBackRow, kBlack);
    fillBox(kPanelBelow, kBlack);
}

void drawMap() {
    // Grey is also playerColour's answer for a neutral region, so an unowned region needs no fill
    // afterwards.
    for (int n = 1; n <= kRegions; ++n) {
        const auto outline = regionOutline(n);
        drawPolygon(std::span<const Point>(outline), kWhite, kGrey);
    }
}

void redrawRegion(const PentagonGame& g, int n) {
    const Point p = fillPoint(n);
    const int colour = playerColour(g.region(n).owner);
    // A region is always painted whole, so one pixel tells whether it has the colour already.
    if (screen().canvas.pixel(p.x, p.y) != colour) floodFill(p.x, p.y, colour, kWhite);
    // Printed after the fill, which would otherwise cover the digits.
    printSoldierCount(g, n);
}

void printSoldierCount(const PentagonGame& g, int n) {
    const TextCellPos c = soldierCell(n);
    printFormattedAt(c.col, c.row, kTextYellow, "##", {g.region(n).soldiers});
}

// The amount replaces the one shown, so callers pass the region's running total, not just the
// latest move.
void showIncoming(int n, int amount) {
    const TextCellPos c = incomingCell(n);
    printFormattedAt(c.col, c.row, kTextMagenta, "##", {amount});
}

void eraseIncoming(int n) {
    const TextCellPos c = incomingCell(n);
    printBlanks(c.col, c.row, 2);
}

void showPlayerHeader(int p) {
    fillBox(kHeaderColourBox, playerColour(p));
    printAt(49, 0, kTextWhite, message(tr("{1}番プレイヤー"), {p}));
}

// The format ends in the same fields as updatePlayerTableLine's, which rewrites only the counts;
// their widths have to change together.
void printPlayerTableLine(const PentagonGame& g, int p) {
    fillBox(tableColourBox(p), playerColour(p));
    printFormattedAt(kTableCol, playerTableRow(p), kTextWhite, "#@######@###",
                     {p, "   ", g.player(p).regionCount, " ", g.player(p).soldiersTotal});
}

void updatePlayerTableLine(const PentagonGame& g, int p) {
    printFormattedAt(kTableCountsCol, playerTableRow(p), kTextWhite, "######@###",
                     {g.player(p).regionCount, " ", g.player(p).soldiersTotal});
}

void printTotalMoney(long long money) {
    printFormattedAt(63, 11, kTextYellow, "@#####", {tr("総資産  "), money});
}

CountAction askKeypad(int most, bool offKeypadCounts) {
    for (int i = 0; i <= 9; ++i) drawClickBox(keypadRect(i));
    for (int i = 0; i <= 9; ++i) drawText(keypadLabel(i).x, keypadLabel(i).y, numberText(i), 2, 1, kYellow);
    return *waitForHit(keypadAnswerAt, most, offKeypadCounts);
}

void messagePause(const MessageTime& t) {
    switch (t.kind) {
    // Returns without waiting at all, which is why playToTheEnd makes a short pause of its own
    // each turn.
    case MessageTime::None:
        return;
    case MessageTime::Timed:
        pause(t.units);
        return;
    case MessageTime::UntilClick:
        drawLabelledBox(kPauseBox);
        waitForAnyClick();
        fillBox(kPauseBox.box, kBlack);
        return;
    }
}

}  // namespace tessaro::pentagon
