#pragma once
// Which advertising network brought the install, and from it (or the remote switch) whether the
// game shows its dollar and cash-out features at all: cash-out mode. The component sits on the
// attribution service's object of the loading scene and lives on for the whole run.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class KochavaAttributeHandler final : public platform::Behaviour {
 public:
  static constexpr const char* kNetworkKey = "kc_network_key";
  static constexpr const char* kOrganic = "FREE";
  static constexpr const char* kAttributionEvent = "kc_android";
  static constexpr const char* kLogPrefix = "---------";
  // Longer attribution texts are JSON objects naming the network; shorter ones mean organic.
  static constexpr size_t kShortAttribution = 50;
  // A report is logged whole up to this length and by its length beyond it; a text beyond the
  // largest is refused unread (the service's reports are a few hundred characters).
  static constexpr size_t kMaxLoggedAttribution = 2048;
  static constexpr size_t kMaxAttribution = 64 * 1024;
  // A network is a short label: a longer one is refused, read from a report or from the
  // preferences, and never stored.
  static constexpr size_t kMaxNetworkLength = 128;
  // The state dump's section: the network and whether cash-out mode is on.
  static constexpr const char* kDumpSection = "attribution";

  static KochavaAttributeHandler* Instance() { return instance.get(); }

  std::vector<int> levelPointList;
  std::string network = kOrganic;

  bool FromPromotion() const { return network != kOrganic; }
  // Cash-out mode: an attributed install, or the remote setting "android_dollar_ui" at 1.
  static bool HaveCashOut();

  // Handles an attribution report of the service.
  void AttributeCallback();
  // Sends a milestone event when level is one of levelPointList.
  void TrackingLevelComplete(int level);

  void Awake() override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  // The network kept by an earlier run; an oversized one is replaced by organic.
  static std::string StoredNetwork();

  static inline platform::Ref<KochavaAttributeHandler> instance;
};
