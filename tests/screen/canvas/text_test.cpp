// The text layer and formatted printing.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>

#include "screen/window/headless.h"
#include "screen/services.h"
#include "tests/support/catalogues.h"

namespace tessaro {
namespace {

struct FormatCase {
    const char* format;
    std::initializer_list<PrintItem> items;
    const char* expected;
};

TEST(FormatText, FieldsAndOverflow) {
    const FormatCase cases[] = {
        {"@###", {"ＢＬＵＥ   ", 32}, "ＢＬＵＥ    32"},
        {"###@", {7, " 手目です"}, "  7 手目です"},
        {"##", {100}, "% 100"},         // wider than its field: shown whole, marked
        {"##", {-100}, "%-100"},
        {"###", {-5}, " -5"},
        {"###", {2.5}, "  3"},          // rounded half away from zero
        {"###", {-2.5}, " -3"},
        {"###", {0}, "  0"},
        {"###@###", {12, "     ", 3}, " 12       3"},
        {"計 @###", {"", 25}, "計  25"},
        {"@", {"ＲＥＤ     "}, "ＲＥＤ     "},
        {"no fields", {}, "no fields"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatText(c.format, c.items), c.expected) << c.format;
}

TEST(NumberText, LeadingBlankOrMinus) {
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(12), " 12");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberText(1234567), " 1234567");  // whole numbers keep every digit
}

class TextLayer : public ::testing::Test {
protected:
    HeadlessScreen hs;
    const TextCell& cell(int col, int row) { return hs.canvas().cell(col, row); }
    std::string at(int col, int row, int len) { return textAt(hs.canvas(), col, row, len); }
};

TEST_F(TextLayer, PrintsNumbersWithTheirBlanks) {
    moveCursor(0, 0);
    printText({0});
    printText({-12});
    printText({"|"});
    EXPECT_EQ(textRow(hs.canvas(), 0), " 0 -12 |");
    EXPECT_EQ(hs.screen().cursorCol, 8);
}

TEST_F(TextLayer, FullWidthSpaceEmptiesTheLastPair) {
    moveCursor(53, 3);
    setTextColour(kTextCyan);
    printText({"ＢＬＵＥ"});
    moveCursor(53, 3);
    setTextColour(kTextMagenta);
    printText({"ＲＥＤ　"});
    EXPECT_EQ(at(53, 3, 6), "ＲＥＤ");
    EXPECT_EQ(cell(59, 3).ch, U'\u3000');
    EXPECT_EQ(cell(53, 3).colour, kTextMagenta);
    // Nothing of "Ｅ" is painted: the composed cells show the graphics layer.
    std::vector<std::uint32_t> rgb(kCanvasWidth * kCanvasHeight);
    compose(hs.canvas(), hs.screen().glyphs, rgb.data());
    for (int y = 54; y < 72; ++y)
        for (int x = 59 * 8; x < 61 * 8; ++x) ASSERT_EQ(rgb[y * kCanvasWidth + x], 0u) << x << "," << y;
}

TEST_F(TextLayer, SpacesUncoverTheGraphics) {
    moveCursor(50, 3);
    printText({"０１２３４５６７８９０１２３４５"});
    moveCursor(53, 3);
    printText({std::string(24, ' ')});
    EXPECT_EQ(at(50, 3, 3), "０ ");  // the pair cut at column 53 lost its left half too
    EXPECT_EQ(cell(51, 3).part, CellPart::Right);
    EXPECT_EQ(cell(52, 3).ch, 0u);
    for (int col = 53; col <= 76; ++col) EXPECT_EQ(cell(col, 3).ch, U' ') << col;
    EXPECT_EQ(cell(77, 3).ch, 0u);
}

TEST_F(TextLayer, HalfOverwritesEmptyTheOtherHalf) {
    moveCursor(10, 0);
    printText({"無角"});  // columns 10-13
    moveCursor(11, 0);
    printText({"ab"});   // over the right half of 無 and the left half of 角
    EXPECT_EQ(cell(10, 0).ch, 0u);
    EXPECT_EQ(cell(13, 0).ch, 0u);
    EXPECT_EQ(at(10, 0, 4), " ab ");
}

TEST_F(TextLayer, CharacterWidths) {
    moveCursor(0, 1);
    printText({"for WINDOWS 95･98"});
    EXPECT_EQ(hs.screen().cursorCol, 17);  // the half-width katakana dot is one cell
    moveCursor(0, 2);
    printText({"ﾜ無"});
    EXPECT_EQ(cell(0, 2).part, CellPart::Whole);
    EXPECT_EQ(cell(1, 2).part, CellPart::Left);
    EXPECT_EQ(cell(2, 2).part, CellPart::Right);
}

TEST_F(TextLayer, LatinLettersTakeOneCell) {
    moveCursor(0, 3);
    printText({"Hégémon, Straße, œuvre, ñ, ü: 3 × 4"});
    EXPECT_EQ(hs.screen().cursorCol, 36);  // the multiplication sign keeps its two cells
    EXPECT_EQ(at(0, 3, 7), "Hégémon");
    EXPECT_EQ(cell(33, 3).part, CellPart::Right);
}

// Cells follow the faces: a character both faces draw takes as many cells as its advance
// at 16 pixels an em says, over the Latin blocks, the punctuation and signs translations
// may use, and characters the Japanese texts use; but the minus sign, which the faces
// draw narrow, keeps the two cells the Japanese texts have always given it.
TEST(Cells, FollowTheFacesAdvances) {
    GlyphCache& glyphs = GlyphCache::shared();
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    std::u32string checked;
    for (char32_t ch = 0x20; ch <= 0x2FF; ++ch) checked.push_back(ch);
    for (char32_t ch = 0x1E00; ch <= 0x1EFF; ++ch) checked.push_back(ch);
    for (char32_t ch = 0x2010; ch <= 0x203F; ++ch) checked.push_back(ch);
    checked += U"€※→←■○★〜「」、。・ー　ＢＬＵＥ";
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        FT_Face f;
        ASSERT_EQ(FT_New_Face(library, glyphs.faceFile(face).c_str(), 0, &f), 0);
        ASSERT_EQ(FT_Set_Pixel_Sizes(f, 16, 16), 0);
        for (const char32_t ch : checked) {
            if (ch == 0x7F || ch == U'−') continue;
            const FT_UInt index = FT_Get_Char_Index(f, ch);
            if (index == 0 || FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0) continue;  // not in the face
            EXPECT_EQ(f->glyph->advance.x >> 6, 8 * cellsOf(ch)) << std::hex << "U+" << static_cast<unsigned>(ch);
        }
        FT_Done_Face(f);
    }
    FT_Done_FreeType(library);
}

