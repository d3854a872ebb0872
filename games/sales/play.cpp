#include "games/sales/play.h"

#include <algorithm>
#include <optional>
#include <string>

#include "games/sales/computer.h"
#include "screen/numbers.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace {

using namespace sales;

// ---- Texts and layout -------------------------------------------------------------------

struct NameRow {
    int col, row;
    const char* text;
};

// The map's names as the Japanese screen prints them: one string a row of states, the
// blanks putting every name in the bottom text row of its state.
constexpr NameRow kStateNames[] = {
    {3, 3, "ﾜｼﾝﾄﾝ   ﾓﾝﾀﾅ   ﾉｰｽﾀﾞｺﾀ  ﾐﾈｿﾀ   ｳｨｽｺﾝｼﾝ ﾆｭｰﾖｰｸ"},
    {3, 7, "ｵﾚｺﾞﾝ  ﾜｲｵﾐﾝｸﾞ ｻｳｽﾀﾞｺﾀ  ｱｲｵﾜ    ｲﾘﾉｲ    ｵﾊｲｵ"},
    {2, 11, "ｶﾘﾌｫﾙﾆｱ  ｱｲﾀﾞﾎ  ﾈﾌﾞﾗｽｶ   ﾐｽﾞｰﾘ  ｲﾝﾃﾞｨｱﾅ ﾒﾘｰﾗﾝﾄﾞ"},
    {3, 15, "ｱﾘｿﾞﾅ   ﾈﾊﾞﾀﾞ   ｶﾝｻﾞｽ  ｱｰｶﾝｿｰ  ｹﾝﾀｯｷｰ  ﾊﾞｰｼﾞﾆｱ"},
    {2, 19, "ﾆｭｰﾒｷｼｺ   ﾕﾀ     ｵｸﾗﾎﾏ   ﾐｼｼｯﾋﾟ  ﾃﾈｼｰ  ﾉｰｽｶﾛﾗｲﾅ"},
    {3, 23, "ﾃｷｻｽ    ｺﾛﾗﾄﾞ  ﾙｲｼﾞｱﾅ   ｱﾗﾊﾞﾏ  ｼﾞｮｰｼﾞｱｻｳｽｶﾛﾗｲﾅ"},
};

// The same names one by one, [y][x], for a language that places each name itself.
constexpr const char* kStateName[kSize][kSize] = {
    // TRANSLATORS: the names of the US states on the map, one per state, centred in the
    // state's bottom row: at most eight cells (a state is eight wide, and an eight-cell
    // name starts on its left border), at most seven in the leftmost column.
    {N_("ﾜｼﾝﾄﾝ"), N_("ﾓﾝﾀﾅ"), N_("ﾉｰｽﾀﾞｺﾀ"), N_("ﾐﾈｿﾀ"), N_("ｳｨｽｺﾝｼﾝ"), N_("ﾆｭｰﾖｰｸ")},
    {N_("ｵﾚｺﾞﾝ"), N_("ﾜｲｵﾐﾝｸﾞ"), N_("ｻｳｽﾀﾞｺﾀ"), N_("ｱｲｵﾜ"), N_("ｲﾘﾉｲ"), N_("ｵﾊｲｵ")},
    {N_("ｶﾘﾌｫﾙﾆｱ"), N_("ｱｲﾀﾞﾎ"), N_("ﾈﾌﾞﾗｽｶ"), N_("ﾐｽﾞｰﾘ"), N_("ｲﾝﾃﾞｨｱﾅ"), N_("ﾒﾘｰﾗﾝﾄﾞ")},
    {N_("ｱﾘｿﾞﾅ"), N_("ﾈﾊﾞﾀﾞ"), N_("ｶﾝｻﾞｽ"), N_("ｱｰｶﾝｿｰ"), N_("ｹﾝﾀｯｷｰ"), N_("ﾊﾞｰｼﾞﾆｱ")},
    {N_("ﾆｭｰﾒｷｼｺ"), N_("ﾕﾀ"), N_("ｵｸﾗﾎﾏ"), N_("ﾐｼｼｯﾋﾟ"), N_("ﾃﾈｼｰ"), N_("ﾉｰｽｶﾛﾗｲﾅ")},
    {N_("ﾃｷｻｽ"), N_("ｺﾛﾗﾄﾞ"), N_("ﾙｲｼﾞｱﾅ"), N_("ｱﾗﾊﾞﾏ"), N_("ｼﾞｮｰｼﾞｱ"), N_("ｻｳｽｶﾛﾗｲﾅ")},
};

