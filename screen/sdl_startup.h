#pragma once
// How the window is opened: the SDL hints set before SDL starts, and the window's flags.
// tools/bare_window.cpp opens its window through the same two, so that start-up is
// measured against a bare window that costs what ours costs.
#include <SDL.h>

namespace tessaro {

inline void setSdlStartupHints() {
    // The window surface straight from the software renderer: under X servers without
    // GPUs the OpenGL path costs threads and a slow first frame for a 640 x 432 canvas.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

constexpr Uint32 kSdlWindowFlags = SDL_WINDOW_RESIZABLE;

}  // namespace tessaro
