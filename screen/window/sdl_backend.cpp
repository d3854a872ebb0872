#include "screen/window/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include "screen/picture/frame.h"
#include "screen/window/sdl_startup.h"
#include "screen/window/signals.h"
#include "screen/window/window_icon.h"

namespace tessaro {

namespace {

bool closingDisplay = false;

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib ends the program on any X error it has no handler for. Taking the window down can
// meet one that is harmless (an event SDL sent to the window just destroyed surfaces
// as BadWindow when the display closes), and it must not turn a clean exit into status 1.
// While the program runs, errors go to the handler there was before.
XErrorHandler runningHandler = nullptr;

// The window, once open. Another client may destroy it (`xdotool windowclose` does): that
// is the window closing, as a window manager's close box is, however the program learns
// it, by the DestroyNotify (see translate) or by SDL meeting BadWindow on its next
// request for the window, an error that is dropped.
Window ourWindow = None;
bool windowGone = false;

void windowDestroyed() {
    if (windowGone) return;
    windowGone = true;
    SDL_Event e{};
    e.type = SDL_QUIT;  // wakes whatever wait the program is in
    SDL_PushEvent(&e);
}

int onXError(Display* display, XErrorEvent* error) {
    if (closingDisplay || !runningHandler) return 0;
    if (ourWindow != None && error->resourceid == ourWindow &&
        (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        windowDestroyed();
        return 0;
    }
    return runningHandler(display, error);
}

// The X server gone (ended, or the connection closed): Xlib would print its own lines and
// exit; the program says so in one line of its own instead, and ends with status 1.
std::string programName = "tessaro";

int onXIOError(Display* display) {
    std::fprintf(stderr, "%s: lost the connection to display \"%s\"; the X server ended or closed it\n",
                 programName.c_str(), DisplayString(display));
    std::_Exit(1);
}

// A query that may name a window gone meanwhile: errors are only noted while it runs.
bool caughtXError = false;
int noteXError(Display*, XErrorEvent*) {
    caughtXError = true;
    return 0;
}

// One window property of 32-bit items, as read from the server; empty when there is none.
std::vector<unsigned long> windowProperty(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        actualType == type && format == 32 && data)
        items.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return items;
}

// Whether a window manager runs (its _NET_SUPPORTING_WM_CHECK window is there), to take
// windows full screen when asked. Without one the request does nothing, and SDL waits a
// tenth of a second each time for a change that never comes.
bool windowManagerRuns(Display* display) {
    const std::vector<unsigned long> check =
        windowProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) return false;
    // Left behind by a window manager that has ended, the property names a window gone.
    XSync(display, False);
    caughtXError = false;
    const XErrorHandler before = XSetErrorHandler(noteXError);
    XWindowAttributes attributes;
    const bool there = XGetWindowAttributes(display, check[0], &attributes) != 0;
    XSync(display, False);
    XSetErrorHandler(before);
    return there && !caughtXError;
}

// The same question asked before there is a window, on a connection of its own.
bool windowManagerRunsForNewWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return true;  // the full-screen request alone, as elsewhere
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    const bool answer = windowManagerRuns(display);
    XCloseDisplay(display);
    return answer;
}

// DISPLAY in its host:number.screen form, e.g. ":0.1": the server's part (":0") and
// the screen's; nullopt for a DISPLAY not of that form, which Xlib refuses in any case.
struct DisplayName {
    std::string server;
    std::optional<std::string> screen;
};

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<DisplayName> splitDisplay(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(colon + 1);
    const std::size_t dot = rest.find('.');
    if (!allDigits(rest.substr(0, dot))) return std::nullopt;
    DisplayName out{std::string(name.substr(0, colon + 1 + rest.substr(0, dot).size())), std::nullopt};
    if (dot != std::string_view::npos) out.screen = std::string(rest.substr(dot + 1));
    return out;
}

// Why the screen DISPLAY names cannot be used, or "" when it is not known to be at fault.
// Some numbers Xlib takes for a screen that is not there ("-1", beyond 255, the most a
// server can have), and SDL then fails in X errors of its own; so those are refused before
// SDL starts. `askServer`, once the display could not be opened: whether the server there
// has that screen.
std::string screenFault(std::string_view display, bool askServer) {
    const std::optional<DisplayName> name = splitDisplay(display);
    if (!name || !name->screen) return "";
    const std::string& screen = *name->screen;
    if (!allDigits(screen)) return "\"" + screen + "\" is not a screen number";
    const std::size_t first = std::min(screen.find_first_not_of('0'), screen.size() - 1);
    const std::string number = screen.substr(first);
    if (number.size() > 3 || std::stoi(number) > 255) return "no X server has a screen " + number;
    if (!askServer) return "";
    Display* server = XOpenDisplay(name->server.c_str());
    if (!server) return "";
    const int count = ScreenCount(server);
    XCloseDisplay(server);
    if (std::stoi(number) < count) return "";
    return "the X server there has no screen " + number +
           (count == 1 ? " (only screen 0)" : " (only screens 0 to " + std::to_string(count - 1) + ")");
}

