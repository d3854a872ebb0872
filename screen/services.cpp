/*
 * Puts one installed Screen behind free functions for drawing, text, input and random numbers.
 * Drawing calls change the canvas, which collects damage, and they log themselves while a log is
 * set; the picture reaches the window when a wait or pause finds damage or a moved focus frame.
 * Outside an overlay, backend events go through Screen::handle, which queues keys, runs the click
 * and F10 handlers or moves the keyboard focus. The focus frame is drawn on a copy of the canvas,
 * so the game's own pixels do not carry it. A Screen must be installed before a function that
 * reaches it is called.
 */
#include "screen/services.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <memory>

#include "screen/numbers/numbers.h"

namespace tessaro {

namespace {

// Neither pointer owns its object: the Screen and the log must outlive the time they are set here.
Screen* installed = nullptr;
std::vector<DrawRecord>* drawLog = nullptr;

void record(DrawRecord::Kind kind, int x1, int y1, int x2, int y2, int colour = 0, std::string_view text = {}) {
    if (drawLog) drawLog->push_back({kind, x1, y1, x2, y2, std::string(text), colour});
}

// `lead` goes into the same buffer: a sign prepended with operator+ trips GCC 12's
// -Wrestrict at -O3.
std::string wholeText(double n, const char* lead = "") {
    char buf[64];
    // The 1e18 limit keeps the cast within long long. Whole numbers below it get all their digits:
    // 1234567 stays "1234567", where %.6g would give "1.23457e+06".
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
    // The sign travels as the lead and the digits come from the absolute value, so -5 gives "-5"
    // and 5 gives " 5".
    return wholeText(std::fabs(n), n < 0 ? "-" : " ");
}

// A run of '#' takes one item and sets a number flush right in the run's width; '@' takes one item
// at its natural length; other characters are copied. With "##", 7 gives " 7", while 123 is too
// wide and gives "% 123", the blank coming from numberText. A string item ignores the width. Items
// left over at the end are dropped.
std::string formatText(std::string_view format, std::initializer_list<PrintItem> items) {
    std::string out;
    auto next = items.begin();
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] == '#') {
            std::size_t width = 0;
            while (i < format.size() && format[i] == '#') { ++width; ++i; }
            // A field without an item prints nothing, but the loop goes on so that the literal
            // text after it still appears.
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
        // items.size() stands for "no item here", so ordinary characters and places beyond the
        // list both take the copying branch: "{3}" with two items stays "{3}" in the output.
        const std::size_t n = place ? static_cast<std::size_t>(text[i + 1] - '1') : items.size();
        if (n < items.size()) {
            const PrintItem& item = items.begin()[n];
            out += item.isNumber() ? itemText(item) + " " : item.string();
            // Together with the loop's own ++i this passes the three characters of the place.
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
    const FocusShape* due = frameDue();
    // The frame can appear, move or vanish without the canvas being touched, so it is compared
    // with the one last presented as well as checking the damage.
    const bool frameMoved = due ? !frameShown_ || !(*due == *frameShown_) : frameShown_.has_value();
    if (canvas.damage.empty() && !frameMoved) return;
    const Damage damage = canvas.damage;
    canvas.damage.clear();
    presentShown(damage);
}

const FocusShape* Screen::frameDue() const {
    // Not over the F10 screen, which reads keys, nor over the rules.
    if (!frame_ || inF10_ || overlayView_) return nullptr;
    return &*frame_;
}

// A place with a negative index removes the frame but keeps lastFocus_, from which beginWait later
// picks the nearest target. Any other index must lie within targets_, with a wait in progress,
// because both are used unchecked.
void Screen::setFocus(FocusPlace place) {
    focus_ = place;
    frame_.reset();
    if (focus_.index < 0) return;
    const std::size_t i = static_cast<std::size_t>(focus_.index);
    lastFocus_ = targets_[i].point;
    // A target's shape is found once a wait.
    if (shapes_.size() != targets_.size()) shapes_.assign(targets_.size(), std::nullopt);
    if (!shapes_[i]) shapes_[i] = focusShape(targets_[i], *wait_);
    frame_ = shapes_[i];
}

void Screen::presentShown(Damage damage) {
    const FocusShape* due = frameDue();
    if (!due && !frameShown_) {
        backend.present(canvas, damage);
        return;
    }
    // The frame's old place, and its new one, differ from the picture last shown.
    if (frameShown_) damage.add(focusFrameArea(*frameShown_));
    if (!due) {
        frameShown_.reset();
        backend.present(canvas, damage);
        return;
    }
    damage.add(focusFrameArea(*due));
    // The second canvas is allocated for the first frame and then reused. Copying the whole
    // picture into it also wipes the previous frame before the new one is drawn.
    if (!focusView_) focusView_ = std::make_unique<Canvas>();
    *focusView_ = canvas;
    drawFocusFrame(*focusView_, *due);
    frameShown_ = *due;
    backend.present(*focusView_, damage);
}

// The request is used up even when the handler may not run, so an F10 pressed inside the F10
// screen does not reopen it afterwards.
bool Screen::runPendingF10() {
    if (!f10Pending_) return false;
    f10Pending_ = false;
    if (!f10Enabled || !f10Handler || inF10_) return false;
    // With three keys queued before F10 and two after it, the first three go and the handler finds
    // the last two. The minimum covers a queue that has shrunk since the count was taken.
    keyQueue.erase(0, std::min(keysBeforeF10_, keyQueue.size()));
    inF10_ = true;
    // The destructor clears the flag even when the handler leaves by an exception such as
    // ProgramExit.
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{inF10_};
    f10Handler();
    return true;
}

void Screen::press(int x, int y, bool handlersMayRun) {
    lastPressX = x;
    lastPressY = y;
    if (handlersMayRun && clickEnabled && clickHandler) clickHandler();
}

void Screen::mouseUsed(int x, int y) {
    pointer_ = Point{x, y};
    keyboard_ = false;
    setFocus({});
}

const std::vector<FocusTarget>& Screen::focusTargets() {
    // A flag of its own, rather than a test for an empty list, keeps a wait that has no targets
    // from being searched again at each call.
    if (!targetsFound_) {
        targets_ = wait_ ? findTargets(*wait_) : std::vector<FocusTarget>{};
        shapes_.clear();
        targetsFound_ = true;
    }
    return targets_;
}

int Screen::targetAt(Point p) {
    const int answer = answerAt(p);
    if (answer < 0) return -1;
    // Of the places with this answer, the one holding p (the nearest, should p fall
    // between the samples the places were found by).
    const std::vector<FocusTarget>& targets = focusTargets();
    int best = -1;
    long long nearest = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].answer != answer) continue;
        const long long d = squaredDistance(targets[i].bounds, p);
        // The strict comparison lets the earlier target win when two are equally near.
        if (best < 0 || d < nearest) best = static_cast<int>(i), nearest = d;
    }
    return best;
}

