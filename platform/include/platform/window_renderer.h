#pragma once
// Which of SDL's renderers a window draws with.

#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// What the renderer SDL made for a window turned out to be, and whether anyone chose it.
struct RendererFacts {
    std::string_view driver;      // SDL's name of the renderer: "opengl", "opengles2", "software"...
    std::string_view glRenderer;  // GL_RENDERER of its context, empty without one
    bool driverAsked = false;     // the environment or the player named a render driver
};

// True for an OpenGL that rasterises on the CPU: Mesa's llvmpipe, softpipe and swrast and the like.
bool rasterisesOnCpu(std::string_view glRenderer);

// SDL's software renderer, presenting straight to the window system, draws our frames for a
// fraction of what an OpenGL rasterised on the CPU costs (its threads wake for every present).
// Only where nobody chose the driver: a chosen one is kept.
bool prefersSoftwareRenderer(const RendererFacts& facts);

// The window's renderer: SDL's accelerated one with vsync, unless prefersSoftwareRenderer says
// that its software one draws for less; null if none can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace platform
