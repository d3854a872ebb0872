#pragma once
// Boards drawn as pictures: six rows of six tokens, "." neutral, "b"/"r" a monopoly of
// BLUE/RED, "B1".."B3"/"R1".."R3" an office of that size.
#include <array>
#include <sstream>
#include <string>

#include "games/sales/rules.h"

namespace tessaro::sales::testing {

using Picture = std::array<const char*, kSize>;

inline SalesCell cellFrom(const std::string& token) {
    SalesCell c;
    if (token == "b" || token == "r") {
        c.code = token == "b" ? kBlueMonopoly : kRedMonopoly;
        c.level = 1;
    } else if (token.size() == 2 && (token[0] == 'B' || token[0] == 'R')) {
        c.code = token[0] == 'B' ? kBlueOffice : kRedOffice;
        c.level = token[1] - '0' + 1;
    }  // anything else: neutral
    return c;
}

inline SalesGame gameFrom(const Picture& rows, int round = 1, int lastRound = 9) {
    SalesGame g;
    newGame(g);
    g.round = round;
    g.lastRound = lastRound;
    for (int y = 0; y < kSize; ++y) {
        std::istringstream in(rows[y]);
        std::string token;
        for (int x = 0; x < kSize; ++x) {
            in >> token;
            g.board[x][y] = cellFrom(token);
        }
    }
    const Counts n = countStates(g, Layer::Real);
    g.count[kBluePlayer] = n.blue;
    g.count[kRedPlayer] = n.red;
    return g;
}

inline std::string tokenOf(const SalesCell& c) {
    switch (c.code) {
    case kBlueMonopoly: return "b";
    case kRedMonopoly: return "r";
    case kBlueOffice: return {'B', static_cast<char>('0' + c.level - 1)};
    case kRedOffice: return {'R', static_cast<char>('0' + c.level - 1)};
    default: return ".";
    }
}

// The board as a picture, one row a line, tokens separated by one blank.
inline std::string pictureOf(const SalesGame& g) {
    std::string out;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (x) out += ' ';
            out += tokenOf(g.board[x][y]);
        }
        out += "\n";
    }
    return out;
}

inline std::string pictureOf(const Picture& rows) { return pictureOf(gameFrom(rows)); }

// The three things every move leaves true: an office's owner is at least as strong in its
// state, a monopoly's owner stronger, a neutral state's powers equal. "" when they hold.
inline std::string brokenInvariant(SalesGame g) {
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            const SalesCell c = g.board[x][y];
            computePowers(g, x, y, Layer::Real);
            const int blue = g.power[kBluePlayer], red = g.power[kRedPlayer];
            const std::string at = " at (" + std::to_string(x) + "," + std::to_string(y) + ")";
            const bool levelFits = c.code == 0 ? c.level == 0 : c.code <= 2 ? c.level == 1 : c.level >= 2 && c.level <= 4;
            if (c.code < 0 || c.code > 4 || !levelFits) return "code and level disagree" + at;
            if (c.code == kBlueOffice && blue < red) return "BLUE's office out-powered" + at;
            if (c.code == kRedOffice && red < blue) return "RED's office out-powered" + at;
            if (c.code == kBlueMonopoly && blue <= red) return "BLUE's monopoly without the lead" + at;
            if (c.code == kRedMonopoly && red <= blue) return "RED's monopoly without the lead" + at;
            if (c.code == kNeutral && red != blue) return "neutral state with unequal powers" + at;
        }
    return "";
}

}  // namespace tessaro::sales::testing