void refuseScreen(const char* display, bool askServer) {
    if (const std::string fault = screenFault(display, askServer); !fault.empty())
        throw DisplayError(std::string("cannot open display \"") + display + "\": " + fault);
}
#endif

}  // namespace

struct SdlBackend::Impl {
    GlyphCache& glyphs;
    SDL_Window* window = nullptr;
    // The window's own pixels (SDL's window surface), painted where the canvas changed and
    // sent to the display by those rectangles alone; a board redrawn whole for a stone or
    // two sends only what differs.
    FramePainter painter{{.onlyWhatDiffers = true}};
    std::vector<std::uint32_t> staging;  // only for a window whose pixels are not 0x00RRGGBB
    std::vector<SDL_Rect> sent;
    // The size the window opened at, fitted once more when the window manager's frame
    // becomes known.
    int wantedScale = 1;
    Size opened;
    bool refitPending = false;
    // An ending signal becomes this event, which wakes whatever wait the program is in.
    Uint32 signalEvent = 0;
    std::thread signalWatch;
    int stopWatch[2] = {-1, -1};
    // Where the pointer was last reported, in window pixels.
    std::optional<Point> lastMotion;

    explicit Impl(GlyphCache& g) : glyphs(g) {}

    ~Impl() {
        if (signalWatch.joinable()) {
            const char stop = 0;
            [[maybe_unused]] const ssize_t n = write(stopWatch[1], &stop, 1);
            signalWatch.join();
        }
        for (int fd : stopWatch)
            if (fd >= 0) close(fd);
#if defined(SDL_VIDEO_DRIVER_X11)
        // SDL would hide a window it still takes for shown before destroying it, and wait
        // for ever for an UnmapNotify that a window already destroyed never sends; the
        // program is ending, and the connection goes with it.
        if (windowGone) return;
#endif
        closingDisplay = true;
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        closingDisplay = false;
    }