void Screen::navigate(const Event& ev) {
    if (!wait_ || !clickEnabled || !clickHandler) return;  // nothing waits for a click
    const std::vector<FocusTarget>& targets = focusTargets();
    if (targets.empty()) return;
    if (focus_.index < 0) {
        // The first key shows where the focus is: by the mouse, or on the first target.
        setFocus(focusOn(targets, ev.nav == Event::Nav::First || !pointer_ ? 0 : targetNear(targets, *pointer_)));
        keyboard_ = true;
    } else if (ev.nav == Event::Nav::Activate) {
        // A key held down presses once.
        if (ev.repeat) return;
        // The point is copied out first, because the click handler may begin or end a wait, which
        // replaces the list that targets refers to.
        const Point p = targets[static_cast<std::size_t>(focus_.index)].point;
        press(p.x, p.y, true);
    } else {
        const FocusPlace next = moveFocus(targets, focus_, ev.nav);
        if (next.index == focus_.index) focus_ = next;  // the same frame
        else setFocus(next);
    }
}

// Waits nest: the caller keeps the returned classifier and hands it to endWait, so they must end
// in the reverse order of their beginning. wait_ has to be set before focusTargets is called,
// since the search runs on it.
const Classifier* Screen::beginWait(const Classifier* classify) {
    const Classifier* previous = wait_;
    wait_ = classify;
    targetsFound_ = false;
    setFocus({});
    // While the keyboard is in use the focus comes at once, as near as can be to the last.
    if (keyboard_ && wait_) {
        const std::vector<FocusTarget>& targets = focusTargets();
        if (!targets.empty()) setFocus(focusOn(targets, targetNear(targets, lastFocus_)));
    }
    return previous;
}

