/*
 * Draws the boxes, labels and questions the games share, and turns clicks into answers. An ask
 * function draws its screen, then hands a hit test to waitForHit, which calls waitForClick until
 * the test accepts a click. The press travels through screen(): clickHandler stores it there and
 * sets the flag that ends the wait. Outside Japanese, box labels are translated and centred
 * afresh, so their stored points go unused and their stored scales are upper limits.
 */
#include "shell/shell.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace tessaro {

void clickHandler() {
    // Disabled first, so one wait takes one press: a second press cannot replace the coordinates
    // before they are read.
    disableClick();
    Screen& s = screen();
    s.clickX = lastPressX();
    s.clickY = lastPressY();
    s.clicked = 1;
}

Click waitForClick() {
    Screen& s = screen();
    // A handler already in place stays, and the loop below ends only once something sets clicked.
    if (!s.clickHandler) setClickHandler(clickHandler);
    // Cleared before the event is enabled, so that a press handled from then on is not wiped out.
    s.clicked = 0;
    enableClick();
    while (s.clicked == 0) s.waitAndDispatch(-1);
    return {s.clickX, s.clickY};
}

// The old handler and its switch are read in the initialiser list, before the body replaces them.
// Nested objects must end in reverse order, as scopes do, for each to put back the right handler.
OnF10::OnF10(std::function<void()> handler) : before_(screen().f10Handler), wasEnabled_(screen().f10Enabled) {
    setF10Handler(std::move(handler));
    enableF10();
}

OnF10::~OnF10() {
    setF10Handler(std::move(before_));
    if (wasEnabled_) enableF10();
    else disableF10();
}

void waitForAnyClick() {
    waitForHit([](Click) { return true; });
}

void drawClickBox(int x1, int y1, int x2, int y2) {
    drawBox(x1, y1, x2, y2, kWhite);
    fillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kGrey);
}

void drawClickBox(Canvas& cv, const Rect& r) {
    drawBox(cv, r.x1, r.y1, r.x2, r.y2, kWhite);
    fillBox(cv, r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, kGrey);
}

void drawClickBox(const Rect& r) { drawClickBox(r.x1, r.y1, r.x2, r.y2); }

int textCells(std::string_view text) {
    return cellsOf(decodeUtf8(text));
}

void drawOptionTitle(std::string_view title) {
    // Eleven cells at x 230; a cell at 2× is two cell widths, so a cell less moves it right by one.
    constexpr int kJapaneseX = 230, kJapaneseCells = 11;
    drawText(kJapaneseX + (kJapaneseCells - textCells(title)) * kCellWidth, 10, title, 2, 2, kRed);
}

void drawHeading(int x, int y, std::string_view japanese, int colour) {
    const std::string_view text = tr(japanese);
    // A translation of 6 cells for 10 Japanese ones moves right by 4 * kCellWidth / 2, two cell
    // widths; a longer one moves left.
    drawText(x + (textCells(japanese) - textCells(text)) * kCellWidth / 2, y, text, 1, 1, colour);
}

// The two scales drop separately, each until the text fits or the scale is 1. The result holds
// only a view of `text`, whose characters must outlive it.
LabelledBox centredLabel(const LabelledBox& b, std::string_view text) {
    // Inside the outline, a pixel clear of it on each side.
    const int width = b.box.x2 - b.box.x1 - 3, height = b.box.y2 - b.box.y1 - 3;
    const int cells = textCells(text);
    LabelledBox c = b;
    c.text = text;
    while (c.sx > 1 && cells * kCellWidth * c.sx > width) --c.sx;
    while (c.sy > 1 && kCellHeight * c.sy > height) --c.sy;
    const int w = cells * kCellWidth * c.sx, h = kCellHeight * c.sy;
    // A box from x 230 to 298 has a width of 65, the pixels 232 to 296. Text too wide even at
    // scale 1 would get a negative margin; max makes it 0, so the text starts at the left edge and
    // runs over on the right.
    c.label = {b.box.x1 + 2 + std::max(0, (width - w) / 2), b.box.y1 + 2 + std::max(0, (height - h) / 2)};
    return c;
}

void drawBoxLabel(const LabelledBox& b) {
    const std::string_view text = tr(b.text);
    const LabelledBox l = inJapanese() ? b : centredLabel(b, text);
    drawText(l.label.x, l.label.y, text, l.sx, l.sy, l.colour);
}

