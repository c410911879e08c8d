// A lit box is told apart from an unlit one by more than a colour: a bright frame with a glow is
// drawn around the box, outside its picture, while it is lit and never before.
#include <gtest/gtest.h>

#include "support/BoardFixture.h"
#include "board/BoxController.h"
#include "board/BoxItem.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using testing_support::BoardFixture;

class BoxLitCueTest : public BoardFixture {};

platform::SpriteRenderer* RendererAt(BoxItem& box, const char* path) {
  platform::Transform* found = box.transform().Find(path);
  return found ? found->gameObject().GetComponent<platform::SpriteRenderer>() : nullptr;
}

TEST_F(BoxLitCueTest, ALitBoxIsFramedOutsideItsPicture) {
  BoxItem* unlit = nullptr;
  for (auto& box : boxes().boxItems)
    if (box && !box->IsFall() && !box->IsBoxPrize()) {
      unlit = box.get();  // the next one to light
      break;
    }
  ASSERT_NE(unlit, nullptr);
  platform::SpriteRenderer* frame = RendererAt(*unlit, "arrow/glow");
  platform::SpriteRenderer* picture = RendererAt(*unlit, "picture");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(frame->gameObject().activeInHierarchy()) << "no frame before the box is lit";
  boxes().LetAnBoxLight();
  ASSERT_TRUE(unlit->IsFall());
  StepSeconds(0.5);  // past the pop-in
  ASSERT_TRUE(frame->gameObject().activeInHierarchy());
  ASSERT_TRUE(frame->sprite);
  EXPECT_EQ(frame->sprite->name(), "box_lit");
  glm::vec3 outer[4], inner[4];
  frame->GetWorldCorners(outer);
  picture->GetWorldCorners(inner);
  // Bottom left and top right: the frame reaches past the picture on every side.
  EXPECT_LT(outer[0].x, inner[0].x);
  EXPECT_LT(outer[0].y, inner[0].y);
  EXPECT_GT(outer[2].x, inner[2].x);
  EXPECT_GT(outer[2].y, inner[2].y);
}

}  // namespace
