#include "shell/shell.h"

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

int whoPlaysFirstHit(int x, int y) {
    if (x < 160 || x > 480) return 0;
    // Inside a box, borders excluded: 133-173, 183-223, 233-273, 283-323.
    for (int i = 0; i < 4; ++i) {
        const Rect& r = kSelectorBoxes[i].box;
        if (y > r.y1 && y < r.y2) return i + 1;
    }
    return 0;
}

PlayerSetup chooseWhoPlaysFirst() {
    whoPlaysFirst();
    for (;;) {
        const Click c = waitForClick();
        if (int setup = whoPlaysFirstHit(c.x, c.y)) return static_cast<PlayerSetup>(setup);
    }
}

}  // namespace tessaro
