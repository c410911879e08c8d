#pragma once
// The random player: after each frame it may pick one of the actions that make sense now, by
// weight, and appends it to the script as timed events, so that the run is the script.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Observation.h"
#include "platform/input/ScriptedInput.h"

// Relative weights of the actions, by name: wait, board, button, back, focus, watch, close
// (an advert), restart, reload, clock, zone.
using ActionWeights = std::map<std::string, double>;
ActionWeights DefaultWeights();
// "name=weight"; false with a message for an unknown name or a bad weight.
bool SetWeight(ActionWeights& weights, const std::string& option, std::string& error);

class Player {
 public:
  Player(uint32_t seed, ActionWeights weights) : random_(seed), weights_(std::move(weights)) {}
  // Adds what the player does next to the script (no earlier than the frame after this one).
  void Act(const Observation& frame, platform::ScriptedInput& script);
  int actions() const { return actions_; }

 private:
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  void Emit(platform::ScriptedInput& script, double at, platform::ScriptEvent e);
  void Later(double at, platform::ScriptEvent e);
  std::string Pick(const Observation& frame, bool canPress);

  std::mt19937 random_;
  ActionWeights weights_;
  double nextDecision_ = 1;
  double busyUntil_ = 0;  // a held press or a time away from the window
  std::vector<std::pair<double, platform::ScriptEvent>> later_;
  int actions_ = 0;
};
