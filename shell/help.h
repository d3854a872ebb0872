#pragma once
// The rules of a game, or of the whole program on the title screen, shown over the screen
// when F1 is pressed: pages of text-layer lines under a heading, wrapped to the width of
// the page in the language in use.
#include <span>
#include <string>
#include <vector>

#include "screen/overlay.h"
#include "shell/shell.h"

namespace tessaro {

// Written by the game: every text marked N_() so that it is in the catalogue.
struct HelpText {
    const char* title;  // the heading: the game's name
    int titleColour;    // graphics colour of the game's own title
    // Paragraphs in order. One starting with "#" is a section heading (the "#" is not
    // shown); one starting with "・" or "- " is an item of a list, its lines indented.
    std::span<const char* const> paragraphs;
};

// Where the pages go.
constexpr int kHelpFirstCol = 2;
constexpr int kHelpWidth = 76;      // cells of a line
constexpr int kHelpFirstRow = 3;
constexpr int kHelpLinesPerPage = 18;


struct HelpLine {
    std::string text;  // what is printed, indent included
    bool heading = false;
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
// at most kHelpLinesPerPage lines a page; a heading never ends a page.
std::vector<HelpPage> helpPages(const HelpText& help);

}  // namespace tessaro
