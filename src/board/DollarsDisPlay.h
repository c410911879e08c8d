#pragma once
// The dollar counter of the game window: the balance in its shortest form, refreshed on every
// dollar change, which is also when the rating prompt may be offered. Pressed in cash-out mode it
// opens the cash-out view.
#include <string>

#include "core/QvEventConnection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Profile;

class DollarsDisPlay final : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> dollarsText;
  Profile* profile = nullptr;
  platform::Ref<platform::Button> btn;

  // Rounded to cents (ties to even) without trailing zeros or currency sign: 1.2, 0.03, 5.
  static std::string FormatDollars(float dollar);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Fields(platform::FieldVisitor& v) override;

  void OnDollarChange(const QvGame::EventArgs* data);

 private:
  void Show();

  QvGame::QvEventConnection dollarChange_;
};
