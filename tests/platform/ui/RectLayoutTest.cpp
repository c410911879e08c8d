/*
 * Checks where rects end up, from the scaled canvas root down to anchored children and grid cells.
 * The screen size and match value give a scale, the scale gives the canvas size in units, and
 * children are placed in those units before their corners are compared in world space.
 * Canvas::UpdateAll has to run after the screen, scaler or render mode is set, because it sizes
 * the root. Later edits to a child's anchors or offsets show in its corners without another call.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransformUtility.h"
#include "UiTestScene.h"

namespace ui_test {
namespace {

class RectLayoutTest : public UiTestScene {};

// Uses corner 0 as the bottom left and drops z.
glm::vec2 WorldMin(RectTransform& rt) {
  glm::vec3 corners[4];
  rt.GetWorldCorners(corners);
  return glm::vec2(corners[0]);
}
// Uses corner 2, the top right, opposite the one WorldMin reads.
glm::vec2 WorldMax(RectTransform& rt) {
  glm::vec3 corners[4];
  rt.GetWorldCorners(corners);
  return glm::vec2(corners[2]);
}

TEST_F(RectLayoutTest, CanvasScalerSizesTheRootForEachScreen) {
  struct Case {
    int width, height;
    // 0 scales by width over 1080, 1 by height over 1920.
    float match;
    float scale;
    // Screen size divided by scale. For 720 x 1600 matched by height, the scale is 0.833 and the
    // canvas is 864 x 1920.
    glm::vec2 canvasSize;
  };
  // At 1080 x 1920 both match values agree; the taller screens tell them apart.
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f, {1080, 1920}},
      {1080, 1920, 1.0f, 1.0f, {1080, 1920}},
      {1080, 2340, 0.0f, 1.0f, {1080, 2340}},
      {1080, 2340, 1.0f, 2340.0f / 1920.0f, {1080 * 1920.0f / 2340.0f, 1920}},
      {720, 1600, 0.0f, 720.0f / 1080.0f, {1080, 2400}},
      {720, 1600, 1.0f, 1600.0f / 1920.0f, {720 * 1920.0f / 1600.0f, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    SetScreen(c.width, c.height);
    GameObject* canvas = MakeCanvas(0, c.match);
    Canvas::UpdateAll();
    RectTransform& root = *canvas->rectTransform();
    EXPECT_NEAR(canvas->GetComponent<CanvasScaler>()->ScaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(root.rect().width, c.canvasSize.x, 0.01);
    EXPECT_NEAR(root.rect().height, c.canvasSize.y, 0.01);
    // The root covers the screen exactly.
    EXPECT_NEAR(WorldMin(root).x, 0, 0.01);
    EXPECT_NEAR(WorldMax(root).y, c.height, 0.01);
    Object::Destroy(canvas);
    // Destroy only marks the canvas; flushing removes it now, so the next case does not start with
    // the old one still present.
    GameObject::FlushDestroyed();
  }
}

TEST_F(RectLayoutTest, AnchorsPivotsAndStretchPlaceChildrenInCanvasUnits) {
  SetScreen(720, 1600);  // canvas 1080 x 2400 at scale 2/3
  GameObject* canvas = MakeCanvas();
  Canvas::UpdateAll();
  const float s = 720.0f / 1080.0f;

  // Top-right anchor with a top-right pivot: the corner sits 20 units in from the screen corner.
  GameObject* badge = MakeRect(canvas, "badge", {-20, -20}, {100, 50});
  RectTransform& b = *badge->rectTransform();
  // The position (-20, -20) is kept but now counts from the parent's top right corner to the
  // badge's own.
  b.anchorMin = b.anchorMax = b.pivot = {1, 1};
  EXPECT_NEAR(WorldMax(b).x, 720 - 20 * s, 0.01);
  EXPECT_NEAR(WorldMax(b).y, 1600 - 20 * s, 0.01);
  // 20 units of margin plus 100 of width make 120 units, or 80 pixels, so the left edge is at 640.
  EXPECT_NEAR(WorldMin(b).x, 720 - 120 * s, 0.01);

  // Stretched across the bottom with 10-unit margins and a 200-unit height.
  GameObject* bar = MakeRect(canvas, "bar", {0, 0}, {0, 0});
  RectTransform& r = *bar->rectTransform();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 0};
  r.pivot = {0.5f, 0};
  // Offsets are measured from the anchors: the left edge is at 0 + 10 and the right at 1080 - 10,
  // which gives the width of 1060.
  r.set_offsetMin({10, 0});
  r.set_offsetMax({-10, 200});
  EXPECT_NEAR(r.rect().width, 1060, 0.01);
  EXPECT_NEAR(r.rect().height, 200, 0.01);
  EXPECT_NEAR(WorldMin(r).x, 10 * s, 0.01);
  EXPECT_NEAR(WorldMax(r).y, 200 * s, 0.01);

  // A screen point maps back to the child's local space.
  glm::vec2 local;
  // Pixel 360 is half of 720, and the pivot is at the bottom centre, so local x is 0. Dividing the
  // height by the scale gives back 100 units.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {360, 100 * s}, nullptr, local));
  EXPECT_NEAR(local.x, 0, 0.01);
  EXPECT_NEAR(local.y, 100, 0.01);
}

TEST_F(RectLayoutTest, CameraCanvasFillsTheCameraView) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  // Half the view height in world units: 19.2 units cover 1920 pixels, so one unit is 100 pixels.
  camera->orthographicSize = 9.6f;
  // Kept off the origin so that a canvas left at (0, 0) would fail. The canvas is never handed
  // this camera and has to find it.
  cameraObject->transform().set_position({1, 2, -10});
  GameObject* canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  Canvas::UpdateAll();
  // Canvas units become world units so that the canvas spans the view; its centre is the
  // camera's centre and the screen corners match the view corners.
  RectTransform& root = *canvas->rectTransform();
  EXPECT_NEAR(root.position().x, 1, 1e-4);
  EXPECT_NEAR(root.position().y, 2, 1e-4);
  // The corner should be at (1 + 5.4, 2 + 9.6), which is (6.4, 11.6) in the world.
  glm::vec3 topRight = camera->WorldToScreenPoint(glm::vec3(WorldMax(root), 0));
  EXPECT_NEAR(topRight.x, 1080, 0.05);
  EXPECT_NEAR(topRight.y, 1920, 0.05);
  // The middle of the screen, at depth 10 from a camera at z -10.
  glm::vec3 world = camera->ScreenToWorldPoint({540, 960, 10});
  EXPECT_NEAR(world.x, 1, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
}

TEST_F(RectLayoutTest, GridLayoutFillsRowsFromTheTopLeft) {
  GameObject* canvas = MakeCanvas();
  GameObject* list = MakeRect(canvas, "list", {0, 0}, {400, 300});
  std::vector<RectTransform*> items;
  // Items start at 1 x 1, so a size of 100 x 50 later can only come from the grid.
  for (int i = 0; i < 6; ++i) items.push_back(MakeRect(list, "item" + std::to_string(i), {0, 0}, {1, 1})->rectTransform());
  items[4]->gameObject().SetActive(false);  // inactive children take no cell
  auto* grid = list->AddComponent<GridLayoutGroup>();
  // Left, right, top, bottom.
  grid->padding = {10, 10, 20, 0};
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->ApplyLayout();
  // (400 - 20 + 10) / 110: three columns; the list's top left is at (-200, 150).
  struct Expect {
    int item;
    // Measured from the list's top left corner with y downwards. Item 5 takes the cell item 4 gave
    // up: x is 10 + 100 + 10 = 120, y is 20 + 50 + 5 = 75.
    glm::vec2 topLeft;
  };
  for (Expect e : {Expect{0, {10, 20}}, Expect{2, {230, 20}}, Expect{3, {10, 75}}, Expect{5, {120, 75}}}) {
    SCOPED_TRACE(e.item);
    glm::vec2 size = items[e.item]->rect().size();
    EXPECT_EQ(size, glm::vec2(100, 50));
    glm::vec2 centre(items[e.item]->localPosition());
    EXPECT_NEAR(centre.x, -200 + e.topLeft.x + 50, 1e-3);
    // Local y points up from the list's centre, so distances from the top are subtracted: item 5
    // is at 150 - 75 - 25 = 50.
    EXPECT_NEAR(centre.y, 150 - e.topLeft.y - 25, 1e-3);
  }
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Fewer than the three columns that would fit, so item 2 moves to the start of the second row.
  grid->constraintCount = 2;
  grid->ApplyLayout();
  EXPECT_NEAR(items[2]->localPosition().x, -200 + 10 + 50, 1e-3);  // second row
  EXPECT_NEAR(items[2]->localPosition().y, 150 - 75 - 25, 1e-3);
}

}  // namespace
}  // namespace ui_test
