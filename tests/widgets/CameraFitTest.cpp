// The camera shows the whole design rectangle on every screen shape.
#include <gtest/gtest.h>

#include "widgets/CameraFit.h"

namespace {

TEST(CameraFitTest, TheDesignRectangleFitsEveryAspect) {
  const glm::vec2 design{10.8f, 19.2f};
  struct Case { int width, height; float size; };
  // The size is half the visible height. The design needs 19.2 / 2 = 9.6, unless the screen is
  // narrower than 10.8:19.2; then the width decides, so 1080 x 2340 gives 5.4 * 2340 / 1080 =
  // 11.7.
  const Case cases[] = {{1080, 1920, 9.6f}, {1080, 2340, 11.7f}, {720, 1600, 12.0f}, {1440, 1080, 9.6f}, {2560, 1080, 9.6f}};
  for (const Case& c : cases) {
    float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    float size = CameraFit::OrthographicSizeFor(design, aspect);
    EXPECT_NEAR(size, c.size, 1e-3f) << c.width << "x" << c.height;
    EXPECT_GE(2 * size * aspect + 1e-3f, design.x);
    EXPECT_GE(2 * size + 1e-3f, design.y);
  }
}

}  // namespace
