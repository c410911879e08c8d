/*
 * Runs single tweens on a manual clock and checks the values they write, the callbacks they fire
 * and the life of their handles. A typical test starts a tween on the fixture's object, steps to a
 * moment inside it, then steps past its end. Checks on the way allow a tolerance, while end values
 * are mostly compared exactly, because the last step must set the target itself. A handle turns
 * false once its tween has completed, been killed or lost its target, unless auto-kill was
 * switched off.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

class TweenTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Tweens are held globally, so leftovers of an earlier test are dropped here; the count of
    // active tweens checked further down relies on it.
    Tweens::KillAll();
    go = GameObject::Create("mover");
    Step();  // the first frame of a fresh clock has no length
  }
  Transform& t() { return go->transform(); }
  GameObject* go = nullptr;
};

TEST_F(TweenTest, MoveRunsItsCallbacksInOrderAndEndsOnTheTarget) {
  std::vector<std::string> events;
  int updates = 0;
  Tween tween = Tween::Move(t(), {3, -1.7f, 0}, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnStart([&] { events.push_back("start"); })
                    .OnUpdate([&] { ++updates; })
                    .OnComplete([&] { events.push_back("complete"); });
  EXPECT_TRUE(tween);
  StepSeconds(0.25);
  // A frame moves x by 3 / 30 = 0.1, so the tolerance is less than one frame.
  EXPECT_NEAR(t().position().x, 1.5f, 0.06f);
  EXPECT_TRUE(tween.IsPlaying());
  StepSeconds(0.3);
  EXPECT_EQ(t().position(), glm::vec3(3, -1.7f, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  // Half a second at 60 frames a second gives at least 30 updates.
  EXPECT_GE(updates, 30);
  EXPECT_FALSE(tween) << "a completed tween is dropped";
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsMovingInTheNext) {
  // As a wait started in the same frame: neither counts the frame it was made in.
  bool made = false;
  // The hook runs inside the frame, which is the only way to make the tween mid-frame; the flag
  // keeps later frames from making another.
  Engine::Instance().stages().input = [&] {
    if (!made) Tween::LocalMoveX(t(), 1, 1.0f).SetEase(Ease::Linear);
    made = true;
  };
  Step();
  EXPECT_EQ(t().localPosition().x, 0) << "the creation frame does not count";
  Step();
  EXPECT_NEAR(t().localPosition().x, 1.0f / 60, 1e-4);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  bool started = false;
  Tween::LocalMoveX(t(), 10, 0.5f).SetDelay(0.5f).OnStart([&] { started = true; });
  StepSeconds(0.3);
  EXPECT_FALSE(started);
  t().set_localPosition({4, 0, 0});  // moved by someone else during the delay
  // At 0.55 s the delay is over and the tween has just begun. Had it stored its start when it was
  // made, it would set out from 0 and pull x back below 4.
  StepSeconds(0.25);
  EXPECT_TRUE(started);
  EXPECT_GE(t().localPosition().x, 4.0f);
  StepSeconds(0.5);
  EXPECT_EQ(t().localPosition().x, 10);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
  auto* other = GameObject::Create("frozen");
  Time::timeScale = 0;
  // SetUpdate(true) puts the tween on unscaled time. The other one keeps its progress at zero
  // until the time scale returns to 1, then runs its full length.
  Tween::Scale(t(), 2.0f, 0.3f).SetUpdate(true);
  Tween::Scale(other->transform(), 2.0f, 0.3f);
  StepSeconds(0.5);
  EXPECT_EQ(t().localScale(), glm::vec3(2));
  EXPECT_EQ(other->transform().localScale(), glm::vec3(1));
  Time::timeScale = 1;
  StepSeconds(0.5);
  EXPECT_EQ(other->transform().localScale(), glm::vec3(2));
}

TEST_F(TweenTest, RestartLoopsBeginEachLoopAtTheStart) {
  int completions = 0;
  Tween tween = Tween::LocalMoveX(t(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
  // The duration covers all three loops, 3 * 0.5 s.
  EXPECT_DOUBLE_EQ(tween.Duration(), 1.5);
  StepSeconds(0.75);  // half way through the second loop
  EXPECT_NEAR(t().localPosition().x, 0.5f, 0.05f);
  StepSeconds(1.0);
  EXPECT_EQ(t().localPosition().x, 1.0f);
  // OnComplete fires once, after the last loop, and not at the end of each one.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackEndingExactlyOnTheStart) {
  t().set_localPosition({0.3f, 0, 0});
  Tween::LocalMoveX(t(), 2, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
  // An odd loop runs to the target and an even one back. The exact comparison with 0.3 at the end
  // needs the stored start value to be written, not one worked out from the curve.
  StepSeconds(0.5);
  EXPECT_NEAR(t().localPosition().x, 2, 0.01f);
  StepSeconds(0.6);
  EXPECT_EQ(t().localPosition().x, 0.3f);
}

TEST_F(TweenTest, EndlessLoopsKeepRunningUntilKilled) {
  Tween spin = Tween::LocalRotate(t(), {0, 0, 360}, 3, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1).SetUpdate(true);
  StepSeconds(10);
  EXPECT_TRUE(spin.IsPlaying());
  EXPECT_NEAR(t().localEulerAngles().z, 120, 1.0f);  // 10 s = three turns and a third
  // Kill clears the handle immediately; no step is needed.
  spin.Kill();
  EXPECT_FALSE(spin);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStartValues) {
  int completions = 0;
  Tween tween = Tween::LocalMoveY(t(), 5, 0.2f).SetAutoKill(false).OnComplete([&] { ++completions; });
  StepSeconds(0.3);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween) << "kept alive";
  tween.Restart();
  // The start value is back before the next step. The second run then completes again, so the
  // callback count reaches 2.
  EXPECT_EQ(t().localPosition().y, 0);
  StepSeconds(0.3);
  EXPECT_EQ(t().localPosition().y, 5);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  Tween tween = Tween::LocalMoveX(t(), 1, 0.4f).SetEase(Ease::Linear);
  StepSeconds(0.1);
  tween.Pause();
  float held = t().localPosition().x;
  // The pause lasts longer than the whole tween, so any progress during it would show. Afterwards
  // 0.1 + 0.4 s covers the full 0.4 s.
  StepSeconds(1);
  EXPECT_EQ(t().localPosition().x, held);
  tween.Play();
  StepSeconds(0.4);
  EXPECT_EQ(t().localPosition().x, 1);
}

TEST_F(TweenTest, KillByTargetStopsItsTweensAndCanCompleteThem) {
  auto* other = GameObject::Create("other");
  bool completed = false;
  Tween a = Tween::LocalMoveX(t(), 1, 1);
  Tween b = Tween::Scale(t(), 3.0f, 1).OnComplete([&] { completed = true; });
  Tween c = Tween::LocalMoveX(other->transform(), 1, 1);
  StepSeconds(0.1);
  EXPECT_TRUE(Tweens::IsTweening(t()));
  // Completing writes the end values and fires OnComplete before the tweens go. The count is 2
  // because the third tween moves another object.
  EXPECT_EQ(Tweens::Kill(*go, /*complete=*/true), 2) << "a game object stands for its transform";
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  EXPECT_TRUE(completed);
  EXPECT_EQ(t().localScale(), glm::vec3(3));
  EXPECT_EQ(t().localPosition().x, 1);
  EXPECT_FALSE(Tweens::IsTweening(t()));
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
  bool completed = false;
  float alpha = 1;
  Tween move = Tween::LocalMoveX(t(), 1, 0.5f).OnComplete([&] { completed = true; });
  // Getter and setter alone name no object, so the first argument ties the tween to one. Without
  // it the fade would go on after the object is gone.
  Tween fade = Tween::To<float>(*go, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f);
  StepSeconds(0.1);
  Object::Destroy(go);
  Step();  // destroyed at the end of this frame
  EXPECT_FALSE(move);
  EXPECT_FALSE(fade);
  float left = alpha;
  StepSeconds(1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(alpha, left) << "a dead target is never written again";
  // Both tweens must have left the registry, not just stopped writing.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FastRotationTakesTheShortWayAndBeyond360TheLongOne) {
  auto* other = GameObject::Create("other");
  Tween::LocalRotate(t(), {0, 0, 270}, 1, RotateMode::Fast).SetEase(Ease::Linear);
  Tween::LocalRotate(other->transform(), {0, 0, 270}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // The short way to 270 is -90, so half way is -45; the long way is at 135. Angles read back
  // signed here.
  StepSeconds(0.5);
  EXPECT_NEAR(t().localEulerAngles().z, -45, 1);
  EXPECT_NEAR(other->transform().localEulerAngles().z, 135, 1);
}

TEST_F(TweenTest, RelativeRotationAddsManyTurns) {
  t().set_localEulerAngles({0, 0, 90});
  float lowest = 0;
  // Relative to the start, -2160 degrees is six turns of 360. Each frame turns 36 degrees, so the
  // seventh reads 90 - 252 = -162, which is below the -150 asked for.
  Tween::LocalRotate(t(), {0, 0, -2160}, 1, RotateMode::FastBeyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .OnUpdate([&] { lowest = std::min(lowest, t().localEulerAngles().z); });
  StepSeconds(1.1);
  EXPECT_NEAR(t().localEulerAngles().z, 90, 0.01f) << "six full turns end where they began";
  EXPECT_LT(lowest, -150) << "it did turn";
}

TEST_F(TweenTest, PunchesSwingAndComeBackExactly) {
  t().set_localEulerAngles({0, 0, 33});
  t().set_localScale({0.7f, 0.9f, 1});
  // The rotation is kept as a quaternion so that the final comparison can be exact, with no
  // conversion through angles.
  glm::quat startRotation = t().localRotation();
  float widest = 0;
  Tween::PunchRotation(t(), {0, 0, -20}, 1, 10, 1).OnUpdate([&] {
    widest = std::max(widest, std::abs(t().localEulerAngles().z - 33));
  });
  Tween::PunchScale(t(), {0.3f, 0.3f, 0}, 0.5f, 0, 1);
  // This is half way through the scale punch, near its peak of 0.7 + 0.3 = 1.
  StepSeconds(0.25);
  EXPECT_GT(t().localScale().x, 0.9f) << "no vibrato: one swing out to the full punch";
  StepSeconds(1);
  EXPECT_GT(widest, 15);
  EXPECT_EQ(t().localRotation(), startRotation);
  EXPECT_EQ(t().localScale(), glm::vec3(0.7f, 0.9f, 1));
}

TEST_F(TweenTest, PathPassesThroughItsWaypointsAndEndsOnTheLast) {
  t().set_localPosition({0, 7.2f, 0});
  std::vector<glm::vec3> points{{0, 7.2f, 0}, {-3, 3.5f, 0}, {-4.36f, -7.88f, 0}};
  float closest = 100;
  // The path is sampled at each update for its nearest approach to the middle point. A straight
  // line from the first point to the last would miss it by about 1.85, so staying under 0.2 proves
  // that the path bends through it.
  Tween::LocalPath(t(), points, 2, 10).SetEase(Ease::InCubic).OnUpdate([&] {
    closest = std::min(closest, glm::distance(t().localPosition(), points[1]));
  });
  StepSeconds(2.1);
  EXPECT_EQ(t().localPosition(), points[2]);
  EXPECT_LT(closest, 0.2f);
}

TEST_F(TweenTest, JumpHopsAndLands) {
  t().set_position({1, 2, 0});
  float highest = 0;
  Tween::Jump(t(), {3, 2, 0}, 1, 1, 0.8f).OnUpdate([&] { highest = std::max(highest, t().position().y); });
  StepSeconds(0.9);
  EXPECT_EQ(t().position(), glm::vec3(3, 2, 0));
  // Take-off and landing are both at y = 2, so a hop of height 1 peaks at 3.
  EXPECT_NEAR(highest, 3, 0.01f);
}

TEST_F(TweenTest, IntegerValueCountsThroughEveryStepToTheEnd) {
  std::vector<int64_t> seen;
  // The explicit int64_t arguments make this an integer tween. Repeats are dropped as they arrive,
  // so the list shows a skipped number or a step backwards.
  Tween::Value(int64_t{10}, int64_t{0}, 10, [&](int64_t v) {
    if (seen.empty() || seen.back() != v) seen.push_back(v);
  }).SetEase(Ease::Linear);
  StepSeconds(10.1);
  std::vector<int64_t> expected{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(seen, expected);
}

TEST_F(TweenTest, FadesAndColoursOfGroupsGraphicsAndSpritesLandExactly) {
  auto* view = GameObject::Create("view", nullptr, /*rect=*/true);
  auto* group = view->AddComponent<CanvasGroup>();
  auto* image = GameObject::Create("icon", &view->transform(), true)->AddComponent<Image>();
  auto* sprite = go->AddComponent<SpriteRenderer>();
  group->alpha = 0;
  Tween::Fade(*group, 1, 0.35f).SetEase(Ease::Linear).SetUpdate(true);
  Tween::Color(*image, {1, 0.1f, 0.3f, 1}, 0.3f);
  Tween::Fade(*sprite, 0, 0.3f).SetEase(Ease::InBack);
  // Set after the tweens are made but before any step, so the colour and sprite tweens have not
  // moved when it takes effect.
  Time::timeScale = 0;  // only the unscaled fade runs
  StepSeconds(0.4);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(sprite->color.a, 1.0f);
  Time::timeScale = 1;
  StepSeconds(0.4);
  EXPECT_EQ(image->color, glm::vec4(1, 0.1f, 0.3f, 1));
  EXPECT_EQ(sprite->color.a, 0.0f);
  Object::Destroy(image->gameObject());
  // The image is already marked for destruction when this tween is made on it, and the tween must
  // still end with it.
  Tween fade = Tween::Fade(*image, 0, 1);
  Step(2);
  EXPECT_FALSE(fade) << "dies with the image";
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnOneValueWins) {
  auto* panel = GameObject::Create("panel", nullptr, /*rect=*/true);
  RectTransform& rt = *panel->rectTransform();
  // Both tweens write the same field and end at the same time, so the result depends on their
  // order: the one made later writes last and leaves 235.
  Tween::AnchorPosX(rt, 4, 0.5f).SetEase(Ease::OutBack);
  Tween::AnchorPosX(rt, 235, 0.5f).SetEase(Ease::InBack);
  StepSeconds(0.6);
  EXPECT_EQ(rt.anchoredPosition.x, 235);
}

}  // namespace