    // Where the canvas shows in the window as it is now (see Placement::fit).
    Placement placement() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return Placement::fit({w, h});
    }

    // The frame's sizes are known only once the window manager has framed the window: the
    // window opened as though it had none, and fits once more, unless it was resized since.
    void refitToFrame() {
        Borders b;
        if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) {
            refitPending = false;
            return;
        }
        if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;  // not framed yet
        refitPending = false;
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_Rect usable;
        if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) || Size{w, h} != opened ||
            SDL_GetDisplayUsableBounds(0, &usable) != 0)
            return;
        const Size fitted = openingSize(wantedScale, {usable.w, usable.h}, b);
        if (fitted != opened) SDL_SetWindowSize(window, fitted.w, fitted.h);
    }

    // F11 and Alt+Enter: desktop full screen on and off. The size change that follows
    // fits the canvas again and repaints.
    void toggleFullscreen() {
        if (uncovered) return uncoverScreen();
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        if (full || windowManagerRuns()) {
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        coverScreen();
    }

    bool windowManagerRuns() {
#if defined(SDL_VIDEO_DRIVER_X11)
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
            return tessaro::windowManagerRuns(info.info.x11.display);
#endif
        return true;
    }

    // Without a window manager nobody hands the window the keyboard: SDL gives it the focus
    // when it shows the window, but another client unmapping and mapping it again leaves
    // the focus on nothing, so keys would go nowhere. It takes the focus back when it is
    // mapped and when it is clicked; a window manager does that itself, and is left to.
    void takeFocusWithoutWindowManager() {
#if defined(SDL_VIDEO_DRIVER_X11)
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (ourWindow == None || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
        Display* display = info.info.x11.display;
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (focus == ourWindow || tessaro::windowManagerRuns(display)) return;
        // Unmapped again meanwhile, the window cannot take it (BadMatch): nothing is lost.
        XSync(display, False);
        const XErrorHandler before = XSetErrorHandler(noteXError);
        XSetInputFocus(display, ourWindow, RevertToParent, CurrentTime);
        XSync(display, False);
        XSetErrorHandler(before);
#endif
    }

    // With no window manager to ask (a kiosk, a bare X session) the window covers the
    // screen by itself: moved to its corner, as large as the screen, above the rest.
    std::optional<SDL_Rect> uncovered;  // where the window was before, while it covers
    void coverScreen() {
        SDL_Rect screen, was;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
        SDL_GetWindowPosition(window, &was.x, &was.y);
        SDL_GetWindowSize(window, &was.w, &was.h);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
        SDL_RaiseWindow(window);
        uncovered = was;
    }
    void uncoverScreen() {
        SDL_SetWindowSize(window, uncovered->w, uncovered->h);
        SDL_SetWindowPosition(window, uncovered->x, uncovered->y);
        uncovered.reset();
    }

    void setIcon() {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<unsigned char*>(kWindowIcon.rgba), kWindowIcon.width, kWindowIcon.height, 32,
            kWindowIcon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!icon) return;  // a window without its icon still plays
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }

    // Painted straight into the window's pixels where they are 0x00RRGGBB, as on any X
    // server of depth 24; then only the rectangles painted go to the display.
    void draw(const Canvas& canvas, const Damage& damage) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return;
        const SDL_PixelFormat* f = surface->format;
        const bool direct = f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF &&
                            surface->pitch % 4 == 0;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
        if (!direct) {
            staging.resize(static_cast<std::size_t>(surface->w) * surface->h);
            target = {staging.data(), surface->w, surface->h, surface->w};
        }
        sent.clear();
        for (const PixelRect& r : painter.paint(canvas, damage, glyphs, target)) {
            if (!direct)
                SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, staging.data() + r.y * surface->w + r.x,
                                  surface->w * 4, f->format,
                                  static_cast<char*>(surface->pixels) + r.y * surface->pitch + r.x * f->BytesPerPixel,
                                  surface->pitch);
            sent.push_back({r.x, r.y, r.w, r.h});
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
    }

    // What the window needs but its first frame does not, done once that frame is up so
    // that it shows as soon as it can. A signal caught before waits in its pipe.
    bool finished = false;
    void finishWindow() {
        finished = true;
        setIcon();
        // A quarter of the canvas at least: below that the picture is gone.
        SDL_SetWindowMinimumSize(window, kCanvasWidth / 4, kCanvasHeight / 4);
        SDL_StartTextInput();
        watchSignals();
    }

    // SDL_PushEvent is the one way into the event queue from another thread, and the
    // signal handler may not call it; this thread does, for it.
    void watchSignals() {
        const int signals = endingSignalPipe();
        if (signals < 0 || pipe(stopWatch) != 0) return;
        signalEvent = SDL_RegisterEvents(1);
        if (signalEvent == static_cast<Uint32>(-1)) return;
        signalWatch = std::thread([this, signals] {
            for (;;) {
                pollfd fds[2] = {{signals, POLLIN, 0}, {stopWatch[0], POLLIN, 0}};
                if (poll(fds, 2, -1) < 0) continue;
                if (fds[1].revents) return;
                char byte;
                if (read(signals, &byte, 1) == 1 && endingSignal() != 0) {
                    SDL_Event e{};
                    e.type = signalEvent;
                    SDL_PushEvent(&e);
                }
            }
        });
    }

    // The navigation keys, each with the character it queues on the F10 screen.
    static std::optional<Event> navigation(const SDL_KeyboardEvent& key) {
        const bool held = key.repeat != 0;
        switch (key.keysym.sym) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return Event::activate('\r', held);
        case SDLK_SPACE: return Event::activate(' ', held);
        case SDLK_TAB:
            return Event::navigate((key.keysym.mod & KMOD_SHIFT) ? Event::Nav::Previous : Event::Nav::Next, held);
        case SDLK_HOME: return Event::navigate(Event::Nav::First, held);
        case SDLK_RIGHT: return Event::navigate(Event::Nav::Right, held);
        case SDLK_LEFT: return Event::navigate(Event::Nav::Left, held);
        case SDLK_UP: return Event::navigate(Event::Nav::Up, held);
        case SDLK_DOWN: return Event::navigate(Event::Nav::Down, held);
        default: return std::nullopt;
        }
    }

    // The window event as the services see it, or nullopt for events they ignore.
    std::optional<Event> translate(const SDL_Event& e) {
        if (signalEvent != 0 && e.type == signalEvent) return Event::close();
        switch (e.type) {
        case SDL_QUIT:
            return Event::close();
#if defined(SDL_VIDEO_DRIVER_X11)
        case SDL_SYSWMEVENT:
            if (e.syswm.msg->subsystem == SDL_SYSWM_X11 && e.syswm.msg->msg.x11.event.type == DestroyNotify &&
                e.syswm.msg->msg.x11.event.xdestroywindow.window == ourWindow) {
                windowDestroyed();
                return Event::close();
            }
            return std::nullopt;
#endif
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return Event::close();
            if (e.window.event == SDL_WINDOWEVENT_SHOWN) takeFocusWithoutWindowManager();
            // The window came under the pointer, or moved or grew beneath it: the next motion
            // SDL reports is not the mouse moving.
            if (e.window.event == SDL_WINDOWEVENT_ENTER || e.window.event == SDL_WINDOWEVENT_MOVED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                lastMotion.reset();
            if (refitPending) refitToFrame();
            // A new size is a new surface, and an exposed window has lost its pixels: both
            // are painted whole.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                painter.reset();
                return Event::expose();
            }
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN: {
            takeFocusWithoutWindowManager();
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const std::optional<Point> at = placement().toCanvas(e.button.x, e.button.y);
            if (!at) return std::nullopt;
            return Event::press(at->x, at->y);
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // Only a pointer that moved: SDL also reports one when the window comes under it
            // (after which the pointer's place is known again).
            const bool moved = lastMotion && (lastMotion->x != e.motion.x || lastMotion->y != e.motion.y);
            lastMotion = Point{e.motion.x, e.motion.y};
            if (!moved) return std::nullopt;
            const Placement place = placement();
            if (place.picture.empty()) return std::nullopt;
            const PixelRect& pic = place.picture;
            // Over the black around the picture: the canvas's nearest edge.
            const std::optional<Point> at = place.toCanvas(std::clamp(e.motion.x, pic.x, pic.right() - 1),
                                                           std::clamp(e.motion.y, pic.y, pic.bottom() - 1));
            if (!at) return std::nullopt;
            return Event::motion(at->x, at->y);
        }
        case SDL_TEXTINPUT: {
            const auto ch = static_cast<unsigned char>(e.text.text[0]);
            // Space comes as its key, below, which moves the focus or presses.
            if (ch > 0x20 && ch < 0x7F && e.text.text[1] == 0) return Event::keyPress(static_cast<char>(ch));
            return std::nullopt;
        }
        case SDL_KEYDOWN:
            // The full-screen keys belong to the window, never to the game's key queue.
            if (e.key.keysym.sym == SDLK_F11 ||
                ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                 (e.key.keysym.mod & KMOD_ALT))) {
                if (!e.key.repeat) toggleFullscreen();
                return std::nullopt;
            }
            switch (e.key.keysym.sym) {
            // The rules: held down, F1 opens them once.
            case SDLK_F1: return e.key.repeat ? std::nullopt : std::optional(Event::help());
            case SDLK_PAGEUP: return Event::pageUp();
            case SDLK_PAGEDOWN: return Event::pageDown();
            case SDLK_F10: return Event::f10();
            case SDLK_BACKSPACE: return Event::keyPress('\b');
            case SDLK_ESCAPE: return Event::keyPress('\x1b');
            case SDLK_DELETE: return Event::keyPress('\x7f');
            default:
                // The keyboard's focus, while the window has the keyboard: a key sent to it
                // from elsewhere presses nothing.
                if (SDL_GetKeyboardFocus() != window) return std::nullopt;
                return navigation(e.key);
            }
        default:
            return std::nullopt;
        }
    }
};

