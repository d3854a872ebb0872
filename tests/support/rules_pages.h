#pragma once
// A game's rules for F1 in Japanese and every complete language: a few pages, every line
// inside its page, a translation free of Japanese, and the heading translated.
#include <gtest/gtest.h>

#include <string>

#include "shell/help.h"
#include "tests/support/layout.h"

namespace tessaro::testing {

inline void expectRulesFit(const HelpText& help, std::size_t minPages, std::size_t maxPages) {
    const auto check = [&](const std::string& language, bool translated) {
        SCOPED_TRACE(language);
        const auto pages = helpPages(help);
        EXPECT_GE(pages.size(), minPages);
        EXPECT_LE(pages.size(), maxPages);
        for (const HelpPage& page : pages) {
            EXPECT_LE(page.size(), static_cast<std::size_t>(kHelpLinesPerPage));
            for (const HelpLine& line : page) {
                EXPECT_LE(textCells(line.text), kHelpWidth) << line.text;
                if (!translated) continue;
                for (char32_t ch : decodeUtf8(line.text)) {
                    if (!layout::isJapanese(ch)) continue;
                    ADD_FAILURE() << "Japanese in a translated line: " << line.text;
                    break;
                }
            }
        }
    };
    check("Japanese", false);
    for (const std::string& code : completeLanguages()) {
        InLanguage language(code);
        ASSERT_TRUE(language.ok()) << code;
        check(code, true);
        for (char32_t ch : decodeUtf8(tr(help.title))) EXPECT_FALSE(layout::isJapanese(ch)) << code << ": the heading";
    }
}

}  // namespace tessaro::testing
