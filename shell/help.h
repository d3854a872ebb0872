#pragma once
// The rules of a game, or of the whole program on the title screen, shown over the screen
// when F1 is pressed: pages of text-layer lines under a heading, wrapped to the width of
// the page in the language in use, with small pictures drawn among them.
#include <span>
#include <string>
#include <vector>

#include "screen/glyphs/glyphs.h"
#include "screen/overlay.h"
#include "shell/shell.h"

namespace tessaro {

// A few cells of a board drawn on a page where a picture says it better than words:
// `rows` text rows high, drawn by `draw` with its top-left corner at (x, y) of the page,
// a cell's corner, so that labels printed into cells line up with what is drawn.
struct HelpPicture {
    int rows;
    void (*draw)(Canvas& cv, GlyphCache& glyphs, int x, int y);
};

// One paragraph of the rules: a text marked N_(), or a picture. A text starting with "#"
// is a section heading (the "#" is not shown); one starting with "・" or "- " is an item
// of a list, its lines indented.
struct HelpParagraph {
    constexpr HelpParagraph() = default;
    constexpr HelpParagraph(const char* t) : text(t) {}
    constexpr HelpParagraph(const HelpPicture& p) : picture(&p) {}
    const char* text = nullptr;
    const HelpPicture* picture = nullptr;
};

// Written by the game.
struct HelpText {
    const char* title;  // the heading: the game's name
    int titleColour;    // graphics colour of the game's own title
    std::span<const HelpParagraph> paragraphs;
};

// The sections every game's rules have, in the order a player meets the game; a game may
// add sections of its own between them.
inline constexpr const char* kHelpAim = N_("#目的");
inline constexpr const char* kHelpBefore = N_("#始める前に");
inline constexpr const char* kHelpTurn = N_("#手番");
inline constexpr const char* kHelpEnd = N_("#終わりと勝敗");
inline constexpr const char* kHelpComputer = N_("#コンピューター");
inline constexpr const char* kHelpSections[] = {kHelpAim, kHelpBefore, kHelpTurn, kHelpEnd, kHelpComputer};
// The keyboard, where each game describes its clicks.
// TRANSLATORS: the same paragraph in every game's rules, under its turn.
inline constexpr const char* kHelpKeyboard =
    N_("キーボードでも遊べます。矢印キーで枠をその向きのいちばん近いクリックできる所へ動かし、Enter かスペースでクリックと"
       "同じように押します。Tab と Shift+Tab で順に、Home で最初へ移ります。マウスを動かすと枠は消えます。");

// Where the pages go.
constexpr int kHelpFirstCol = 2;
constexpr int kHelpWidth = 76;      // cells of a line
constexpr int kHelpFirstRow = 3;
constexpr int kHelpLinesPerPage = 18;

struct HelpLine {
    std::string text;  // what is printed, indent included
    bool heading = false;
    int paragraph = -1;  // the paragraph it belongs to; -1 for the blank before a heading
    const HelpPicture* picture = nullptr;  // on the first of a picture's rows
};
using HelpPage = std::vector<HelpLine>;

// Shows a HelpText's pages over the screen. The next page comes with a click, the right
// arrow, Page Down or space, the previous with the left arrow or Page Up; Esc, F1, the
// closing box or a click on the last page shut it.
class RulesOverlay : public Overlay {
public:
    explicit RulesOverlay(const HelpText& help) : help_(help) {}
    void open(Canvas& canvas, GlyphCache& glyphs) override;
    bool handle(const Event& ev, Canvas& canvas, GlyphCache& glyphs) override;

private:
    void draw(Canvas& canvas, GlyphCache& glyphs) const;
    const HelpText& help_;
    std::vector<HelpPage> pages_;
    std::size_t page_ = 0;
};

// F1 shows `help` while this lives, then what it showed before.
class RulesOnF1 {
public:
    explicit RulesOnF1(const HelpText& help);
    ~RulesOnF1();
    RulesOnF1(const RulesOnF1&) = delete;
    RulesOnF1& operator=(const RulesOnF1&) = delete;

private:
    RulesOverlay overlay_;
    Overlay* before_;
};

// The closing box of the rules' pages.
constexpr Rect kHelpCloseBox{536, 394, 628, 426};

// The pages the text makes in the language in use: every line at most kHelpWidth cells,
// at most kHelpLinesPerPage lines a page. A paragraph that fits on a page is never split
// between two, a heading stays on the page of the paragraph after it, and a picture on
// the page of the paragraph before it, which introduces it.
std::vector<HelpPage> helpPages(const HelpText& help);

// For pictures: `text` translated, printed from cell (col, row) of the page's canvas, a
// line a row at each "\n".
void putHelpText(Canvas& cv, int col, int row, const char* text, int colour);

// What the foot of page `page` (from 0) of `pages` says the keys and a click do there.
std::string helpPageHint(std::size_t page, std::size_t pages);

}  // namespace tessaro