namespace {

// SDL's video, up to the point of opening a window; throws DisplayError when no display
// can be opened.
void startVideo() {
    setSdlStartupHints();
#if defined(__unix__) && !defined(__APPLE__)
    // Without either variable SDL would probe its drivers and print its own complaints.
    if (!environmentValue("SDL_VIDEODRIVER") && !environmentValue("DISPLAY") && !environmentValue("WAYLAND_DISPLAY"))
        throw DisplayError("cannot open the display: DISPLAY is not set; run it inside a graphical session");
#endif
    // The games read clicks, digits and control keys, never a composed character, and the
    // locale's compose table (half a megabyte that Xlib parses while SDL starts) is most of
    // what opening the display costs. A table the user names is still read.
    if (!environmentValue("XCOMPOSEFILE")) SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
    const char* display = environmentValue("SDL_VIDEODRIVER") ? nullptr : environmentValue("DISPLAY");
#if defined(SDL_VIDEO_DRIVER_X11)
    // Installed before SDL opens the display, so that SDL hands errors on to it and puts it
    // back before it closes the display.
    if (!runningHandler) runningHandler = XSetErrorHandler(onXError);
    if (display) refuseScreen(display, false);
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (display) {
#if defined(SDL_VIDEO_DRIVER_X11)
            refuseScreen(display, true);
#endif
            throw DisplayError(std::string("cannot open display \"") + display + "\"; is an X server running there?");
        }
        throw DisplayError(std::string("cannot open the display (") + SDL_GetError() +
                           "): run it inside a graphical session, or set DISPLAY");
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    // Once SDL has started, so that it is ours whatever SDL's start-up installed.
    XSetIOErrorHandler(onXIOError);
#endif
    // With no display SDL falls back to drivers that show nothing; a window nobody can
    // see is no use, unless SDL_VIDEODRIVER asked for it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!environmentValue("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_Quit();
        throw DisplayError("cannot open the display: DISPLAY is not set; run it inside a graphical session");
    }
}

}  // namespace

