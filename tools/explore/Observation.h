#pragma once
// What the checks see of the game after one frame: plain values, so that every check can be
// tested on made-up frames as well as on the real game.
#include <optional>
#include <string>
#include <vector>

struct Prize {
  std::string currency;  // "coin", "dollar", "ball"
  double amount = 0;
};

struct Observation {
  double seconds = 0;       // since the first start, across restarts
  double realDelta = 0;     // real seconds of this frame
  float timeScale = 1;
  bool gameUp = false;      // the game scene runs and the player's record is loaded
  int restarts = 0;         // process restarts and scene reloads so far
  std::vector<std::string> views;       // bottom to top
  std::vector<bool> viewAlive;          // the view's object exists and is active
  bool freezingViewOpen = false;        // a view on the stack holds the board still
  bool spendViewOpen = false;           // a view where the player may spend (shop, cash-out, lottery)
  bool advertShowing = false;
  bool focused = true;
  bool normalState = true;              // the board is not spinning the wheel or playing a prize
  long long coins = 0, giftCards = 0, balls = 0, pieces = 0, fruits = 0;
  double dollars = 0;
  int liveBalls = 0;
  bool pointerOnBoard = false;          // held on the line balls are dropped from
  bool pointerHeld = false;
  bool backKey = false;                 // the back key went down this frame
  bool simpleDialog = false;            // a simple dialog lives (the back key closes it)
  int rewardsPaid = 0;                  // rewarded adverts that paid in this frame
  std::string rewardView;               // the view on top when the last of them paid
  std::vector<Prize> revealed;          // prizes turned face up in this frame
  std::optional<int> offlineOffer;      // balls offered for the time away, while that offer shows
  int offlineOfferMax = 0;
  std::vector<std::string> errorLines;  // error-level log lines of this frame
  std::optional<std::string> recordProblem;  // the player's record file against memory, when compared
};
