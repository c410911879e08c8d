#pragma once
// Where the board's boxes, walls and the window's controls fall on the screen, in pixels with
// the origin at the top left (as scripts address the screen): for the state dump, so that a run
// at any screen size can be checked for anything cut off.
#include <nlohmann/json.hpp>

class BoxController;
class GameWindow;
namespace platform {
class Transform;
}

namespace BoardLayout {

// {"screen": [w, h], "boxes": [[x, y, w, h], ...], "walls": [...], "controls": {"path": [...]}}; scene
// is the game scene's root, the window's controls are found by their paths under it.
// The screen rectangle [x, y, width, height] of an interface element, or null when it is not on a canvas.
nlohmann::json UiRect(platform::Transform& t);

nlohmann::json Collect(platform::Transform& scene, const BoxController* boxes, GameWindow* window);

}  // namespace BoardLayout