SdlBackend::SdlBackend(const std::string& name, GlyphCache& glyphs, const WindowOptions& options)
    : impl_(std::make_unique<Impl>(glyphs)) {
#if defined(SDL_VIDEO_DRIVER_X11)
    programName = name;
#endif
    try {
        startVideo();
    } catch (const DisplayError&) {
        glyphs.wait();  // with no fonts either, the fonts are named first, as they are checked first
        throw;
    }
    // The faces may have been loading while SDL started: a missing font ends the program
    // here, before any window shows.
    glyphs.wait();
    // The usable area is the screen less its panels; the window's frame is not known until
    // the window manager has framed it (see refitToFrame).
    Impl& d = *impl_;
    d.wantedScale = options.scale < 1 ? 1 : options.scale;
    SDL_Rect usable{0, 0, 0, 0};
    const bool exact = options.width > 0 && options.height > 0;
    const bool usableKnown = !exact && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    d.opened = exact         ? Size{options.width, options.height}
               : usableKnown ? openingSize(d.wantedScale, {usable.w, usable.h}, {})
                             : Size{kCanvasWidth * d.wantedScale, kCanvasHeight * d.wantedScale};
    d.refitPending = usableKnown && !options.fullscreen;
    // Without a window manager to take it full screen, the window covers the screen itself.
#if defined(SDL_VIDEO_DRIVER_X11)
    const bool coverScreen = options.fullscreen && !windowManagerRunsForNewWindow();
#else
    const bool coverScreen = false;
#endif
    const Uint32 flags = kSdlWindowFlags | (options.fullscreen && !coverScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const std::string& title = options.title.empty() ? name : options.title;
    d.window = SDL_CreateWindow(title.c_str(), usable.x, usable.y, d.opened.w, d.opened.h, flags);
    if (!d.window) throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
    if (!SDL_GetWindowSurface(d.window)) throw DisplayError(std::string("cannot draw in the window: ") + SDL_GetError());
    if (coverScreen) d.coverScreen();
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(d.window, &info) && info.subsystem == SDL_SYSWM_X11) {
        ourWindow = info.info.x11.window;
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the window's DestroyNotify
    }
#endif
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::beep() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(impl_->window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XBell(info.info.x11.display, 0);
        XFlush(info.info.x11.display);
    }
#endif
}

void SdlBackend::present(const Canvas& canvas, const Damage& damage) {
    impl_->draw(canvas, damage);
    if (!impl_->finished) impl_->finishWindow();
}

std::optional<Event> SdlBackend::waitEvent(int timeoutMs) {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        SDL_Event e;
        int got;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            const Uint64 now = SDL_GetTicks64();
            if (now >= deadline) got = SDL_PollEvent(&e);
            else got = SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now));
        }
        if (!got) {
            if (timeoutMs < 0) continue;
            return std::nullopt;
        }
        if (auto ev = impl_->translate(e)) return ev;
        if (timeoutMs >= 0 && SDL_GetTicks64() >= deadline) return std::nullopt;
    }
}

void SdlBackend::pause(int ms, const std::function<void(const Event&)>& onEvent) {
    Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(ms);
    for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now))) continue;
        if (auto ev = impl_->translate(e)) {
            // The game stands still while the rules are read over a pause.
            const Uint64 before = SDL_GetTicks64();
            onEvent(*ev);
            deadline += SDL_GetTicks64() - before;
        }
    }
}

}  // namespace tessaro
