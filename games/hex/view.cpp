#include "games/hex/view.h"

#include <array>
#include <cstdlib>
#include <string>

#include "screen/numbers.h"

namespace tessaro::hex::view {

namespace {

constexpr std::array<const char*, kLetters + 1> kLetterTexts{
    // TRANSLATORS: the letters of the lands, printed on the board and named in the events.
    "", N_("Ａ"), N_("Ｂ"), N_("Ｃ"), N_("Ｄ"), N_("Ｅ"), N_("Ｆ"), N_("Ｇ"), N_("Ｈ"), N_("Ｉ")};
constexpr std::array<Point, kCorners + 1> kCornerMarks{{{0, 0}, {197, 3}, {357, 93}, {357, 273}, {197, 363}, {37, 273}, {37, 93}}};
constexpr std::array<Rect, kCorners + 1> kCornerHits{{
    {0, 0, 0, 0},
    {193, 0, 224, 36},
    {353, 90, 384, 126},
    {353, 270, 384, 306},
    {193, 360, 224, 396},
    {33, 270, 64, 306},
    {33, 90, 64, 126},
}};


// The owner's disc of radius 10 on the land's mark.
void drawOwnerDisc(const HexBoard& b, LandRef l) {
    drawDisc(32 * l.col + 13, centreY(l) - 6, 10, playerColour(b.at(l).owner));
}

}  // namespace

std::array<Point, 6> hexagon(int x, int y) {
    return {{{x - 5, y}, {x + 6, y - 18}, {x + 27, y - 18}, {x + 38, y}, {x + 27, y + 18}, {x + 6, y + 18}}};
}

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
    printAt(4 * l.col + 2, centreY(l) / 18, textColour, letterText(b.at(l).letter));
}

Point markAt(LandRef l) { return {32 * l.col + 5, centreY(l) - 16}; }

Rect markBox(Point at) { return {at.x, at.y, at.x + 16, at.y + 18}; }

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
    floodFill(32 * l.col + 18, centreY(l), typeColour(b.at(l).type), kWhite);
    printLetter(b, l, kTextWhite);
}

Point cornerMarkAt(int k) { return kCornerMarks[k]; }

bool cornerHit(int k, Click c) { return kCornerHits[k].strictlyContains(c.x, c.y); }

std::optional<LandRef> landAt(Click c) {
    const int x = c.x, y = c.y;
    // A purchase click counts within these limits only, narrower than the column bands
    // (x 33 to 384) and than the board's drawing (x 27 to 390).
    constexpr Rect kClickLimits{38, 0, 379, 396};
    if (!kClickLimits.contains(x, y)) return std::nullopt;
    const int col = static_cast<int>(intPart((x - 33) / 32.0)) + 1;
    const int shifted = y - 18 * std::abs(col - kCentreColumn);
    if (shifted < 0) return std::nullopt;
    const int row = shifted / 36 + 1;
    if (row > columnHeight(col)) return std::nullopt;
    return LandRef{col, row};
}

std::optional<int> baseAt(const HexGame& g, Click c) {
    for (int k = 1; k <= kCorners; ++k)
        if (cornerFree(g, k) && cornerHit(k, c)) return k;
    return std::nullopt;
}

std::optional<PurchaseChoice> purchaseAt(const HexGame& g, int p, Click c) {
    if (kNoPurchase.box.strictlyContains(c.x, c.y)) return PurchaseChoice{};
    const std::optional<LandRef> land = landAt(c);
    if (land && purchasable(g, *land, p)) return PurchaseChoice{land};
    return std::nullopt;
}

void printStatusLine(const HexGame& g, int p) {
    moveCursor(64, 2 * p + 9);
    setTextColour(kTextYellow);
    printFormatted("#####@##", {g.players[p].assets, "    ", g.players[p].lands});
}

void printAssets(const HexGame& g, int p) {
    moveCursor(64, 2 * p + 9);
    setTextColour(kTextYellow);
    printFormatted("#####", {g.players[p].assets});
}

void printLands(const HexGame& g, int p) {
    moveCursor(73, 2 * p + 9);
    setTextColour(kTextYellow);
    printFormatted("##", {g.players[p].lands});
}

}  // namespace tessaro::hex::view
