#include "BoardFixture.h"


#include "core/QvGameFramework.h"
#include "core/Runtime.h"
#include "data/GameData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/sdk/TestAdNetwork.h"
#include "services/RemoteData.h"

namespace testing_support {

void BoardFixture::SetUp() {
  using namespace platform;
  EngineFixture::SetUp();
  Screen::width = ScreenSize().x;
  Screen::height = ScreenSize().y;
  Random::Seed(1);
  // A registry of this test's own, which the start-up fills; other tests build their rows by
  // hand and expect to start from none.
  registry_ = std::make_unique<GameData>();
  registry_->Init();
  StartGame();
}

void BoardFixture::RestartGame() {
  ASSERT_EQ(QvGame::Runtime::Restart(boot), QvGame::BootResult::Ok);
  StartGame();
}

void BoardFixture::StartGame() {
  using namespace platform;
  QvGame::Runtime::UseInput([this] {
    Input::BeginFrame();
    if (down_) Input::PointerDown(pointer_);
    if (up_) Input::PointerUp(pointer_);
    if (moved_) Input::PointerMove(pointer_);
    for (auto [key, down] : keys_) down ? Input::KeyDown(key) : Input::KeyUp(key);
    down_ = up_ = moved_ = false;
    keys_.clear();
  });
  bool ready = false;
  QvGame::QvGameFramework::Instance().Init([&ready] { ready = true; });
  for (int i = 0; i < 60 && !ready; ++i) Step();
  ASSERT_TRUE(ready) << "the start-up did not finish";
  SceneManager::Instance().LoadScene("Game");
  Step(2);  // the boxes set themselves up when they start
  ASSERT_NE(GameSceneManager::Instance(), nullptr);
  ASSERT_NE(BoxController::Instance(), nullptr);
}

void BoardFixture::SetCashOut(bool on) { RemoteData::Instance().androidDollarUI = on ? 1 : 0; }

void BoardFixture::TearDown() {
  // The reset drops the bus's listeners: the release controller, which outlives the test bound to
  // this registry's rows, hears no more balance changes once they are gone (the next start-up
  // rebuilds it).
  EngineFixture::TearDown();
  registry_.reset();
}

Profile& BoardFixture::profile() { return GameData::Instance().profileList.at(0); }

void BoardFixture::PressPixel(glm::vec2 screen) {
  pointer_ = screen;
  down_ = true;
}

void BoardFixture::Press(glm::vec2 world) { PressPixel(ScreenOf(world)); }

void BoardFixture::Release() { up_ = true; }

void BoardFixture::MovePixel(glm::vec2 screen) {
  pointer_ = screen;
  moved_ = true;
}

void BoardFixture::PressKey(platform::KeyCode key) { keys_.emplace_back(key, true); }

void BoardFixture::ReleaseKey(platform::KeyCode key) { keys_.emplace_back(key, false); }

void BoardFixture::Tap(glm::vec2 world) {
  Press(world);
  Step();
  Release();
  Step();
}

glm::vec2 BoardFixture::ScreenOf(glm::vec2 world) {
  return glm::vec2(platform::Camera::main()->WorldToScreenPoint(glm::vec3(world, 0.0f)));
}

std::vector<platform::GameObject*> BoardFixture::LiveBalls() {
  std::vector<platform::GameObject*> live;
  for (platform::Transform* t : balls().balls->children())
    if (t->gameObject().activeSelf()) live.push_back(&t->gameObject());
  return live;
}

void BoardFixture::CloseAdvert() {
  if (auto* network = dynamic_cast<platform::TestAdNetwork*>(&platform::AdNetwork::Instance())) network->CloseShowing();
}

double BoardFixture::StepUntilBoardEmpty(double limitSeconds) {
  double start = platform::Time::time;
  while (balls().LiveBallCount() > 0 && platform::Time::time - start < limitSeconds) Step();
  return platform::Time::time - start;
}

}  // namespace testing_support
