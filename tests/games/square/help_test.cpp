// The rules F1 shows: a few pages in either language, and English with no Japanese left.
#include <gtest/gtest.h>

#include "games/square/play.h"
#include "tests/support/layout.h"

namespace tessaro {
namespace {

TEST(SquareHelp, AFewPagesInEitherLanguage) {
    const HelpText& help = squareWarHelp();
    EXPECT_EQ(std::string_view(help.title), "四 角 大 戦");
    EXPECT_EQ(help.titleColour, kRed);
    const auto japanese = helpPages(help);
    testing::EnglishTexts english;
    ASSERT_TRUE(english.ok());
    EXPECT_EQ(std::string_view(tr(help.title)), "Square War");
    const auto pages = helpPages(help);
    for (const auto& p : {japanese, pages}) {
        EXPECT_GE(p.size(), 2u);
        EXPECT_LE(p.size(), 4u);
    }
    for (const HelpPage& page : pages)
        for (const HelpLine& line : page)
            for (char32_t ch : decodeUtf8(line.text)) EXPECT_FALSE(testing::layout::isJapanese(ch)) << line.text;
}

}  // namespace
}  // namespace tessaro
