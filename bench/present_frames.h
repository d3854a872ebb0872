#pragma once
// The frames that the present benchmarks show, on the desktop (present_bench.cpp) and in
// the page (web_present.cpp): a board in play, and a second canvas that differs from it
// everywhere (another screen), by one stone placed, or by a move (a stone, two stones
// turned beside it and two counts printed), its damage either just those or, as a game
// that redraws its whole board for a move marks it, the whole canvas.
#include <memory>

#include "screen/canvas/canvas.h"
#include "screen/canvas/damage.h"

namespace tessaro {

enum class Change { Whole, OneCell, Move, MoveMarkedWhole };

// A board of 8 x 8 cells with stones, a grid and a panel of texts: a game in progress.
inline std::unique_ptr<Canvas> board(int background = kDarkGreen) {
    auto cv = std::make_unique<Canvas>();
    fillBox(*cv, 0, 0, 639, 431, background);
    for (int i = 0; i <= 8; ++i) {
        drawLine(*cv, 72, 36 * i + 81, 328, 36 * i + 81, kWhite);
        drawLine(*cv, 32 * i + 72, 81, 32 * i + 72, 369, kWhite);
    }
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((r * 3 + c) % 4 != 0) drawDisc(*cv, 32 * c + 88, 36 * r + 99, 14, (r + c) % 3 ? kBlue : kRed);
    for (int row = 4; row < 20; row += 2) putText(*cv, 48, row, U"ＢＬＵＥ　獲得領域　３２", row & 7);
    return cv;
}

struct Frames {
    std::unique_ptr<Canvas> a = board(), b;
    Damage change;  // what differs between a and b, either way round
    explicit Frames(Change what) {
        b = what == Change::Whole ? board(kDarkBlue) : std::make_unique<Canvas>(*a);
        b->damage.clear();
        if (what == Change::Whole) {
            b->damage.addEverything();
        } else {
            drawDisc(*b, 32 * 3 + 88, 36 * 4 + 99, 14, kYellow);
            if (what != Change::OneCell) {
                drawDisc(*b, 32 * 4 + 88, 36 * 4 + 99, 14, kYellow);
                drawDisc(*b, 32 * 5 + 88, 36 * 4 + 99, 14, kYellow);
                putText(*b, 64, 6, U"３５", kTextYellow);
                putText(*b, 64, 8, U"２９", kTextYellow);
            }
        }
        if (what == Change::MoveMarkedWhole) b->damage.addEverything();
        change = b->damage;
    }
};

}  // namespace tessaro
