// The rules F1 shows: a few pages in either language, and English with no Japanese left.
#include <gtest/gtest.h>

#include "games/sales/play.h"
#include "tests/support/rules_pages.h"

namespace tessaro {
namespace {

TEST(SalesHelp, AFewPagesInEitherLanguage) { testing::expectRulesFit(exclusiveSalesHelp(), 2, 4); }

}  // namespace
}  // namespace tessaro
