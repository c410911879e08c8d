#pragma once
// Holds the game window and the ball controller for whoever needs both.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameWindow;
class BallController;

class GameController final : public platform::Behaviour {
 public:
  platform::Ref<GameWindow> gameWindow;
  platform::Ref<BallController> ballController;

  void Init(GameWindow* window, BallController* balls);
};
