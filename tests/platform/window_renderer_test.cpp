// Where OpenGL is drawn by the CPU, a window draws with SDL's software renderer instead, unless
// a render driver was asked for, its frames would reach the screen through OpenGL, or there are
// more pixels than it draws in time; a graphics card keeps OpenGL.
#include <platform/window_renderer.h>

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct GlCase {
    std::string_view glRenderer;
    bool onCpu;
};

TEST(WindowRenderer, KnowsTheRasterisersThatRunOnTheCpu) {
    const GlCase cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},  // GL on Vulkan on the CPU
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"GDI Generic", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        // LLVM compiles the shaders of AMD's cards too: only its pipe is the CPU.
        {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (ANGLE (NVIDIA, NVIDIA GeForce RTX 3060))", false},
        {"", false},
    };
    for (const GlCase& c : cases) EXPECT_EQ(platform::rasterisesOnCpu(c.glRenderer), c.onCpu) << c.glRenderer;
}

struct ChoiceCase {
    const char* name;
    platform::RendererFacts facts;
    platform::RendererChoice choice;
};

TEST(WindowRenderer, TakesSoftwareOnlyForCpuDrawnGlThatNobodyChoseOnFewEnoughPixels) {
    using platform::RendererChoice;
    using Facts = platform::RendererFacts;
    constexpr std::string_view kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    constexpr long kWindow = 960 * 640, kMost = platform::kSoftwareRendererMostPixels;
    // The machine without a graphics card under X11: the rest of the table changes one fact each.
    constexpr Facts kCpuGl{
        .driver = "opengl", .glRenderer = kLlvmpipe, .framesStraightToWindow = true, .largestOutputPixels = kWindow};
    auto with = [&](auto change) {
        Facts facts = kCpuGl;
        change(facts);
        return facts;
    };
    const ChoiceCase cases[] = {
        {"OpenGL on the CPU", kCpuGl, RendererChoice::software},
        {"OpenGL ES on the CPU", with([](Facts& f) { f.driver = "opengles2"; }), RendererChoice::software},
        {"at the most pixels", with([&](Facts& f) { f.largestOutputPixels = kMost; }), RendererChoice::software},
        {"a pixel more", with([&](Facts& f) { f.largestOutputPixels = kMost + 1; }),
         RendererChoice::acceleratedForSize},
        {"a driver asked for", with([](Facts& f) { f.driverAsked = true; }), RendererChoice::accelerated},
        // Software frames shown through the same OpenGL would cost more than OpenGL alone.
        {"frames shown through OpenGL", with([](Facts& f) { f.framesStraightToWindow = false; }),
         RendererChoice::accelerated},
        {"a graphics card", with([](Facts& f) { f.glRenderer = "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"; }),
         RendererChoice::accelerated},
        {"a GL renderer that could not be read", with([](Facts& f) { f.glRenderer = ""; }),
         RendererChoice::accelerated},
        {"another driver", with([](Facts& f) {
             f.driver = "direct3d11";
             f.glRenderer = "";
         }),
         RendererChoice::accelerated},
        {"already software", with([](Facts& f) {
             f.driver = "software";
             f.glRenderer = "";
         }),
         RendererChoice::accelerated},
    };
    for (const ChoiceCase& c : cases) EXPECT_EQ(platform::chooseRenderer(c.facts), c.choice) << c.name;
}

}  // namespace
