// Less motion: the turning lights stand still, the camera does not shake and a payout waits where
// it popped instead of flying to its counter, while the same payout is credited at the same moment.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/PayoutEffect.h"
#include "core/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/render/Camera.h"
#include "views/RotatingLight.h"
#include "widgets/CameraMove.h"
#include "ViewFixture.h"

namespace views_test {
namespace {

using QvGame::AudioManager;

class ReduceMotionTest : public ViewFixture {
 protected:
  static void SetReduced(bool on) { AudioManager::Instance()->SetReduceMotionStatus(on); }
  // Payouts hang beside the window, under its parent, so the siblings are searched. Inactive ones
  // are passed over, which lets a finished payout count as gone; null means that none is in
  // flight.
  PayoutEffect* Flying() {
    for (platform::Transform* child : window().transform().parent()->children())
      if (auto* effect = child->gameObject().GetComponent<PayoutEffect>(); effect && child->gameObject().activeSelf())
        return effect;
    return nullptr;
  }
};

TEST_F(ReduceMotionTest, APayoutStaysWhereItPoppedAndIsCreditedTheSameAtTheSameMoment) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full motion");
    SetReduced(reduced);
    platform::Transform& box = window().transform();
    // Read anew in each round, since the first round has already added its 5 coins.
    const int coins = profile().Coin();
    window().AddCoin(5, box);
    PayoutEffect* flight = Flying();
    ASSERT_NE(flight, nullptr);
    StepSeconds(0.25);  // past the pop
    const glm::vec3 popped = flight->transform().position();
    float travelled = 0;
    // Follows the payout until about 3.1 seconds after its start and keeps the greatest distance
    // from the popped position, so a move out and back would be noticed too.
    for (double t = 0.25; t < 3.1; t += 0.05) {
      StepSeconds(0.05);
      travelled = std::max(travelled, glm::length(flight->transform().position() - popped));
    }
    if (reduced)
      EXPECT_EQ(travelled, 0.0f);
    else
      EXPECT_GT(travelled, 0.5f) << "a full flight goes to its counter";
    EXPECT_EQ(profile().Coin(), coins) << "not credited before the flight's end";
    // This brings the time to about 3.5 seconds, so in both modes the credit must fall between 3.1
    // and 3.5 seconds.
    StepSeconds(0.4);
    EXPECT_EQ(profile().Coin(), coins + 5);
    EXPECT_EQ(Flying(), nullptr);
  }
}

TEST_F(ReduceMotionTest, TurningLightsStandStill) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full motion");
    SetReduced(reduced);
    // A new object for each round, so that no angle is carried over from the full-motion round.
    platform::GameObject* light = platform::GameObject::Create("light");
    RotatingLight::Start(&light->transform(), 2.0f);
    StepSeconds(0.5);
    const float turned = light->transform().localEulerAngles().z;
    // Exactly zero: the light must not turn at all, rather than turn more slowly.
    if (reduced)
      EXPECT_EQ(turned, 0.0f);
    else
      EXPECT_NE(turned, 0.0f);
  }
}

TEST_F(ReduceMotionTest, TheCameraDoesNotShake) {
  platform::GameObject* eye = platform::GameObject::Create("eye");
  eye->AddComponent<platform::Camera>();
  auto* move = eye->AddComponent<CameraMove>();
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full motion");
    SetReduced(reduced);
    // Starting each round from FollowTarget gives the reduced round a mode to keep: both shake
    // requests must leave it untouched. The mode is read without a step, so a request takes effect
    // at once.
    move->SetCameraMode(CameraMode::FollowTarget);
    move->SetCameraSmallShake();
    EXPECT_EQ(move->CameraMode(), reduced ? CameraMode::FollowTarget : CameraMode::Shake);
    move->setCameraBigShake();
    EXPECT_EQ(move->CameraMode(), reduced ? CameraMode::FollowTarget : CameraMode::Shake);
    StepSeconds(1.0);
  }
}

TEST_F(ReduceMotionTest, TheSwitchIsOffForANewPlayerAndKeptInThePreferences) {
  EXPECT_FALSE(AudioManager::Instance()->ReduceMotionStatus());
  // The default is really stored as 0; a missing key would give the fallback of -1.
  EXPECT_EQ(platform::Prefs::GetInt(AudioManager::kReduceMotionKey, -1), 0);
  SetReduced(true);
  EXPECT_EQ(platform::Prefs::GetInt(AudioManager::kReduceMotionKey, -1), 1);
}

}  // namespace
}  // namespace views_test
