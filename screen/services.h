#pragma once
// The screen services the games draw and read input through: free functions over the one
// installed Screen (canvas, cursor, colours, events, backend, random generator).
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/window/backend.h"
#include "screen/canvas/canvas.h"
#include "screen/focus.h"
#include "screen/glyphs/glyphs.h"
#include "screen/overlay.h"
#include "screen/numbers/random.h"

namespace tessaro {

// Thrown when the program must end (the menu's exit box, or the window closing on any
// screen); it unwinds to main, which returns 0.
struct ProgramExit {};

// An item of printText / printFormatted: a string (UTF-8) or a number.
class PrintItem {
public:
    PrintItem(const char* s) : value_(std::string(s)) {}
    PrintItem(std::string s) : value_(std::move(s)) {}
    PrintItem(std::string_view s) : value_(std::string(s)) {}
    PrintItem(int n) : value_(static_cast<double>(n)) {}
    PrintItem(long n) : value_(static_cast<double>(n)) {}
    PrintItem(long long n) : value_(static_cast<double>(n)) {}
    PrintItem(double n) : value_(n) {}
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    double number() const { return std::get<double>(value_); }
    const std::string& string() const { return std::get<std::string>(value_); }

private:
    std::variant<std::string, double> value_;
};

// A number as text: a leading blank or minus sign, then the digits (12 -> " 12").
std::string numberText(double n);
// The text printFormatted builds, without printing it.
std::string formatText(std::string_view format, std::initializer_list<PrintItem> items);
// A message with numbered places, {1} to {9}, each filled with its item as printText
// prints it (a number with its blanks): message(tr("兵が{1} 人過剰です"), {k}).
std::string message(std::string_view text, std::initializer_list<PrintItem> items);

struct Click { int x = 0, y = 0; };

class Screen {
public:
    Screen(Backend& backend, GlyphCache& glyphs);

    Canvas canvas;
    int cursorCol = 0, cursorRow = 0;
    int textColour = kTextWhite;
    Random random;

    // Last click, written by the shell's click handler.
    int clicked = 0;
    int clickX = 0, clickY = 0;

    int lastPressX = 0, lastPressY = 0;
    bool clickEnabled = false;
    bool f10Enabled = false;
    std::function<void()> clickHandler;
    std::function<void()> f10Handler;
    std::string keyQueue;  // at most 255 characters
    Overlay* help = nullptr;  // what F1 shows over the screen, if anything

    Backend& backend;
    GlyphCache& glyphs;

    // Presents when needed, then waits for one event and handles it (handlers included).
    void waitAndDispatch(int timeoutMs);
    // Handles one event as a wait for input does, without waiting for it.
    void dispatch(const Event& ev) { handle(ev, true); }
    // Lets ms pass; presses are recorded and keys queued, but no handler runs meanwhile.
    void pauseFor(int ms);
    // Presents what changed on the canvas since it was last presented, if anything did.
    void presentIfDirty();
    // What the window shows: the overlay's picture while one is open, else the canvas
    // (with the focus frame over it while that shows).
    const Canvas& shown() const { return overlayView_ ? *overlayView_ : frameShown_ ? *focusView_ : canvas; }

    // The keyboard's focus. A wait for a click names what its clicks mean for as long as
    // it waits (WaitTargets); the navigation keys then move a frame among the targets that
    // this finds, and Enter or space presses the one framed, as a click at its point.
    // While the keyboard is in use each wait frames at once the target nearest to where
    // the last frame was; the mouse moving (or clicking) ends that.
    const std::vector<FocusTarget>& focusTargets();  // the wait's, found when first asked for
    // The framed target (an index into focusTargets()), or -1 while no frame shows.
    int focusedTarget() const { return focus_.index; }
    const FocusPlace& focusPlace() const { return focus_; }
    // What a click at p means to the wait in progress (its Classifier), -1 for nothing;
    // and the target it would press, -1 for none.
    int answerAt(Point p) const { return wait_ ? (*wait_)(p) : -1; }
    const Classifier* waitClassifier() const { return wait_; }
    int targetAt(Point p);
    bool keyboardInUse() const { return keyboard_; }
    // For WaitTargets: the classifier of the wait beginning (its previous one returned),
    // and the one to go back to when it ends.
    const Classifier* beginWait(const Classifier* classify);
    void endWait(const Classifier* previous);

private:
    void handle(const Event& ev, bool handlersMayRun);
    // A press at (x, y): what a click there does, and what Enter does at a focus point.
    void press(int x, int y, bool handlersMayRun);
    void navigate(const Event& ev);
    void mouseUsed(int x, int y);
    // Shows what the window should: the canvas, with the frame over it where one is due.
    void presentShown(Damage damage);
    const FocusShape* frameDue() const;
    // Moves the focus (nowhere: -1), and its frame with it.
    void setFocus(FocusPlace place);
    // Runs the F10 handler if F10 was pressed for it; true when it ran.
    bool runPendingF10();
    // Shows the overlay until it closes; the game's canvas and state stay as they are.
    void showOverlay(Overlay& overlay);
    bool f10Pending_ = false;
    bool inF10_ = false;  // the F10 handler never runs inside itself
    // Keys queued before the pending F10 was pressed: its screen does not take them.
    std::size_t keysBeforeF10_ = 0;
    const Canvas* overlayView_ = nullptr;

