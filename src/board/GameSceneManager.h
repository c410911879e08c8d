#pragma once
// The controller of the game scene: wires the board play together when the scene starts, turns
// the player's press on the board into dropped balls, and runs the state machine of normal play,
// the wheel spin, the prize showers and the special 777 play.
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameWindow;
class BallController;
class GameController;
class BoxController;
class WheelController;
class BoardBcontroller;
class Profile;

class GameSceneManager final : public platform::Behaviour {
 public:
  static constexpr const char* kDropLayer = "BallCreat";
  static constexpr const char* kDropAreaTag = "guideDrop";
  static constexpr float kKeyDropAbovePegs = 0.5f;
  static constexpr float kFirstDropSpace = 0.4f;  // more than kDropSpace: a press drops at once
  static constexpr float kDropSpace = 0.3f;
  static constexpr float kToneRearm = 0.3f;
  static constexpr int kRows777 = 10;
  static constexpr float kSpinWaitTime = 4.0f;
  static constexpr const char* kShowPaypalTipsKey = "show_paypal_tips";
  static constexpr const char* kGuideResetKey = "isGuideReset";
  static constexpr int kGuideSteps = 4;

  // The wheel's cells: display type and amount, cell 0 first.
  static const std::vector<int> kCellPrizeTypes;
  static const std::vector<float> kCellAmounts;

  static GameSceneManager* Instance() { return instance.get(); }

  platform::Ref<GameWindow> gameWindow;
  platform::Ref<BallController> ballController;
  platform::Ref<GameController> gameController;
  platform::Ref<BoxController> boxController;
  platform::Ref<WheelController> wheelController;
  platform::Ref<BoardBcontroller> boardBcontroller;
  GameState gameState = GameState::NORMAL;
  float creatBallSpace = 0;
  Profile* profile = nullptr;
  bool ballToneIsCanPlay = true;
  float ballToneTimer = kToneRearm;

  // Refused while the wheel turns: a second rotation would stack on the first and carry out two
  // outcomes.
  void StartSpin(bool isJudgeBox);
  bool WheelTurning() const { return wheelTurning; }
  void SpineFinish(int mzid);
  int GetMzIDByData();
  // Marks the guide as asked for and plays it from its first step.
  static void StartGuide();

  // The game section of the state dump: state, boxes, live balls, wheel, and where the boxes,
  // walls and controls are on the screen.
  nlohmann::json DumpState();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  void TryDrop();
  void DropAt(float x);
  bool DropKeyHeld() const;
  float KeyDropX() const;
  void Play777();
  void PlayShower(int type, int count);
  void FinishPrize();

  bool wheelTurning = false;

  static inline platform::Ref<GameSceneManager> instance;
};
