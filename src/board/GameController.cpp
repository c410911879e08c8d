/*
 * Stores the window and ball controller that GameSceneManager::Awake passes to Init.
 */
#include "board/GameController.h"

#include "board/BallController.h"
#include "board/GameWindow.h"
#include "platform/engine/ComponentRegistry.h"

void GameController::Init(GameWindow* window, BallController* balls) {
  gameWindow = window;
  ballController = balls;
}

PEGDROP_REGISTER_COMPONENT(GameController);