void Screen::endWait(const Classifier* previous) {
    wait_ = nullptr;
    targets_.clear();
    // The outer wait begins afresh: its targets are searched for again, and it gets a frame at
    // once if the keyboard is in use.
    beginWait(previous);
}

void Screen::handle(const Event& ev, bool handlersMayRun) {
    switch (ev.type) {
    case Event::Type::Press:
        mouseUsed(ev.x, ev.y);
        press(ev.x, ev.y, handlersMayRun);
        break;
    case Event::Type::Key:
        // The 255th key still fits; with 255 waiting, the next one is dropped with a beep.
        if (keyQueue.size() < 255) keyQueue.push_back(ev.key);
        else backend.beep();
        break;
    case Event::Type::Navigate:
        // The F10 screen (also while it is still to come) reads every key as it always has.
        if (inF10_ || f10Pending_) {
            // The navigation key goes round again as a plain key press and lands in keyQueue; one
            // that carries no character is dropped.
            if (ev.key != 0) handle(Event::keyPress(ev.key), handlersMayRun);
        } else if (handlersMayRun) {
            navigate(ev);  // during a pause it is lost, as a click is
        }
        break;
    case Event::Type::Motion:
        // A motion event that reports the place already known does not count as using the mouse,
        // so it leaves the keyboard's frame standing.
        if (!pointer_ || pointer_->x != ev.x || pointer_->y != ev.y) mouseUsed(ev.x, ev.y);
        break;
    case Event::Type::F10:
        if (f10Enabled) {
            // A second F10 before the first has been served keeps the first count, so keys typed
            // between the two still reach the F10 screen. During a pause the request stays pending
            // until pauseFor ends.
            if (!f10Pending_) keysBeforeF10_ = keyQueue.size();
            f10Pending_ = true;
            if (handlersMayRun) runPendingF10();
        }
        break;
    case Event::Type::Close:
        throw ProgramExit{};
    case Event::Type::Expose:
        // The whole window is redrawn, so older damage and the old frame's area no longer matter.
        canvas.damage.clear();
        frameShown_.reset();
        presentShown(Damage::everything());
        break;
    case Event::Type::Help:
        if (help && !overlayView_) showOverlay(*help);
        break;
    case Event::Type::PageUp:
    case Event::Type::PageDown:
        break;
    }
}

// Runs its own event loop on a copy of the canvas, so events meant for the overlay do not reach
// handle or the key queue. While overlayView_ is set, shown() returns the copy and frameDue holds
// the focus frame back. The guard resets the pointer when ProgramExit or another exception unwinds
// past the copy.
void Screen::showOverlay(Overlay& overlay) {
    const auto view = std::make_unique<Canvas>(canvas);
    overlayView_ = view.get();
    struct Reset {
        const Canvas*& view;
        ~Reset() { view = nullptr; }
    } reset{overlayView_};
    overlay.open(*view, glyphs);
    frameShown_.reset();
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
    overlayView_ = nullptr;
    canvas.damage.clear();
    presentShown(Damage::everything());
}

// Handles at most one event, and may return with none after the timeout, so callers loop on their
// own condition.
void Screen::waitAndDispatch(int timeoutMs) {
    record(DrawRecord::Kind::Show, 0, 0, 0, 0);
    presentIfDirty();
    // What the F10 screen leaves is shown before the wait goes on.
    if (runPendingF10()) presentIfDirty();
    if (auto ev = backend.waitEvent(timeoutMs)) handle(*ev, true);
}

