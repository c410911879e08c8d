#pragma once
// A notification display that keeps what it was asked to show and close, and lets a test
// activate a shown popup as a player would (delivered at the next pump, as signals are).
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/NotificationDisplay.h"

namespace testing_support {

class RecordingNotificationDisplay final : public platform::NotificationDisplay {
 public:
  struct Log {
    std::vector<std::string> shownTitles;
    std::map<int, platform::ShownNotification> showing;
    std::vector<int> closed;
    std::vector<int> activations;  // waiting for the next pump
  };

  explicit RecordingNotificationDisplay(Log& log, bool available = true) : log_(log), available_(available) {}

  bool Open() override { return available_; }
  void Show(int id, const platform::ShownNotification& n) override {
    log_.shownTitles.push_back(n.title);
    log_.showing[id] = n;
  }
  void Close(int id) override {
    log_.closed.push_back(id);
    log_.showing.erase(id);
  }
  void Pump() override {
    for (int id : std::exchange(log_.activations, {})) {
      log_.showing.erase(id);
      if (onActivated) onActivated(id);
    }
  }

 private:
  Log& log_;
  bool available_;
};

}  // namespace testing_support
