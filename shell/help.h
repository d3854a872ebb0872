#pragma once
// The rules of a game, or of the whole program on the title screen, shown over the screen
// when F1 is pressed: pages of text-layer lines under a heading, wrapped to the width of
// the page in the language in use.
#include <span>
#include <string>
#include <vector>

#include "screen/canvas.h"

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

// The pages the text makes in the language in use: every line at most kHelpWidth cells,
// at most kHelpLinesPerPage lines a page; a heading never ends a page.
std::vector<HelpPage> helpPages(const HelpText& help);

// Cells a text takes on the text layer (two for a full-width character).
int textCells(std::string_view text);

}  // namespace tessaro
