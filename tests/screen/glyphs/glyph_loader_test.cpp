// Faces found and glyphs rendered in the background: what comes back is what rendering
// here gives, and a missing font still comes back as the one FontError.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/glyphs/glyphs.h"

namespace tessaro {
namespace {

const std::vector<GlyphRun> kRuns = {
    {Face::Gothic, "for WINDOWS 95･98 無※", 1, 1},
    {Face::Mincho, "六 角 大 戦 ﾜ", 2, 2},
    {Face::Mincho, "どのゲーム", 1, 1},
    {Face::Mincho, "覇", 3, 2},
};

void expectSameGlyph(const Glyph& a, const Glyph& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.mask, b.mask);
    EXPECT_EQ(a.rowBits, b.rowBits);
    EXPECT_EQ(a.firstInkRow, b.firstInkRow);
    EXPECT_EQ(a.endInkRow, b.endInkRow);
}

TEST(GlyphLoader, GivesTheGlyphsRenderingHereGives) {
    GlyphCache ahead(kRuns);
    ahead.wait();
    const std::size_t prepared = ahead.rendered();
    EXPECT_GE(prepared, 20u);
    GlyphCache& here = GlyphCache::shared();
    EXPECT_EQ(ahead.faceFile(Face::Gothic), here.faceFile(Face::Gothic));
    EXPECT_EQ(ahead.faceFile(Face::Mincho), here.faceFile(Face::Mincho));
    for (const GlyphRun& run : kRuns)
        for (char32_t ch : decodeUtf8(run.text)) {
            SCOPED_TRACE(static_cast<unsigned>(ch));
            expectSameGlyph(ahead.glyph(run.face, ch, run.sx, run.sy), here.glyph(run.face, ch, run.sx, run.sy));
        }
    EXPECT_EQ(ahead.rendered(), prepared);  // every one came from the loader
    // One it was not asked for is rendered here, from faces opened on demand.
    expectSameGlyph(ahead.glyph(Face::Mincho, U'覇', 2, 2), here.glyph(Face::Mincho, U'覇', 2, 2));
    EXPECT_EQ(ahead.rendered(), prepared + 1);
}

TEST(GlyphLoader, UnusedLoaderIsReapedOnDestruction) {
    for (int i = 0; i < 3; ++i) GlyphCache unused(kRuns);
    SUCCEED();
}

// In a process of its own, so that fontconfig starts afresh under an empty configuration.
TEST(GlyphLoaderDeathTest, MissingFontIsOneFontError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string conf = ::testing::TempDir() + "empty-fonts.conf";
            if (FILE* f = std::fopen(conf.c_str(), "w")) {
                std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", f);
                std::fclose(f);
            }
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            GlyphCache glyphs(kRuns);
            int errors = 0;
            for (int i = 0; i < 2; ++i) {  // it stays an error at every use
                try {
                    glyphs.wait();
                } catch (const FontError& e) {
                    if (++errors == 2) std::fprintf(stderr, "[%s]\n", e.what());
                }
            }
            std::exit(errors == 2 ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "\\[no Japanese Gothic font found: install the Debian package fonts-ipafont-gothic\\]");
}

}  // namespace
}  // namespace tessaro
