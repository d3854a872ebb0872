/*
 * Converts between UTF-8 and code points, and writes and reads back the canvas's text layer.
 * putText fills cells, two for a full-width character, and marks them as damage; textAt reads
 * them, and textRow and textDump build on it. The part stored in a cell ties the two sides
 * together: putText keeps halves in pairs, and textAt skips the right ones to give a character
 * once.
 */
#include <algorithm>

#include "screen/canvas/canvas.h"

namespace tessaro {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte give the length; 0 stands for a byte that cannot
        // start a character.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {  // not UTF-8: show a replacement mark
            out.push_back(U'?');
            // Only one byte is skipped, so that a character right after a bad byte is still read.
            ++i;
            continue;
        }
        // Strips the length bits from the first byte; the later ones add six bits each. The bytes
        // E3 81 82 give 3, then C1, then 3042, in hex.
        char32_t ch = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) ch = (ch << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(ch);
        i += len;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t ch : s) {
        if (ch < 0x80) {
            out.push_back(static_cast<char>(ch));
        } else if (ch < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else if (ch < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        }
    }
    return out;
}

int putText(Canvas& cv, int col, int row, std::u32string_view text, int colour) {
    if (row < 0 || row >= kTextRows) return col;
    const auto c = static_cast<std::uint8_t>(colour);
    int firstTouched = kTextCols, lastTouched = -1;
    for (char32_t ch : text) {
        const int w = isHalfWidth(ch) ? 1 : 2;
        // The first character that does not fit ends the text, even if a narrower one follows it:
        // a full-width one at column 79 stops everything after it.
        if (col < 0 || col + w > kTextCols) break;
        // A full-width character cut in half by this one loses its other half.
        const int first = col, last = col + w - 1;
        firstTouched = std::min(firstTouched, first);
        lastTouched = std::max(lastTouched, last);
        // These tests need the old cells, so they come before the new ones are written.
        if (cv.cell(first, row).part == CellPart::Right && first > 0) {
            cv.cell(first - 1, row) = TextCell{};
            firstTouched = std::min(firstTouched, first - 1);
        }
        if (cv.cell(last, row).part == CellPart::Left && last + 1 < kTextCols) {
            cv.cell(last + 1, row) = TextCell{};
            lastTouched = std::max(lastTouched, last + 1);
        }
        if (w == 1) {
            cv.cell(col, row) = {ch, c, CellPart::Whole};
        } else {
            cv.cell(col, row) = {ch, c, CellPart::Left};
            cv.cell(col + 1, row) = {ch, c, CellPart::Right};
        }
        col += w;
    }
    // A half emptied beside the text counts as touched: a narrow character at column 11 over a
    // right half damages columns 10 and 11, pixels 80 to 95.
    if (lastTouched >= firstTouched)
        cv.damage.add({firstTouched * kCellWidth, row * kCellHeight, (lastTouched - firstTouched + 1) * kCellWidth,
                       kCellHeight});
    return col;
}

std::string textAt(const Canvas& cv, int col, int row, int len) {
    std::u32string out;
    for (int i = col; i < col + len && i < kTextCols; ++i) {
        const TextCell& cell = cv.cell(i, row);
        if (cell.part == CellPart::Right) continue;
        out.push_back(cell.ch == 0 ? U' ' : cell.ch);
    }
    return encodeUtf8(out);
}

std::string textRow(const Canvas& cv, int row) {
    std::string s = textAt(cv, 0, row, kTextCols);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string textDump(const Canvas& cv) {
    std::string out;
    for (int row = 0; row < kTextRows; ++row) {
        out += textRow(cv, row) + "\n";
        std::string colours;
        for (int col = 0; col < kTextCols; ++col) {
            const TextCell& c = cv.cell(col, row);
            // Colours are listed per cell, so a full-width character has two digits here under its
            // one character in the line above.
            const bool blank = c.ch == 0 || c.ch == U' ' || c.ch == U'\u3000';
            colours.push_back(blank ? '.' : static_cast<char>('0' + c.colour));
        }
        colours.erase(colours.find_last_not_of('.') + 1);
        out += colours + "\n";
    }
    return out;
}

}  // namespace tessaro
