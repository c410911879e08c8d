#pragma once
// The short announcement of a wheel prize: coins, dollars or the 777 picture with its count. It
// closes itself after a few seconds, and only itself, whatever was opened over it meanwhile.
#include "core/BaseView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class WinView final : public QvGame::BaseView {
 public:
  static constexpr float kShowTime = 3.0f;

  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Transform> coin, dollar, icon7;
  platform::Ref<platform::Text> count;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::Coroutine PopLater();

  std::shared_ptr<QvGame::BaseContext> context_;
};
