#pragma once
// One simulated player on the real game: the game scene, its balls and boxes under Box2D, the
// wheel, the release controller, the views and the test advert network, played headless on the
// manual clocks for the player model's days, in a data folder of its own.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "PlayerModel.h"

struct SimPlayerSetup {
  int index = 0;
  uint32_t seed = 1;
  PlayerModel model;
  std::filesystem::path dataDir;
  std::filesystem::path assets;  // searched before the shipped resources (other tables); may be empty
};

// Boots the game in this process (once: the engine's singletons live for the process) and plays
// the player. The result holds the player's figures (see the report for their meaning).
nlohmann::ordered_json PlaySimulatedPlayer(const SimPlayerSetup& setup);
