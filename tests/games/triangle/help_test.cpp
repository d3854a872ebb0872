// The rules F1 shows: a few pages in either language, and English with no Japanese left.
#include <gtest/gtest.h>

#include "games/triangle/play.h"
#include "tests/support/rules_pages.h"

namespace tessaro {
namespace {

TEST(TriangleHelp, AFewPagesInEitherLanguage) { testing::expectRulesFit(triangleWarHelp(), 2, 4); }

}  // namespace
}  // namespace tessaro
