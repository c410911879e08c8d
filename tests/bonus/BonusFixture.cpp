/*
 * Gives the bonus tests a player's hands: it taps objects through screen coordinates, sits through
 * adverts and draws frames. Taps, adverts and the removal of the ball counter step the engine
 * themselves, so a test can check the result straight after the call.
 */
#include "bonus/BonusFixture.h"

#include <cstdlib>

#include "board/BallDisPlay.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace testing_support {

void BonusFixture::StopBallRefill() {
  for (auto* root : platform::SceneManager::Instance().GetActiveScene().GetRootGameObjects())
    for (auto* counter : root->GetComponentsInChildren<BallDisPlay>(true)) platform::Object::Destroy(counter);
  // Destroyed objects go at the end of the frame, so one step must pass before the counters are
  // really gone.
  Step();
}

platform::TestAdNetwork& BonusFixture::Ads() {
  return dynamic_cast<platform::TestAdNetwork&>(platform::AdNetwork::Instance());
}

void BonusFixture::WatchAdvert() {
  ASSERT_TRUE(Ads().WatchShowing()) << "no advert on the screen";
  double length = Ads().config().rewardedSeconds;
  // The device clock and engine time are separate and both have to pass the advert's length. The
  // cast drops fractions, so the extra second covers them: 15.5 becomes 16.
  wall.Advance(static_cast<int64_t>(length) + 1);
  StepSeconds(length + 0.1);
  ASSERT_FALSE(Ads().IsShowingAd());
}

void BonusFixture::TapOn(const platform::Transform& target) {
  glm::vec3 centre = target.position();
  // A rectangle's position is its pivot, which need not be its middle, so the centre is taken from
  // the rectangle and converted from local to world space.
  if (auto* rect = dynamic_cast<const platform::RectTransform*>(&target))
    centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0.0f));
  PressPixel(glm::vec2(platform::Camera::main()->WorldToScreenPoint(centre)));
  // Lets a frame see the pointer down before it is released.
  Step();
  Release();
  Step();
}

double BonusFixture::Picture(const std::string& name) {
  auto renderer = platform::Renderer::CreateOffscreen(platform::Screen::width, platform::Screen::height);
  if (!renderer) return 0;
  renderer->RenderFrame();
  if (const char* folder = std::getenv("PEGDROP_VIEW_PICTURES")) {
    std::filesystem::create_directories(folder);
    renderer->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
  }
  return 1;
}

}  // namespace testing_support
