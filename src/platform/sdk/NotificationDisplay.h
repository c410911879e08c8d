#pragma once
// Where due reminders appear: the desktop's notification popups. The schedule itself is kept by
// Notifications; a display only shows, closes and reports activations.
#include <functional>
#include <string>

namespace platform {

struct ShownNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // file of the small icon, may be empty
  std::string largeIcon;  // file of the large icon, may be empty
};

class NotificationDisplay {
 public:
  virtual ~NotificationDisplay() = default;

  // Connects to the system's notification service; false (with one log line) when there is none,
  // and then nothing is ever shown.
  virtual bool Open() = 0;
  virtual void Show(int id, const ShownNotification& notification) = 0;
  virtual void Close(int id) = 0;
  // Receives the service's signals without waiting; called once a frame.
  virtual void Pump() = 0;

  // The player activated the popup of this id.
  std::function<void(int id)> onActivated;
};

}  // namespace platform
