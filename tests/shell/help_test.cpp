// The rules' pages: wrapped to the page's width in either language, headings kept with
// what follows them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/help.h"

namespace tessaro {
namespace {

// Lays out paragraphs with helpPages and checks mostly rules that hold for the pages, not their
// exact contents: width in cells, where a line may break, and what may start or end a page. A
// leading "#" marks a heading and "- " a list item. Paragraphs are passed as C string pointers, so
// the strings behind them must stay alive and unmoved; joined turns pages back into one text to
// search.
std::string joined(const std::vector<HelpPage>& pages) {
    std::string all;
    for (const HelpPage& p : pages)
        for (const HelpLine& l : p) all += (l.heading ? "#" : "") + l.text + "\n";
    return all;
}

TEST(HelpPages, WrapsJapaneseBetweenCharactersAndEnglishAtSpaces) {
    std::string japanese;
    for (int i = 0; i < 12; ++i) japanese += "盤の上の石、";  // 12 cells a time
    const std::string english =
        "Every line of this paragraph breaks at a space and never inside a word, however long the "
        "paragraph grows and whatever its words are: supercalifragilistic words included.";
    const std::array<HelpParagraph, 4> paragraphs = {"#遊び方", japanese.c_str(), english.c_str(), "- an item of a list that is long enough to take a second line of the page, indented under its text"};
    const HelpText help{"X", kRed, paragraphs};
    const auto pages = helpPages(help);
    ASSERT_EQ(pages.size(), 1u);
    for (const HelpLine& l : pages[0]) EXPECT_LE(textCells(l.text), kHelpWidth) << l.text;
    EXPECT_TRUE(pages[0][0].heading);
    EXPECT_EQ(pages[0][0].text, "遊び方");
    // 72 cells of Japanese: the line is full at 76 after "盤の" of the seventh group, and
    // "、" never starts a line.
    EXPECT_EQ(pages[0][1].text.substr(0, 3), "盤");
    for (const HelpLine& l : pages[0]) EXPECT_FALSE(l.text.starts_with("、")) << l.text;
    std::string words;
    for (std::size_t i = 1; i < pages[0].size(); ++i) words += pages[0][i].text + "\n";
    EXPECT_NE(words.find("supercalifragilistic"), std::string::npos);
    for (std::size_t i = 0; i + 1 < pages[0].size(); ++i) EXPECT_FALSE(pages[0][i].text.starts_with(" ")) << i;
    for (const HelpLine& l : pages[0]) EXPECT_FALSE(l.text.ends_with(" ")) << l.text;
    EXPECT_TRUE(pages[0].back().text.starts_with("  ")) << "a list item's second line is indented";
    EXPECT_TRUE(pages[0][pages[0].size() - 2].text.starts_with("- "));
}

// Letters with accents are one cell, as ASCII letters are: a French paragraph breaks at
// its spaces only, never beside an accented letter, and fills its lines as far as they go.
TEST(HelpPages, AccentedWordsStayWholeAndTakeOneCellALetter) {
    const std::string french =
        "Chaque région conquise rapporte à son propriétaire ; les régions voisines « hégémoniques » "
        "se défendent, et l'œuvre du stratège s'achève à la dernière région, où Straße, señor et "
        "Ærøskøbing côtoient été, çà et là, déjà vus.";
    const std::array<HelpParagraph, 1> paragraphs = {french.c_str()};
    const auto pages = helpPages({"X", kRed, paragraphs});
    ASSERT_EQ(pages.size(), 1u);
    std::string rejoined;
    for (const HelpLine& l : pages[0]) {
        EXPECT_LE(textCells(l.text), kHelpWidth) << l.text;
        rejoined += (rejoined.empty() ? "" : " ") + l.text;
    }
    EXPECT_EQ(rejoined, french) << "a line broke other than at a space";
    // Full lines: the next word would not have fitted on the line before ("«" goes with
    // the word after it, as ";" and "»" go with the word before).
    for (std::size_t i = 0; i + 1 < pages[0].size(); ++i) {
        const std::string& next = pages[0][i + 1].text;
        const std::size_t end = next.starts_with("« ") ? next.find(' ', 3) : next.find(' ');
        EXPECT_GT(textCells(pages[0][i].text) + 1 + textCells(next.substr(0, end)), kHelpWidth) << i;
    }
    EXPECT_EQ(textCells("é à ç ß œ ñ ü"), 13);
}

// French sets a blank before ":", ";", "?", "!" and "»" and after "«": the line never
// breaks at such a blank, so no line starts with the mark or ends with "«".
TEST(HelpPages, NoLineStartsWithAMarkSetApartByABlank) {
    for (const char* mark : {":", ";", "?", "!", "»"}) {
        for (int fill = 60; fill <= 74; ++fill) {  // the word and its mark fit on a line
            const std::string text = std::string(static_cast<std::size_t>(fill), 'a') + " " + mark +
                                     " « mot » et la suite du paragraphe";
            const std::array<HelpParagraph, 1> paragraphs = {text.c_str()};
            const auto pages = helpPages({"X", kRed, paragraphs});
            for (const HelpPage& page : pages)
                for (const HelpLine& l : page) {
                    SCOPED_TRACE(l.text);
                    EXPECT_LE(textCells(l.text), kHelpWidth);
                    for (const char* m : {":", ";", "?", "!", "»"}) EXPECT_FALSE(l.text.starts_with(m));
                    EXPECT_FALSE(l.text.ends_with("«"));
                }
        }
    }
}

TEST(HelpPages, FullWidthWordsStayWhole) {
    std::string text;
    for (int i = 0; i < 35; ++i) text += "あ";  // 70 cells, then a word that does not fit
    text += "ＣＯＭＰＵＴＥＲ";
    const std::array<HelpParagraph, 1> paragraphs = {text.c_str()};
    const auto pages = helpPages({"X", kRed, paragraphs});
    ASSERT_EQ(pages.at(0).size(), 2u);
    EXPECT_EQ(pages[0][1].text, "ＣＯＭＰＵＴＥＲ");
}

TEST(HelpPages, PagesHoldTheirLinesAndHeadingsStayWithTheirText) {
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) texts.push_back(i % 9 == 8 ? "#Section " + std::to_string(i) : "Line " + std::to_string(i));
    std::vector<HelpParagraph> paragraphs;
    for (const std::string& t : texts) paragraphs.push_back(t.c_str());
    const auto pages = helpPages({"X", kRed, paragraphs});
    ASSERT_GE(pages.size(), 3u);
    for (const HelpPage& p : pages) {
        EXPECT_LE(static_cast<int>(p.size()), kHelpLinesPerPage);
        EXPECT_FALSE(p.back().heading) << "a page ends with a heading";
        EXPECT_FALSE(p.front().text.empty()) << "a page starts blank";
    }
    const std::string all = joined(pages);
    for (const std::string& t : texts) EXPECT_NE(all.find(t.substr(t[0] == '#' ? 1 : 0)), std::string::npos) << t;
}

// A paragraph that would not end on this page goes whole to the next, with its heading,
// and a picture stays with the paragraph that introduces it; only a paragraph longer than
// a page runs over.
TEST(HelpPages, BreakBetweenParagraphs) {
    const auto lines = [](int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += std::string(kHelpWidth - 4, 'x') + " ab ";  // a line each
        return t;
    };
    const std::string twelve = lines(12), nine = lines(9), six = lines(6), long_ = lines(kHelpLinesPerPage + 4);
    const HelpPicture picture{4, [](Canvas&, GlyphCache&, int, int) {}};
    const std::vector<HelpParagraph> paragraphs = {
        twelve.c_str(), "#Next", nine.c_str(),  // 12, a blank and the heading fit, not the 9
        six.c_str(), picture,                   // the 6 would fit after them; with the picture not
        "#Long", long_.c_str(),                 // longer than a page: runs on from here
    };
    const auto pages = helpPages({"X", kRed, paragraphs});
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].size(), 12u);
    EXPECT_EQ(pages[1].front().text, "Next");
    EXPECT_EQ(pages[1].size(), 1u + 9u);
    EXPECT_EQ(pages[2].front().paragraph, 3);
    EXPECT_EQ(pages[2][6].picture, &picture);
    EXPECT_EQ(pages[2][11].text, "Long");  // after the picture's rows and a blank
    EXPECT_EQ(pages[2].size(), static_cast<std::size_t>(kHelpLinesPerPage));
    EXPECT_EQ(pages[3].front().paragraph, 6);
}

// The foot of a page says what the keys and a click do there; on the last, a click closes.
TEST(HelpPages, TheHintSaysWhatAClickDoes) {
    EXPECT_EQ(helpPageHint(0, 1), "クリック・Esc：ルールを閉じる");
    EXPECT_EQ(helpPageHint(0, 3), "クリック・→・スペース：次のページ　Esc：閉じる");
    EXPECT_EQ(helpPageHint(1, 3), "クリック・→・スペース：次のページ　←：前のページ　Esc：閉じる");
    EXPECT_EQ(helpPageHint(2, 3), "クリック・Esc：ルールを閉じる　←：前のページ");
}

}  // namespace
}  // namespace tessaro
