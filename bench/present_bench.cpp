// What a frame costs: presenting a whole frame, a one-cell change (a stone placed) and a
// move (a stone, two stones turned beside it and two counts printed), the move also with
// the whole canvas marked as changed (as a game that redraws its board marks it), at 1x
// (640 x 432), 3x (1920 x 1296) and 5x (3840 x 2160, a 4K screen's full screen); the
// frames are those of present_frames.h, which the page's benchmark shows too.
//
// "window" is the program's own SdlBackend, and runs where a display is at hand (DISPLAY
// set; under `Xvfb -screen 0 3840x2160x24` for the 4K window); "stand-in" paints the same
// window pixels in memory and sends nothing, and runs everywhere. Against the window, two
// other ways of presenting through SDL's software renderer with the canvas as a streaming
// texture: the whole canvas every frame, cleared, scaled and sent whole (as the program
// presented before), and the texture updated and copied by rectangle (still sent whole).
// Each iteration is one frame, alternating between two canvases that differ by the change.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/present_frames.h"
#include "screen/picture/frame.h"
#include "screen/window/sdl_backend.h"
#include "screen/window/sdl_startup.h"

namespace tessaro {
namespace {

enum class Way { Window, StandIn, RendererWhole, RendererByRect };

// One way of presenting, into a window of one size.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void present(const Canvas& canvas, const Damage& damage) = 0;
};

class StandIn : public Presenter {
public:
    explicit StandIn(Size s) : pixels_(static_cast<std::size_t>(s.w) * s.h), target_{pixels_.data(), s.w, s.h, s.w} {}
    void present(const Canvas& canvas, const Damage& damage) override {
        painter_.paint(canvas, damage, GlyphCache::shared(), target_);
        benchmark::DoNotOptimize(pixels_.data());
    }

private:
    std::vector<std::uint32_t> pixels_;
    PixelTarget target_;
    FramePainter painter_{{.onlyWhatDiffers = true}};  // as the window paints
};

class InWindow : public Presenter {
public:
    explicit InWindow(Size s) : backend_("bench_present", GlyphCache::shared(), {1, false, s.w, s.h}) {}
    void present(const Canvas& canvas, const Damage& damage) override { backend_.present(canvas, damage); }

private:
    SdlBackend backend_;
};

// SDL's software renderer with the canvas as a streaming texture, scaled to the window as
// SDL_RenderSetLogicalSize scales it.
class Renderer : public Presenter {
public:
    Renderer(Size s, bool byRect) : byRect_(byRect), frame_(kCanvasWidth * kCanvasHeight) {
        setSdlStartupHints();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw DisplayError(SDL_GetError());
        window_ = SDL_CreateWindow("bench_present", 0, 0, s.w, s.h, kSdlWindowFlags);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        texture_ = renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                 kCanvasWidth, kCanvasHeight)
                             : nullptr;
        if (!texture_) throw DisplayError(SDL_GetError());
        SDL_RenderSetIntegerScale(renderer_, s.w >= kCanvasWidth && s.h >= kCanvasHeight ? SDL_TRUE : SDL_FALSE);
        SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
    }
    ~Renderer() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    void present(const Canvas& canvas, const Damage& damage) override {
        if (!byRect_ || damage.isEverything()) {
            void* pixels = nullptr;
            int pitch = 0;
            SDL_LockTexture(texture_, nullptr, &pixels, &pitch);
            compose(canvas, GlyphCache::shared(), static_cast<std::uint32_t*>(pixels));
            SDL_UnlockTexture(texture_);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        } else {
            for (const PixelRect& r : damage.rects()) {
                compose(canvas, GlyphCache::shared(), frame_.data(), r);
                const SDL_Rect area{r.x, r.y, r.w, r.h};
                SDL_UpdateTexture(texture_, &area, frame_.data() + r.y * kCanvasWidth + r.x, kCanvasWidth * 4);
                SDL_RenderCopy(renderer_, texture_, &area, &area);
            }
        }
        SDL_RenderPresent(renderer_);
    }

private:
    bool byRect_;
    std::vector<std::uint32_t> frame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

// One window at a time (each holds SDL), kept while the benchmarks for its way and size run.
std::unique_ptr<Presenter> current;
std::string currentKey;

Presenter* presenter(Way way, Size s) {
    const std::string key = std::to_string(static_cast<int>(way)) + ":" + std::to_string(s.w) + "x" + std::to_string(s.h);
    if (key == currentKey) return current.get();
    current.reset();
    currentKey = key;
    try {
        switch (way) {
        case Way::Window: current = std::make_unique<InWindow>(s); break;
        case Way::StandIn: current = std::make_unique<StandIn>(s); break;
        case Way::RendererWhole: current = std::make_unique<Renderer>(s, false); break;
        case Way::RendererByRect: current = std::make_unique<Renderer>(s, true); break;
        }
    } catch (const DisplayError&) {
        current.reset();
    }
    return current.get();
}

void BM_Present(benchmark::State& state, Way way, Change what) {
    const Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    Presenter* p = presenter(way, size);
    if (!p) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    Frames frames(what);
    p->present(*frames.a, Damage::everything());
    bool even = false;
    for (auto _ : state) {
        p->present(even ? *frames.a : *frames.b, frames.change);
        even = !even;
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 432})->Args({1920, 1296})->Args({3840, 2160})->UseRealTime()->Unit(benchmark::kMicrosecond);
}

// Grouped by way and size: each group opens its window once.
#define TESSARO_PRESENT(way)                                                          \
    BENCHMARK_CAPTURE(BM_Present, way##_whole, Way::way, Change::Whole)->Apply(sizes); \
    BENCHMARK_CAPTURE(BM_Present, way##_one_cell, Way::way, Change::OneCell)->Apply(sizes); \
    BENCHMARK_CAPTURE(BM_Present, way##_move, Way::way, Change::Move)->Apply(sizes); \
    BENCHMARK_CAPTURE(BM_Present, way##_move_marked_whole, Way::way, Change::MoveMarkedWhole)->Apply(sizes)

TESSARO_PRESENT(Window);
TESSARO_PRESENT(StandIn);
TESSARO_PRESENT(RendererWhole);
TESSARO_PRESENT(RendererByRect);

}  // namespace
}  // namespace tessaro
