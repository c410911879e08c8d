/*
 * Shows reminder popups through libnotify and reports clicks on them by id. Open must succeed
 * first; until then Show and Pump do nothing. Each popup on show is held in shown_ with one
 * reference, which Release gives back. The signal handlers only append ids to activated_ and
 * closed_, and Pump works through those lists after GLib has dispatched its events.
 */
#include "platform/sdk/LibnotifyDisplay.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace platform {
namespace {

// Only an existing bus is used: GLib would otherwise try to autolaunch one on an X display.
bool SessionBusKnown() {
  // The address variable decides first; without it the usual socket is looked for, so
  // XDG_RUNTIME_DIR=/run/user/1000 means a check for /run/user/1000/bus. Passing ec makes a failed
  // check count as false instead of throwing.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

LibnotifyDisplay::~LibnotifyDisplay() {
  for (auto& [id, popup] : shown_) g_object_unref(popup);
  // Balances notify_init, which has succeeded only when open_ is set.
  if (open_) notify_uninit();
}

// A second call after success returns at once; after a failure open_ stays false, so another call
// would try again.
bool LibnotifyDisplay::Open() {
  if (open_) return true;
  if (!SessionBusKnown()) {
    Log::Warning("notifications: no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is not set); reminders are scheduled but not shown");
    return false;
  }
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    Log::Warning("notifications: cannot connect to the D-Bus session bus ({}); reminders are scheduled but not shown",
                 error ? error->message : "unknown error");
    if (error) g_error_free(error);
    return false;
  }
  // The shared connection would end the process when the bus goes away (at logout, say); the
  // game rather loses its popups and saves as it quits.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  // Gives back the reference that g_bus_get_sync returned.
  g_object_unref(bus);
  if (!notify_init(Application::productName.c_str())) {
    Log::Warning("notifications: the notification service cannot be initialised; reminders are scheduled but not shown");
    return false;
  }
  open_ = true;
  return true;
}

void LibnotifyDisplay::Show(int id, const ShownNotification& notification) {
  if (!open_) return;
  // An id has at most one popup: an earlier one is closed and released before shown_[id] is
  // overwritten below, which would otherwise lose its reference.
  Close(id);
  const char* icon = notification.smallIcon.empty() ? nullptr : notification.smallIcon.c_str();
  NotifyNotification* popup = notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon);
  if (!notification.largeIcon.empty())
    notify_notification_set_hint(popup, "image-path", g_variant_new_string(notification.largeIcon.c_str()));
  // libnotify takes over the new variant's floating reference, so it is not released here.
  notify_notification_set_hint(popup, "desktop-entry", g_variant_new_string(Application::productName.c_str()));
  // "default" is the action of a click on the popup itself.
  notify_notification_add_action(popup, "default", "Play", reinterpret_cast<NotifyActionCallback>(&OnAction), this, nullptr);
  g_signal_connect(popup, "closed", G_CALLBACK(&OnClosed), this);
  GError* error = nullptr;
  if (!notify_notification_show(popup, &error)) {
    Log::Warning("notifications: \"{}\" cannot be shown: {}", notification.title, error ? error->message : "unknown error");
    if (error) g_error_free(error);
    // The popup never entered shown_, so Release would not find it and its reference has to be
    // dropped here.
    g_object_unref(popup);
    return;
  }
  shown_[id] = popup;
}

void LibnotifyDisplay::Close(int id) {
  auto it = shown_.find(id);
  if (it == shown_.end()) return;
  notify_notification_close(it->second, nullptr);
  // Release also disconnects the handlers, so a "closed" signal delivered later does not put this
  // id into closed_.
  Release(id);
}

void LibnotifyDisplay::Pump() {
  if (!open_) return;
  // FALSE means do not wait: the loop ends as soon as no event is ready, and the frame goes on.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  // Signals are only noted while libnotify is inside its handlers; popups are released here.
  std::vector<int> activated = std::exchange(activated_, {});
  // Both lists are emptied before use, so ids noted during the callbacks wait for the next Pump.
  // If popup 3 was clicked and closed in the same frame, it is released first and onActivated(3)
  // still runs, because the id was copied.
  for (int id : std::exchange(closed_, {})) Release(id);
  for (int id : activated)
    if (onActivated) onActivated(id);
}

void LibnotifyDisplay::Release(int id) {
  auto it = shown_.find(id);
  if (it == shown_.end()) return;
  g_signal_handlers_disconnect_by_data(it->second, this);
  g_object_unref(it->second);
  shown_.erase(it);
}

// Finds the id by comparing pointers; 0 means not on show, which the handlers skip. Ids must
// therefore not be 0, and Notifications::Schedule numbers from 1.
int LibnotifyDisplay::IdOf(NotifyNotification* popup) const {
  for (auto& [id, shown] : shown_)
    if (shown == popup) return id;
  return 0;
}

// Runs inside GLib's dispatch, so it must not release the popup that is emitting the signal.
void LibnotifyDisplay::OnAction(NotifyNotification* popup, char*, void* self) {
  auto* display = static_cast<LibnotifyDisplay*>(self);
  if (int id = display->IdOf(popup)) display->activated_.push_back(id);
}

void LibnotifyDisplay::OnClosed(NotifyNotification* popup, void* self) {
  auto* display = static_cast<LibnotifyDisplay*>(self);
  if (int id = display->IdOf(popup)) display->closed_.push_back(id);
}

}  // namespace platform
