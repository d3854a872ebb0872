#pragma once
// A game's rules for F1, checked the same way in Japanese and every complete language:
// every line inside its page, a translation free of Japanese and its heading translated,
// every paragraph of the same kind in each (a heading, an item of a list, a paragraph or a
// picture), and no page ending in the middle of a paragraph that would fit on the next one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/help.h"
#include "tests/support/layout.h"

namespace tessaro::testing {

// What a paragraph is, from its text in the language in use.
inline char paragraphKind(const HelpParagraph& p) {
    if (p.picture) return 'p';
    const std::string_view t = tr(std::string_view(p.text));
    if (t.starts_with("#")) return 'h';
    if (t.starts_with("・") || t.starts_with("- ")) return 'i';
    return 't';
}

// The problems of the pages in the language in use; empty when they are as they should be.
inline std::vector<std::string> rulesPageProblems(const HelpText& help, bool translated, std::size_t maxPages) {
    std::vector<std::string> problems;
    const auto pages = helpPages(help);
    if (pages.empty() || pages.size() > maxPages) problems.push_back(std::to_string(pages.size()) + " pages");
    std::map<int, int> linesOf;  // each paragraph's lines
    for (const HelpPage& page : pages)
        for (const HelpLine& line : page) ++linesOf[line.paragraph];
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const HelpPage& page = pages[n];
        if (page.size() > static_cast<std::size_t>(kHelpLinesPerPage)) problems.push_back("a page too long");
        for (const HelpLine& line : page) {
            if (textCells(line.text) > kHelpWidth) problems.push_back("too wide: " + line.text);
            if (!translated) continue;
            for (char32_t ch : decodeUtf8(line.text))
                if (layout::isJapanese(ch)) {
                    problems.push_back("Japanese in a translated line: " + line.text);
                    break;
                }
        }
        if (page.empty()) continue;
        if (page.back().heading) problems.push_back("page " + std::to_string(n + 1) + " ends with a heading");
        if (n + 1 < pages.size() && !pages[n + 1].empty()) {
            const int p = page.back().paragraph;
            if (p >= 0 && p == pages[n + 1].front().paragraph && linesOf[p] <= kHelpLinesPerPage)
                problems.push_back("page " + std::to_string(n + 1) + " ends inside a paragraph that fits on one: " +
                                   page.back().text);
        }
    }
    return problems;
}

inline void expectRulesFit(const HelpText& help, std::size_t maxPages = 8) {
    std::string japaneseKinds;
    for (const HelpParagraph& p : help.paragraphs) japaneseKinds += paragraphKind(p);
    for (const std::string& p : rulesPageProblems(help, false, maxPages)) ADD_FAILURE() << "Japanese: " << p;
    for (const std::string& code : completeLanguages()) {
        SCOPED_TRACE(code);
        InLanguage language(code);
        ASSERT_TRUE(language.ok()) << code;
        std::string kinds;
        for (const HelpParagraph& p : help.paragraphs) kinds += paragraphKind(p);
        for (const std::string& p : rulesPageProblems(help, true, maxPages)) ADD_FAILURE() << code << ": " << p;
        EXPECT_EQ(kinds, japaneseKinds) << "the paragraphs' kinds (heading, item, text, picture) differ";
        for (char32_t ch : decodeUtf8(tr(help.title))) EXPECT_FALSE(layout::isJapanese(ch)) << "the heading";
    }
    // Whatever a translator writes that the catalogue check lets through, every page draws.
    for (const StandIn kind : {StandIn::Blanks, StandIn::FullWidth}) {
        SCOPED_TRACE(standInName(kind));
        InLanguage language("xx", standInCatalogue(kind));
        RulesOverlay rules(help);
        Canvas cv;
        rules.open(cv, GlyphCache::shared());
        for (std::size_t n = 1; n < helpPages(help).size(); ++n)
            EXPECT_TRUE(rules.handle(Event::pageDown(), cv, GlyphCache::shared())) << "page " << n + 1;
    }
}

}  // namespace tessaro::testing