std::vector<LabelledBox> groupLabels(std::span<const LabelledBox> boxes) {
    std::vector<LabelledBox> labels(boxes.begin(), boxes.end());
    if (inJapanese()) return labels;
    for (LabelledBox& l : labels) l = centredLabel(l, tr(l.text));
    // The largest scale that fits every box of one Japanese scale, then each centred at it.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        int sx = labels[i].sx, sy = labels[i].sy;
        // Labels already replaced hold their group's smallest scale, so reading them again for a
        // later box leaves the minimum unchanged. If one box of a group fits at 2 and another only
        // at 1, both end at 1.
        for (std::size_t j = 0; j < labels.size(); ++j)
            if (boxes[j].sx == boxes[i].sx && boxes[j].sy == boxes[i].sy)
                sx = std::min(sx, labels[j].sx), sy = std::min(sy, labels[j].sy);
        LabelledBox b = boxes[i];
        b.sx = sx;
        b.sy = sy;
        labels[i] = centredLabel(b, tr(b.text));
    }
    return labels;
}

void drawBoxLabels(std::span<const LabelledBox> boxes) {
    // groupLabels has already translated the text, so it is drawn without tr.
    for (const LabelledBox& l : groupLabels(boxes)) drawText(l.label.x, l.label.y, l.text, l.sx, l.sy, l.colour);
}

void drawLabelledBox(const LabelledBox& b) {
    drawClickBox(b.box);
    drawBoxLabel(b);
}

void drawLabelledBoxes(std::span<const LabelledBox> boxes) {
    // Boxes first, then the labels, which the group's scale places together.
    const std::vector<LabelledBox> labels = groupLabels(boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        drawClickBox(boxes[i].box);
        drawText(labels[i].label.x, labels[i].label.y, labels[i].text, labels[i].sx, labels[i].sy, labels[i].colour);
    }
}

void printAt(int col, int row, int colour, std::string_view text) {
    moveCursor(col, row);
    setTextColour(colour);
    printText({text});
}

void printBlanks(int col, int row, int cells) {
    moveCursor(col, row);
    // `cells` must not be negative: the cast would turn it into a huge length.
    printText({std::string(static_cast<std::size_t>(cells), ' ')});
}

void printBlanks(int col, int row, int cells, int colour) {
    setTextColour(colour);
    printBlanks(col, row, cells);
}

void fillBox(const Rect& r, int colour) { fillBox(r.x1, r.y1, r.x2, r.y2, colour); }

void printSideToMove(int col, int row, int side) {
    // TRANSLATORS: the side's name, then "の番です" (whose turn it is) after it; both
    // names take the same cells, so that one covers the other.
    if (side == 0) printAt(col, row, kTextCyan, tr("ＢＬＵＥ"));
    else printAt(col, row, kTextMagenta, tr("ＲＥＤ　"));
    setTextColour(kTextWhite);
    printText({tr("の番です")});
}

void printTotals(int col, int row, int blueCount, int redCount) {
    moveCursor(col, row);
    setTextColour(kTextCyan);
    // Both labels take 11 cells, 4 * 2 + 3 here and 3 * 2 + 5 below, so the counts line up in one
    // column; translations need equal widths too.
    printFormatted("@###", {tr("ＢＬＵＥ   "), blueCount});
    moveCursor(col, row + 2);
    setTextColour(kTextMagenta);
    printFormatted("@###", {tr("ＲＥＤ     "), redCount});
}

Result resultOf(int blueCount, int redCount) {
    return blueCount == redCount ? Result::Draw : redCount > blueCount ? Result::RedWins : Result::BlueWins;
}

void printResult(int col, int row, Result result) {
    if (result == Result::Draw) {
        printAt(col, row, kTextYellow, tr("引き分け"));
        return;
    }
    // TRANSLATORS: the winner's name, then "  勝利" (wins) after it.
    if (result == Result::RedWins) printAt(col, row, kTextMagenta, tr("ＲＥＤ"));
    else printAt(col, row, kTextCyan, tr("ＢＬＵＥ"));
    setTextColour(kTextYellow);
    printText({tr("  勝利")});
}

std::optional<bool> yesNoHit(const Rect& yes, const Rect& no, Click c) {
    if (yes.strictlyContains(c.x, c.y)) return true;
    if (no.strictlyContains(c.x, c.y)) return false;
    return std::nullopt;
}

