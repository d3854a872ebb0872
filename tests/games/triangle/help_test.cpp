// The rules F1 shows, checked alike in either language: a few pages, English with no
// Japanese left, pages that break between paragraphs.
#include <gtest/gtest.h>

#include "games/triangle/play.h"
#include "tests/support/rules_pages.h"

namespace tessaro {
namespace {

TEST(TriangleHelp, AFewPagesInEitherLanguage) { testing::expectRulesFit(triangleWarHelp()); }

}  // namespace
}  // namespace tessaro
