#pragma once
// How the window is opened: the SDL hints (and the environment) set before SDL starts,
// and the window's flags.
// tools/bare_window.cpp opens its window through the same two, so that start-up is
// measured against a bare window that costs what ours costs.
#include <SDL.h>

#include <string>

#if defined(__unix__) && !defined(__APPLE__)
#include <sys/stat.h>
#endif

namespace tessaro {

// An environment variable's value, or nullptr when it is unset or empty.
inline const char* environmentValue(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value ? value : nullptr;
}

// SDL connects to the D-Bus session bus as it starts. Where no bus is to be found, libdbus
// would autolaunch one with dbus-launch, and that daemon outlives the game: an address
// libdbus cannot use lets the connection fail at once instead. A bus given by the address
// or at $XDG_RUNTIME_DIR/bus is used as before, for the screen saver and input methods.
inline void keepDbusFromAutolaunching() {
#if defined(__unix__) && !defined(__APPLE__)
    if (environmentValue("DBUS_SESSION_BUS_ADDRESS")) return;
    if (const char* runtime = environmentValue("XDG_RUNTIME_DIR")) {
        struct stat bus {};
        if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
    }
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
}

inline void setSdlStartupHints() {
    keepDbusFromAutolaunching();
    // The window surface is the X server's own image, not a renderer's texture: under X
    // servers without GPUs the OpenGL path costs threads and a slow first frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A game that waits for a click must not keep the screen on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SIGINT and SIGTERM are the program's own to handle (screen/window/signals.h), so that they
    // end it with their own status rather than as a closed window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Every input of the games is a click, so the click that brings the window to the
    // front counts as well: SDL would drop one that comes with the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Given an X display, X11 alone: SDL would otherwise go on to probe Wayland when that
    // display cannot be opened, and the probe prints its own complaints. On a Wayland
    // desktop DISPLAY names XWayland.
    if (!environmentValue("SDL_VIDEODRIVER") && environmentValue("DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

constexpr Uint32 kSdlWindowFlags = SDL_WINDOW_RESIZABLE;

}  // namespace tessaro
