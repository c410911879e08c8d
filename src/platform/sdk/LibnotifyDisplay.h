#pragma once
// Reminder popups through the freedesktop notification service on the session bus (libnotify).
// Activation signals arrive through GLib's default main context, which Pump drains each frame.
#include <map>
#include <vector>

#include "platform/sdk/NotificationDisplay.h"

typedef struct _NotifyNotification NotifyNotification;

namespace platform {

class LibnotifyDisplay final : public NotificationDisplay {
 public:
  ~LibnotifyDisplay() override;

  bool Open() override;
  void Show(int id, const ShownNotification& notification) override;
  void Close(int id) override;
  void Pump() override;

 private:
  static void OnAction(NotifyNotification* popup, char* action, void* self);
  static void OnClosed(NotifyNotification* popup, void* self);
  int IdOf(NotifyNotification* popup) const;
  void Release(int id);

  bool open_ = false;
  std::map<int, NotifyNotification*> shown_;
  std::vector<int> activated_, closed_;
};

}  // namespace platform
