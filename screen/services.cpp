#include "screen/services.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <memory>

#include "screen/numbers.h"

namespace tessaro {

namespace {

Screen* installed = nullptr;
std::vector<DrawRecord>* drawLog = nullptr;

void record(DrawRecord::Kind kind, int x1, int y1, int x2, int y2, int colour = 0, std::string_view text = {}) {
    if (drawLog) drawLog->push_back({kind, x1, y1, x2, y2, std::string(text), colour});
}

// `lead` goes into the same buffer: a sign prepended with operator+ trips GCC 12's
// -Wrestrict at -O3.
std::string wholeText(double n, const char* lead = "") {
    char buf[64];
    if (n == std::floor(n) && std::fabs(n) < 1e18)
        std::snprintf(buf, sizeof buf, "%s%lld", lead, static_cast<long long>(n));
    else
        std::snprintf(buf, sizeof buf, "%s%.6g", lead, n);
    return buf;
}

std::string itemText(const PrintItem& item) {
    return item.isNumber() ? numberText(item.number()) : item.string();
}

}  // namespace

std::string numberText(double n) {
    return wholeText(std::fabs(n), n < 0 ? "-" : " ");
}

std::string formatText(std::string_view format, std::initializer_list<PrintItem> items) {
    std::string out;
    auto next = items.begin();
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] == '#') {
            std::size_t width = 0;
            while (i < format.size() && format[i] == '#') { ++width; ++i; }
            if (next == items.end()) continue;
            const PrintItem& item = *next++;
            if (!item.isNumber()) { out += item.string(); continue; }
            const double v = static_cast<double>(toWhole(item.number()));
            const std::string digits = wholeText(v);
            // A number wider than its field is shown whole, marked with "%".
            if (digits.size() > width) {
                out += '%';
                out += numberText(v);
            } else {
                out.append(width - digits.size(), ' ');
                out += digits;
            }
        } else if (format[i] == '@') {
            ++i;
            if (next != items.end()) out += itemText(*next++);
        } else {
            out.push_back(format[i++]);
        }
    }
    return out;
}

