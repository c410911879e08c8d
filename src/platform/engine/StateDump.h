#pragma once
// Named sections of the state dump (--dump-state and the script's "dump"): each part of the game
// that has state worth checking from outside adds a section.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/RectTransform.h"

namespace platform::StateDump {

void Add(const std::string& section, std::function<nlohmann::json()> provider);
void Remove(const std::string& section);
// One JSON object with every section, in the order they were added.
nlohmann::ordered_json Collect();
// A rectangle of screen pixels (origin bottom left) as the dump gives it: [x, y, width, height]
// with y from the top of the screen, as the script's pointer coordinates.
nlohmann::json PixelRect(const Rect& screen);

}  // namespace platform::StateDump