    const Classifier* wait_ = nullptr;  // what the clicks of the wait in progress mean
    std::vector<FocusTarget> targets_;
    std::vector<std::optional<FocusShape>> shapes_;  // each target's, once it was framed
    bool targetsFound_ = false;
    FocusPlace focus_;
    bool keyboard_ = false;         // the keyboard is in use: each wait frames its focus
    Point lastFocus_{};             // where the last frame was
    std::optional<Point> pointer_;  // where the mouse was last seen
    std::unique_ptr<Canvas> focusView_;  // the canvas with the frame over it
    std::optional<FocusShape> frame_;       // the focused target's, while there is one
    std::optional<FocusShape> frameShown_;  // the frame as last presented
};

// Names what the clicks of a wait mean, for the keyboard's focus, while it lives.
class WaitTargets {
public:
    explicit WaitTargets(Classifier classify);
    ~WaitTargets();
    WaitTargets(const WaitTargets&) = delete;
    WaitTargets& operator=(const WaitTargets&) = delete;

private:
    Classifier classify_;
    const Classifier* previous_;
};

// Installs the screen the free functions below work on (nullptr uninstalls).
void installScreen(Screen* screen);
Screen& screen();

void clearScreen();
void setTextColour(int c);
void moveCursor(int col, int row);
void printText(std::initializer_list<PrintItem> items, bool newline = false);
void printFormatted(std::string_view format, std::initializer_list<PrintItem> items,
                    bool newline = false);
void drawText(int x, int y, std::string_view text, int sx, int sy, int c);

void drawLine(int x1, int y1, int x2, int y2, int c);
void drawBox(int x1, int y1, int x2, int y2, int c);
void fillBox(int x1, int y1, int x2, int y2, int c);
void drawDisc(int x, int y, int r, int c);
void drawCircle(int x, int y, int r, int c);
void drawPolygon(std::initializer_list<Point> vertices, int border, int fill);
void drawPolygon(std::span<const Point> vertices, int border, int fill);
void floodFill(int x, int y, int fill, int border);

// Suspends the game for t x 10 ms; presses meanwhile are recorded but run no handler.
void pause(int t);
// The oldest queued key as a one-character string, or "" (lets window events through).
std::string pollKey();
// The oldest queued key, once there is one: waits asleep for window events meanwhile, as
// waitForClick does, where a loop of pollKey wakes every 10 ms.
std::string waitKey();
// The numeric value of a polled key: the digit for "0"-"9", 0 otherwise.
int keyValue(std::string_view key);

void setClickHandler(std::function<void()> handler);
void enableClick();
void disableClick();
int lastPressX();
int lastPressY();
void setF10Handler(std::function<void()> handler);
void enableF10();
void disableF10();

// One drawing call and the pixels it may touch, for tests that check where texts land.
struct DrawRecord {
    // Show: the screen as it stands is seen (a wait for input or a pause begins).
    enum class Kind : std::uint8_t { Clear, Cells, Text, Line, Box, Fill, Disc, Circle, Polygon, FloodFill, Show };
    Kind kind = Kind::Clear;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive bounds; a line's two ends
    std::string text;                    // Cells (printed) and Text (drawn)
    int colour = 0;                      // graphics colour, or the text colour of Cells
};
// Appends every drawing call from now on to `log`; nullptr stops.
void recordDraws(std::vector<DrawRecord>* log);

void seedRandom(long long n);
double randomFraction();
// The generator randomFraction draws from, for code that takes one as a parameter.
Random& programRandom();

}  // namespace tessaro
