#pragma once
// Enter or Space on the desktop presses the main button of the view on top (or of the tutorial's
// card): of the buttons the
// player could tap there now (active, interactable, and the first thing under their centre, so
// nothing covers them), the largest one, which in every view is its call to action.
namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace QvGame::MainButtonKey {

// The button Enter would press in the view whose root is given; null when it has none.
platform::Button* MainButtonOf(platform::GameObject& viewRoot);

// Presses the top view's main button when Enter or Space went down this frame (not while a text
// field takes the keys); true when it did.
bool Update();

}  // namespace QvGame::MainButtonKey
