/*
 * Keeps a list of named providers and calls them one by one when a dump is collected, so the
 * values are those of that moment, not of registration.
 */
#include "platform/engine/StateDump.h"

#include <vector>

#include "platform/engine/Application.h"

namespace platform::StateDump {
namespace {
// A function-local static exists from its first use, so static initialisers elsewhere may add
// sections.
std::vector<std::pair<std::string, std::function<nlohmann::json()>>>& Sections() {
  static std::vector<std::pair<std::string, std::function<nlohmann::json()>>> sections;
  return sections;
}
}  // namespace

void Add(const std::string& section, std::function<nlohmann::json()> provider) {
  // A name added again replaces its provider and moves to the end.
  Remove(section);
  Sections().emplace_back(section, std::move(provider));
}

void Remove(const std::string& section) {
  std::erase_if(Sections(), [&](auto& s) { return s.first == section; });
}

nlohmann::ordered_json Collect() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto& [name, provider] : Sections()) out[name] = provider();
  return out;
}

nlohmann::json PixelRect(const Rect& screen) {
  // On a screen 1000 high, y 100 and height 50 give a top of 850.
  float top = static_cast<float>(Screen::height) - screen.y - screen.height;
  return {screen.x, top, screen.width, screen.height};
}

}  // namespace platform::StateDump
