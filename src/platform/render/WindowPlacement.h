#pragma once
// The window's place on the desktop, kept in the data folder from one run to the next, and the
// full-screen switch (F11, Alt+Enter).
#include <filesystem>
#include <optional>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;  // the window's rectangle when not full screen
  bool fullScreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;
};

namespace WindowPlacements {

// The placement stored in file; empty when there is none. A damaged file is logged with its
// problem and ignored.
std::optional<WindowPlacement> Load(const std::filesystem::path& file);
bool Save(const std::filesystem::path& file, const WindowPlacement& placement);

// The placement kept on a display that is there now: a window whose title bar would be off every
// display (a monitor unplugged since) is centred on the first, and shrunk to fit it.
WindowPlacement OnDisplays(WindowPlacement placement, const std::vector<DisplayArea>& displays);

// Puts the window where placement says, and reads back where it is (its windowed rectangle is
// remembered across full-screen switches).
void Apply(SDL_Window* window, const WindowPlacement& placement);
WindowPlacement Current(SDL_Window* window);

// F11 and Alt+Enter switch between the window and the full screen; true when event was one of them.
bool HandleKey(SDL_Window* window, const SDL_Event& event);

}  // namespace WindowPlacements
}  // namespace platform
