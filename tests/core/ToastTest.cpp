/*
 * Follows a toast through its fades by stepping time and reading the text's colour. It fades in
 * for 0.5 s, holds for the seconds asked and fades out for 0.5 s, in black, then gives the text
 * its own colour back. The sequence runs as a coroutine on the framework object, so it can outlast
 * the toast.
 */
#include <gtest/gtest.h>

#include "core/QvGameFramework.h"
#include "core/ShowToast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using QvGame::ShowToast;

namespace {

class ToastTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::GameObject* go = platform::GameObject::Create("toast", nullptr, true);
    text = go->AddComponent<platform::Text>();
    text->color = authored;
    text->set_enabled(false);
    toast = go->AddComponent<ShowToast>();
    toast->txt = text;
  }
  // Differs from the black of a showing toast, so a restored colour can be told apart.
  const glm::vec4 authored{0.2f, 0.8f, 0.4f, 1.0f};
  platform::Text* text = nullptr;
  ShowToast* toast = nullptr;
};

TEST_F(ToastTest, FadesInHoldsFadesOutAndRestoresTheText) {
  EXPECT_EQ(ShowToast::Instance(), toast);
  toast->showToast("Saved!", 2);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text, "Saved!");
  StepSeconds(0.25);
  EXPECT_NEAR(text->color.a, 0.5f, 0.02f);
  EXPECT_EQ(glm::vec3(text->color), glm::vec3(0));
  StepSeconds(1.0);
  EXPECT_EQ(text->color, glm::vec4(0, 0, 0, 1));
  StepSeconds(1.5);  // 2.75 s: fading out
  EXPECT_TRUE(text->enabled());
  EXPECT_LT(text->color.a, 0.6f);
  EXPECT_GT(text->color.a, 0.4f);
  StepSeconds(0.3);  // about 3 s in all
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(text->color, authored);
}

TEST_F(ToastTest, OverlappingToastsGiveBackTheAuthoredColour) {
  toast->showToast("first", 1);
  StepSeconds(0.3);
  toast->showToast("second", 1);
  EXPECT_EQ(text->text, "second");
  // The first toast ends at 0.5 + 1 + 0.5 = 2 s and the second, begun at 0.3 s, at 2.3 s. At 2.15
  // s the first one's end must not have hidden the text; at 2.4 s both are over.
  StepSeconds(1.85);  // the first has ended, the second is fading out
  EXPECT_TRUE(text->enabled());
  StepSeconds(0.25);
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(text->color, authored);
}

TEST_F(ToastTest, ToastOutlivesItsSceneAndStopsQuietly) {
  toast->showToast("bye", 1);
  platform::Object::Destroy(toast->gameObject());
  Step();
  EXPECT_EQ(ShowToast::Instance(), nullptr);
  ASSERT_TRUE(QvGame::QvGameFramework::Instance().HasCoroutines());
  StepSeconds(2.5);  // the sequence on the framework object finds its text gone and ends
  EXPECT_FALSE(QvGame::QvGameFramework::Instance().HasCoroutines());
}

}  // namespace
