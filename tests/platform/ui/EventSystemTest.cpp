#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "UiTestScene.h"

namespace ui_test {
namespace {

class EventSystemTest : public UiTestScene {
 protected:
  // A button of 200 x 100 at a canvas position, counting its clicks.
  Button* MakeButton(GameObject* parent, const std::string& name, glm::vec2 position, int& clicks) {
    Image* image = MakeImage(parent, name, position, {200, 100});
    Button* button = image->gameObject().AddComponent<Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  // Canvas positions are screen pixels offset from the centre at 1080 x 1920.
  static glm::vec2 Screen(glm::vec2 canvasPosition) { return canvasPosition + glm::vec2(540, 960); }
};

TEST_F(EventSystemTest, PicksTheTopmostTargetAcrossSiblingsAndCanvases) {
  GameObject* low = MakeCanvas(0);
  GameObject* high = MakeCanvas(5);
  Image* back = MakeImage(low, "back", {0, 0}, {400, 400});
  Image* front = MakeImage(low, "front", {50, 0}, {200, 200});
  Image* label = MakeImage(&front->gameObject(), "label", {0, 0}, {50, 50});
  label->raycastTarget = false;  // decoration never takes the pointer
  Image* popup = MakeImage(high, "popup", {-150, 0}, {100, 100});
  Canvas::UpdateAll();

  auto& events = EventSystem::current();
  EXPECT_EQ(events.RaycastTop(Screen({50, 0})), &front->gameObject());    // later sibling over earlier
  EXPECT_EQ(events.RaycastTop(Screen({120, 150})), &back->gameObject());  // outside the front image
  EXPECT_EQ(events.RaycastTop(Screen({-150, 0})), &popup->gameObject());  // higher canvas wins
  EXPECT_EQ(events.RaycastTop(Screen({400, 400})), nullptr);

  front->gameObject().SetActive(false);
  EXPECT_EQ(events.RaycastTop(Screen({50, 0})), &back->gameObject());

  // The pointer-over test follows the hit of this frame.
  Pointer("move", Screen({0, 0}));
  EXPECT_TRUE(events.IsPointerOverGameObject());
  Pointer("move", Screen({500, 900}));
  EXPECT_FALSE(events.IsPointerOverGameObject());
}

// A canvas keeps the tree it walks from one walk to the next: every change of the tree has to
// reach the next raycast.
TEST_F(EventSystemTest, ChangesOfTheTreeReachTheNextRaycast) {
  GameObject* canvas = MakeCanvas();
  Image* first = MakeImage(canvas, "first", {0, 0}, {200, 200});
  Image* second = MakeImage(canvas, "second", {0, 0}, {200, 200});
  Canvas::UpdateAll();
  auto& events = EventSystem::current();
  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), &second->gameObject());
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), &first->gameObject()) << "reordered";

  GameObject* loose = GameObject::Create("loose", nullptr, true);
  loose->rectTransform()->sizeDelta = {100, 100};
  loose->AddComponent<Image>();
  loose->transform().SetParent(&canvas->transform(), false);
  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), loose) << "moved in";

  GameObject* plain = MakeRect(canvas, "plain", {300, 0}, {100, 100});
  EXPECT_EQ(events.RaycastTop(Screen({300, 0})), nullptr);
  plain->AddComponent<Image>();
  EXPECT_EQ(events.RaycastTop(Screen({300, 0})), plain) << "a graphic added to an object already walked";
  Object::Destroy(plain);
  Step();
  EXPECT_EQ(events.RaycastTop(Screen({300, 0})), nullptr) << "destroyed";

  loose->transform().SetParent(nullptr);
  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), &first->gameObject()) << "moved out";
}

TEST_F(EventSystemTest, CanvasGroupsMasksAndFiltersDecideWhatCanBeHit) {
  GameObject* canvas = MakeCanvas();
  Image* board = MakeImage(canvas, "board", {0, 0}, {1080, 1920});
  Image* panel = MakeImage(canvas, "panel", {0, 0}, {600, 600});
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  Image* inside = MakeImage(&panel->gameObject(), "inside", {0, 0}, {1000, 100});
  panel->gameObject().AddComponent<RectMask2D>();
  Canvas::UpdateAll();
  auto& events = EventSystem::current();

  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), &inside->gameObject());
  // The child reaches past the mask; there it cannot be hit.
  EXPECT_EQ(events.RaycastTop(Screen({400, 0})), &board->gameObject());

  group->blocksRaycasts = false;
  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), &board->gameObject());
  group->blocksRaycasts = true;

  // A filter with a hole lets pointers through to what lies below.
  panel->gameObject().SetActive(false);
  Image* mask = MakeImage(canvas, "cutoutMask", {0, 0}, {1080, 1920});
  mask->raycastFilter = [](glm::vec2 p) { return glm::distance(p, glm::vec2(540, 960)) > 50; };
  EXPECT_EQ(events.RaycastTop(Screen({0, 0})), &board->gameObject());
  EXPECT_EQ(events.RaycastTop(Screen({200, 0})), &mask->gameObject());
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameButton) {
  GameObject* canvas = MakeCanvas();
  int aClicks = 0, bClicks = 0;
  Button* a = MakeButton(canvas, "a", {-200, 0}, aClicks);
  MakeButton(canvas, "b", {200, 0}, bClicks);

  Pointer("down", Screen({-200, 0}));
  EXPECT_TRUE(a->IsPressed());
  Pointer("up", Screen({-190, 5}));
  EXPECT_EQ(aClicks, 1);
  EXPECT_FALSE(a->IsPressed());

  // Pressed on a, released on b: nobody clicks.
  Pointer("down", Screen({-200, 0}));
  Pointer("move", Screen({200, 0}));
  Pointer("up", Screen({200, 0}));
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);

  // Not interactable, or under a group that is not: the press does not count.
  a->interactable = false;
  Pointer("down", Screen({-200, 0}));
  Pointer("up", Screen({-200, 0}));
  a->interactable = true;
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Pointer("down", Screen({-200, 0}));
  Pointer("up", Screen({-200, 0}));
  EXPECT_EQ(aClicks, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickAndMovesTheContent) {
  GameObject* canvas = MakeCanvas();
  Image* view = MakeImage(canvas, "view", {0, 0}, {600, 400});
  view->gameObject().AddComponent<RectMask2D>();
  GameObject* content = MakeRect(&view->gameObject(), "content", {0, 0}, {600, 1200});
  content->rectTransform()->anchorMin = content->rectTransform()->anchorMax = content->rectTransform()->pivot = {0.5f, 1};
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->content.Reset(content->rectTransform());
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  int clicks = 0;
  MakeButton(content, "item", {0, 500}, clicks);  // at canvas y 100
  Step();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);  // showing the top

  Pointer("down", Screen({0, 100}));
  Pointer("move", Screen({0, 180}));
  Pointer("move", Screen({0, 300}));
  Pointer("up", Screen({0, 300}));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 200, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 200.0f / 800.0f, 1e-4);

  // Clamped at the end however far the pointer goes.
  Pointer("down", Screen({0, 0}));
  Pointer("move", Screen({0, 1500}));
  Pointer("up", Screen({0, 1500}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);

  scroll->set_verticalNormalizedPosition(1.0f);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 0, 1e-3);
}

}  // namespace
}  // namespace ui_test
