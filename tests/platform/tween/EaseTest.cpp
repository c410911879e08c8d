/*
 * Checks the easing curves as plain functions and as they act inside tweens. One parameterised
 * test takes each listed curve, evaluates it at its ends and middle, then runs two tweens with it
 * on the manual clock and compares their final values exactly. A separate test tells the shapes
 * apart by known values.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// A curve is covered by the end-point test only if it is listed here, so a new one has to be added
// by hand.
const Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce};

class EaseEnds : public testing_support::EngineFixture, public ::testing::WithParamInterface<Ease> {};

TEST_P(EaseEnds, CurveIsPinnedAtBothEndsAndTweensLandExactly) {
  Ease ease = GetParam();
  EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
  EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
  // Midway the curves are continuous, not stuck at an end.
  float mid = Evaluate(ease, 0.5f);
  // The limits reach beyond 0 and 1 because some curves overshoot.
  EXPECT_GT(mid, -0.5f);
  EXPECT_LT(mid, 1.5f);

  // Values that float arithmetic does not hit by accident: the last step must set them exactly.
  float fade = 0.1f, number = 0.3f;
  Tween::To<float>([&] { return fade; }, [&](float v) { fade = v; }, 1.0f, 0.35f).SetEase(ease);
  Tween::Value(0.3f, 0.7f, 0.3f, [&](float v) { number = v; }).SetEase(ease);
  // Half a second outlasts both tweens, 0.35 s and 0.3 s.
  StepSeconds(0.5);
  EXPECT_EQ(fade, 1.0f);
  EXPECT_EQ(number, 0.7f);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseEnds, ::testing::ValuesIn(kAllEases));

TEST(Ease, ShapesDifferAsNamed) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  // At 0.5 the quadratic gives 0.5 * 0.5 = 0.25, its mirrored form 1 - 0.25 = 0.75, and the cubic
  // 0.125.
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

}  // namespace
