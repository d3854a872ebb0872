#include "games/sales/play.h"

#include <algorithm>
#include <optional>
#include <string>

#include "games/sales/computer.h"
#include "games/sales/layout.h"
#include "screen/numbers/numbers.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro::sales {

namespace {

// ---- Texts ------------------------------------------------------------------------------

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
    // state's bottom row: at most seven cells (a state is eight wide with its grid line, so
    // a seven-cell name is kept apart from the next).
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

void printNumberAt(int col, int row, int colour, int n) {
    moveCursor(col, row);
    setTextColour(colour);
    printText({n});
}

// A player's strength on the panel, as the computer's turn and the winner show it.
void printLevel(int level) { printAt(kLevelAt.x, kLevelAt.y, kTextYellow, message(tr("Level{1}"), {level})); }

// ---- The board ----------------------------------------------------------------------------

class BoardDisplay : public SalesDisplay {
public:
    void redrawState(const SalesGame& g, int x, int y) override {
        const Point o = stateOrigin(x, y);
        fillBox(offset(kStateArea, o), kBlack);
        const SalesCell& c = g.board[x][y];
        if (c.code < kBlueOffice && c.level == 0) return;
        const int colour = stateColour(c.code);
        if (c.level == 1) drawCircle(o.x + kStateCentre.x, o.y + kStateCentre.y, kMonopolyRadius, colour);
        else fillBox(offset(kOfficeBoxes[c.level - 2], o), colour);
    }
    void drawMark(const SalesGame& g, int x, int y, bool set) override {
        const Point o = stateOrigin(x, y);
        drawCircle(o.x + kStateCentre.x, o.y + kStateCentre.y, kMarkRadius, set ? kYellow : stateColour(g.board[x][y].code));
    }
    // A power of 0 blanks its place, so that a number left from before a bankruptcy does
    // not stay on the board.
    void showPowers(const SalesGame& g, int x, int y) override {
        showPower(8 * x + 2, 4 * y, kTextBlue, g.power[kBluePlayer]);
        showPower(8 * x + 6, 4 * y, kTextRed, g.power[kRedPlayer]);
    }
    void showCounts(const SalesGame& g) override {
        printNumberAt(kCountCol, playerRow(kBluePlayer), kTextCyan, g.count[kBluePlayer]);
        printNumberAt(kCountCol, playerRow(kRedPlayer), kTextMagenta, g.count[kRedPlayer]);
    }

private:
    static void showPower(int col, int row, int colour, int power) {
        if (power <= 0) {
            printBlanks(col, row, 2, colour);
            return;
        }
        moveCursor(col, row);
        setTextColour(colour);
        printFormatted("##", {power});
    }
};

void printPlayerLine(const SalesGame& g, int p) {
    printAt(kPlayerSquareCol, playerRow(p), p, "■");
    // TRANSLATORS: a side played by a person or by the computer, on the side panel; pad
    // the shorter to the longer's cells.
    printAt(kPlayerKindCol, playerRow(p), kTextYellow, g.isHuman[p] == 1 ? tr("Man  ") : tr("Comp."));
}

// Japanese prints each row of names as it stands; another language centres every name
// (seven cells at most, a full-width letter taking two, clear of the grid lines) under its
// state, in the same text rows, one print a row as the Japanese.
void printStateNames() {
    if (inJapanese()) {
        for (const NameRow& n : kStateNames) printAt(n.col, n.row, kTextYellow, n.text);
        return;
    }
    constexpr char32_t kRightHalf = 0;  // the second cell of a full-width letter
    for (int y = 0; y < kSize; ++y) {
        std::u32string cells(kTextCols, U' ');
        int from = kTextCols, to = 0;  // the cells the names take, blanks between included
        for (int x = 0; x < kSize; ++x) {
            std::u32string name;
            int width = 0;
            for (char32_t ch : decodeUtf8(tr(kStateName[y][x]))) {
                if (width + cellsOf(ch) > kStateNameCells) break;
                name.push_back(ch);
                if (cellsOf(ch) == 2) name.push_back(kRightHalf);
                width += cellsOf(ch);
            }
            const int first = 8 * x + 5 - width / 2;
            cells.replace(static_cast<std::size_t>(first), name.size(), name);
            from = std::min(from, first);
            to = std::max(to, first + width);
        }
        std::u32string line = cells.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        std::erase(line, kRightHalf);
        printAt(from, kStateNames[y].row, kTextYellow, encodeUtf8(line));
    }
}

void drawBoardScreen(const SalesGame& g) {
    drawLine(kGridLeft, kGridTop, kGridRight, kGridTop, kYellow);
    drawLine(kGridLeft, kGridTop, kGridLeft, kGridBottom, kYellow);
    for (int i = 1; i <= kSize; ++i) {
        drawLine(kGridLeft, kStateHeight * i - 1, kGridRight, kStateHeight * i - 1, kYellow);
        drawLine(kStateWidth * i + kGridLeft, kGridTop, kStateWidth * i + kGridLeft, kGridBottom, kYellow);
    }
    printStateNames();
    printAt(50, 0, kTextRed, tr("独占販売"));
    moveCursor(kLastRoundAt.x, kLastRoundAt.y);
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
    const int left = inJapanese() ? 230 : 320 - textCells(title) * kCellWidth;
    drawText(left, 32, title, 2, 2, kRed);
    drawLabelledBox(kStartBox);
    drawLabelledBox(kRulesBox);
    drawText(250, 360, tr("Click Left Button"), 1, 1, kYellow);
    return *waitForHit(titleHit) == TitleChoice::Start;
}

void rulesScreen() {
    clearScreen();
    for (const NameRow& line : kRuleLines) printAt(line.col, line.row, kTextYellow, tr(line.text));
    // TRANSLATORS: under the rules screen; a click anywhere goes back to the title.
    printAt(34, 23, kTextWhite, trc("back", "Click Left Button"));
    drawCircle(kRulesMarkAt.x, kRulesMarkAt.y, kMarkRadius, kYellow);
    for (const Rect& office : kRulesOffices) fillBox(office, kCyan);
    drawCircle(kRulesMonopolyAt.x, kRulesMonopolyAt.y, kRulesMonopolyRadius, kCyan);
    waitForAnyClick();
    clearScreen();
}

int drawStyle() { return static_cast<int>(intPart(randomFraction() * 3)); }

PlayerSetup chooseSetup(SalesGame& g) {
    g.typeA[kBluePlayer] = drawStyle();
    g.typeA[kRedPlayer] = drawStyle();
    drawHeading(156, 90, N_("どれにしますか ?"), kWhite);
    drawLabelledBoxes(kSetupBoxes);
    drawText(156, 364, tr("Click Left Button"), 1, 1, kYellow);
    const PlayerSetup setup = *waitForHit(setupHit);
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
    g.handicap[p] = *waitForHit(strengthHit);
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
    g.lastRound = *waitForHit(roundsHit);
}

void choosePowerShown(SalesGame& g) {
    printAt(42, 5, kTextWhite, tr("販売力を画面に表示しますか ?"));
    drawLabelledBox(kPowerYes);
    drawLabelledBox(kPowerNo);
    const bool shown = *waitForHit(powerHit);
    clearScreen();
    g.showPower = shown ? 1 : 0;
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
    printAt(kTurnSquareAt.x, kTurnSquareAt.y, p, "■      ");
    printAt(kTurnWordsAt.x, kTurnWordsAt.y, kTextYellow,
            p == kBluePlayer
                // TRANSLATORS: after BLUE's square "■", twelve cells covering "Thinking  ": the
                // Japanese leaves the side to the square's colour, a translation names it.
                ? trc("BLUE", "の番です    ")
                // TRANSLATORS: the same after RED's square.
                : trc("RED", "の番です    "));
}

void clearLevelLine(int fromCol) { printBlanks(fromCol, kLevelAt.y, kLevelLineCells, kTextWhite); }

void clearTurnLines() {
    printBlanks(kTurnLinesCol, kTurnSquareAt.y, kTurnLinesCells, kTextWhite);
    printBlanks(kTurnLinesCol, kLevelAt.y, kTurnLinesCells, kTextWhite);
}

void drawClickPrompt() {
    clearLevelLine(kLevelAt.x - 1);
    // TRANSLATORS: two lines of the prompt on a person's turn: "where you want to play",
    // then "Click Left Button".
    drawText(kPromptLine1.x, kPromptLine1.y, trc("play", "打ちたいところで"), 1, 1, kYellow);
    // TRANSLATORS: the prompt's second line goes on from the first: the click opens or
    // enlarges an office, which the option screens' "Click Left Button" does not say.
    drawText(kPromptLine2.x, kPromptLine2.y, trc("play", "Click Left Button"), 1, 1, kYellow);
}

Position personTurn(const SalesGame& g, int p) {
    drawClickPrompt();
    for (;;) {
        const MapClick hit = *waitForHit(mapHit, g, p);
        clearTurnLines();
        if (hit.legal) return hit.state;
        // A closed state: the panel asks again.
        printPlayerLine(g, p);
        printTurnLine(p);
        drawClickPrompt();
    }
}

std::optional<Position> computerTurn(SalesGame& g, int p) {
    printAt(kTurnSquareAt.x, kTurnSquareAt.y, p, "■");
    printAt(kTurnWordsAt.x, kTurnWordsAt.y, kTextWhite, tr("Thinking  "));
    printLevel(9 - g.handicap[p]);
    return chooseSalesMove(g, p, programRandom());
}

void playTurn(SalesGame& g, int p, BoardDisplay& display, const Observer& observer) {
    printNumberAt(kRoundAt.x, kRoundAt.y, kTextYellow, g.round);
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
    fillBox(kPromptArea, kBlack);
    clearLevelLine(kLevelAt.x);
    const Outcome o = outcome(g);
    int winner = 0;
    if (o == Outcome::BlueWins) {
        // TRANSLATORS: the three results take the same sixteen cells.
        printAt(kResultAt.x, kResultAt.y, kTextCyan, tr("ＢＬＵＥ  ＷＩＮ"));
        winner = kBluePlayer;
    } else if (o == Outcome::RedWins) {
        printAt(kResultAt.x, kResultAt.y, kTextMagenta, tr("ＲＥＤ  ＷＩＮ  "));
        winner = kRedPlayer;
    } else {
        printAt(kResultAt.x, kResultAt.y, kTextYellow, tr("ＥＶＥＮ        "));
    }
    if (winner != 0) printLevel(9 - g.handicap[winner]);
    printAt(kTurnSquareAt.x, kTurnSquareAt.y, winner, "■ ");
    drawText(460, 400, tr("Click Left Button"), 1, 1, kYellow);
    return askReplay(kReplay);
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

}  // namespace tessaro::sales

namespace tessaro {

void playExclusiveSales(const sales::Observer& observer) {
    using namespace sales;
    clearScreen();
    SalesGame g;
    newGame(g);
    while (!titleScreen()) rulesScreen();
    clearScreen();
    playUntilDeclined([&] {
        const Replay answer = playOneGame(g, observer);
        // The next game starts from a blank screen and a new record.
        if (answer == Replay::Yes) {
            newGame(g);
            clearScreen();
        }
        return answer;
    });
}

void playExclusiveSales() { playExclusiveSales(sales::Observer{}); }

}  // namespace tessaro
