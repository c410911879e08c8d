#pragma once
// The board play's state: normal drops, the wheel turning, a prize shower, the special 777 play.

enum class GameState { NORMAL = 0, SPIN = 1, PRIZE = 2, SPECIAL = 3 };

const char* GameStateName(GameState state);
