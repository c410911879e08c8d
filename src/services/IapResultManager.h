#pragma once
// The purchase-result listener of the game scene: while enabled it is subscribed to IAP_EVENT and
// ignores what it receives, since the game has no store yet.
#include "core/QvEventConnection.h"
#include "platform/engine/Component.h"

class IapResultManager final : public platform::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnIapResult(const QvGame::EventArgs* args);

 private:
  QvGame::QvEventConnection iapResult_;
};