std::string message(std::string_view text, std::initializer_list<PrintItem> items) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool place = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                           text[i + 2] == '}';
        const std::size_t n = place ? static_cast<std::size_t>(text[i + 1] - '1') : items.size();
        if (n < items.size()) {
            const PrintItem& item = items.begin()[n];
            out += item.isNumber() ? itemText(item) + " " : item.string();
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void recordDraws(std::vector<DrawRecord>* log) { drawLog = log; }

Screen::Screen(Backend& b, GlyphCache& g) : backend(b), glyphs(g) {}

void Screen::presentIfDirty() {
    if (canvas.damage.empty()) return;
    const Damage damage = canvas.damage;
    canvas.damage.clear();
    backend.present(canvas, damage);
}

void Screen::runPendingF10() {
    if (!f10Pending_) return;
    f10Pending_ = false;
    if (f10Enabled && f10Handler && !inF10_) {
        keyQueue.erase(0, std::min(keysBeforeF10_, keyQueue.size()));
        inF10_ = true;
        struct Reset { bool& flag; ~Reset() { flag = false; } } reset{inF10_};
        f10Handler();
    }
}

void Screen::handle(const Event& ev, bool handlersMayRun) {
    switch (ev.type) {
    case Event::Type::Press:
        lastPressX = ev.x;
        lastPressY = ev.y;
        if (handlersMayRun && clickEnabled && clickHandler) clickHandler();
        break;
    case Event::Type::Key:
        if (keyQueue.size() < 255) keyQueue.push_back(ev.key);
        else backend.beep();
        break;
    case Event::Type::Navigate:
        if (ev.key != 0) handle(Event::keyPress(ev.key), handlersMayRun);
        break;
    case Event::Type::Motion:
        break;
    case Event::Type::F10:
        if (f10Enabled) {
            if (!f10Pending_) keysBeforeF10_ = keyQueue.size();
            f10Pending_ = true;
            if (handlersMayRun) runPendingF10();
        }
        break;
    case Event::Type::Close:
        throw ProgramExit{};
    case Event::Type::Expose:
        canvas.damage.clear();
        backend.present(canvas, Damage::everything());
        break;
    case Event::Type::Help:
        if (help && !overlayView_) showOverlay(*help);
        break;
    case Event::Type::PageUp:
    case Event::Type::PageDown:
        break;
    }
}

void Screen::showOverlay(Overlay& overlay) {
    const auto view = std::make_unique<Canvas>(canvas);
    overlayView_ = view.get();
    struct Reset {
        const Canvas*& view;
        ~Reset() { view = nullptr; }
    } reset{overlayView_};
    overlay.open(*view, glyphs);
    backend.present(*view, Damage::everything());
    for (;;) {
        const std::optional<Event> ev = backend.waitEvent(-1);
        if (!ev) continue;
        if (ev->type == Event::Type::Close) throw ProgramExit{};
        if (ev->type == Event::Type::Expose) {
            backend.present(*view, Damage::everything());
            continue;
        }
        if (!overlay.handle(*ev, *view, glyphs)) break;
        if (!view->damage.empty()) backend.present(*view, view->damage);
        view->damage.clear();
    }
    // The game's picture as it was; whatever it had still to show goes with it.
    canvas.damage.clear();
    backend.present(canvas, Damage::everything());
}

void Screen::waitAndDispatch(int timeoutMs) {
    record(DrawRecord::Kind::Show, 0, 0, 0, 0);
    presentIfDirty();
    runPendingF10();
    if (auto ev = backend.waitEvent(timeoutMs)) handle(*ev, true);
}

void Screen::pauseFor(int ms) {
    record(DrawRecord::Kind::Show, 0, 0, 0, 0);
    presentIfDirty();
    if (ms > 0) backend.pause(ms, [this](const Event& ev) { handle(ev, false); });
    runPendingF10();
}

void installScreen(Screen* s) { installed = s; }

Screen& screen() {
    assert(installed && "no Screen installed");
    return *installed;
}

void clearScreen() {
    Screen& s = screen();
    s.canvas.clear();
    s.cursorCol = s.cursorRow = 0;
    record(DrawRecord::Kind::Clear, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
}

void setTextColour(int c) { screen().textColour = static_cast<int>(toWhole(c)) & 7; }

void moveCursor(int col, int row) {
    Screen& s = screen();
    s.cursorCol = col;
    s.cursorRow = row;
}

namespace {
void printString(const std::string& text, bool newline) {
    Screen& s = screen();
    const std::u32string chars = decodeUtf8(text);
    if (drawLog) {
        const int x = s.cursorCol * kCellWidth, y = s.cursorRow * kCellHeight;
        record(DrawRecord::Kind::Cells, x, y, x + cellsOf(chars) * kCellWidth - 1, y + kCellHeight - 1, s.textColour,
               text);
    }
    s.cursorCol = putText(s.canvas, s.cursorCol, s.cursorRow, chars, s.textColour);
    if (newline) {
        s.cursorCol = 0;
        if (s.cursorRow < kTextRows - 1) ++s.cursorRow;
    }
}
}  // namespace

void printText(std::initializer_list<PrintItem> items, bool newline) {
    std::string text;
    for (const PrintItem& item : items) text += item.isNumber() ? itemText(item) + " " : item.string();
    printString(text, newline);
}

void printFormatted(std::string_view format, std::initializer_list<PrintItem> items, bool newline) {
    printString(formatText(format, items), newline);
}

void drawText(int x, int y, std::string_view text, int sx, int sy, int c) {
    Screen& s = screen();
    const std::u32string chars = decodeUtf8(text);
    if (drawLog)
        record(DrawRecord::Kind::Text, x, y, x + cellsOf(chars) * kCellWidth * sx - 1, y + kCellHeight * sy - 1, c,
               text);
    drawText(s.canvas, s.glyphs, x, y, chars, sx, sy, c);
}

// The primitives mark on the canvas what they touch, for the next frame; a test may log
// them too (recordDraws).
void drawLine(int x1, int y1, int x2, int y2, int c) {
    record(DrawRecord::Kind::Line, x1, y1, x2, y2, c);
    drawLine(screen().canvas, x1, y1, x2, y2, c);
}
void drawBox(int x1, int y1, int x2, int y2, int c) {
    record(DrawRecord::Kind::Box, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
    drawBox(screen().canvas, x1, y1, x2, y2, c);
}
void fillBox(int x1, int y1, int x2, int y2, int c) {
    record(DrawRecord::Kind::Fill, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
    fillBox(screen().canvas, x1, y1, x2, y2, c);
}
void drawDisc(int x, int y, int r, int c) {
    record(DrawRecord::Kind::Disc, x - r, y - r, x + r, y + r, c);
    drawDisc(screen().canvas, x, y, r, c);
}
void drawCircle(int x, int y, int r, int c) {
    record(DrawRecord::Kind::Circle, x - r, y - r, x + r, y + r, c);
    drawCircle(screen().canvas, x, y, r, c);
}
void drawPolygon(std::span<const Point> v, int border, int fill) {
    if (drawLog && !v.empty()) {
        DrawRecord r{DrawRecord::Kind::Polygon, v[0].x, v[0].y, v[0].x, v[0].y, {}, fill};
        for (const Point& p : v) {
            r.x1 = std::min(r.x1, p.x), r.y1 = std::min(r.y1, p.y);
            r.x2 = std::max(r.x2, p.x), r.y2 = std::max(r.y2, p.y);
        }
        drawLog->push_back(r);
    }
    drawPolygon(screen().canvas, v, border, fill);
}
void drawPolygon(std::initializer_list<Point> v, int border, int fill) {
    drawPolygon(std::span<const Point>(v.begin(), v.size()), border, fill);
}
void floodFill(int x, int y, int fill, int border) {
    record(DrawRecord::Kind::FloodFill, x, y, x, y, fill);
    floodFill(screen().canvas, x, y, fill, border);
}

void pause(int t) { screen().pauseFor(t * 10); }

std::string pollKey() {
    Screen& s = screen();
    // An empty queue waits a moment for window events, so a polling loop does not spin.
    if (s.keyQueue.empty()) s.waitAndDispatch(10);
    if (s.keyQueue.empty()) return "";
    std::string key(1, s.keyQueue.front());
    s.keyQueue.erase(0, 1);
    return key;
}

std::string waitKey() {
    Screen& s = screen();
    while (s.keyQueue.empty()) s.waitAndDispatch(-1);
    return pollKey();
}

int keyValue(std::string_view key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0;
}

void setClickHandler(std::function<void()> handler) { screen().clickHandler = std::move(handler); }
void enableClick() { screen().clickEnabled = true; }
void disableClick() { screen().clickEnabled = false; }
int lastPressX() { return screen().lastPressX; }
int lastPressY() { return screen().lastPressY; }
void setF10Handler(std::function<void()> handler) { screen().f10Handler = std::move(handler); }
void enableF10() { screen().f10Enabled = true; }
void disableF10() { screen().f10Enabled = false; }

void seedRandom(long long n) { screen().random.seed(static_cast<std::uint64_t>(n)); }
double randomFraction() { return screen().random.fraction(); }
Random& programRandom() { return screen().random; }

}  // namespace tessaro
