// Where OpenGL is drawn by the CPU, a window draws with SDL's software renderer instead, unless
// a render driver was asked for; a graphics card keeps OpenGL.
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
    bool software;
};

TEST(WindowRenderer, TakesSoftwareOnlyForCpuDrawnGlThatNobodyChose) {
    constexpr std::string_view kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const ChoiceCase cases[] = {
        {"OpenGL on the CPU", {"opengl", kLlvmpipe, false}, true},
        {"OpenGL ES on the CPU", {"opengles2", kLlvmpipe, false}, true},
        {"OpenGL on the CPU, asked for", {"opengl", kLlvmpipe, true}, false},
        {"OpenGL on a graphics card", {"opengl", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}, false},
        {"OpenGL whose renderer could not be read", {"opengl", "", false}, false},
        {"another driver", {"direct3d11", "", false}, false},
        {"already software", {"software", "", false}, false},
    };
    for (const ChoiceCase& c : cases) EXPECT_EQ(platform::prefersSoftwareRenderer(c.facts), c.software) << c.name;
}

}  // namespace
