/*
 * Plays the game at random and writes what it does into the run's script. On a frame, Act first
 * releases planned events that have come due, then, unless the next decision time or a held press
 * or absence keeps it waiting, asks Pick for an action by weight and turns it into events stamped
 * half a frame ahead. The random draws share one seeded generator, so adding or reordering a draw
 * changes the rest of a seed's run.
 */
#include "Player.h"

#include <cmath>

#include <fmt/format.h>

#include "GameObserver.h"
#include "platform/engine/Application.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTopViewShare = 0.8;
constexpr int64_t kClockJumps[] = {600, 3600, 3 * 3600, 86400, 90000, -3600, -600};
constexpr double kZones[] = {-8, -5, 0, 1, 5.5, 8, 9};

// The next frame's poll sees the event; four decimals written down still land on that frame.
double EventTime(double now) { return std::floor((now + kFrame / 2) * 1e4) / 1e4; }

// Pixels are whole in a script, so the run's own events are too: a drop a fraction of a pixel
// away takes another path through the pegs.
platform::ScriptEvent Event(std::string verb, std::string argument = {}, float x = 0, float y = 0) {
  platform::ScriptEvent e;
  e.verb = std::move(verb);
  e.argument = std::move(argument);
  e.x = std::round(x);
  e.y = std::round(y);
  return e;
}

}  // namespace

// Only the ratios matter: with the game up, a drop line and no advert, the offered weights add up
// to 9.65, so board gets 5 / 9.65, about 52% of the decisions. The names must match the strings in
// Pick and Act.
ActionWeights DefaultWeights() {
  return {{"wait", 1},    {"board", 5},     {"button", 3},    {"back", 0.3}, {"focus", 0.15}, {"watch", 3},
          {"close", 1},   {"restart", 0.06}, {"reload", 0.02}, {"clock", 0.1}, {"zone", 0.02}};
}

bool SetWeight(ActionWeights& weights, const std::string& option, std::string& error) {
  auto eq = option.find('=');
  std::string name = option.substr(0, eq);
  if (eq == std::string::npos || !weights.contains(name)) {
    error = "--weight wants NAME=WEIGHT with NAME one of wait, board, button, back, focus, watch, close, restart, "
            "reload, clock, zone; not \"" + option + "\"";
    return false;
  }
  try {
    double w = std::stod(option.substr(eq + 1));
    // stod also reads "nan" and "inf": the negated comparison catches the first, isfinite the
    // second. The throw joins stod's own errors in one handler, before the table is changed.
    if (!(w >= 0) || !std::isfinite(w)) throw std::invalid_argument("negative");
    weights[name] = w;
  } catch (const std::exception&) {
    error = "--weight " + name + ": the weight must be a number from 0 up, not \"" + option.substr(eq + 1) + "\"";
    return false;
  }
  return true;
}

void Player::Emit(platform::ScriptedInput& script, double at, platform::ScriptEvent e) {
  e.seconds = at;
  script.Add(std::move(e));
}

// Keeps the event until the first frame at or after its time; Emit then stamps it from that frame,
// not with the time planned here.
void Player::Later(double at, platform::ScriptEvent e) { later_.emplace_back(at, std::move(e)); }

std::string Player::Pick(const Observation& f, bool canPress) {
  std::vector<std::pair<std::string, double>> options;
  auto offer = [&](const char* name, bool possible) {
    if (possible && weights_[name] > 0) options.emplace_back(name, weights_[name]);
  };
  offer("wait", true);
  if (f.advertShowing) {
    offer("watch", true);
    offer("close", true);
  } else {
    offer("board", canPress);
    offer("button", true);
    offer("back", true);
    offer("focus", true);
  }
  offer("restart", f.gameUp);
  offer("reload", f.gameUp);
  offer("clock", true);
  offer("zone", true);
  double total = 0;
  for (auto& [name, w] : options) total += w;
  // Walks the weights laid end to end. With an advert up and the game not up they are wait 1,
  // watch 3, close 1, clock 0.1, zone 0.02, total 5.12; a draw of 4.2 falls to 3.2, 0.2, then
  // -0.8, so close is picked. An empty list, or rounding at the far end, falls through to "wait".
  double x = Uniform(0, total);
  for (auto& [name, w] : options)
    if ((x -= w) < 0) return name;
  return "wait";
}

void Player::Act(const Observation& f, platform::ScriptedInput& script) {
  double at = EventTime(f.seconds);
  // Releases and returns to the window planned earlier, in their order.
  std::stable_sort(later_.begin(), later_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  while (!later_.empty() && later_.front().first <= f.seconds) {
    Emit(script, at, std::move(later_.front().second));
    later_.erase(later_.begin());
  }
  // A player who left the game starts it again.
  if (platform::Application::quitRequested) {
    Emit(script, at, Event("restart"));
    nextDecision_ = f.seconds + 1;
    return;
  }
  if (f.seconds < nextDecision_ || f.seconds < busyUntil_) return;
  nextDecision_ = f.seconds + Uniform(0.1, 1.5);
  // Pick offers board only when there is a line, so the board branch may read it without another
  // test.
  auto line = GameObserver::TheDropLine();
  std::string action = Pick(f, line.has_value() && f.gameUp);
  ++actions_;
  if (action == "board") {
    double hold = Uniform(0.05, 3);
    float x = static_cast<float>(Uniform(line->left, line->right));
    Emit(script, at, Event("down", {}, x, line->y));
    Later(f.seconds + hold, Event("up"));
    // The release goes out on the first frame past the hold; the extra frame keeps the next
    // decision off that same frame.
    busyUntil_ = f.seconds + hold + kFrame;
  } else if (action == "button") {
    // Mostly what the top view offers; now and then a button under it, which its mask should stop.
    auto buttons = GameObserver::LiveButtons(Uniform(0, 1) < kTopViewShare);
    if (buttons.empty()) buttons = GameObserver::LiveButtons(false);
    if (buttons.empty()) return;
    const ScreenButton& b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random_)];
    Emit(script, at, Event("tap", {}, b.x + b.width * static_cast<float>(Uniform(0.3, 0.7)),
                           b.y + b.height * static_cast<float>(Uniform(0.3, 0.7))));
  } else if (action == "back") {
    Emit(script, at, Event("key", "back"));
  } else if (action == "focus") {
    double away = Uniform(0.5, 20);
    Emit(script, at, Event("focus", "lost"));
    Later(f.seconds + away, Event("focus", "gained"));
    busyUntil_ = f.seconds + away + kFrame;
  } else if (action == "watch" || action == "close") {
    Emit(script, at, Event("ad", action));
  } else if (action == "restart" || action == "reload") {
    Emit(script, at, Event(action));
    nextDecision_ = f.seconds + 1;
  } else if (action == "clock") {
    int64_t jump = kClockJumps[std::uniform_int_distribution<size_t>(0, std::size(kClockJumps) - 1)(random_)];
    Emit(script, at, Event("clock", fmt::format("{}", jump)));
  } else if (action == "zone") {
    double zone = kZones[std::uniform_int_distribution<size_t>(0, std::size(kZones) - 1)(random_)];
    Emit(script, at, Event("zone", fmt::format("{}", zone)));
  }
}
