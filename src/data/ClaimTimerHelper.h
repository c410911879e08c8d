#pragma once
// The claim timers by name, one per claim timer row, set up once the trusted clock is known.
#include <map>
#include <string>

#include "data/ClaimTimerObject.h"

namespace QvGame {

class ClaimTimerHelper {
 public:
  static ClaimTimerHelper& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();

  // One timer per row of the claim timer table, in table order; a repeated id is logged and skipped.
  void Init();
  // The timer of that id, or null.
  ClaimTimerObject* GetClaimTimer(const std::string& type);

 private:
  std::map<std::string, ClaimTimerObject> timerDic;
};

}  // namespace QvGame
