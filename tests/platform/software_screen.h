#pragma once

#include <SDL.h>

#include <gtest/gtest.h>

#include <vector>

// SDL's software renderer drawing on a 120 x 90 surface of its own, in the format of a headless
// frame (ARGB8888) or of a software window's surface (RGB888, without alpha).
class SoftwareScreen {
protected:
    void openScreen(Uint32 format) {
        closeScreen();
        target = SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, format);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void closeScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        renderer = nullptr;
        target = nullptr;
    }
    // The target's pixels once everything queued is drawn.
    std::vector<Uint32> screenPixels() const {
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const Uint32*>(target->pixels);
        return {pixels, pixels + target->pitch / 4 * target->h};
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};
