/*
 * Keeps one handler alive across scenes, which turns the attribution service's report into a
 * network name for the cash-out check. Awake() loads the name saved by an earlier run before it
 * starts the service, so HaveCashOut() has an answer before a report arrives. AttributeCallback()
 * stops listening at the first text that is not empty. Level milestones go out through the same
 * service.
 */
#include "services/KochavaAttributeHandler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StateDump.h"
#include "platform/sdk/Attribution.h"
#include "services/RemoteData.h"

PEGDROP_REGISTER_COMPONENT(KochavaAttributeHandler);

void KochavaAttributeHandler::Fields(platform::FieldVisitor& v) { v.Field("levelPointList", levelPointList); }

void KochavaAttributeHandler::Awake() {
  if (instance) {  // the loading scene opened again: the first handler goes on listening
    platform::Object::Destroy(&gameObject());
    return;
  }
  instance = this;
  network = platform::Prefs::GetString(kNetworkKey, kOrganic);
  // The attribution decides cash-out mode in every scene, so it outlives the loading scene.
  gameObject().transform().SetParent(nullptr);
  platform::SceneManager::Instance().DontDestroyOnLoad(gameObject());
  // The section looks the handler up at dump time instead of capturing this, and falls back to the
  // organic name when there is none.
  platform::StateDump::Add(kDumpSection, [] {
    KochavaAttributeHandler* live = Instance();
    return nlohmann::json{{"network", live ? live->network : kOrganic}, {"cashOut", HaveCashOut()}};
  });
  platform::Attribution::Instance().Start(
      platform::IfAlive(this, [](KochavaAttributeHandler& self) { self.AttributeCallback(); }));
}

void KochavaAttributeHandler::OnDestroy() {
  // A duplicate destroyed by Awake() must leave the listener and the dump section to the live
  // handler.
  if (instance.get() != this) return;
  instance.Reset();
  platform::StateDump::Remove(kDumpSection);
  platform::Attribution::Instance().StopListening();
}

bool KochavaAttributeHandler::HaveCashOut() {
  KochavaAttributeHandler* live = Instance();
  return (live && live->FromPromotion()) || RemoteData::Instance().androidDollarUI == 1;
}

void KochavaAttributeHandler::AttributeCallback() {
  auto& service = platform::Attribution::Instance();
  std::string text = service.GetAttribution();
  platform::Log::Info("{}{}", kLogPrefix, text);
  if (!text.empty()) {
    service.StopListening();
    // A text of 50 characters still counts as short; from 51 on it has to parse as an object.
    if (text.size() > kShortAttribution) {
      // With exceptions turned off, broken JSON gives a discarded value, which fails the object
      // test below just as an array would.
      auto report = nlohmann::json::parse(text, nullptr, false);
      if (!report.is_object()) {
        platform::Log::Error("attribution: a text of {} characters that is not a JSON object; nothing is stored",
                             text.size());
        return;
      }
      // A report that names no network keeps the install organic.
      auto named = report.find("network");
      network = named != report.end() && named->is_string() ? named->get<std::string>() : kOrganic;
      platform::Prefs::SetString(kNetworkKey, network);
    } else {
      platform::Prefs::SetString(kNetworkKey, kOrganic);
    }
  }
  QvGame::Utility::LogEvent(kAttributionEvent, {{FromPromotion() ? "true" : "false", 1}});
}

void KochavaAttributeHandler::TrackingLevelComplete(int level) {
  auto it = std::ranges::find(levelPointList, level);
  if (it == levelPointList.end()) return;
  // The event type is the position in the list: with levels 5, 10, 20, completing 10 sends type 1
  // and completing 7 sends nothing. Reordering the list therefore changes the types sent.
  int standardType = static_cast<int>(it - levelPointList.begin());
  platform::Attribution::Instance().SendEvent(standardType, platform::Application::identifier, {{"level", level}});
}
