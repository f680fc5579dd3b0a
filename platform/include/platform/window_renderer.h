#pragma once
// Which of SDL's renderers a window draws with.

#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// What the renderer SDL made for a window turned out to be, and what it would have to draw.
struct RendererFacts {
    std::string_view driver;      // SDL's name of the renderer: "opengl", "opengles2", "software"...
    std::string_view glRenderer;  // GL_RENDERER of its context, empty without one
    bool driverAsked = false;     // the environment or the player named a render driver
    // SDL's software renderer would hand its frames to the window system as they are, not to
    // OpenGL (SDL_HINT_FRAMEBUFFER_ACCELERATION off; the app sets it so on X11).
    bool framesStraightToWindow = false;
    long largestOutputPixels = 0;  // the window's, or its display's if larger: fullscreen is a key away
};

// The largest display on which SDL's software renderer (one thread) keeps a fullscreen race in
// time for no more CPU than OpenGL on the CPU takes, measured under Xvfb: at 1280 x 800 a race
// frame took 21 ms in the median, at most one in 470 over 33 ms, for about OpenGL's share; at
// 1366 x 768 it took more than OpenGL, at 1600 x 900 one frame in thirteen was late, at
// 1920 x 1080 over half.
inline constexpr long kSoftwareRendererMostPixels = 1280L * 800;

enum class RendererChoice {
    accelerated,         // the renderer SDL made
    software,            // SDL's software renderer instead
    acceleratedForSize,  // the software one would draw for less, but not on this many pixels
};

// True for an OpenGL that rasterises on the CPU: Mesa's llvmpipe, softpipe and swrast and the like.
bool rasterisesOnCpu(std::string_view glRenderer);

// SDL's software renderer, presenting straight to the window system, draws our frames for a
// fraction of what an OpenGL rasterised on the CPU costs (its threads wake for every present),
// up to the size it can keep at 30 frames a second. Only where nobody chose the driver (a chosen
// one is kept), and where the software renderer's frames do not reach the screen through that
// same OpenGL. The choice is made once: a renderer's pictures live only as long as it does.
RendererChoice chooseRenderer(const RendererFacts& facts);

// The window's renderer: SDL's accelerated one with vsync, unless chooseRenderer takes its
// software one; null if none can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace platform
