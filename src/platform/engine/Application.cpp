/*
 * Fills in the host state kept in Application's static fields and passes focus and pause changes
 * on to the behaviours. LoadIdentity has to run before SetDataFolder for a configured name to
 * count, because the default folder is built from productName. Pause joins two flags, a hidden
 * window and a cover, and behaviours hear only of changes in the combined state.
 */
#include "platform/engine/Application.h"

#include <SDL.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FileNames.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace platform {

void Application::LoadIdentity() {
  auto& s = Settings::Instance();
  // The name becomes a folder of the data path: it must stay one folder.
  std::string name = s.GetString("productName", productName);
  if (std::string problem = FileNames::Problem(name); !problem.empty())
    Log::Error("setting \"productName\" \"{}\" cannot name the data folder ({}); \"{}\" is used", name, problem,
               productName);
  else
    productName = name;
  identifier = s.GetString("packageId", identifier);
  version = s.GetString("version", version);
}

void Application::SetDataFolder(const std::filesystem::path& overrideFolder) {
  std::filesystem::path folder = overrideFolder;
  if (folder.empty()) {
    // SDL's preference path follows XDG_DATA_HOME (~/.local/share by default).
    if (char* pref = SDL_GetPrefPath("", productName.c_str())) {
      folder = pref;
      SDL_free(pref);
    } else {
      folder = std::filesystem::temp_directory_path() / productName;
    }
  }
  // With an error code a failed creation does not throw, and the path is stored either way.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  persistentDataPath = folder;
}

void Application::SendFocus(bool hasFocus) {
  isFocused = hasFocus;
  if (!hasFocus) Files::Sync();
  // Walks a copy, since a callback that creates a behaviour grows the registry.
  std::vector<Behaviour*> all = Behaviour::All();
  for (Behaviour* b : all)
    if (b->isActiveAndEnabled()) b->OnApplicationFocus(hasFocus);
}

namespace {

bool windowHidden = false;

void TellPause(bool paused) {
  if (paused) Files::Sync();
  std::vector<Behaviour*> all = Behaviour::All();
  for (Behaviour* b : all)
    if (b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

}  // namespace

void Application::SendPause(bool paused) {
  bool before = windowHidden || isCovered;
  windowHidden = paused;
  // If a cover goes up while the window is hidden, the state stays true and nobody is told.
  if ((windowHidden || isCovered) != before) TellPause(!before);
}

void Application::SetCovered(bool covered) {
  bool before = windowHidden || isCovered;
  isCovered = covered;
  if ((windowHidden || isCovered) != before) TellPause(!before);
}

}  // namespace platform
