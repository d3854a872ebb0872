#pragma once
// The conventions every game follows: the click handler, the wait for a click, the look
// of a click box, hit tests, the who-plays-first selector and the replay question.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "screen/language/language.h"
#include "screen/services.h"

namespace tessaro {

// A rectangle by its corners, as the screens give them.
struct Rect {
    int x1, y1, x2, y2;
    // x > x1 and x < x2 and y > y1 and y < y2: the usual click-box test.
    bool strictlyContains(int x, int y) const { return x > x1 && x < x2 && y > y1 && y < y2; }
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// A click box with its label: drawClickBox, then the label in `colour`.
struct LabelledBox {
    Rect box;
    Point label;
    std::string_view text;
    int sx = 1, sy = 1;
    int colour = kYellow;
};

// What a game shows an observer (tests, the fuzz driver) after every step: the step that
// just happened, then the game as it stands. Every game names its steps `Step`.
template <class Step, class Game>
using GameObserver = std::function<void(Step, const Game&)>;

// Disables the click event, copies the press into clickX/clickY and sets clicked.
void clickHandler();
// Clears clicked, enables the click event and waits until the handler has run.
Click waitForClick();
// Outline in white, interior inset by one pixel in grey.
void drawClickBox(int x1, int y1, int x2, int y2);
void drawClickBox(const Rect& r);
// The label is the text's translation: in Japanese exactly at its point and scale; in
// English centred in the box, smaller where it would not fit at its scale.
void drawLabelledBox(const LabelledBox& b);
// Draws a box's label (translated) as drawLabelledBox does, without the box.
void drawBoxLabel(const LabelledBox& b);
// The labels of boxes that stand in one row or column: in a translation those the
// Japanese draws at one scale keep one, the largest at which every one of them fits, so
// that none looks squeezed beside the others.
void drawBoxLabels(std::span<const LabelledBox> boxes);
// The labels' places and scales drawBoxLabels gives them, in the language in use.
std::vector<LabelledBox> groupLabels(std::span<const LabelledBox> boxes);
// The box with `text` as its label, centred in it, narrower where it would not fit.
LabelledBox centredLabel(const LabelledBox& b, std::string_view text);
// The same box on a canvas of its own (an overlay's).
void drawClickBox(Canvas& cv, const Rect& r);
// Cells a text takes on the text layer (two for a full-width character).
int textCells(std::string_view text);
// The title of Hex, Pentagon, Square and Triangle War over their option screens: at 2× in
// red, its middle where the middle of the Japanese title ("六 角 大 戦" at x 230) stands.
void drawOptionTitle(std::string_view title);
// A heading over a column of boxes: `japanese` at (x, y), and a translation centred where
// the Japanese text would stand, so it stays over the middle of the boxes.
void drawHeading(int x, int y, std::string_view japanese, int colour);
void drawLabelledBoxes(std::span<const LabelledBox> boxes);

// The option screens' rule for a column of boxes: x within the boxes' sides, borders
// included, and y strictly between the top and bottom of one box. Returns 1 for the first
// box, and so on; 0 for a click on none.
int optionHit(std::span<const LabelledBox> boxes, Click c);

// Player setup from the who-plays-first selector.
enum class PlayerSetup : int {
    PersonComputer = 1,    // first side person, second computer
    ComputerPerson = 2,
    PersonPerson = 3,
    ComputerComputer = 4,
};
// side 0 is the first side (BLUE), 1 the second (RED).
bool isComputer(PlayerSetup setup, int side);

// The selector's four boxes, one for each PlayerSetup in order, moved `dx` pixels to the
// right: Exclusive Sales shows them 100 pixels to the left of the other games.
constexpr std::array<LabelledBox, 4> whoPlaysFirstBoxes(int dx = 0) {
    std::array<LabelledBox, 4> boxes{{
        {{160, 132, 480, 174}, {204, 144}, N_("先手　人間  　　 後手　ＣＯＭ")},
        {{160, 182, 480, 224}, {204, 194}, N_("先手　ＣＯＭ　　 後手　人間")},
        {{160, 232, 480, 274}, {204, 244}, N_("先手　人間　　　 後手　人間")},
        {{160, 282, 480, 324}, {204, 294}, N_("先手　ＣＯＭ　　 後手　ＣＯＭ")},
    }};
    for (LabelledBox& b : boxes) {
        b.box.x1 += dx;
        b.box.x2 += dx;
        b.label.x += dx;
    }
    return boxes;
}
// Draws the selector.
void whoPlaysFirst();
// The setup a click selects, or 0 when it hits no box.
int whoPlaysFirstHit(Click c);
// Draws the selector and waits until a click selects a setup.
PlayerSetup chooseWhoPlaysFirst();

// The answers a hit test has given, numbered as they come: what tells the keyboard's
// targets apart (one number for equal answers, -1 for none).
template <typename Answer>
class AnswerNumbers {
public:
    int number(const Answer& answer) {
        if (!answer) return -1;
        // The canvas is asked along its rows: the answer is mostly the last, or the one before.
        for (std::size_t i : recent_)
            if (i < answers_.size() && answers_[i] == answer) return remember(i);
        for (std::size_t i = 0; i < answers_.size(); ++i)
            if (answers_[i] == answer) return remember(i);
        answers_.push_back(answer);
        return remember(answers_.size() - 1);
    }

private:
    int remember(std::size_t i) {
        if (recent_[0] != i) recent_ = {i, recent_[0]};
        return static_cast<int>(i);
    }
    std::vector<Answer> answers_;
    std::array<std::size_t, 2> recent_{~std::size_t{0}, ~std::size_t{0}};
};

// Waits for clicks until `hit` maps one to an answer (anything that tests true), and
// returns it: the loop of every screen that ignores clicks outside its targets. `hit` is
// called as hit(args..., click): the game as it stands, say, then the click. The hit test,
// a pure function of the click, is also what the keyboard's focus finds the targets by,
// so a key reaches exactly what a click can.
template <typename Hit, typename... Args>
auto waitForHit(const Hit& hit, const Args&... args) {
    const auto answerAt = [&](Click c) { return std::invoke(hit, args..., c); };
    using Answer = std::remove_cvref_t<std::invoke_result_t<decltype(answerAt)&, Click>>;
    AnswerNumbers<Answer> numbers;
    const WaitTargets targets([&](Point p) { return numbers.number(answerAt(Click{p.x, p.y})); });
    for (;;) {
        const Click c = waitForClick();
        if (auto answer = answerAt(c)) return answer;
    }
}

// Waits for keys until `hit` maps one to an answer, and returns it: the loop of a screen
// that reads keys (Pentagon War's F10 screen) and asks again after any other.
template <typename Hit>
auto waitForKeyHit(const Hit& hit) {
    for (;;)
        if (auto answer = hit(waitKey())) return answer;
}

// F10 runs `handler` while this lives, switched on: a game's own screen on F10, bound to
// the game for its lifetime. Then F10 does what it did before (nothing, outside a game).
class OnF10 {
public:
    explicit OnF10(std::function<void()> handler);
    ~OnF10();
    OnF10(const OnF10&) = delete;
    OnF10& operator=(const OnF10&) = delete;

private:
    std::function<void()> before_;
    bool wasEnabled_;
};

// Waits for a click anywhere: the whole canvas is one target.
void waitForAnyClick();

// Moves the cursor, sets the text colour and prints.
void printAt(int col, int row, int colour, std::string_view text);
// Blanks `cells` text cells from (col, row), in the text colour in use; or in `colour`,
// which then stays in use, as printAt leaves it.
void printBlanks(int col, int row, int cells);
void printBlanks(int col, int row, int cells, int colour);
void fillBox(const Rect& r, int colour);

// The turn line of the two-player games: "ＢＬＵＥ" or "ＲＥＤ　", then "の番です".
void printSideToMove(int col, int row, int side);

// The two counts under each other: "ＢＬＵＥ   " and BLUE's count at (col,row) in cyan,
// "ＲＥＤ     " and RED's two rows below in magenta, each count in three places.
void printTotals(int col, int row, int blueCount, int redCount);

// How a two-player game ended, by the larger count.
enum class Result { Draw, BlueWins, RedWins };
Result resultOf(int blueCount, int redCount);
// "引き分け", or the winner's label followed by "  勝利".
void printResult(int col, int row, Result result);

// Which of the two rectangles a click is strictly inside: true for `yes`, nothing for neither.
std::optional<bool> yesNoHit(const Rect& yes, const Rect& no, Click c);
// Draws the two boxes and waits for a click that yesNoHit answers: true for `yes`.
bool askYesNo(const LabelledBox& yes, const LabelledBox& no);
// The YES/NO question of Square War's handicap and Hex War's optional rules: the question
// at (x,162) in white, a small "ＹＥＳ" box, a large "ＮＯ" box and "Click Left Button".
bool askYesNoQuestion(int x, std::string_view question);

// The replay question's answer, for the games' end screens.
enum class Replay { Yes, No };
// Where and how a game asks it: the question ("ＲＥＰＬＡＹ ？" unless the game words it
// otherwise), drawn at `question` at `scale` in `colour`, or printed there on the text
// layer; a YES and a NO box. A click answers within its band, borders included, which is
// the game's own: narrower than its box, or wider, reaching over a gap.
struct ReplayQuestion {
    Point question;  // a pixel, or a text cell where onTextLayer
    LabelledBox yes, no;
    Rect yesBand, noBand;
    const char* text = N_("ＲＥＰＬＡＹ ？");
    int scale = 1;
    int colour = kGreen;  // a text colour where onTextLayer
    bool onTextLayer = false;
    int interiorTop = 1;  // how far below a box's top its grey begins: 1 for a click box
};
// The pixels strictly between a box's sides, from row `top` to row `bottom`: the band of
// a replay answer that takes clicks on a band of rows of its own.
constexpr Rect betweenSides(const Rect& box, int top, int bottom) { return {box.x1 + 1, top, box.x2 - 1, bottom}; }
// The answer a click gives, or nothing when it is in neither band.
std::optional<Replay> replayHit(const ReplayQuestion& q, Click c);
void drawReplayQuestion(const ReplayQuestion& q);
// Draws the question and waits for a click that answers it.
Replay askReplay(const ReplayQuestion& q);
// The replay question on the right-hand panel, as Square War and Triangle War ask it:
// "ＲＥＰＬＡＹ ？" above a YES and a NO box, taking clicks with 214 <= y <= 236.
Replay askReplay();

// Plays one game after another, each from its first screen, until the player declines a
// replay: the loop of every game's entry point.
void playUntilDeclined(const std::function<Replay()>& playOne);

}  // namespace tessaro
