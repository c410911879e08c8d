#pragma once
// The gift-card counter of the game window: the card count, refreshed on every change. Pressed in
// cash-out mode it opens the cash-out view.
#include "core/QvEventConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Profile;

class CardDisPlay final : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> count;
  platform::Ref<platform::Button> btn;
  Profile* profile = nullptr;

  void Start() override;
  void OnDisable() override;
  void Fields(platform::FieldVisitor& v) override;

  void OnAmazonChange(const QvGame::EventArgs* data);

 private:
  void Show();

  QvGame::QvEventConnection amazonChange_;
};
