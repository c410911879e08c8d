/*
 * Announces changes of four profile fields on the event bus: coin and dollar send their old and
 * new values, dragBallCount and amazonCard only the event, and other names pass silently.
 */
#include "data/Profile.h"

#include <cstring>

#include "core/QvEventManager.h"
#include "core/ValueChangedArgs.h"

using QvGame::QvEventManager;
using QvGame::QvEventType;

void Profile::Changed(const char* name, const nlohmann::json& old) {
  if (std::strcmp(name, "coin") == 0) {
    // The new value is taken from stored, so the field must already be assigned when this runs.
    QvGame::ValueChangedArgs<int> args(old.get<int>(), stored.coin);
    QvEventManager::Instance().Notify(QvEventType::COINCHANGED, &args);
  } else if (std::strcmp(name, "dollar") == 0) {
    QvGame::ValueChangedArgs<float> args(old.get<float>(), stored.dollar);
    QvEventManager::Instance().Notify(QvEventType::DOLLARCHANGED, &args);
  } else if (std::strcmp(name, "dragBallCount") == 0) {
    QvEventManager::Instance().Notify(QvEventType::BALLCHANGE);
  } else if (std::strcmp(name, "amazonCard") == 0) {
    QvEventManager::Instance().Notify(QvEventType::AMAZONCHANGE);
  }
}
