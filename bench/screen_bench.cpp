// The screen's hot paths: composing the canvas, drawing a board's worth of primitives,
// filling the whole canvas, and drawing the title screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "screen/language/catalogue.h"
#include "screen/window/headless.h"
#include "screen/language/language.h"
#include "shell/title.h"

namespace tessaro {
namespace {

// Graphics everywhere and every text cell holding a character.
std::unique_ptr<Canvas> busyCanvas() {
    auto cv = std::make_unique<Canvas>();
    // The colour index changes every 8 pixels across and every 18 down, and the mask keeps it
    // within 0 to 15.
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) cv->pixels[y * kCanvasWidth + x] = (x / 8 + y / 18) & 15;
    const std::u32string line = U"無角大戦ＢＬＵＥＲＥＤ手目です獲得領域持ち点残１２３４５６７８９０ＧＡＭＥ終了引き分け勝利";
    for (int row = 0; row < kTextRows; ++row) putText(*cv, 0, row, line, row & 7);
    return cv;
}

void BM_ComposeFullCanvas(benchmark::State& state) {
    GlyphCache& glyphs = GlyphCache::shared();
    auto cv = busyCanvas();
    std::vector<std::uint32_t> out(kCanvasWidth * kCanvasHeight);
    compose(*cv, glyphs, out.data());  // glyphs cached, as after the first frame
    for (auto _ : state) {
        compose(*cv, glyphs, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the output only, four bytes for each pixel, so the report also gives a throughput.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size() * 4));
}
BENCHMARK(BM_ComposeFullCanvas)->Unit(benchmark::kMicrosecond);

void BM_ComposeGraphicsOnly(benchmark::State& state) {
    GlyphCache& glyphs = GlyphCache::shared();
    auto cv = busyCanvas();
    // The pixels stay as busyCanvas() made them, so the gap to BM_ComposeFullCanvas is what the
    // text costs.
    cv->text.fill(TextCell{});
    std::vector<std::uint32_t> out(kCanvasWidth * kCanvasHeight);
    for (auto _ : state) {
        compose(*cv, glyphs, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComposeGraphicsOnly)->Unit(benchmark::kMicrosecond);

// About what a board screen draws: 300 primitives of every kind.
void BM_FullScreenOfPrimitives(benchmark::State& state) {
    auto owned = std::make_unique<Canvas>();
    Canvas& cv = *owned;
    for (auto _ : state) {
        // Nine lines each way close an 8 by 8 grid, x 72 to 328 and y 81 to 369.
        for (int i = 0; i <= 8; ++i) {
            drawLine(cv, 72, 36 * i + 81, 328, 36 * i + 81, kWhite);
            drawLine(cv, 32 * i + 72, 81, 32 * i + 72, 369, kWhite);
        }
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                // Cell (1, 1) lies between the lines x 72 and 104, y 81 and 117; its box, 73 to
                // 103 by 82 to 116, stops a pixel short of them, so the grid survives.
                fillBox(cv, 32 * c + 41, 36 * r + 46, 32 * c + 71, 36 * r + 80, kBlack);
                drawDisc(cv, 32 * c + 56, 36 * r + 63, 14, (r + c) & 1 ? kBlue : kRed);
            }
        // Five rows of 20. Each triangle is 48 wide but the step is 24, so neighbours overlap and
        // the later one paints over part of the earlier.
        for (int i = 0; i < 100; ++i) {
            const Point tri[] = {{24 * (i % 20) + 34, 36 * (i / 20) + 16}, {24 * (i % 20) + 10, 36 * (i / 20) + 52},
                                 {24 * (i % 20) + 58, 36 * (i / 20) + 52}};
            drawPolygon(cv, tri, kWhite, kGrey);
        }
        for (int i = 0; i < 40; ++i) drawCircle(cv, 320 + i, 216, 10 + i, kGreen);
        benchmark::DoNotOptimize(cv.pixels.data());
    }
}
BENCHMARK(BM_FullScreenOfPrimitives)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWholeCanvas(benchmark::State& state) {
    auto owned = std::make_unique<Canvas>();
    Canvas& cv = *owned;
    int colour = 1;
    for (auto _ : state) {
        // Nothing here draws a kWhite outline, so the fill spreads from its seed until the canvas
        // edges stop it.
        floodFill(cv, 320, 216, colour, kWhite);
        // Each pass must find the canvas in the other colour; with a single colour, later passes
        // would meet pixels that already hold it.
        colour = colour == 1 ? 2 : 1;
        benchmark::DoNotOptimize(cv.pixels.data());
    }
}
BENCHMARK(BM_FloodFillWholeCanvas)->Unit(benchmark::kMicrosecond);

void BM_DrawTitleScreen(benchmark::State& state) {
    HeadlessScreen hs;
    // One draw outside the loop keeps the work that only a first draw needs out of the timing.
    drawTitleScreen();
    for (auto _ : state) {
        drawTitleScreen();
        benchmark::DoNotOptimize(hs.canvas().pixels.data());
    }
}
BENCHMARK(BM_DrawTitleScreen)->Unit(benchmark::kMicrosecond);

// What start-up costs before the window: finding and opening both faces, then the first
// title screen with every glyph rendered fresh.
void BM_FontsAndFirstTitle(benchmark::State& state) {
    for (auto _ : state) {
        // A cache of its own for each pass, not GlyphCache::shared(), or glyphs rendered in one
        // pass would be ready for the next.
        GlyphCache glyphs;
        HeadlessBackend backend;
        Screen screen(backend, glyphs);
        // drawTitleScreen() takes no screen as an argument, so this one has to be installed before
        // the call.
        installScreen(&screen);
        drawTitleScreen();
        std::vector<std::uint32_t> out(kCanvasWidth * kCanvasHeight);
        compose(screen.canvas, glyphs, out.data());
        // The screen is a local that dies at the end of this pass; uninstalling it first leaves no
        // pointer to a dead object.
        installScreen(nullptr);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FontsAndFirstTitle)->Unit(benchmark::kMillisecond);

// The catalogues: reading and checking the English one whole, as start-up does; every one
// of its texts looked up; the title screen drawn in English; and finding the folder of
// catalogues, the build's, and among a system's /usr/share/locale (hundreds of other
// programs' folders, none ours: the most it can cost).
const std::string kEnglish = std::string(TESSARO_LOCALE_DIR) + "/en/LC_MESSAGES/tessaro.mo";

void BM_LoadEnglishCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        auto c = Catalogue::load(kEnglish);
        if (!c) state.SkipWithError("no English catalogue");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_LoadEnglishCatalogue)->Unit(benchmark::kMicrosecond);

void BM_LookUpEveryEnglishText(benchmark::State& state) {
    auto c = Catalogue::load(kEnglish);
    if (!c) return state.SkipWithError("no English catalogue");
    std::vector<std::string> keys;
    for (const Catalogue::Entry& e : c->entries()) keys.emplace_back(e.original);
    useLanguages({"en"}, TESSARO_LOCALE_DIR);
    for (auto _ : state)
        for (const std::string& k : keys) benchmark::DoNotOptimize(tr(std::string_view(k)));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
    useCatalogues("ja", {});
}
BENCHMARK(BM_LookUpEveryEnglishText)->Unit(benchmark::kMicrosecond);

void BM_DrawTitleScreenInEnglish(benchmark::State& state) {
    useLanguages({"en"}, TESSARO_LOCALE_DIR);
    HeadlessScreen hs;
    drawTitleScreen();
    for (auto _ : state) {
        drawTitleScreen();
        benchmark::DoNotOptimize(hs.canvas().pixels.data());
    }
    useCatalogues("ja", {});
}
BENCHMARK(BM_DrawTitleScreenInEnglish)->Unit(benchmark::kMicrosecond);

void BM_FindLocaleDirOfTheBuild(benchmark::State& state) {
    const std::string beside = std::string(TESSARO_LOCALE_DIR) + "/../tessaro";
    for (auto _ : state) benchmark::DoNotOptimize(findLocaleDir(beside, ""));
}
BENCHMARK(BM_FindLocaleDirOfTheBuild)->Unit(benchmark::kMicrosecond);

void BM_FindLocaleDirAmongOthers(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(findLocaleDir("/usr/bin/tessaro", "/usr/share/locale"));
}
BENCHMARK(BM_FindLocaleDirAmongOthers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaro
