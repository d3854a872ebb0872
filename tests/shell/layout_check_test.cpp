// The layout check's rules on a few drawing calls made by hand: a translated text that
// comes to touch its neighbour, and one that runs off the right edge, even where the
// Japanese is cut there too.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/support/layout.h"

namespace tessaro {
namespace {

using Kind = DrawRecord::Kind;

DrawRecord printed(int col, int row, const std::string& text) {
    const int x = col * kCellWidth, y = row * kCellHeight;
    return {Kind::Cells, x, y, x + textCells(text) * kCellWidth - 1, y + kCellHeight - 1, text, kTextWhite};
}
DrawRecord drawn(int x, int y, const std::string& text) {
    return {Kind::Text, x, y, x + textCells(text) * kCellWidth - 1, y + kCellHeight - 1, text, kWhite};
}
DrawRecord filled(int x1, int y1, int x2, int y2) { return {Kind::Fill, x1, y1, x2, y2, "", kDarkBlue}; }
const DrawRecord kShow{Kind::Show, 0, 0, 0, 0, "", 0};

std::string problems(const std::vector<DrawRecord>& ja, const std::vector<DrawRecord>& en) {
    std::string all;
    for (const std::string& p : testing::layout::check(ja, en)) all += p + "\n";
    return all;
}

TEST(LayoutCheck, ATranslationTouchesOnlyWhatTheJapaneseTouched) {
    // The table's court row: the Japanese leaves two cells before the strength.
    EXPECT_NE(problems({printed(0, 20, "周(-100)"), printed(10, 20, "10"), kShow},
                       {printed(0, 20, "Zhou(-100)"), printed(10, 20, "10"), kShow})
                  .find("touches"),
              std::string::npos);
    EXPECT_EQ(problems({printed(0, 20, "周(-100)"), printed(10, 20, "10"), kShow},
                       {printed(0, 20, "Zhou -100"), printed(10, 20, "10"), kShow}),
              "");
    // A player's colour box and the header after it.
    EXPECT_NE(problems({filled(360, 1, 390, 18), printed(49, 0, " 1 番プレイヤー"), kShow},
                       {filled(360, 1, 390, 18), printed(49, 0, "Player 1 "), kShow})
                  .find("touches"),
              std::string::npos);
    // What goes on from a text on purpose, and what touched in Japanese too.
    EXPECT_EQ(problems({printed(53, 3, "ＲＥＤ　"), printed(57, 3, "の番です"), kShow},
                       {printed(53, 3, "RED"), printed(56, 3, "'s turn "), kShow}),
              "");
    EXPECT_EQ(problems({printed(53, 3, "ＢＬＵＥ"), printed(61, 3, "の番です"), kShow},
                       {printed(53, 3, "BLUE"), printed(57, 3, "'s turn "), kShow}),
              "");
}

TEST(LayoutCheck, ATranslationStaysOnTheCanvasWhereTheJapaneseRunsOff) {
    EXPECT_NE(problems({drawn(570, 9, "( 10/ 10)"), kShow}, {drawn(570, 9, "( 10/ 10)"), kShow}).find("leaves the canvas"),
              std::string::npos);
    EXPECT_EQ(problems({drawn(570, 9, "( 10/ 10)"), kShow}, {drawn(570, 9, "(10/10)"), kShow}), "");
}

}  // namespace
}  // namespace tessaro
