#include "services/LocalNotification.h"

#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Notifications.h"

PEGDROP_REGISTER_COMPONENT(LocalNotification);

void LocalNotification::Awake() { instance = this; }

void LocalNotification::OnDestroy() {
  if (instance.get() == this) instance.Reset();
  platform::Notifications::Instance().onOpened = nullptr;
}

void LocalNotification::Start() {
  auto& service = platform::Notifications::Instance();
  service.Initialize(true);
  if (std::string data = service.TakeOpenedData(); !data.empty()) OpenedWith(data);
  // On the desktop the game keeps running in the background, so an activation can also come later.
  service.onOpened = [this](const std::string& data) {
    if (!data.empty()) OpenedWith(data);
  };
}

void LocalNotification::OpenedWith(const std::string& customData) {
  // The data is in place before the event, so that a listener can read it.
  CustomData = customData;
  isAppOpenFromNotification = true;
  platform::Log::Info("opened from a notification: {}", customData);
  if (OpenFromNotificationEvent) OpenFromNotificationEvent();
}

void LocalNotification::OnApplicationFocus(bool hasFocus) {
  // A window may report the same change twice; the table is scheduled once per absence.
  if (hasFocus == focused) return;
  focused = hasFocus;
  if (hasFocus)
    platform::Notifications::Instance().Initialize(true);
  else
    SendNotification();
}

void LocalNotification::SendNotification() {
  auto& service = platform::Notifications::Instance();
  for (const NotificationData& row : GameData::Instance().notificationDataList)
    service.Schedule(row.Title(), row.Content(), row.TimeDelay(), kSmallIcon, kLargeIcon, row.CustomData());
}
