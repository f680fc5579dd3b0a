// A rig part turned on SDL's software renderer, as a race frame turns 28 of them: SDL's own turn
// (scale, turn, blend, each onto a fresh surface) against the one-pass turn, side by side in one
// run. The part is a 240 x 160 picture drawn twice its size onto a 960 x 640 target.
//   build-release/bench/turn_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <platform/software_turn.h>
#include <platform/texture.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TurnedPart {
public:
    TurnedPart() {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 240, 160, 32, SDL_PIXELFORMAT_ABGR8888);
        for (int y = 0; y < pixels->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
            for (int x = 0; x < pixels->w; ++x) {
                const bool inside = (x - 120) * (x - 120) + (y - 80) * (y - 80) * 2 < 90 * 90;
                row[x] =
                    SDL_MapRGBA(pixels->format, static_cast<Uint8>(x), static_cast<Uint8>(y), 90, inside ? 255 : 0);
            }
        }
        picture_ = std::make_shared<platform::Texture>();
        picture_->texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        picture_->width = pixels->w;
        picture_->height = pixels->h;
        SDL_FreeSurface(pixels);
        SDL_SetTextureBlendMode(picture_->texture, SDL_BLENDMODE_BLEND);
        turn_ = std::make_unique<platform::SoftwareTurn>(renderer_);
    }
    ~TurnedPart() {
        turn_.reset();
        picture_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    void draw(bool onePass, double angle) {
        const SDL_Rect src{0, 0, 240, 160};
        const SDL_FRect dst{218.8f, 237.5f, 480, 320};
        if (!onePass || !turn_->copy(*picture_, src, dst, angle)) {
            SDL_RenderCopyExF(renderer_, picture_->texture, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer_);
        turn_->releaseUnused();
    }

private:
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<platform::Texture> picture_;
    std::unique_ptr<platform::SoftwareTurn> turn_;
};

void BM_TurnedPart(benchmark::State& state) {
    TurnedPart part;
    double angle = -22;
    for (auto _ : state) {
        part.draw(state.range(0) == 1, angle);
        angle += 0.01;  // a rig's pitch moves from frame to frame
    }
}
BENCHMARK(BM_TurnedPart)->ArgName("onePass")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
