/*
 * Starts a dbus-daemon, points the process at it through the environment and answers notification
 * calls there from a worker thread. The constructor waits until that thread has connected or
 * failed, so started() can be asked as soon as the object exists. Method calls arrive on the
 * thread's GLib main loop and are recorded under a mutex, and tests read copies taken under the
 * same mutex. Destruction ends the loop and joins the thread before it releases the connection and
 * stops the daemon.
 */
#include "FakeNotificationServer.h"

#include <gio/gio.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>

namespace testing_support {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// GDBus checks the arguments of incoming calls against these types before the handler runs, so a
// change here must be matched in the format strings of Call.
constexpr const char* kInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg direction="out" type="as"/></method>
  <method name="Notify">
    <arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
    <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
    <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/>
  </method>
  <method name="CloseNotification"><arg direction="in" type="u"/></method>
  <method name="GetServerInformation">
    <arg direction="out" type="s"/><arg direction="out" type="s"/><arg direction="out" type="s"/><arg direction="out" type="s"/>
  </method>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
</interface></node>)";

// End of output and a blank line both give an empty string, which the constructor takes as a
// daemon that did not start.
std::string Line(FILE* in) {
  char buffer[512] = {};
  if (!fgets(buffer, sizeof buffer, in)) return {};
  std::string line(buffer);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

// The header names this struct as a friend, so the plain function GDBus needs as a callback can
// reach the private records without GLib's types appearing in the header.
struct FakeNotificationCalls {
  static void Call(GDBusConnection* connection, const gchar*, const gchar*, const gchar*, const gchar* method,
                   GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<FakeNotificationServer*>(data);
    std::string name = method;
    if (name == "GetCapabilities") {
      // The "^as" format reads up to the null pointer, so that must stay last.
      const gchar* caps[] = {"actions", "body", "icon-static", nullptr};
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
    } else if (name == "GetServerInformation") {
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "tests", "1", "1.2"));
    } else if (name == "Notify") {
      const gchar *app, *icon, *summary, *body;
      guint32 replaces;
      GVariantIter* actions;
      GVariant* hints;
      gint32 timeout;
      // The "&s" strings point into parameters and must not be freed; the popup copies them. The
      // action iterator and the hints are owned here and released below.
      g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints, &timeout);
      FakeNotificationServer::Popup popup{0, summary, body, icon, "", {}};
      const gchar* action;
      while (g_variant_iter_next(actions, "&s", &action)) popup.actions.emplace_back(action);
      g_variant_iter_free(actions);
      const gchar* image = nullptr;
      if (g_variant_lookup(hints, "image-path", "&s", &image)) popup.imagePath = image;
      g_variant_unref(hints);
      {
        std::lock_guard lock(self->mutex_);
        // Ids count from 1, because 0 in replaces means a new popup. A replacement is appended and
        // overwrites nothing: a first call gets id 1, a second one replacing 1 gets 1 again, and
        // popups_ then holds two entries with that id.
        popup.id = replaces ? replaces : self->nextId_++;
        self->popups_.push_back(popup);
      }
      // Replying after the record is stored means that a caller holding its id can already find
      // the popup in popups().
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", popup.id));
    } else if (name == "CloseNotification") {
      guint32 id;
      g_variant_get(parameters, "(u)", &id);
      {
        std::lock_guard lock(self->mutex_);
        self->closed_.push_back(id);
      }
      // Reason 3 is the notification standard's code for a popup closed by a CloseNotification
      // call. The signal goes out ahead of the method's reply.
      g_dbus_connection_emit_signal(connection, nullptr, kPath, kName, "NotificationClosed", g_variant_new("(uu)", id, 3u),
                                    nullptr);
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }
};

FakeNotificationServer::FakeNotificationServer() {
  FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 --address=unix:dir=/tmp 2>/dev/null", "r");
  if (!daemon) return;
  // The daemon prints its address first and its process id second, so the two reads must keep this
  // order. With --fork it lives on after the pipe is closed.
  address_ = Line(daemon);
  daemonPid_ = std::atoi(Line(daemon).c_str());
  pclose(daemon);
  if (address_.empty() || daemonPid_ <= 0) return;
  if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) oldAddress_ = old;
  setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  // A context of its own lets the worker dispatch calls while the test's thread is blocked or runs
  // no GLib loop.
  context_ = g_main_context_new();
  loop_ = g_main_loop_new(context_, FALSE);
  bool ready = false;
  std::condition_variable readyChanged;
  thread_ = std::thread([&] { Serve(ready, readyChanged); });
  std::unique_lock lock(mutex_);
  // The predicate covers a worker that finishes before the wait begins: ready is already true and
  // no wake-up is needed.
  readyChanged.wait(lock, [&] { return ready; });
}

void FakeNotificationServer::Serve(bool& ready, std::condition_variable& readyChanged) {
  // GDBus delivers an object's method calls to the context that was the thread default at
  // registration, so this has to come first.
  g_main_context_push_thread_default(context_);
  GError* error = nullptr;
  auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  // This opens a private connection, apart from the shared one other GLib code in the process may
  // use. The message-bus flag makes GDBus introduce itself to the daemon, which a bus requires
  // before other calls.
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(address_.c_str(), flags, nullptr, nullptr, &error);
  if (connection) {
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable vtable = {&FakeNotificationCalls::Call, nullptr, nullptr, {}};
    g_dbus_connection_register_object(connection, kPath, info->interfaces[0], &vtable, this, nullptr, nullptr);
    // The registration holds its own reference to the interface description.
    g_dbus_node_info_unref(info);
    // The name is requested only after the object is registered, so a client that finds the name
    // also finds the object behind it.
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", kName, 4u),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
  } else {
    g_error_free(error);
  }
  {
    std::lock_guard lock(mutex_);
    connection_ = connection;
    ready = true;
  }
  readyChanged.notify_all();
  if (connection) g_main_loop_run(loop_);
  g_main_context_pop_thread_default(context_);
}

FakeNotificationServer::~FakeNotificationServer() {
  if (thread_.joinable()) {
    g_main_loop_quit(loop_);
    thread_.join();
  }
  // The worker has been joined by now, so none of its callbacks can still be using the connection.
  if (connection_) g_object_unref(connection_);
  if (loop_) g_main_loop_unref(loop_);
  if (context_) g_main_context_unref(context_);
  if (daemonPid_ > 0) kill(daemonPid_, SIGTERM);
  if (oldAddress_.empty())
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  else
    setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_.c_str(), 1);
}

std::vector<FakeNotificationServer::Popup> FakeNotificationServer::popups() {
  std::lock_guard lock(mutex_);
  // A copy, so the caller can walk it while the worker goes on appending.
  return popups_;
}

std::vector<uint32_t> FakeNotificationServer::closed() {
  std::lock_guard lock(mutex_);
  return closed_;
}

// Needs a started server, as the connection is used unchecked. The id is not looked up, and
// closed() does not change, since that list holds only close requests from clients. Reason 2 is
// the standard's code for a popup dismissed by the user.
void FakeNotificationServer::Activate(uint32_t id) {
  g_dbus_connection_emit_signal(connection_, nullptr, kPath, kName, "ActionInvoked", g_variant_new("(us)", id, "default"),
                                nullptr);
  g_dbus_connection_emit_signal(connection_, nullptr, kPath, kName, "NotificationClosed", g_variant_new("(uu)", id, 2u),
                                nullptr);
}

}  // namespace testing_support
