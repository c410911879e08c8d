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
  static inline platform::Ref<KochavaAttributeHandler> instance;
};