void Screen::pauseFor(int ms) {
    record(DrawRecord::Kind::Show, 0, 0, 0, 0);
    presentIfDirty();
    // Passing false holds the handlers back during the pause; an F10 pressed meanwhile is
    // remembered and served just below.
    if (ms > 0) backend.pause(ms, [this](const Event& ev) { handle(ev, false); });
    runPendingF10();
}

// classify_ is declared before previous_ and so is already built when its address is handed to the
// screen. The screen keeps that address, which is why the object cannot be copied.
WaitTargets::WaitTargets(Classifier classify)
    : classify_(std::move(classify)), previous_(screen().beginWait(&classify_)) {}

WaitTargets::~WaitTargets() { screen().endWait(previous_); }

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

// Only the low three bits count, so colour 9 becomes 1.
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
        // The logged bounds are inclusive, hence the -1, and are taken before putText moves the
        // cursor.
        record(DrawRecord::Kind::Cells, x, y, x + cellsOf(chars) * kCellWidth - 1, y + kCellHeight - 1, s.textColour,
               text);
    }
    s.cursorCol = putText(s.canvas, s.cursorCol, s.cursorRow, chars, s.textColour);
    if (newline) {
        s.cursorCol = 0;
        // On the last row the cursor returns to column 0 of the same row; nothing scrolls.
        if (s.cursorRow < kTextRows - 1) ++s.cursorRow;
    }
}
}  // namespace

void printText(std::initializer_list<PrintItem> items, bool newline) {
    std::string text;
    // A number gets a blank behind it as well as its sign place, so 3 followed by "x" prints " 3
    // x".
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
    // The log gets the corners sorted, whichever two opposite ones the caller named; the drawing
    // call gets them as given.
    record(DrawRecord::Kind::Box, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
    drawBox(screen().canvas, x1, y1, x2, y2, c);
}
void fillBox(int x1, int y1, int x2, int y2, int c) {
    record(DrawRecord::Kind::Fill, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
    fillBox(screen().canvas, x1, y1, x2, y2, c);
}
void drawDisc(int x, int y, int r, int c) {
    // The square around the disc is logged: centre 10 and radius 3 give 7 to 13.
    record(DrawRecord::Kind::Disc, x - r, y - r, x + r, y + r, c);
    drawDisc(screen().canvas, x, y, r, c);
}
void drawCircle(int x, int y, int r, int c) {
    record(DrawRecord::Kind::Circle, x - r, y - r, x + r, y + r, c);
    drawCircle(screen().canvas, x, y, r, c);
}
void drawPolygon(std::span<const Point> v, int border, int fill) {
    if (drawLog && !v.empty()) {
        // The bounds start at the first vertex and grow over the rest, so (2,5) and (8,1) give 2,1
        // to 8,5. The fill colour is logged, not the border's. An empty polygon leaves no record.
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
    // Just the starting point is logged, not the area that the fill covers.
    record(DrawRecord::Kind::FloodFill, x, y, x, y, fill);
    floodFill(screen().canvas, x, y, fill, border);
}

void pause(int t) { screen().pauseFor(t * 10); }

std::string pollKey() {
    Screen& s = screen();
    // An empty queue waits a moment for window events, so a polling loop does not spin.
    if (s.keyQueue.empty()) s.waitAndDispatch(10);
    // The wait may have ended by timeout or with an event that queued no key, so the queue is
    // checked again.
    if (s.keyQueue.empty()) return "";
    std::string key(1, s.keyQueue.front());
    s.keyQueue.erase(0, 1);
    return key;
}

std::string waitKey() {
    Screen& s = screen();
    while (s.keyQueue.empty()) s.waitAndDispatch(-1);
    // The queue holds a key by now, so pollKey takes it without waiting.
    return pollKey();
}

int keyValue(std::string_view key) {
    // "7" gives 7. An empty string gives 0 just as "0" does, so a caller that must tell them apart
    // has to look at the key itself.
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

// A negative seed wraps round to a large unsigned one, so it is as repeatable as any other.
// Scripted fractions still queued stay queued and come out first.
void seedRandom(long long n) { screen().random.seed(static_cast<std::uint64_t>(n)); }
double randomFraction() { return screen().random.fraction(); }
Random& programRandom() { return screen().random; }

}  // namespace tessaro
