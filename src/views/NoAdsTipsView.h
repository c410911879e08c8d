#pragma once
// The notice that no advert can be shown now, or none before tomorrow's refill; either button
// closes it.
#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

class NoAdsTipsView final : public QvGame::AlphaChangeView {
 public:
  static constexpr const char* kMessagePath = "bg/message";
  static constexpr const char* kDailyAdsUsedUpKey = "1106";

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Button> okBtn;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;
};
