/*
 * Keeps one live handler that turns the attribution service's text into a stored network name,
 * from which cash-out mode is read. Awake claims the shared instance, loads the network of an
 * earlier run and then starts the service, whose callback may replace it. HaveCashOut also works
 * with no live handler and then rests on the remote setting alone. In the other direction,
 * TrackingLevelComplete sends chosen levels to the service as events.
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
#include "platform/engine/JsonText.h"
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
  // Read before Start, so the earlier network holds until a report comes and cannot overwrite a
  // newer one.
  network = StoredNetwork();
  // The attribution decides cash-out mode in every scene, so it outlives the loading scene.
  gameObject().transform().SetParent(nullptr);
  platform::SceneManager::Instance().DontDestroyOnLoad(gameObject());
  // Looks the handler up at each dump instead of capturing this, so a dump without a live handler
  // reports organic.
  platform::StateDump::Add(kDumpSection, [] {
    KochavaAttributeHandler* live = Instance();
    return nlohmann::json{{"network", live ? live->network : kOrganic}, {"cashOut", HaveCashOut()}};
  });
  platform::Attribution::Instance().Start(
      platform::IfAlive(this, [](KochavaAttributeHandler& self) { self.AttributeCallback(); }));
}

std::string KochavaAttributeHandler::StoredNetwork() {
  std::string stored = platform::Prefs::GetString(kNetworkKey, kOrganic);
  if (stored.size() <= kMaxNetworkLength) return stored;
  platform::Log::Warning("attribution: the stored network (preference \"{}\") has {} characters, more than {}; the "
                         "install counts as organic",
                         kNetworkKey, stored.size(), kMaxNetworkLength);
  // Written back so that the next run finds a short value and does not warn again.
  platform::Prefs::SetString(kNetworkKey, kOrganic);
  return kOrganic;
}

void KochavaAttributeHandler::OnDestroy() {
  // A duplicate turned away in Awake must not clear the instance, dump section and subscription of
  // the live handler.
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
  if (text.size() <= kMaxLoggedAttribution)
    platform::Log::Info("{}{}", kLogPrefix, text);
  else
    platform::Log::Info("{}(an attribution text of {} characters)", kLogPrefix, text.size());
  // An empty text keeps the listener on for a later report. Any other text ends listening, even
  // one refused below.
  if (!text.empty()) {
    service.StopListening();
    if (text.size() > kShortAttribution) {
      std::string problem;
      auto report = platform::JsonText::ParseObject(text, problem, {.maxBytes = kMaxAttribution});
      if (!report) {
        platform::Log::Error("attribution: a text of {} characters that is not a JSON object ({}); nothing is stored",
                             text.size(), problem);
        return;
      }
      // A report that names no network keeps the install organic.
      auto named = report->find("network");
      std::string reported = named != report->end() && named->is_string() ? named->get<std::string>() : kOrganic;
      // Checked before anything is assigned, so a refused report leaves both the member and the
      // preference as they were.
      if (reported.size() > kMaxNetworkLength) {
        platform::Log::Error("attribution: the report's \"network\" has {} characters, more than {}; nothing is stored",
                             reported.size(), kMaxNetworkLength);
        return;
      }
      network = std::move(reported);
      platform::Prefs::SetString(kNetworkKey, network);
    } else {
      platform::Prefs::SetString(kNetworkKey, kOrganic);
    }
  }
  // Refused reports have returned by now and log no event; an empty text does get here and logs
  // the network held so far.
  QvGame::Utility::LogEvent(kAttributionEvent, {{FromPromotion() ? "true" : "false", 1}});
}

void KochavaAttributeHandler::TrackingLevelComplete(int level) {
  auto it = std::ranges::find(levelPointList, level);
  if (it == levelPointList.end()) return;
  // The event type is the place in the list, not the level: with 5, 10, 20 in levelPointList,
  // level 10 sends type 1. Reordering the list therefore changes the types sent, and of two equal
  // entries the first counts.
  int standardType = static_cast<int>(it - levelPointList.begin());
  platform::Attribution::Instance().SendEvent(standardType, platform::Application::identifier, {{"level", level}});
}