bool askYesNo(const LabelledBox& yes, const LabelledBox& no) {
    drawLabelledBox(yes);
    drawLabelledBox(no);
    // NO is an optional holding false, which still tests true and ends the wait. Only an empty
    // optional keeps waiting, so the dereference has a value.
    return *waitForHit(yesNoHit, yes.box, no.box);
}

bool askYesNoQuestion(int x, std::string_view question) {
    static constexpr LabelledBox kYes{{230, 201, 298, 231}, {240, 207}, N_("ＹＥＳ")};
    static constexpr LabelledBox kNo{{380, 192, 464, 240}, {390, 198}, N_("ＮＯ"), 2, 2};
    drawText(x, 162, question, 1, 1, kWhite);
    drawText(260, 260, tr("Click Left Button"), 1, 1, kYellow);
    return askYesNo(kYes, kNo);
}

std::optional<Replay> replayHit(const ReplayQuestion& q, Click c) {
    if (q.yesBand.contains(c.x, c.y)) return Replay::Yes;
    if (q.noBand.contains(c.x, c.y)) return Replay::No;
    return std::nullopt;
}

void drawReplayQuestion(const ReplayQuestion& q) {
    const std::string_view text = tr(q.text);
    // On the text layer the point is a column and a row, and `scale` has no effect.
    if (q.onTextLayer) printAt(q.question.x, q.question.y, q.colour, text);
    else drawText(q.question.x, q.question.y, text, q.scale, q.scale, q.colour);
    for (const LabelledBox* b : {&q.yes, &q.no}) {
        const Rect& r = b->box;
        drawBox(r.x1, r.y1, r.x2, r.y2, kWhite);
        fillBox(r.x1 + 1, r.y1 + q.interiorTop, r.x2 - 1, r.y2 - 1, kGrey);
        drawBoxLabel(*b);
    }
}

Replay askReplay(const ReplayQuestion& q) {
    drawReplayQuestion(q);
    return *waitForHit(replayHit, q);
}

Replay askReplay() {
    // The band of y is five pixels inside the boxes at the top and at the bottom.
    static constexpr LabelledBox kYes{{450, 209, 522, 241}, {462, 216}, N_("ＹＥＳ")};
    static constexpr LabelledBox kNo{{540, 209, 615, 241}, {560, 216}, N_("ＮＯ")};
    // The bands come out as x 451 to 521 for YES and 541 to 614 for NO, so the gap between the
    // boxes answers nothing.
    static constexpr ReplayQuestion kRightPanel{
        {460, 170}, kYes, kNo, betweenSides(kYes.box, 214, 236), betweenSides(kNo.box, 214, 236)};
    return askReplay(kRightPanel);
}

void playUntilDeclined(const std::function<Replay()>& playOne) {
    while (playOne() == Replay::Yes) {
    }
}

bool isComputer(PlayerSetup setup, int side) {
    if (setup == PlayerSetup::ComputerComputer) return true;
    return side == 0 ? setup == PlayerSetup::ComputerPerson : setup == PlayerSetup::PersonComputer;
}

namespace {
constexpr auto kSelectorBoxes = whoPlaysFirstBoxes();
}  // namespace

void whoPlaysFirst() {
    // Passed untranslated, because drawHeading needs the width of the Japanese text and calls tr
    // itself.
    drawHeading(256, 90, N_("どれにしますか ?"), kYellow);
    for (const LabelledBox& b : kSelectorBoxes) drawClickBox(b.box);
    drawBoxLabels(kSelectorBoxes);
    drawText(256, 364, tr("Click Left Button"), 1, 1, kYellow);
}

int optionHit(std::span<const LabelledBox> boxes, Click c) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i].box;
        // With the selector's first box, y 132 to 174, a click at (160, 133) gives 1, while y 174
        // to 182 lies between two boxes and gives 0.
        if (c.x >= r.x1 && c.x <= r.x2 && c.y > r.y1 && c.y < r.y2) return static_cast<int>(i) + 1;
    }
    return 0;
}

// y 133-173, 183-223, 233-273 or 283-323, with x 160-480.
int whoPlaysFirstHit(Click c) { return optionHit(kSelectorBoxes, c); }

PlayerSetup chooseWhoPlaysFirst() {
    whoPlaysFirst();
    // The cast relies on the boxes standing in the order of PlayerSetup's values 1 to 4. A 0 tests
    // false in waitForHit, so it never gets here.
    return static_cast<PlayerSetup>(waitForHit(whoPlaysFirstHit));
}

}  // namespace tessaro
