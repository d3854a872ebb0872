// The floor for start-up: a window opened as tessaro opens its own, showing one grey
// frame and nothing else. tools/startup_time.py compares the two.
#include "screen/canvas/canvas.h"
#include "screen/window/sdl_startup.h"

int main() {
    tessaro::setSdlStartupHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare_window", 0, 0, tessaro::kCanvasWidth, tessaro::kCanvasHeight,
                                          tessaro::kSdlWindowFlags);
    // Drawn into the window's own pixels, as tessaro draws.
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return 1;
    // The grey of the title screen's menu boxes, which startup_time.py waits for.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 128, 128, 128));
    SDL_UpdateWindowSurface(window);
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
    }
    SDL_Quit();
    return 0;
}
