/*
 * Keeps the list of reminders, hands the due ones to the display and gives back the custom data of
 * an activated one. Initialize has to come first: it opens the display and loads the file, and
 * Poll touches the display only once it is open. After that Schedule adds entries, Poll marks them
 * shown and Activated removes them. Each of these changes queues a rewrite of the whole file
 * through Save.
 */
#include "platform/sdk/Notifications.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/LibnotifyDisplay.h"

namespace platform {
namespace {

std::filesystem::path ScheduleFile() { return Application::persistentDataPath / Notifications::kFileName; }

std::string IconFile(const std::string& sprite) {
  if (sprite.empty()) return {};
  auto file = Resources::Find("Sprites/App/" + sprite, {".png"});
  return file ? std::filesystem::absolute(*file).string() : std::string();
}

void BringWindowToFront() {
  Renderer* renderer = Renderer::Current();
  if (!renderer || !renderer->window()) return;
  SDL_RestoreWindow(renderer->window());
  SDL_RaiseWindow(renderer->window());
}

}  // namespace

Notifications& Notifications::Instance() {
  static Notifications service;
  return service;
}

Notifications::Notifications() : display_(std::make_unique<LibnotifyDisplay>()) {}

// Clearing both flags makes the next display() call open the new display. Until then Poll neither
// pumps it nor shows anything on it, so Initialize has to run again after a swap.
void Notifications::UseDisplay(std::unique_ptr<NotificationDisplay> display) {
  Notifications& self = Instance();
  self.display_ = display ? std::move(display) : std::make_unique<LibnotifyDisplay>();
  self.displayTried_ = self.displayOpen_ = false;
}

// Opens the display on first use only. displayTried_ is set whatever Open returns, so a failed
// connection is not tried again until UseDisplay installs another display.
NotificationDisplay& Notifications::display() {
  if (!displayTried_) {
    displayTried_ = true;
    displayOpen_ = display_->Open();
    display_->onActivated = [this](int id) { Activated(id); };
  }
  return *display_;
}

void Notifications::Initialize(bool cancelPending) {
  display();
  Load();
  if (!cancelPending) return;
  // Popups are closed before the list is cleared, because their ids are known only from its
  // entries.
  for (const Scheduled& s : scheduled_)
    if (s.shown && displayOpen_) display_->Close(s.id);
  scheduled_.clear();
  Save();
}

int Notifications::Schedule(const std::string& title, const std::string& text, int64_t delaySeconds,
                            const std::string& smallIcon, const std::string& largeIcon, const std::string& customData) {
  // One above the highest id in the list: with 2 and 5 present the new id is 6, and an empty list
  // gives 1.
  int id = 1;
  for (const Scheduled& s : scheduled_) id = std::max(id, s.id + 1);
  scheduled_.push_back({id, Wall().UnixSeconds() + delaySeconds, title, text, smallIcon, largeIcon, customData, false});
  Save();
  return id;
}

std::string Notifications::TakeOpenedData() { return std::exchange(openedData_, {}); }

void Notifications::Poll() {
  // Pumping comes before the loop below, since an activation reported here erases from scheduled_
  // and would invalidate the loop's iterators.
  if (displayOpen_) display_->Pump();
  int64_t now = Wall().UnixSeconds();
  bool changed = false;
  for (Scheduled& s : scheduled_) {
    if (s.shown || s.fireTime > now) continue;
    // A shown entry stays in the list, so that Activated can still find its custom data. It is
    // marked even when no display is open, and then it is not shown later either.
    s.shown = true;
    changed = true;
    if (displayOpen_) display_->Show(s.id, {s.title, s.text, IconFile(s.smallIcon), IconFile(s.largeIcon)});
  }
  if (changed) Save();
}

void Notifications::Activated(int id) {
  auto it = std::ranges::find(scheduled_, id, &Scheduled::id);
  if (it == scheduled_.end()) return;
  // Copied out first, because the erase destroys the entry that holds it.
  std::string data = it->customData;
  scheduled_.erase(it);
  Save();
  BringWindowToFront();
  if (onOpened)
    onOpened(data);
  else
    openedData_ = data;
}

void Notifications::Load() {
  scheduled_.clear();
  std::filesystem::path file = ScheduleFile();
  auto text = Files::ReadText(file);
  if (!text) return;
  std::string error;
  auto parsed = JsonText::Parse(*text, error);
  if (!parsed || !parsed->is_array()) {
    Log::Warning("notifications: {} is not a JSON array{}; the schedule starts empty", file.string(),
                 error.empty() ? "" : " (" + error + ")");
    return;
  }
  const nlohmann::json& rows = *parsed;
  // Each row has its own try block: a missing key or a wrong type costs that row alone, and the
  // others still load.
  for (size_t i = 0; i < rows.size(); ++i) {
    try {
      const nlohmann::json& row = rows[i];
      scheduled_.push_back({row.at("id").get<int>(), row.at("fireTime").get<int64_t>(), row.at("title").get<std::string>(),
                            row.at("text").get<std::string>(), row.at("smallIcon").get<std::string>(),
                            row.at("largeIcon").get<std::string>(), row.at("customData").get<std::string>(),
                            row.at("shown").get<bool>()});
    } catch (const nlohmann::json::exception& e) {
      Log::Warning("notifications: {} entry {} is skipped: {}", file.string(), i, e.what());
    }
  }
}

void Notifications::Save() const {
  nlohmann::json rows = nlohmann::json::array();
  for (const Scheduled& s : scheduled_)
    rows.push_back({{"id", s.id}, {"fireTime", s.fireTime}, {"title", s.title}, {"text", s.text},
                    {"smallIcon", s.smallIcon}, {"largeIcon", s.largeIcon}, {"customData", s.customData},
                    {"shown", s.shown}});
  // With the replace handler invalid UTF-8 in a title or text is written as a replacement
  // character; the default handler would throw.
  Files::QueueWrite(ScheduleFile(), rows.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
