// What rendering a race's texts costs at the pixels per unit of different screens: 2 on a
// 960 x 640 window, 2.5 on a 1280 x 800 browser page, 3.66 on a phone's 2532 x 1170 canvas.
// Each run opens its fonts afresh, as a new scene's first texts do.
//   build-release/bench/text_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <platform/assets.h>
#include <platform/texture.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct SampleText {
    const char* text;
    const char* font;
    float size;
    float wrapWidth;
    float outline;
};

// Texts like those a race scene renders before and at its first frame.
const std::vector<SampleText> kRaceTexts = {
    {"Sunrise Retirement", "Living Hell", 40, 0, 2},
    {"What a start, gramps! The retirement home is proud of you.", "Boncegro FF 4F", 14, 260, 0},
    {"Beaten by the retirement home's slowest. Try again!", "Boncegro FF 4F", 14, 260, 0},
    {"Your taps", "Boncegro FF 4F", 12, 0, 0},
    {"Assist", "Boncegro FF 4F", 12, 0, 0},
    {"1", "Living Hell", 30, 0, 1.5f},
    {"-", "Boncegro FF 4F", 20, 0, 0},
    {"1250", "Boncegro FF 4F", 16, 0, 1},
};

void BM_RaceTexts(benchmark::State& state) {
    const float pixelScale = static_cast<float>(state.range(0)) / 100.0f;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::int64_t pixels = 0;
    for (auto _ : state) {
        const platform::FontLibrary fonts(sdl, QUORVANE_ASSET_DIR);
        for (const SampleText& t : kRaceTexts) {
            auto add = [&](float outline) {
                const auto texture =
                    fonts.render(t.text, t.font, t.size, t.wrapWidth, platform::TextAlign::center, pixelScale, outline);
                if (texture) pixels += static_cast<std::int64_t>(texture->width) * texture->height;
            };
            add(0);
            if (t.outline > 0) add(t.outline);  // an outlined text is two renders
        }
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
}
BENCHMARK(BM_RaceTexts)->Arg(200)->Arg(250)->Arg(366)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
