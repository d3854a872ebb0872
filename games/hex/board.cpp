#include "games/hex/board.h"

#include <array>

#include "games/hex/layout.h"

namespace tessaro::hex {

namespace {

constexpr std::array<const char*, kLetters + 1> kLetterTexts{
    // TRANSLATORS: the letters of the lands, printed on the board and named in the events.
    "", N_("Ａ"), N_("Ｂ"), N_("Ｃ"), N_("Ｄ"), N_("Ｅ"), N_("Ｆ"), N_("Ｇ"), N_("Ｈ"), N_("Ｉ")};

// The owner's disc on the land's mark.
void drawOwnerDisc(const HexBoard& b, LandRef l) {
    const Point at = ownerDiscAt(l);
    drawDisc(at.x, at.y, kOwnerDiscRadius, playerColour(b.at(l).owner));
}

}  // namespace

std::string_view letterText(int letter) { return letter == 0 ? "" : tr(kLetterTexts[letter]); }

void drawLand(const HexBoard& b, LandRef l) {
    const std::array<Point, 6> v = hexagon(32 * l.col, centreY(l));
    drawPolygon(v, kWhite, typeColour(b.at(l).type));
    printLetter(b, l, kTextWhite);
}

void drawBoard(const HexBoard& b) {
    for (LandRef l : allLands()) drawLand(b, l);
}

void printLetter(const HexBoard& b, LandRef l, int textColour) {
    const Point at = letterCell(l);
    printAt(at.x, at.y, textColour, letterText(b.at(l).letter));
}

void drawPurchasableMark(LandRef l) {
    const Point p = markAt(l);
    drawText(p.x, p.y, "※", 1, 1, kGreen);
}

void erasePurchasableMarks(const HexBoard& b) {
    for (LandRef l : allLands()) {
        if (b.at(l).owner != 0) continue;
        fillBox(markBox(markAt(l)), typeColour(b.at(l).type));
    }
}

void drawOwnedMark(const HexBoard& b, LandRef l) {
    fillBox(markBox(markAt(l)), typeColour(b.at(l).type));
    drawOwnerDisc(b, l);
}

void drawBaseMark(const HexBoard& b, LandRef l) {
    // The base's box ends two pixels left of an owned land's.
    Rect box = markBox(markAt(l));
    box.x2 -= 2;
    fillBox(box, typeColour(1));
    drawOwnerDisc(b, l);
}

void drawBackToNeutral(const HexBoard& b, LandRef l) {
    // The outline is not closed any more: the mark boxes cover the pixel where the
    // upper-left edge crosses their top row, and the next column's hexagons, drawn later,
    // cover pixels of the right-hand edges. Drawn again, it keeps the fill inside this land.
    const std::array<Point, 6> v = hexagon(32 * l.col, centreY(l));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point a = v[i], e = v[(i + 1) % v.size()];
        drawLine(a.x, a.y, e.x, e.y, kWhite);
    }
    const Point from = fillPoint(l);
    floodFill(from.x, from.y, typeColour(b.at(l).type), kWhite);
    printLetter(b, l, kTextWhite);
}

void printStatusLine(const HexGame& g, int p) {
    moveCursor(kAssetsCol, playerRow(p));
    setTextColour(kTextYellow);
    printFormatted("#####@##", {g.players[p].assets, "    ", g.players[p].lands});
}

void printAssets(const HexGame& g, int p) {
    moveCursor(kAssetsCol, playerRow(p));
    setTextColour(kTextYellow);
    printFormatted("#####", {g.players[p].assets});
}

void printLands(const HexGame& g, int p) {
    moveCursor(kLandsCol, playerRow(p));
    setTextColour(kTextYellow);
    printFormatted("##", {g.players[p].lands});
}

}  // namespace tessaro::hex
