/*
 * Carries the window's rectangle and full-screen flag from run to run as JSON, fits them to the
 * displays present and toggles full screen by key. Load yields a placement, Apply passes it
 * through OnDisplays before touching the window, and Current produces the value that Save writes.
 * Apply, Current and HandleKey share one remembered windowed rectangle for the whole process, so
 * the code serves a single window.
 */
#include "platform/render/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace platform::WindowPlacements {

namespace {

constexpr int kTitleBarGrip = 40;  // this much of the window's top must be on a display to drag it
constexpr int kSmallest = 200;

// The windowed rectangle while the window is full screen, where SDL reports the screen's.
std::optional<WindowPlacement>& windowed() {
  static std::optional<WindowPlacement> rect;
  return rect;
}

// Tests the top strip of the window, not its whole area. On a display at x 0 and 1920 wide, a
// window at x 1880 still shows 40 pixels and passes; at 1890 it shows 30 and fails.
bool Reachable(const WindowPlacement& p, const DisplayArea& d) {
  const int left = std::max(p.x, d.x), right = std::min(p.x + p.width, d.x + d.width);
  return right - left >= kTitleBarGrip && p.y >= d.y && p.y + kTitleBarGrip <= d.y + d.height;
}

std::vector<DisplayArea> Displays() {
  std::vector<DisplayArea> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

}  // namespace

std::optional<WindowPlacement> Load(const std::filesystem::path& file) {
  auto text = Files::ReadText(file);
  if (!text) return std::nullopt;
  // With exceptions off, broken text parses to a discarded value, which is no object, so it ends
  // in the same warning as a missing or mistyped member.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  WindowPlacement p;
  try {
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    p = {json.at("x").get<int>(), json.at("y").get<int>(), json.at("width").get<int>(), json.at("height").get<int>(),
         json.at("fullScreen").get<bool>()};
  } catch (const std::exception& error) {
    Log::Warning("{}: the window's placement is not read ({}); the window opens at its first size", file.string(),
                 error.what());
    return std::nullopt;
  }
  if (p.width < kSmallest || p.height < kSmallest) {
    Log::Warning("{}: a window of {}x{} is too small to play in; the window opens at its first size", file.string(),
                 p.width, p.height);
    return std::nullopt;
  }
  return p;
}

bool Save(const std::filesystem::path& file, const WindowPlacement& p) {
  nlohmann::json json = {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullScreen", p.fullScreen}};
  return Files::WriteAtomic(file, json.dump(2) + "\n");
}

WindowPlacement OnDisplays(WindowPlacement p, const std::vector<DisplayArea>& displays) {
  // With no display to measure against, the placement stays as it is.
  if (displays.empty()) return p;
  if (std::any_of(displays.begin(), displays.end(), [&](const DisplayArea& d) { return Reachable(p, d); })) return p;
  const DisplayArea& first = displays.front();
  // The size shrinks before centring, so the offsets cannot turn negative. A 1000x800 window on a
  // 1920x1080 display at 0,0 lands at 460,140.
  p.width = std::min(p.width, first.width);
  p.height = std::min(p.height, first.height);
  p.x = first.x + (first.width - p.width) / 2;
  p.y = first.y + (first.height - p.height) / 2;
  return p;
}

void Apply(SDL_Window* window, const WindowPlacement& wanted) {
  const WindowPlacement p = OnDisplays(wanted, Displays());
  SDL_SetWindowSize(window, p.width, p.height);
  SDL_SetWindowPosition(window, p.x, p.y);
  // Stored before the switch, so that Current can return this rectangle when the run starts in
  // full screen.
  windowed() = p;
  if (p.fullScreen && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning("the window cannot go full screen: {}", SDL_GetError());
}

WindowPlacement Current(SDL_Window* window) {
  const bool fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  WindowPlacement p;
  // Full screen with nothing remembered falls through to what SDL reports.
  if (fullScreen && windowed()) {
    p = *windowed();
  } else {
    // SDL reports where the window's inside is but places its frame: kept as the frame's corner, a
    // window does not creep down by its title bar at every start.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window, &p.x, &p.y);
    p.x -= left;
    p.y -= top;
    SDL_GetWindowSize(window, &p.width, &p.height);
  }
  p.fullScreen = fullScreen;
  return p;
}

bool HandleKey(SDL_Window* window, const SDL_Event& event) {
  // Key repeats are skipped, or holding the key would flip the mode over and over.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
  if (key != SDLK_F11 && !altEnter) return false;
  const bool fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Must precede the switch, while SDL still reports the windowed rectangle.
  if (!fullScreen) windowed() = Current(window);
  if (SDL_SetWindowFullscreen(window, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning("the window cannot switch to {}: {}", fullScreen ? "a window" : "full screen", SDL_GetError());
  // The key counts as handled even when the switch failed.
  return true;
}

}  // namespace platform::WindowPlacements
