#pragma once
// Where a person clicks Hex War's targets: inside each box, land or corner, clear of its
// edges. Used by the screen tests and the fuzz target alike.
#include "games/hex/rules.h"
#include "games/hex/layout.h"
#include "screen/canvas/canvas.h"

namespace tessaro::hex::testing {

// The game's box on the title menu, and a point in it.
constexpr int kHexWarChoice = 1;
constexpr Point kMenuHexWar{190, 200};

inline Point playersAt(int n) { return {46 * n + 136, 109}; }
constexpr Point kOptionalYesAt{264, 216}, kOptionalNoAt{422, 216};
// The options screen's boxes 1-5, victory condition to "変更終了".
inline Point changeAt(int box) { return {298, 225 + 36 * (box - 1)}; }
constexpr int kDoneBox = 5;
inline Point victoryAt(int v) { return {46 * ((v - 6) % 11) + 97, 46 * ((v - 6) / 11) + 220}; }
inline Point frequencyAt(int f) { return {36 * (f % 17) + 31, 36 * (f / 17) + 214}; }
inline Point personAt(int i, bool person) { return {person ? 264 : 406, 189 + 36 * i}; }

inline Point cornerAt(int k) {
    const Point m = kCornerMarks[k];
    return {m.x + 12, m.y + 15};
}
inline Point landPoint(LandRef l) { return {32 * l.col + 16, centreY(l)}; }
constexpr Point kNoPurchaseAt{520, 135};
constexpr Point kReplayYesAt{486, 132}, kReplayNoAt{577, 132};

}  // namespace tessaro::hex::testing
