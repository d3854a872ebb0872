/*
 * Shows the title menu, turns a click into a choice and runs the chosen game, then shows the menu
 * again. runShell seeds the random generator before anything else, since it may start a game at
 * once, and then stays in showTitleScreen until ProgramExit is thrown. Choices count from 1, so a
 * game is menu entry choice - 1; 0 means none and 8 means exit. drawTitleScreen and titleGlyphs
 * read the same tables and have to stay in step.
 */
#include "shell/title.h"

#include <ctime>
#include <optional>

namespace tessaro {

namespace {

// Left column first, then right, in the order of the choices. menuHit has these edges as numbers
// of its own, so a box moved here must be moved there too.
constexpr Rect kMenuBoxes[8] = {
    {70, 174, 310, 222}, {70, 226, 310, 274}, {70, 278, 310, 326}, {70, 330, 310, 378},
    {330, 174, 570, 222}, {330, 226, 570, 274}, {330, 278, 570, 326}, {330, 330, 570, 378},
};

// Scaled text on the graphics layer.
struct TitleText {
    Point at;
    const char* text;
    int scale;
    int colour;
};
// Drawn before the boxes, which none of them touches.
constexpr TitleText kTitleTexts[3] = {
    {{136, 18}, "Tessaro", 2, kRed},
    {{226, 126}, N_("どのゲームをしますか ?"), 1, kWhite},
    {{172, 408}, N_("カーソルを合わせて Click Left Button"), 1, kYellow},
};
constexpr LabelledBox kMenuLabels[8] = {
    {kMenuBoxes[0], {100, 180}, N_("六 角 大 戦"), 2, 2}, {kMenuBoxes[1], {100, 232}, N_("五 角 大 戦"), 2, 2},
    {kMenuBoxes[2], {100, 284}, N_("四 角 大 戦"), 2, 2}, {kMenuBoxes[3], {100, 336}, N_("三 角 大 戦"), 2, 2},
    {kMenuBoxes[4], {360, 180}, N_("無 角 大 戦"), 2, 2}, {kMenuBoxes[5], {360, 232}, N_("独 占 販 売"), 2, 2},
    {kMenuBoxes[6], {336, 284}, N_("中 原 の 覇 者"), 2, 2}, {kMenuBoxes[7], {368, 345}, N_("プログラムを終了する")},
};

// Lines of the text layer.
struct TitleLine {
    int col, row;
    int colour;
    const char* text;
};
constexpr TitleLine kTitleLines[3] = {
    {35, 4, kTextCyan, N_("for WINDOWS 95･98")},
    {60, 4, kTextWhite, "Ver. 2.0"},
    {70, 6, kTextGreen, "(C)Tessaro"},
};

// A translation of a line at scale 1 stands centred where the Japanese does.
void draw(const TitleText& t) {
    // drawHeading measures and draws at scale 1 only, so larger text keeps its own point in every
    // language.
    if (t.scale == 1) drawHeading(t.at.x, t.at.y, t.text, t.colour);
    else drawText(t.at.x, t.at.y, tr(t.text), t.scale, t.scale, t.colour);
}

constexpr int kExitChoice = 8;

}  // namespace

void drawTitleScreen() {
    clearScreen();
    for (const TitleLine& l : kTitleLines) {
        moveCursor(l.col, l.row);
        setTextColour(l.colour);
        printText({tr(l.text)});
    }
    // waitForClick installs a handler only where there is none, so one left by a game has to be
    // replaced here.
    setClickHandler(clickHandler);
    for (const TitleText& t : kTitleTexts) draw(t);
    for (const Rect& r : kMenuBoxes) drawBox(r.x1, r.y1, r.x2, r.y2, kWhite);
    for (const Rect& r : kMenuBoxes) fillBox(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, kGrey);
    drawBoxLabels(kMenuLabels);
}

std::vector<GlyphRun> titleGlyphs() {
    std::vector<GlyphRun> runs;
    for (const TitleLine& l : kTitleLines) runs.push_back({Face::Gothic, tr(l.text), 1, 1});
    for (const TitleText& t : kTitleTexts) runs.push_back({Face::Mincho, tr(t.text), t.scale, t.scale});
    // An English label may come out narrower to fit its box: every width is rendered.
    for (const LabelledBox& b : kMenuLabels)
        for (int sx = b.sx; sx >= (inJapanese() ? b.sx : 1); --sx)
            runs.push_back({Face::Mincho, std::string(tr(b.text)), sx, b.sy});
    return runs;
}

int menuHit(Click c) {
    const int x = c.x, y = c.y;
    if (x < 70 || x > 570 || y < 174 || y > 378) return 0;
    // The rows cover the whole band, the gaps between boxes included.
    const int row = y <= 223 ? 0 : y <= 275 ? 1 : y <= 327 ? 2 : 3;
    // A click at (200, 300) is in row 2 and gives 3; one at (400, 340) is in row 3 and gives 8.
    // The gap between the columns is split at x 320.
    return (x < 320 ? 1 : 5) + row;
}

int menuChoiceAt(const Menu& menu, Click c) {
    const int hit = menuHit(c);
    // Exit is tested first because menu[7] would be past the end, and 0 is ruled out before the
    // index hit - 1.
    return hit == kExitChoice || (hit != 0 && menu[hit - 1].play) ? hit : 0;
}

void playMenuChoice(const Menu& menu, int choice) {
    if (choice < 1 || choice > static_cast<int>(menu.size())) return;
    const MenuGame& game = menu[choice - 1];
    if (!game.play) return;
    // Declared outside the `if` so that the rules last until play returns.
    std::optional<RulesOnF1> rules;
    if (game.help) rules.emplace(game.help());
    game.play();
}

void showTitleScreen(const Menu& menu) {
    const RulesOnF1 rules(tessaroHelp());
    for (;;) {
        drawTitleScreen();
        const int choice = waitForHit(menuChoiceAt, menu);
        // The exception unwinds through `rules`, which is destroyed on the way out.
        if (choice == kExitChoice) throw ProgramExit{};
        playMenuChoice(menu, choice);
    }
}

void runShell(const Menu& menu, int firstChoice, std::optional<std::uint64_t> seed) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // A seed of 0 counts as given, since the optional is tested and not its value.
    if (seed) screen().random.seed(*seed);
    else seedRandom(local ? local->tm_sec : static_cast<long long>(now % 60));
    // The default 0 is out of range for playMenuChoice, which returns at once, so the title screen
    // comes first.
    playMenuChoice(menu, firstChoice);
    showTitleScreen(menu);
}

}  // namespace tessaro
