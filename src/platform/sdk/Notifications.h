#pragma once
// Local reminder notifications. The schedule is a file of the data folder ("notifications.json"),
// so that it survives the process and can be read by people and tests; each frame the reminders
// whose time has come on the wall clock are handed to the display (the desktop's notification
// popups). Activating a shown reminder brings the window back and delivers its custom data.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/NotificationDisplay.h"

namespace platform {

class Notifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  struct Scheduled {
    int id = 0;
    int64_t fireTime = 0;  // Unix seconds of the wall clock
    std::string title, text, smallIcon, largeIcon, customData;
    bool shown = false;
  };

  static Notifications& Instance();
  // Replaces the display (tests install a recording one); the libnotify one until then.
  static void UseDisplay(std::unique_ptr<NotificationDisplay> display);

  // Starts the service and reads the schedule file. With cancelPending every reminder still
  // waiting is dropped and every shown one is closed.
  void Initialize(bool cancelPending);
  // Schedules a reminder delaySeconds from now; the icons are sprite names of "Sprites/App".
  int Schedule(const std::string& title, const std::string& text, int64_t delaySeconds, const std::string& smallIcon,
               const std::string& largeIcon, const std::string& customData);
  // The custom data of a reminder activated while nobody listened (empty when none), once.
  std::string TakeOpenedData();
  // Receives the custom data of a reminder the player activates; without it the data waits.
  std::function<void(const std::string& customData)> onOpened;

  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  // Shows due reminders and takes activations; the frame's network stage calls it.
  void Poll();

 private:
  Notifications();
  void Load();
  void Save() const;
  void Activated(int id);
  NotificationDisplay& display();

  std::unique_ptr<NotificationDisplay> display_;
  bool displayOpen_ = false;
  bool displayTried_ = false;
  std::vector<Scheduled> scheduled_;
  std::string openedData_;
};

}  // namespace platform