// Every character of every catalogue the build has is drawn by both faces: one they lack
// (a curly apostrophe is there, a narrow no-break space is not) would show as a box.
TEST(Cells, EveryCataloguesCharactersAreInTheFaces) {
    GlyphCache& glyphs = GlyphCache::shared();
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    std::vector<FT_Face> faces;
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        FT_Face f;
        ASSERT_EQ(FT_New_Face(library, glyphs.faceFile(face).c_str(), 0, &f), 0);
        faces.push_back(f);
    }
    for (const std::string& code : testing::buildLanguages()) {
        const auto c = Catalogue::load(testing::buildCataloguePath(code));
        ASSERT_TRUE(c) << code;
        std::set<char32_t> reported;
        for (const Catalogue::Entry& e : c->entries())
            for (const char32_t ch : decodeUtf8(e.translation))
                for (FT_Face f : faces)
                    if (ch != U'\n' && FT_Get_Char_Index(f, ch) == 0 && reported.insert(ch).second)
                        ADD_FAILURE() << code << ": U+" << std::hex << static_cast<unsigned>(ch) << " in \""
                                      << e.translation << "\" is not in " << f->family_name;
    }
    for (FT_Face f : faces) FT_Done_Face(f);
    FT_Done_FreeType(library);
}

TEST_F(TextLayer, NewlineAndTheRightEdge) {
    moveCursor(76, 5);
    printText({"abcdef"}, true);  // past column 79 is dropped
    EXPECT_EQ(at(76, 5, 4), "abcd");
    EXPECT_EQ(hs.screen().cursorCol, 0);
    EXPECT_EQ(hs.screen().cursorRow, 6);
    moveCursor(79, 7);
    printText({"無"});  // a full-width character does not fit in the last cell
    EXPECT_EQ(cell(79, 7).ch, 0u);
}

TEST_F(TextLayer, LayersAreIndependent) {
    moveCursor(2, 2);
    printText({"ＧＡＭＥ終了"});
    fillBox(0, 0, 639, 431, kBlack);
    drawLine(0, 40, 639, 40, kWhite);
    EXPECT_EQ(at(2, 2, 12), "ＧＡＭＥ終了");
    moveCursor(0, 2);
    printText({std::string(20, ' ')});
    EXPECT_EQ(hs.canvas().pixel(100, 40), kWhite);
    clearScreen();
    EXPECT_EQ(textRow(hs.canvas(), 2), "");
    EXPECT_EQ(hs.canvas().pixel(100, 40), kBlack);
    EXPECT_EQ(hs.screen().cursorCol, 0);
}

}  // namespace
}  // namespace tessaro
