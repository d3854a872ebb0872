// The rules F1 shows, checked alike in either language: a few pages, English with no
// Japanese left, pages that break between paragraphs.
#include <gtest/gtest.h>

#include "games/sales/play.h"
#include "tests/support/rules_pages.h"

namespace tessaro {
namespace {

TEST(SalesHelp, AFewPagesInEitherLanguage) { testing::expectRulesFit(exclusiveSalesHelp()); }

}  // namespace
}  // namespace tessaro
