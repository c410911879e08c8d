#pragma once
// Offers the rating view when the dollar balance enters the first dollar of a new ten (20.x,
// 30.x, ...), once per ten in a run, until the player has rated.
class RateManager {
 public:
  static constexpr const char* kAllowRateKey = "allow_rate";

  static RateManager& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();
  // Reads "allow_rate"; the game uses the one instance, tests make fresh ones for a restart.
  RateManager();

  // Whether the rating view may still be offered; writing stores the answer at once.
  bool AllowRate() const { return allowRate == 1; }
  void SetAllowRate(bool allow);
  // Called on every refresh of the dollar counter.
  void TryPushRateView();

  int allowRate = 1;
  int swNow = 0;  // the last ten offered in this run
};
