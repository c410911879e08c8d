/*
 * Gives each state's name for the state dump; values outside the enum give "?".
 */
#include "board/GameState.h"

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::NORMAL: return "NORMAL";
    case GameState::SPIN: return "SPIN";
    case GameState::PRIZE: return "PRIZE";
    case GameState::SPECIAL: return "SPECIAL";
  }
  return "?";
}
