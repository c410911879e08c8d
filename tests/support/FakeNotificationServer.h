#pragma once
// A private D-Bus session bus (its own dbus-daemon) with a notification service on it that
// records what it is asked to show and close, and can activate a popup as a player's click
// would. It answers from its own thread, so the game's blocking calls get their replies.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainLoop GMainLoop;
typedef struct _GMainContext GMainContext;

namespace testing_support {

class FakeNotificationServer {
 public:
  struct Popup {
    uint32_t id;
    std::string summary, body, appIcon, imagePath;
    std::vector<std::string> actions;
  };

  // Starts the bus and the service and points DBUS_SESSION_BUS_ADDRESS at the bus; false from
  // started() when dbus-daemon cannot run here.
  FakeNotificationServer();
  ~FakeNotificationServer();
  bool started() const { return connection_ != nullptr; }

  std::vector<Popup> popups();
  std::vector<uint32_t> closed();
  // The "default" action of a popup, then its closing, as the service reports a click.
  void Activate(uint32_t id);

 private:
  void Serve(bool& ready, std::condition_variable& readyChanged);
  friend struct FakeNotificationCalls;

  int daemonPid_ = 0;
  std::string address_, oldAddress_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Popup> popups_;
  std::vector<uint32_t> closed_;
  uint32_t nextId_ = 1;
};

}  // namespace testing_support
