#pragma once
// The canvas: a 640 x 432 graphics layer of palette indices under an 80 x 24 text layer.
// Everything here works on plain memory, so it is tested without any window.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/canvas/damage.h"

namespace tessaro {

constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 432;
constexpr int kTextCols = 80;
constexpr int kTextRows = 24;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 18;

// Graphics colours 0-15.
enum GraphicsColour : std::uint8_t {
    kBlack = 0, kGrey = 1, kDarkBlue = 2, kBlue = 3, kDarkRed = 4, kRed = 5,
    kDarkMagenta = 6, kMagenta = 7, kDarkGreen = 8, kGreen = 9, kDarkCyan = 10,
    kCyan = 11, kDarkYellow = 12, kYellow = 13, kLightGrey = 14, kWhite = 15,
};

// Text colours 0-7: a different numbering from the graphics colours.
enum TextColour : std::uint8_t {
    kTextBlack = 0, kTextBlue = 1, kTextRed = 2, kTextMagenta = 3, kTextGreen = 4,
    kTextCyan = 5, kTextYellow = 6, kTextWhite = 7,
};

struct Rgb { std::uint8_t r, g, b; };
extern const std::array<Rgb, 16> kGraphicsPalette;
extern const std::array<Rgb, 8> kTextPalette;

// Which part of its character a text cell shows.
enum class CellPart : std::uint8_t { Whole, Left, Right };

struct TextCell {
    char32_t ch = 0;  // 0: empty
    std::uint8_t colour = kTextWhite;
    CellPart part = CellPart::Whole;
    bool operator==(const TextCell&) const = default;
};

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

struct Canvas {
    std::array<std::uint8_t, kCanvasWidth * kCanvasHeight> pixels{};
    std::array<TextCell, kTextCols * kTextRows> text{};
    // What changed since the canvas was last shown; a new canvas was never shown. The
    // primitives and putText mark what they touch; writing to pixels or text directly
    // (setPixel included) marks nothing.
    Damage damage = Damage::everything();
    // Runs of graphics pixels shown above the text layer, one row each. Only the keyboard's
    // focus frame, on a copy of the game's canvas, has them, so that no glyph crosses it.
    std::vector<PixelRect> aboveText;

    std::uint8_t pixel(int x, int y) const { return pixels[y * kCanvasWidth + x]; }
    void setPixel(int x, int y, int c) {
        if (x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight)
            pixels[y * kCanvasWidth + x] = static_cast<std::uint8_t>(c);
    }
    const TextCell& cell(int col, int row) const { return text[row * kTextCols + col]; }
    TextCell& cell(int col, int row) { return text[row * kTextCols + col]; }

    void clear() {
        pixels.fill(0);
        text.fill(TextCell{});
        damage.addEverything();
    }
};

// Character width, as the Gothic and Mincho faces draw the character: one cell for what was
// single-byte in the old Japanese encodings (ASCII, half-width kana), and for the letters
// of Latin scripts (é, ß, ç, œ, ñ, ŵ, ...), the faces' Latin-1 signs drawn narrow (« », ¡)
// and the few punctuation marks drawn narrow (– • ‼ ‿ €). Two cells for the rest: the
// Japanese characters, the signs of Latin-1 that the faces draw full width, as the
// Japanese texts use them (×, ÷, °, ±, ...), the pinyin vowels with a caron, drawn full
// width too, and the minus sign −, which the Japanese texts use at two cells.
inline bool isHalfWidth(char32_t ch) {
    if (ch < 0x20) return false;
    if (ch <= 0x7E || (ch >= 0xFF61 && ch <= 0xFF9F)) return true;
    if (ch >= 0xA0 && ch <= 0x2FF)
        return std::u32string_view(U"¢£¥§¨¬°±´¶×÷").find(ch) == std::u32string_view::npos && !(ch >= 0x1CD && ch <= 0x1DC);
    return (ch >= 0x1E00 && ch <= 0x1EFF) || std::u32string_view(U"–•‼‿€").find(ch) != std::u32string_view::npos;
}
// Cells a character takes on the text layer: two for a full-width one.
inline int cellsOf(char32_t ch) { return isHalfWidth(ch) ? 1 : 2; }
inline int cellsOf(std::u32string_view text) {
    int n = 0;
    for (char32_t ch : text) n += cellsOf(ch);
    return n;
}

std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

// Graphics primitives, all clipped to the canvas.
void drawLine(Canvas& cv, int x1, int y1, int x2, int y2, int c);
void drawBox(Canvas& cv, int x1, int y1, int x2, int y2, int c);
void fillBox(Canvas& cv, int x1, int y1, int x2, int y2, int c);
void drawDisc(Canvas& cv, int x, int y, int r, int c);
void drawCircle(Canvas& cv, int x, int y, int r, int c);
void drawPolygon(Canvas& cv, std::span<const Point> vertices, int border, int fill);
// Four-connected fill of everything reachable from (x,y) without crossing `border`.
void floodFill(Canvas& cv, int x, int y, int fill, int border);

// Text layer: writes the characters from (col,row) in `colour`; returns the column after
// the last one written. Writing over one half of a full-width character empties the other
// half. Characters that would pass column 79 are dropped.
int putText(Canvas& cv, int col, int row, std::u32string_view text, int colour);

// The visible characters of `len` cells from (col,row), empty cells as spaces, the
// right halves of full-width characters skipped: what a reader sees there.
std::string textAt(const Canvas& cv, int col, int row, int len);
// A whole row, trailing blanks removed.
std::string textRow(const Canvas& cv, int row);
// The whole text layer for golden files: per row, its characters, then a line with each
// cell's colour digit ('.' for an empty or blank cell).
std::string textDump(const Canvas& cv);

}  // namespace tessaro
