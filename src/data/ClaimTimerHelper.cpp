/*
 * Builds one timer per claim timer row and hands out pointers into that map, which stay valid
 * until the next Init or Reset.
 */
#include "data/ClaimTimerHelper.h"

#include "data/GameData.h"
#include "platform/engine/Log.h"

namespace QvGame {

ClaimTimerHelper& ClaimTimerHelper::Instance() {
  static ClaimTimerHelper helper;
  return helper;
}

void ClaimTimerHelper::Reset() { Instance() = ClaimTimerHelper(); }

void ClaimTimerHelper::Init() {
  timerDic.clear();
  for (::ClaimTimerData& row : GameData::Instance().claimTimerDataList) {
    // The first row of an id wins: try_emplace leaves an existing timer untouched.
    auto [it, added] = timerDic.try_emplace(row.id);
    if (!added) {
      platform::Log::Info("Timer已经被添加，类型：{}", row.id);
      continue;
    }
    it->second.Init(row);
  }
}

ClaimTimerObject* ClaimTimerHelper::GetClaimTimer(const std::string& type) {
  auto it = timerDic.find(type);
  return it == timerDic.end() ? nullptr : &it->second;
}

}  // namespace QvGame
