// The display tree's drawing cost against the same pictures drawn by direct SDL calls.
//   build/bench/display_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <platform/clock.h>
#include <platform/display.h>
#include <platform/renderer.h>
#include <platform/texture.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kOutputW = 960, kOutputH = 640;
// Placements lie in a 480 x 320 space; doubling them fills the 960 x 640 output.
constexpr float kScale = 2;

struct Placement {
    float x, y, rotation;
};

struct Canvas {
    Canvas() {
        // Must come before SDL_Init, which picks the video driver; the 1 overrides a value already
        // in the environment.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kOutputW, kOutputH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 200, 120, 40, 255));
        texture = std::make_shared<platform::Texture>();
        texture->texture = SDL_CreateTextureFromSurface(sdl, pixels);
        texture->width = texture->height = 32;
        SDL_FreeSurface(pixels);
    }
    ~Canvas() {
        // SDL_DestroyRenderer also frees the textures made on it, so this share goes first. A
        // stage declared after the canvas has already dropped its own shares.
        texture.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        SDL_Quit();
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::shared_ptr<platform::Texture> texture;
};

// Depends on the index alone, so both benchmarks draw the same layout. For i = 10, x is 370, y is
// 530 % 320 = 210 and the rotation is 70.
std::vector<Placement> placements(int n) {
    std::vector<Placement> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(
            {static_cast<float>((i * 37) % 480), static_cast<float>((i * 53) % 320), static_cast<float>(i * 7 % 360)});
    }
    return out;
}

void BM_DisplayTree(benchmark::State& state) {
    Canvas canvas;
    platform::Clock clock;
    platform::Group stage;
    for (const auto& p : placements(static_cast<int>(state.range(0)))) {
        auto image = std::make_shared<platform::Image>(canvas.texture, 16.0f, 16.0f);
        image->setTransform(p.x, p.y, p.rotation);
        stage.insert(image);
    }
    platform::Renderer renderer(canvas.sdl, clock);
    renderer.setRoot(platform::Affine::scale(kScale, kScale));
    for (auto _ : state) {
        SDL_RenderClear(canvas.sdl);
        stage.draw(renderer, {}, 1);
        // SDL may queue draw calls until a flush; without this the loop could time the queueing
        // and miss the drawing.
        SDL_RenderFlush(canvas.sdl);
    }
}

void BM_DirectSdl(benchmark::State& state) {
    Canvas canvas;
    // Built before the timed loop, so that only drawing is measured.
    const auto list = placements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SDL_RenderClear(canvas.sdl);
        for (const auto& p : list) {
            // Scaled by hand, as no root transform applies here. The placement (370, 210) gives a
            // corner at (724, 404) and a 32-pixel square, the texture's own size. The null centre
            // below turns it about its middle.
            const SDL_FRect dst{(p.x - 8) * kScale, (p.y - 8) * kScale, 16 * kScale, 16 * kScale};
            SDL_RenderCopyExF(canvas.sdl, canvas.texture->texture, nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(canvas.sdl);
    }
}

}  // namespace

BENCHMARK(BM_DisplayTree)->MeasureProcessCPUTime()->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectSdl)->MeasureProcessCPUTime()->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
