// The rules F1 shows for Exclusive Sales: a few pages in either language, English with no
// Japanese left in it.
#include <gtest/gtest.h>

#include "games/sales/play.h"
#include "tests/support/layout.h"

namespace tessaro {
namespace {

void expectFewPages(const std::vector<HelpPage>& pages) {
    EXPECT_GE(pages.size(), 2u);
    EXPECT_LE(pages.size(), 4u);
    for (const HelpPage& page : pages)
        for (const HelpLine& line : page) EXPECT_LE(textCells(line.text), kHelpWidth) << line.text;
}

TEST(SalesHelp, AFewPagesInEitherLanguage) {
    const HelpText& help = exclusiveSalesHelp();
    EXPECT_EQ(help.titleColour, kRed);
    EXPECT_STREQ(help.title, "独 占 販 売");
    const std::vector<HelpPage> japanese = helpPages(help);
    expectFewPages(japanese);
    EXPECT_TRUE(japanese.front().front().heading);

    tessaro::testing::EnglishTexts english;
    ASSERT_TRUE(english.ok());
    EXPECT_STREQ(tr(help.title), "Exclusive Sales");
    const std::vector<HelpPage> pages = helpPages(help);
    expectFewPages(pages);
    for (const HelpPage& page : pages)
        for (const HelpLine& line : page)
            for (char32_t ch : decodeUtf8(line.text)) {
                EXPECT_FALSE(tessaro::testing::layout::isJapanese(ch)) << line.text;
                if (tessaro::testing::layout::isJapanese(ch)) break;
            }
}

}  // namespace
}  // namespace tessaro
