// What the game screen draws of the board, on a headless screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/hex/board.h"
#include "games/hex/layout.h"
#include "tests/games/hex/session.h"

namespace tessaro::hex {
namespace {

using namespace testing;

// A land that rebels is filled back to its type colour inside its own outline only, after
// the mark boxes have been drawn over every land: nothing outside its hexagon changes.
TEST(HexView, BackToNeutralStaysInItsLand) {
    Session s;  // for its screen
    HexBoard b;
    // Neighbours differ in type, so a fill that runs into one shows.
    for (LandRef l : allLands()) b.at(l) = {(l.col + l.row) % 7 + 1, 1, 0};
    drawBoard(b);
    for (LandRef l : {LandRef{1, 3}, LandRef{5, 5}, LandRef{6, 1}, LandRef{4, 5}}) {
        b.at(l).owner = 2;
        drawOwnedMark(b, l);
    }
    erasePurchasableMarks(b);
    for (LandRef l : {LandRef{1, 3}, LandRef{5, 5}, LandRef{6, 1}}) {
        const Canvas before = s.canvas();
        b.at(l).owner = 0;
        drawBackToNeutral(b, l);
        const int x = 32 * l.col, y = centreY(l);
        EXPECT_EQ(s.canvas().pixel(x + 13, y - 6), typeColour(b.at(l).type)) << "the disc is gone on " << l.code();
        int changedOutside = 0;
        for (int py = 0; py < kCanvasHeight; ++py)
            for (int px = 0; px < kCanvasWidth; ++px) {
                // The hexagon, its outline and one pixel more.
                const int dy = std::abs(py - y);
                const double slant = 11.0 * dy / 18;
                const bool inLand = dy <= 19 && px - x >= -6 + slant && px - x <= 39 - slant;
                changedOutside += !inLand && s.canvas().pixel(px, py) != before.pixel(px, py);
            }
        EXPECT_EQ(changedOutside, 0) << "the fill of " << l.code() << " ran out of it";
    }
    EXPECT_EQ(s.canvas().pixel(32 * 4 + 13, centreY({4, 5}) - 6), playerColour(2)) << "the neighbour keeps its disc";
}

}  // namespace
}  // namespace tessaro::hex
