#pragma once
// One simulated player on the real game: the game scene, its balls and boxes under Box2D, the
// wheel, the release controller, the views and the test advert network, played headless on the
// manual clocks for the player model's days, in a data folder of its own.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "PlayerModel.h"

struct SimPlayerSetup {
  int index = 0;
  uint32_t seed = 1;
  PlayerModel model;
  std::filesystem::path dataDir;
  std::filesystem::path assets;  // searched before the shipped resources (other tables); may be empty
};

// Plays the player in this process, each session on a start of the game as a new process would
// make it (the data folder kept). The result holds the player's figures (see the report for their
// meaning); none when the game cannot start (Application::failure says why).
std::optional<nlohmann::ordered_json> PlaySimulatedPlayer(const SimPlayerSetup& setup);
