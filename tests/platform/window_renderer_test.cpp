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
    constexpr std::string_view kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    constexpr std::string_view kCard = "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2";
    constexpr long kMost = platform::kSoftwareRendererMostPixels;
    const ChoiceCase cases[] = {
        {"OpenGL on the CPU", {"opengl", kLlvmpipe, false, true, 960 * 640}, RendererChoice::software},
        {"OpenGL ES on the CPU", {"opengles2", kLlvmpipe, false, true, 960 * 640}, RendererChoice::software},
        {"OpenGL on the CPU, at the most pixels", {"opengl", kLlvmpipe, false, true, kMost}, RendererChoice::software},
        {"OpenGL on the CPU, a pixel more", {"opengl", kLlvmpipe, false, true, kMost + 1},
         RendererChoice::acceleratedForSize},
        {"OpenGL on the CPU, asked for", {"opengl", kLlvmpipe, true, true, 960 * 640}, RendererChoice::accelerated},
        // Software frames shown through the same OpenGL would cost more than OpenGL alone.
        {"OpenGL on the CPU, frames through OpenGL", {"opengl", kLlvmpipe, false, false, 960 * 640},
         RendererChoice::accelerated},
        {"OpenGL on a graphics card", {"opengl", kCard, false, true, 960 * 640}, RendererChoice::accelerated},
        {"OpenGL whose renderer could not be read", {"opengl", "", false, true, 960 * 640},
         RendererChoice::accelerated},
        {"another driver", {"direct3d11", "", false, true, 960 * 640}, RendererChoice::accelerated},
        {"already software", {"software", "", false, true, 960 * 640}, RendererChoice::accelerated},
    };
    for (const ChoiceCase& c : cases) EXPECT_EQ(platform::chooseRenderer(c.facts), c.choice) << c.name;
}

}  // namespace
