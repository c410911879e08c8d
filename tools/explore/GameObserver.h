#pragma once
// Reads the running game into an Observation after each frame, and tells the player where the
// live buttons and the board's drop line are on the screen (pixels, origin at the top left, as
// scripts address the screen).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Observation.h"

struct ScreenButton {
  std::string path;  // view / object names, for people reading a reproduction
  float x = 0, y = 0, width = 0, height = 0;
};

struct DropLine {
  float left = 0, right = 0, y = 0;
};

class GameObserver {
 public:
  // elapsed: seconds since the first start; restarts: restarts and scene reloads so far.
  GameObserver(std::filesystem::path dataDir, std::function<double()> elapsed, std::function<int()> restarts);
  ~GameObserver();
  // After each boot: listens to the advert network and the log again.
  void OnBoot();
  Observation Observe();

  // Interactable buttons inside the screen: of the top view only, or of every view on the stack
  // and the game window.
  static std::vector<ScreenButton> LiveButtons(bool topOnly);
  static std::optional<DropLine> TheDropLine();

 private:
  std::optional<std::string> CompareRecord() const;
  void WatchFortuneCards(Observation& frame);

  std::filesystem::path dataDir_;
  std::function<double()> elapsed_;
  std::function<int()> restarts_;
  struct Hooks;
  std::unique_ptr<Hooks> hooks_;
  double lastRecordCheck_ = 0;
  const void* cardView_ = nullptr;
  size_t cardsShown_ = 0;
  std::vector<Prize> cardPrizes_;
};
