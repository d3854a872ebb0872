// What a frame costs in the page: the frames of present_bench.cpp (a whole new screen, one
// stone placed, a move, a move with the whole canvas marked) presented through the page's own backend into the browser's
// canvas, as large as the window in device pixels. Each block is many frames back to back,
// alternating between the two canvases, timed as one (the browser's clock is coarse) and
// followed by a return to the browser's event loop, as a game's pauses give it; the page
// reads window.presentBench.results when window.presentBench.done.
//   node bench/web_bench.mjs starts it, at 1x and 3x.
#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench/present_frames.h"
#include "screen/glyphs/atlas.h"
#include "screen/window/web_backend.h"

namespace {

// clang-format off
EM_JS(void, benchResult, (const char* name, double microseconds), {
    window.presentBench = window.presentBench || { results: [] };
    window.presentBench.results.push({ name: UTF8ToString(name), microseconds: microseconds });
});
EM_JS(void, benchDone, (), {
    window.presentBench = window.presentBench || { results: [] };
    window.presentBench.done = true;
});
// clang-format on

constexpr int kBlocks = 30;

}  // namespace

int main() {
    using namespace tessaro;
    std::ifstream in("/tessaro/glyphs.atlas", std::ios::binary);
    GlyphCache glyphs(std::make_unique<AtlasGlyphs>(std::string(std::istreambuf_iterator<char>(in), {})));
    WebBackend backend(glyphs);
    for (const auto& [name, what, frames] : {std::tuple{"whole", Change::Whole, 20}, {"one cell", Change::OneCell, 200},
                                             {"move", Change::Move, 200}, {"move marked whole", Change::MoveMarkedWhole, 50}}) {
        Frames f(what);
        backend.present(*f.a, Damage::everything());
        emscripten_sleep(0);
        for (int block = 0; block < kBlocks; ++block) {
            const double started = emscripten_get_now();
            for (int i = 0; i < frames; ++i) backend.present(i % 2 ? *f.a : *f.b, f.change);
            benchResult(name, (emscripten_get_now() - started) * 1000 / frames);
            emscripten_sleep(0);
        }
    }
    benchDone();
}
