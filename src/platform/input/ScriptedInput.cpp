/*
 * Turns script text into a list of events sorted by time, then plays the due ones into Input,
 * Application and the program's hooks, one Poll per frame. A cursor, next_, marks the first event
 * not yet played, and nothing behind it runs until it has moved on, so an event that has to wait
 * holds back the whole script. Parsing checks verbs and arguments up front, and playing relies on
 * that.
 */
#include "platform/input/ScriptedInput.h"

#include <sstream>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {
glm::vec2 ToScreen(float x, float y) { return {x, static_cast<float>(Screen::height) - y}; }
}  // namespace

// Each line is read on its own: a bad one adds one message to errors and is dropped, and the rest
// still parse.
std::vector<ScriptEvent> ScriptedInput::Parse(const std::string& text, const std::string& source,
                                              std::vector<std::string>& errors) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The cut comes before any word is read, so a screenshot's file name cannot contain "#".
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    ScriptEvent e;
    e.line = number;
    if (!(words >> e.seconds)) {
      // No number at the start: a blank or comment-only line has no word either and is skipped
      // silently, while "abc down" is reported.
      std::string rest;
      if (std::istringstream(line) >> rest) errors.push_back(source + ":" + std::to_string(number) + ": expected a time in seconds");
      continue;
    }
    auto bad = [&](const std::string& what) { errors.push_back(source + ":" + std::to_string(number) + ": " + what); };
    if (e.seconds < 0) {
      bad(fmt::format("the time {} is before the start", e.seconds));
      continue;
    }
    if (!(words >> e.verb)) {
      bad("expected a verb after the time");
      continue;
    }
    if (e.verb == "down" || e.verb == "move" || e.verb == "tap") {
      if (!(words >> e.x >> e.y)) {
        bad("\"" + e.verb + "\" needs X and Y");
        continue;
      }
    } else if (e.verb == "key") {
      words >> e.argument;
      if (e.argument != "back") {
        bad("unknown key \"" + e.argument + "\" (known: back)");
        continue;
      }
    } else if (e.verb == "ad") {
      words >> e.argument;
      if (e.argument != "close" && e.argument != "watch") {
        bad("\"ad\" needs close or watch, not \"" + e.argument + "\"");
        continue;
      }
    } else if (e.verb == "focus") {
      words >> e.argument;
      if (e.argument != "lost" && e.argument != "gained") {
        bad("\"focus\" needs \"lost\" or \"gained\"");
        continue;
      }
    } else if (e.verb == "screenshot") {
      words >> e.argument;
      if (e.argument.empty()) {
        bad("\"screenshot\" needs a file name");
        continue;
      }
    } else if (e.verb == "clock" || e.verb == "zone") {
      double amount = 0;
      bool zone = e.verb == "zone";
      // Fractions pass, so "zone 5.5" is five and a half hours; only zone has a range.
      if (!(words >> amount) || (zone && (amount < -12 || amount > 14))) {
        bad(zone ? "\"zone\" needs the hours from UTC, -12 to 14" : "\"clock\" needs a signed number of seconds");
        continue;
      }
      // Kept as text in the shared argument field; Poll turns it back into a number with
      // std::stod, which cannot fail on what was formatted here.
      e.argument = fmt::format("{}", amount);
    } else if (e.verb != "up" && e.verb != "dump" && e.verb != "quit" && e.verb != "restart" && e.verb != "reload") {
      bad("unknown verb \"" + e.verb + "\"");
      continue;
    }
    if (std::string extra; words >> extra) {
      bad("\"" + e.verb + "\" takes no more than its arguments, found \"" + extra + "\"");
      continue;
    }
    events.push_back(std::move(e));
  }
  // Stable, so events with the same time play in the order they were written: "1 down 5 5" before
  // "1 up".
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
  return events;
}

// Only an unreadable file gives no script; bad lines are logged and the remaining events still
// run.
std::optional<ScriptedInput> ScriptedInput::FromFile(const std::filesystem::path& file) {
  auto text = Files::ReadText(file);
  if (!text) {
    Log::Error("script {} cannot be read", file.string());
    return std::nullopt;
  }
  std::vector<std::string> errors;
  auto events = Parse(*text, file.string(), errors);
  for (auto& e : errors) Log::Error("script {}", e);
  return ScriptedInput(std::move(events));
}

// With 12.5 s from earlier runs and 3 s on this run's clock, the script stands at 15.5 s.
double ScriptedInput::Elapsed() const { return before_ + Time::realtimeSinceStartup; }

void ScriptedInput::Poll() {
  Input::BeginFrame();
  // The second half of a tap from an earlier Poll. It has to follow BeginFrame, which would clear
  // the up flag, and it runs before this frame's events.
  if (pendingUp_) {
    Input::PointerUp(upAt_);
    pendingUp_ = false;
  }
  // The small margin lets a clock that rounding left at 2.9999999999 still play an event written
  // for second 3.
  while (next_ < events_.size() && events_[next_].seconds <= Elapsed() + 1e-9) {
    const ScriptEvent& e = events_[next_];
    bool input = e.verb == "down" || e.verb == "move" || e.verb == "up" || e.verb == "tap" || e.verb == "key";
    // The cursor stays put, so this event is tried again next frame and keeps its place. Events
    // such as dump or quit are not held themselves, but wait if they come behind one that is. The
    // wait is logged once per script object, not once per frame.
    if (input && acceptsInput && !acceptsInput()) {
      if (!holdReported_)
        Log::Info("script line {} ({} at {} s) waits until the game takes input", e.line, e.verb, e.seconds);
      holdReported_ = true;
      break;
    }
    // Moved on before the event is played, so a hook that asks Finished or RestartsNext gets the
    // answer for what follows.
    ++next_;
    glm::vec2 at = ToScreen(e.x, e.y);
    if (e.verb == "down") {
      Input::PointerDown(at);
    } else if (e.verb == "move") {
      Input::PointerMove(at);
    } else if (e.verb == "up") {
      // "up" has no coordinates of its own, so the pointer is released where it last was.
      Input::PointerUp(Input::mousePosition());
    } else if (e.verb == "tap") {
      Input::PointerDown(at);
      // The release waits for the next Poll, so the game sees a frame with the pointer held in
      // between.
      pendingUp_ = true;
      upAt_ = at;
    } else if (e.verb == "key") {
      Input::KeyDown(KeyCode::Escape);
    } else if (e.verb == "focus") {
      Application::SendFocus(e.argument == "gained");
    } else if (e.verb == "screenshot") {
      if (onScreenshot) onScreenshot(e.argument);
    } else if (e.verb == "dump") {
      if (onDump) onDump();
    } else if (e.verb == "ad") {
      if (onAdvert) onAdvert(e.argument);
    } else if (e.verb == "quit") {
      if (onQuit) onQuit();
    } else if (e.verb == "clock" || e.verb == "zone") {
      auto& hook = e.verb == "clock" ? onClock : onZone;
      if (hook) hook(std::stod(e.argument));
    } else if (e.verb == "restart" || e.verb == "reload") {
      auto& hook = e.verb == "restart" ? onRestart : onReload;
      if (hook) hook();
      // Events due at the same time stay queued until the next Poll, after the program had its
      // chance to act on the request.
      break;
    }
  }
}

}  // namespace platform
