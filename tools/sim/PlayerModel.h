#pragma once
// How a simulated player plays: when, how long, how they press, and what they accept.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct PlayerModel {
  int days = 3;
  int sessionsPerDay = 3;
  double minutesPerSession = 5;
  double hoursAway = 4;  // between sessions of a day; the night takes the rest of the day
  // Presses: a hold of holdSeconds, then a pause of pauseSeconds, at a random x of the board.
  double holdSeconds = 2;
  double pauseSeconds = 1.5;
  // The chance of taking each kind of advert offer when it shows, and of buying balls.
  double acceptRewardedOffer = 0.5;  // power-ups, spin again, bonus picks, free line balls
  double acceptBallOffer = 0.5;      // the ball shop's advert when the stock is empty
  double buyBalls = 0.3;             // the ball shop's coin or dollar price

  static std::optional<PlayerModel> Preset(const std::string& name);
  static std::vector<std::string> PresetNames();
  nlohmann::ordered_json ToJson() const;
  // This model with the options of a model file over it; none, with the error naming the key and
  // what it allows, when a key is unknown or a value is not a number within its range.
  std::optional<PlayerModel> Apply(const nlohmann::json& options, std::string& error) const;
};
