#pragma once
// Where Pentagon War's tests (and its fuzz driver) click: a point well inside each target.
#include "games/pentagon/map.h"

namespace tessaro::pentagon {

inline Point messageTimeBox(int i) { return {46 * i + 113, 109}; }
inline Point playerCountBox(int n) { return {64 * n + 96, 109}; }
inline Point yesBox(int i) { return {264, 189 + 36 * i}; }
inline Point noBox(int i) { return {406, 189 + 36 * i}; }
inline Point regionPoint(int n) { return {32 * columnOf(n) + 16, 36 * rowOf(n) + 8}; }
inline Point keypadKey(int d) { return {535 + 60 * (d / 5), 112 + 26 * (d % 5)}; }
constexpr Point kMoveEnd{560, 109}, kUndo{560, 169}, kBackToSource{552, 109};
constexpr Point kHireEnd{562, 119};
constexpr Point kReplayYes{506, 135}, kReplayNo{597, 135};
constexpr Point kAnywhere{300, 420};

}  // namespace tessaro::pentagon
