#pragma once
// The reminder notifications of the notification table: all of them are scheduled whenever the
// player leaves the game and removed when the player comes back. A behaviour on the framework
// object, so it lives for the whole run.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LocalNotification final : public platform::Behaviour {
 public:
  static constexpr const char* kSmallIcon = "icon_0";
  static constexpr const char* kLargeIcon = "icon_1";

  // The live instance; null before the framework adds it and after it is gone.
  static LocalNotification* Instance() { return instance.get(); }

  // Invoked when the game was opened by activating a notification (its data is in CustomData).
  std::function<void()> OpenFromNotificationEvent;
  std::string CustomData;

  bool IsAppOpenFromNotification() const { return isAppOpenFromNotification; }
  // Schedules one notification per row of the notification table, in table order.
  void SendNotification();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void OpenedWith(const std::string& customData);

  static inline platform::Ref<LocalNotification> instance;
  bool isAppOpenFromNotification = false;
  bool focused = true;
};