constexpr NameRow kRuleLines[] = {
    // TRANSLATORS: the rules screen, one text a line: each line continues the one before,
    // a paragraph starts at column 4 and goes on at column 2; a line may run to column 79.
    {4, 0, N_("６Ｘ６の３６州に対して、交互に１ラウンドにつき１ポイントずつ消費して")},
    {2, 1, N_("営業所を設置していき、設定ラウンド終了時に販売を独占している州が多い")},
    {2, 2, N_("プレイヤーが勝ちになります")},
    {4, 3, N_("ある州に営業所を設置すると その州の販売を独占することができます")},
    {3, 4, N_("（既に他のプレイヤーが設置している州には営業所を設置できません）")},
    {4, 5, N_("ある州に営業所を置くと、その州の縦及び横に隣接する州にも")},
    {2, 6, N_("そこに置いた営業所の規模と同じ大きさの販売力が生じます")},
    {4, 7, N_("一つの州の営業所の規模は最大３ポイントまで拡大することができます")},
    {4, 8, N_("どちらの営業所も置かれていない州では より多くの販売力を")},
    {2, 9, N_("及ぼしている側のプレイヤーが販売を独占します")},
    {4, 10, N_("どちらの販売力も及ばない、あるいは双方の販売力が等しい州は中立です")},
    {2, 11, N_("あるプレイヤーの営業所が存在する州において、そこに置かれた営業所の")},
    {2, 12, N_("販売力、およびその州に隣接する州に存在する味方の営業所の販売力の合計が")},
    {2, 13, N_("他のプレイヤーの営業所がその州に及ぼす販売力の合計よりも小さい場合には、")},
    {2, 14, N_("その州に置かれた営業所は倒産し、他プレイヤーの支配下におかれます")},
    // TRANSLATORS: the at-risk mark is drawn over screen columns 24-25 (the 21st and 22nd
    // cells of this line), where the Japanese leaves "　 " blank: keep them blank.
    {4, 15, N_("合計が等しい州には、　 が表示され 放置すると倒産する可能性を示します")},
    // TRANSLATORS: the legend under four pictures (offices of size 1, 2 and 3, and a
    // monopoly) centred at screen columns 10, 29, 47 and 65 (the line starts at column 2);
    // place each word under its picture.
    {2, 21, N_("営業所規模１の州   営業所規模２の州   営業所規模３の州   販売独占下の州")},
};

constexpr LabelledBox kStartBox{{200, 160, 440, 210}, {240, 167}, N_("GAME START"), 2, 2};
constexpr LabelledBox kRulesBox{{200, 260, 440, 310}, {240, 267}, N_("ルール説明"), 2, 2};

constexpr LabelledBox kSetupBoxes[] = {
    {{60, 132, 380, 174}, {104, 144}, N_("先手　人間  　　 後手　ＣＯＭ")},
    {{60, 182, 380, 224}, {104, 194}, N_("先手　ＣＯＭ　　 後手　人間")},
    {{60, 232, 380, 274}, {104, 244}, N_("先手　人間　　　 後手　人間")},
    {{60, 282, 380, 324}, {104, 294}, N_("先手　ＣＯＭ　　 後手　ＣＯＭ")},
};

constexpr LabelledBox kPowerYes{{390, 150, 510, 200}, {402, 156}, N_("ＹＥＳ"), 2, 2};
constexpr LabelledBox kPowerNo{{390, 230, 510, 280}, {418, 236}, N_("ＮＯ"), 2, 2};

