#pragma once
// The real game scene on a manual clock: the start-up runs as the loading scene runs it (tables,
// records, the trusted time failing on a closed port, audio), then "Game" is loaded. A pointer
// driven by the test stands in for the player's finger.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "board/BallController.h"
#include "board/BoxController.h"
#include "board/GameSceneManager.h"
#include "data/GameData.h"
#include "data/Profile.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace testing_support {

class BoardFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The screen the scene is laid out for; 1080 x 1920 unless a test plays on another shape.
  virtual glm::ivec2 ScreenSize() const { return {1080, 1920}; }

  static GameSceneManager& scene() { return *GameSceneManager::Instance(); }
  static BallController& balls() { return *BallController::Instance(); }
  static BoxController& boxes() { return *BoxController::Instance(); }
  static Profile& profile();
  // Cash-out mode by the remote switch (the test installs are organic); off again after the test.
  static void SetCashOut(bool on);

  // The pointer goes down (or up) in the next frame, at a world point of the board or a pixel.
  void Press(glm::vec2 world);
  void PressPixel(glm::vec2 screen);
  void Release();
  // Down in one frame, up in the next.
  void Tap(glm::vec2 world);
  // The pointer moves without a press, or a key goes down or up, in the next frame.
  void MovePixel(glm::vec2 screen);
  void PressKey(platform::KeyCode key);
  void ReleaseKey(platform::KeyCode key);

  static glm::vec2 ScreenOf(glm::vec2 world);
  // The balls on the board now.
  static std::vector<platform::GameObject*> LiveBalls();
  // The player closes the advert on the screen, if one shows: the game stands still under it.
  static void CloseAdvert();
  // Runs frames until no ball is left on the board or the limit passes; the seconds it took.
  double StepUntilBoardEmpty(double limitSeconds);

  // The game started again as a new process would start it on this data folder, up to its scene.
  void RestartGame();

  // A point of the drop area, above the pegs.
  static constexpr float kDropY = 2.8f;

 private:
  void StartGame();

  std::unique_ptr<GameData> registry_;
  bool down_ = false, up_ = false, moved_ = false;
  std::vector<std::pair<platform::KeyCode, bool>> keys_;
  glm::vec2 pointer_{0.0f};
};

}  // namespace testing_support
