// Scenery copied upright on SDL's software renderer, as a race frame copies its hills and
// clouds: SDL's blitters against ours, side by side in one run. A 480 x 160 picture with clear,
// part-clear and opaque rows is drawn twice its size onto a 960 x 640 target, on it (scaled and
// blended in one pass) and reaching past its left edge (scaled first, then blended), at full
// opacity and tinted.
//   build-release/bench/blend_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <platform/software_blend.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Scenery {
public:
    Scenery() {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, 480, 160);
        std::vector<Uint32> pixels(480 * 160);
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 480; ++x) {
                const int ground = 60 + (x * 7 % 40);
                const Uint32 alpha = y < ground - 20 ? 0
                                     : y < ground    ? static_cast<Uint32>((y - ground + 20) * 12)
                                                     : 255;
                pixels[static_cast<std::size_t>(y * 480 + x)] =
                    alpha << 24 | static_cast<Uint32>(y) << 16 | static_cast<Uint32>(x % 256) << 8 | 90;
            }
        }
        SDL_UpdateTexture(picture_, nullptr, pixels.data(), 480 * 4);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        blend_ = std::make_unique<platform::SoftwareBlend>(renderer_);
        blend_->drawInto(target_);
    }
    ~Scenery() {
        blend_.reset();
        SDL_DestroyTexture(picture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    void draw(bool ours, bool reachingPast, bool tinted) {
        const SDL_Rect src{0, 0, 480, 160};
        const SDL_FRect dst{reachingPast ? -200.0f : 0.0f, 200, 960, 320};
        SDL_SetTextureColorMod(picture_, 255, tinted ? 200 : 255, 255);
        if (!ours || !blend_->copy(picture_, src, dst)) SDL_RenderCopyF(renderer_, picture_, &src, &dst);
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    std::unique_ptr<platform::SoftwareBlend> blend_;
};

void BM_Scenery(benchmark::State& state) {
    Scenery scenery;
    for (auto _ : state) scenery.draw(state.range(0) == 1, state.range(1) == 1, state.range(2) == 1);
}
BENCHMARK(BM_Scenery)
    ->ArgNames({"ours", "reachingPast", "tinted"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