constexpr LabelledBox kReplayYes{{470, 276, 574, 316}, {498, 287}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNo{{470, 336, 574, 376}, {506, 347}, N_("ＮＯ")};

// Box i (1-9) of the strength and rounds columns; clicks count on its border too.
Rect strengthBox(int i) { return {452, 49 + 36 * i, 552, 77 + 36 * i}; }
Rect roundsBox(int i) { return {180, 49 + 36 * i, 275, 77 + 36 * i}; }

// The box of a column whose bounds, borders included, hold the click: 1-9, or 0.
int columnHit(Rect (*box)(int), int x, int y) {
    for (int i = 1; i <= 9; ++i)
        if (box(i).contains(x, y)) return i;
    return 0;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

void printNumberAt(int col, int row, int colour, int n) {
    moveCursor(col, row);
    setTextColour(colour);
    printText({n});
}

// A player's strength on the panel, as the computer's turn and the winner show it.
void printLevel(int level) { printAt(55, 10, kTextYellow, message(tr("Level{1}"), {level})); }

// ---- The board ----------------------------------------------------------------------------

int stateColour(int code) { return code % 2 == 1 ? kCyan : kMagenta; }

class BoardDisplay : public SalesDisplay {
public:
    void redrawState(const SalesGame& g, int x, int y) override {
        const int left = 64 * x, top = 72 * y;
        fillBox(left + 10, top + 2, left + 70, top + 54, kBlack);
        const SalesCell& c = g.board[x][y];
        if (c.code < kBlueOffice && c.level == 0) return;
        const int colour = stateColour(c.code);
        switch (c.level) {
        case 1: drawCircle(left + 40, top + 28, 3, colour); break;
        case 2: fillBox(left + 31, top + 20, left + 49, top + 36, colour); break;
        case 3: fillBox(left + 21, top + 11, left + 59, top + 45, colour); break;
        default: fillBox(left + 11, top + 2, left + 69, top + 54, colour); break;
        }
    }
    void drawMark(const SalesGame& g, int x, int y, bool set) override {
        drawCircle(64 * x + 40, 72 * y + 28, 5, set ? kYellow : stateColour(g.board[x][y].code));
    }
    // A power of 0 blanks its place, so that a number left from before a bankruptcy does
    // not stay on the board.
    void showPowers(const SalesGame& g, int x, int y) override {
        showPower(8 * x + 2, 4 * y, kTextBlue, g.power[kBluePlayer]);
        showPower(8 * x + 6, 4 * y, kTextRed, g.power[kRedPlayer]);
    }
    void showCounts(const SalesGame& g) override {
        printNumberAt(68, 3, kTextCyan, g.count[kBluePlayer]);
        printNumberAt(68, 5, kTextMagenta, g.count[kRedPlayer]);
    }

private:
    static void showPower(int col, int row, int colour, int power) {
        moveCursor(col, row);
        setTextColour(colour);
        if (power > 0) printFormatted("##", {power});
        else printText({"  "});
    }
};

void printPlayerLine(const SalesGame& g, int p) {
    printAt(54, 2 * p + 1, p, "■");
    // TRANSLATORS: a side played by a person or by the computer, on the side panel; pad
    // the shorter to the longer's cells.
    printAt(58, 2 * p + 1, kTextYellow, g.isHuman[p] == 1 ? tr("Man  ") : tr("Comp."));
}

// Japanese prints each row of names as it stands; another language centres every name
// (half-width, eight cells at most) under its state, in the same text rows.
void printStateNames() {
    if (currentLanguage() == Language::Japanese) {
        for (const NameRow& n : kStateNames) printAt(n.col, n.row, kTextYellow, n.text);
        return;
    }
    for (int y = 0; y < kSize; ++y) {
        std::u32string line(kTextCols, U' ');
        for (int x = 0; x < kSize; ++x) {
            const std::u32string name = decodeUtf8(tr(kStateName[y][x]));
            const std::size_t width = std::min<std::size_t>(name.size(), 8);
            const std::size_t first = static_cast<std::size_t>(8 * x + 5) - width / 2;
            line.replace(first, width, name.substr(0, width));
        }
        const std::size_t col = line.find_first_not_of(U' ');
        line.erase(line.find_last_not_of(U' ') + 1);
        printAt(static_cast<int>(col), kStateNames[y].row, kTextYellow, encodeUtf8(line.substr(col)));
    }
}

void drawBoardScreen(const SalesGame& g) {
    drawLine(8, 1, 392, 1, kYellow);
    drawLine(8, 1, 8, 431, kYellow);
    for (int i = 1; i <= 6; ++i) {
        drawLine(8, 72 * i - 1, 392, 72 * i - 1, kYellow);
        drawLine(64 * i + 8, 1, 64 * i + 8, 431, kYellow);
    }
    printStateNames();
    printAt(50, 0, kTextRed, tr("独占販売"));
    moveCursor(71, 0);
    setTextColour(kTextYellow);
    printText({"/", g.lastRound});
    printPlayerLine(g, kBluePlayer);
    printPlayerLine(g, kRedPlayer);
}

// ---- Title, rules and options -----------------------------------------------------------

// The title screen; true for GAME START, false for the rules.
bool titleScreen() {
    // The Japanese title stands where it always has; another language's is centred over
    // the boxes.
    const std::string_view title = tr("独 占 販 売");
    const int left = currentLanguage() == Language::Japanese ? 230 : 320 - textCells(title) * kCellWidth;
    drawText(left, 32, title, 2, 2, kRed);
    drawLabelledBox(kStartBox);
    drawLabelledBox(kRulesBox);
    drawText(250, 360, tr("Click Left Button"), 1, 1, kYellow);
    const int y = waitForHit([](int x, int y) -> std::optional<int> {
        if (Rect{200, 160, 440, 310}.contains(x, y)) return y;
        return std::nullopt;
    }).value();
    return y < 235;
}

void rulesScreen() {
    clearScreen();
    for (const NameRow& line : kRuleLines) printAt(line.col, line.row, kTextYellow, tr(line.text));
    // TRANSLATORS: under the rules screen; a click anywhere goes back to the title.
    printAt(34, 23, kTextWhite, trc("back", "Click Left Button"));
    drawCircle(200, 278, 5, kYellow);
    fillBox(70, 328, 90, 348, kCyan);
    fillBox(210, 318, 250, 358, kCyan);
    fillBox(350, 308, 410, 368, kCyan);
    drawCircle(520, 338, 7, kCyan);
    waitForClick();
    clearScreen();
}

int drawStyle() { return static_cast<int>(intPart(randomFraction() * 3)); }

PlayerSetup chooseSetup(SalesGame& g) {
    g.typeA[kBluePlayer] = drawStyle();
    g.typeA[kRedPlayer] = drawStyle();
    drawText(156, 90, tr("どれにしますか ?"), 1, 1, kWhite);
    drawLabelledBoxes(kSetupBoxes);
    drawText(156, 364, tr("Click Left Button"), 1, 1, kYellow);
    const auto setup = static_cast<PlayerSetup>(waitForHit([](int x, int y) { return optionHit(kSetupBoxes, x, y); }));
    g.typeB[kBluePlayer] = drawStyle();
    g.typeB[kRedPlayer] = drawStyle();
    g.handicap = {};
    return setup;
}

void chooseStrength(SalesGame& g, int p) {
    // TRANSLATORS: the side whose strength is asked, in four cells, then " の 強さ は ?"
    // (its strength?) after it.
    if (p == kBluePlayer) printAt(54, 2, kTextCyan, trc("strength", "先手"));
    else printAt(54, 2, kTextMagenta, trc("strength", "後手"));
    printAt(58, 2, kTextWhite, tr(" の 強さ は ?"));
    for (int i = 1; i <= 9; ++i) {
        drawClickBox(strengthBox(i));
        printNumberAt(61, 3 + 2 * i, kTextYellow, 10 - i);
    }
    g.handicap[p] = waitForHit([](int x, int y) { return columnHit(strengthBox, x, y); }) - 1;
}

void chooseRounds(SalesGame& g) {
    clearScreen();
    printAt(20, 2, kTextWhite, tr("何ラウンドまで ? "));
    for (int i = 1; i <= 9; ++i) {
        drawClickBox(roundsBox(i));
        moveCursor(27, 2 * i + 3);
        setTextColour(kTextYellow);
        printFormatted("##", {4 * i + 1});
    }
    g.lastRound = 4 * waitForHit([](int x, int y) { return columnHit(roundsBox, x, y); }) + 1;
}

void choosePowerShown(SalesGame& g) {
    printAt(42, 5, kTextWhite, tr("販売力を画面に表示しますか ?"));
    drawLabelledBox(kPowerYes);
    drawLabelledBox(kPowerNo);
    const int y = waitForHit([](int x, int y) -> std::optional<int> {
        if (Rect{390, 150, 510, 280}.contains(x, y)) return y;
        return std::nullopt;
    }).value();
    clearScreen();
    g.showPower = y < 215 ? 1 : 0;
}

void chooseOptions(SalesGame& g) {
    const PlayerSetup setup = chooseSetup(g);
    g.isHuman[kBluePlayer] = isComputer(setup, 0) ? 0 : 1;
    g.isHuman[kRedPlayer] = isComputer(setup, 1) ? 0 : 1;
    for (int p : {kBluePlayer, kRedPlayer})
        if (g.isHuman[p] == 0) chooseStrength(g, p);
    chooseRounds(g);
    choosePowerShown(g);
}

// ---- Turns ----------------------------------------------------------------------------------

void printTurnLine(int p) {
    printAt(52, 8, p, "■      ");
    // TRANSLATORS: after the mover's square "■"; twelve cells, covering "Thinking  ".
    printAt(56, 8, kTextYellow, tr("の番です    "));
}

void drawClickPrompt() {
    printAt(54, 10, kTextWhite, blanks(20));
    // TRANSLATORS: two lines of the prompt on a person's turn: "where you want to play",
    // then "Click Left Button".
    drawText(440, 206, trc("play", "打ちたいところで"), 1, 1, kYellow);
    drawText(440, 238, trc("play", "Click Left Button"), 1, 1, kYellow);
}

Position personTurn(const SalesGame& g, int p) {
    drawClickPrompt();
    for (;;) {
        const Click c = waitForClick();
        if (c.x < 9 || c.x > 391 || c.y < 2 || c.y > 431) continue;
        const Position pos{static_cast<int>(intPart((c.x - 8) / 64.0)), static_cast<int>(intPart(c.y / 72.0))};
        printAt(51, 8, kTextWhite, blanks(27));
        printAt(51, 10, kTextWhite, blanks(27));
        if (isLegal(g, p, pos.x, pos.y)) return pos;
        printPlayerLine(g, p);
        printTurnLine(p);
        drawClickPrompt();
    }
}

std::optional<Position> computerTurn(SalesGame& g, int p) {
    printAt(52, 8, p, "■");
    printAt(56, 8, kTextWhite, tr("Thinking  "));
    printLevel(9 - g.handicap[p]);
    return chooseSalesMove(g, p, programRandom());
}

void playTurn(SalesGame& g, int p, BoardDisplay& display, const Observer& observer) {
    printNumberAt(67, 0, kTextYellow, g.round);
    printPlayerLine(g, p);
    printTurnLine(p);
    std::optional<Position> move;
    // A side with no legal state left cannot spend its point: the turn passes.
    if (hasLegalMove(g, p)) move = g.isHuman[p] == 1 ? personTurn(g, p) : computerTurn(g, p);
    if (move) makeMove(g, p, move->x, move->y, display);
    else passTurn(g, p);
    if (observer) observer(Step::Move, g);
}

// ---- The end --------------------------------------------------------------------------------

Replay endScreen(const SalesGame& g) {
    fillBox(440, 200, 630, 260, kBlack);
    printAt(55, 10, kTextWhite, blanks(20));
    const Outcome o = outcome(g);
    int winner = 0;
    if (o == Outcome::BlueWins) {
        // TRANSLATORS: the three results take the same sixteen cells.
        printAt(55, 8, kTextCyan, tr("ＢＬＵＥ  ＷＩＮ"));
        winner = kBluePlayer;
    } else if (o == Outcome::RedWins) {
        printAt(55, 8, kTextMagenta, tr("ＲＥＤ  ＷＩＮ  "));
        winner = kRedPlayer;
    } else {
        printAt(55, 8, kTextYellow, tr("ＥＶＥＮ        "));
    }
    if (winner != 0) printLevel(9 - g.handicap[winner]);
    printAt(52, 8, winner, "■ ");
    printAt(58, 13, kTextWhite, tr("ＲＥＰＬＡＹ ?"));
    drawLabelledBox(kReplayYes);
    drawLabelledBox(kReplayNo);
    drawText(460, 400, tr("Click Left Button"), 1, 1, kYellow);
    return *waitForHit([](int x, int y) -> std::optional<Replay> {
        if (Rect{469, 275, 575, 317}.strictlyContains(x, y)) return Replay::Yes;
        if (Rect{469, 335, 575, 377}.strictlyContains(x, y)) return Replay::No;
        return std::nullopt;
    });
}

Replay playOneGame(SalesGame& g, const Observer& observer) {
    chooseOptions(g);
    drawBoardScreen(g);
    if (observer) observer(Step::Start, g);
    BoardDisplay display;
    for (;;) {
        ++g.round;
        if (g.round > g.lastRound) break;
        playTurn(g, kBluePlayer, display, observer);
        playTurn(g, kRedPlayer, display, observer);
    }
    if (observer) observer(Step::End, g);
    return endScreen(g);
}

}  // namespace

void playExclusiveSales(const sales::Observer& observer) {
    clearScreen();
    SalesGame g;
    newGame(g);
    while (!titleScreen()) rulesScreen();
    clearScreen();
    while (playOneGame(g, observer) == Replay::Yes) {
        newGame(g);
        clearScreen();
    }
}

void playExclusiveSales() { playExclusiveSales(sales::Observer{}); }

}  // namespace tessaro
