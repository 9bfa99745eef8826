/*
 * Checks IsCpuRasteriser against a table of driver names, each paired with whether it draws on the
 * CPU.
 */
#include "platform/desktop/Window.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Window, TellsDriversThatDrawOnTheCpuFromGpus) {
  struct Case {
    const char* driver;
    bool on_cpu;
  };
  // An empty name expects false: a driver that gives no name is not taken for a CPU one.
  constexpr Case kCases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      // A GPU's driver may be built with LLVM too.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"virgl (Mesa Intel(R) Xe Graphics)", false},
      {"", false},
  };
  // A mismatch does not stop the loop, so the message names the driver.
  for (const Case& test : kCases) EXPECT_EQ(IsCpuRasteriser(test.driver), test.on_cpu) << test.driver;
}

}  // namespace
}  // namespace vq
