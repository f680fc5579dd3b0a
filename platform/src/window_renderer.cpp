/*
 * Makes the SDL renderer for a window, accelerated if possible and in software otherwise. On
 * desktops it then looks at what it got: where OpenGL turns out to be drawn by the CPU, SDL's own
 * software renderer may take its place. The facts are gathered from SDL first and judged by
 * chooseRenderer(), which touches no window, and createWindowRenderer() carries out the choice.
 */
#include <platform/window_renderer.h>

#include <SDL.h>
// Desktops only choose: a browser's or a phone's OpenGL is drawn by the device's own graphics.
#if !defined(__EMSCRIPTEN__) && !defined(__ANDROID__) && !defined(__IPHONEOS__)
#define QUORVANE_RENDERER_CHOICE 1
#include <SDL_opengl.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <string>

namespace platform {
namespace {

// Parts of the GL_RENDERER strings of rasterisers that run on the CPU, in lower case.
constexpr std::array<std::string_view, 7> kCpuRasterisers{
    "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic", "basic render driver",
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char, since std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

SDL_Renderer* createAccelerated(SDL_Window* window) {
    // Presented with the display's refresh where the renderer offers it: no frame is shown half
    // drawn, and a present waits instead of spinning.
    return SDL_CreateRenderer(window, -1,
                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* createSoftware(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1,
                              SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
}

#ifdef QUORVANE_RENDERER_CHOICE
// The GL_RENDERER of the current context; empty without one.
std::string currentGlRenderer(SDL_Window* window) {
    // The name counts only if the context belongs to this window. An empty name matches no
    // rasteriser, so the accelerated renderer stays.
    if (!SDL_GL_GetCurrentContext() || SDL_GL_GetCurrentWindow() != window) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Asked for through SDL, so the program need not link to the OpenGL library for this one call.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// As SDL reads the hint when it makes a window's framebuffer.
bool framebufferUnaccelerated() {
    // Without the hint this is false, and chooseRenderer() then keeps the accelerated renderer.
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return hint && (*hint == '0' || SDL_strcasecmp(hint, "false") == 0 || SDL_strcasecmp(hint, "software") == 0);
}

// Takes the larger of the present output and the desktop, so a window enlarged later is already
// allowed for. A 960 x 640 window on a 1920 x 1080 desktop counts as 2073600 pixels, not 614400.
long largestOutputPixels(SDL_Window* window, SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    long pixels = static_cast<long>(w) * h;
    SDL_DisplayMode desktop;
    if (const int display = SDL_GetWindowDisplayIndex(window);
        display >= 0 && SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
        pixels = std::max(pixels, static_cast<long>(desktop.w) * desktop.h);
    }
    return pixels;
}

// SDL's software renderer in the accelerated one's place; that one again if it cannot be made.
SDL_Renderer* replacedBySoftware(SDL_Window* window, SDL_Renderer* accelerated, const std::string& glRenderer) {
    // A window can have only one renderer, so the old one must go before the next is made. The
    // pointer passed in is dead from here on, and the caller has to use the one returned, which is
    // null if both attempts fail.
    SDL_DestroyRenderer(accelerated);
    if (SDL_Renderer* software = createSoftware(window)) {
        std::cout << "app: OpenGL here is drawn by the CPU (" << glRenderer
                  << "), so SDL's software renderer draws instead\n";
        return software;
    }
    std::cerr << "app: no software renderer (" << SDL_GetError() << "), OpenGL drawn by the CPU it is\n";
    return createAccelerated(window);
}

#endif

}  // namespace

// Looks for a known part anywhere in the name, in any letter case, so "LLVMpipe (256 bits)"
// matches "llvmpipe".
bool rasterisesOnCpu(std::string_view glRenderer) {
    const std::string name = lowerCase(glRenderer);
    return std::any_of(kCpuRasterisers.begin(), kCpuRasterisers.end(),
                       [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

RendererChoice chooseRenderer(const RendererFacts& facts) {
    // Any one of these keeps the accelerated renderer: a driver was asked for, frames do not go
    // straight to the window, the driver is not OpenGL, or real graphics hardware is not ruled out
    // by the name. The prefix also covers "opengles2".
    if (facts.driverAsked || !facts.framesStraightToWindow || !facts.driver.starts_with("opengl") ||
        !rasterisesOnCpu(facts.glRenderer)) {
        return RendererChoice::accelerated;
    }
    // An output of exactly the limit still goes to the software renderer.
    return facts.largestOutputPixels <= kSoftwareRendererMostPixels ? RendererChoice::software
                                                                    : RendererChoice::acceleratedForSize;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = createAccelerated(window);
    if (!renderer) return createSoftware(window);
#ifdef QUORVANE_RENDERER_CHOICE
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return renderer;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string glRenderer = currentGlRenderer(window);
    const long pixels = largestOutputPixels(window, renderer);
    const RendererFacts facts{.driver = info.name,
                              .glRenderer = glRenderer,
                              .driverAsked = asked && *asked,
                              .framesStraightToWindow = framebufferUnaccelerated(),
                              .largestOutputPixels = pixels};
    switch (chooseRenderer(facts)) {
        case RendererChoice::accelerated:
            break;
        case RendererChoice::acceleratedForSize:
            std::cout << "app: OpenGL here is drawn by the CPU (" << glRenderer << "), kept for " << pixels
                      << " pixels, more than SDL's software renderer draws in time\n";
            break;
        case RendererChoice::software:
            return replacedBySoftware(window, renderer, glRenderer);
    }
#endif
    return renderer;
}

}  // namespace platform
