#include "shell/shell.h"

#include <optional>

namespace tessaro {

void clickHandler() {
    disableClick();
    Screen& s = screen();
    s.clickX = lastPressX();
    s.clickY = lastPressY();
    s.clicked = 1;
}

Click waitForClick() {
    Screen& s = screen();
    if (!s.clickHandler) setClickHandler(clickHandler);
    s.clicked = 0;
    enableClick();
    while (s.clicked == 0) s.waitAndDispatch(-1);
    return {s.clickX, s.clickY};
}

void drawClickBox(int x1, int y1, int x2, int y2) {
    drawBox(x1, y1, x2, y2, kWhite);
    fillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kGrey);
}

void drawClickBox(const Rect& r) { drawClickBox(r.x1, r.y1, r.x2, r.y2); }

void drawLabelledBox(const LabelledBox& b) {
    drawClickBox(b.box);
    drawText(b.label.x, b.label.y, b.text, b.sx, b.sy, b.colour);
}

void drawLabelledBoxes(std::span<const LabelledBox> boxes) {
    for (const LabelledBox& b : boxes) drawLabelledBox(b);
}

void printAt(int col, int row, int colour, std::string_view text) {
    moveCursor(col, row);
    setTextColour(colour);
    printText({text});
}

void fillBox(const Rect& r, int colour) { fillBox(r.x1, r.y1, r.x2, r.y2, colour); }

void printSideToMove(int col, int row, int side) {
    if (side == 0) printAt(col, row, kTextCyan, "ＢＬＵＥ");
    else printAt(col, row, kTextMagenta, "ＲＥＤ　");
    setTextColour(kTextWhite);
    printText({"の番です"});
}

void printTotals(int col, int row, int blueCount, int redCount) {
    moveCursor(col, row);
    setTextColour(kTextCyan);
    printFormatted("@###", {"ＢＬＵＥ   ", blueCount});
    moveCursor(col, row + 2);
    setTextColour(kTextMagenta);
    printFormatted("@###", {"ＲＥＤ     ", redCount});
}

Result resultOf(int blueCount, int redCount) {
    return blueCount == redCount ? Result::Draw : redCount > blueCount ? Result::RedWins : Result::BlueWins;
}

void printResult(int col, int row, Result result) {
    if (result == Result::Draw) {
        printAt(col, row, kTextYellow, "引き分け");
        return;
    }
    if (result == Result::RedWins) printAt(col, row, kTextMagenta, "ＲＥＤ");
    else printAt(col, row, kTextCyan, "ＢＬＵＥ");
    setTextColour(kTextYellow);
    printText({"  勝利"});
}

bool askYesNo(const LabelledBox& yes, const LabelledBox& no) {
    drawLabelledBox(yes);
    drawLabelledBox(no);
    return *waitForHit([&](int x, int y) -> std::optional<bool> {
        if (yes.box.strictlyContains(x, y)) return true;
        if (no.box.strictlyContains(x, y)) return false;
        return std::nullopt;
    });
}

bool askYesNoQuestion(int x, std::string_view question) {
    static constexpr LabelledBox kYes{{230, 201, 298, 231}, {240, 207}, "ＹＥＳ"};
    static constexpr LabelledBox kNo{{380, 192, 464, 240}, {390, 198}, "ＮＯ", 2, 2};
    drawText(x, 162, question, 1, 1, kWhite);
    drawText(260, 260, "Click Left Button", 1, 1, kYellow);
    return askYesNo(kYes, kNo);
}

Replay askReplay() {
    static constexpr LabelledBox kBoxes[] = {
        {{450, 209, 522, 241}, {462, 216}, "ＹＥＳ"},
        {{540, 209, 615, 241}, {560, 216}, "ＮＯ"},
    };
    drawText(460, 170, "ＲＥＰＬＡＹ ？", 1, 1, kGreen);
    drawLabelledBoxes(kBoxes);
    return *waitForHit([](int x, int y) -> std::optional<Replay> {
        if (y < 214 || y > 236) return std::nullopt;
        if (x > 450 && x < 522) return Replay::Yes;
        if (x > 540 && x < 615) return Replay::No;
        return std::nullopt;
    });
}

bool isComputer(PlayerSetup setup, int side) {
    if (setup == PlayerSetup::ComputerComputer) return true;
    return side == 0 ? setup == PlayerSetup::ComputerPerson : setup == PlayerSetup::PersonComputer;
}

namespace {
constexpr LabelledBox kSelectorBoxes[] = {
    {{160, 132, 480, 174}, {204, 144}, "先手　人間  　　 後手　ＣＯＭ"},
    {{160, 182, 480, 224}, {204, 194}, "先手　ＣＯＭ　　 後手　人間"},
    {{160, 232, 480, 274}, {204, 244}, "先手　人間　　　 後手　人間"},
    {{160, 282, 480, 324}, {204, 294}, "先手　ＣＯＭ　　 後手　ＣＯＭ"},
};
}  // namespace

void whoPlaysFirst() {
    drawText(256, 90, "どれにしますか ?", 1, 1, kYellow);
    for (const LabelledBox& b : kSelectorBoxes) drawClickBox(b.box);
    for (const LabelledBox& b : kSelectorBoxes) drawText(b.label.x, b.label.y, b.text, 1, 1, b.colour);
    drawText(256, 364, "Click Left Button", 1, 1, kYellow);
}

int optionHit(std::span<const LabelledBox> boxes, int x, int y) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i].box;
        if (x >= r.x1 && x <= r.x2 && y > r.y1 && y < r.y2) return static_cast<int>(i) + 1;
    }
    return 0;
}

// y 133-173, 183-223, 233-273 or 283-323, with x 160-480.
int whoPlaysFirstHit(int x, int y) { return optionHit(kSelectorBoxes, x, y); }

PlayerSetup chooseWhoPlaysFirst() {
    whoPlaysFirst();
    return static_cast<PlayerSetup>(waitForHit(whoPlaysFirstHit));
}

}  // namespace tessaro
