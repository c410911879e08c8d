#pragma once
// The primary pointer (mouse or first touch) and keys, as seen in the current frame.
// Positions are screen pixels with the origin at the bottom left.
#include <glm/glm.hpp>
#include <string>

namespace platform {

enum class KeyCode { None, Escape, Return, Backspace, Left, Right, Space };

class Input {
 public:
  static bool GetMouseButtonDown(int button) { return button == 0 && down_; }
  static bool GetMouseButton(int button) { return button == 0 && held_; }
  static bool GetMouseButtonUp(int button) { return button == 0 && up_; }
  static glm::vec3 mousePosition() { return {position_.x, position_.y, 0.0f}; }
  static int touchCount() { return held_ || up_ ? 1 : 0; }
  static bool GetKeyDown(KeyCode key);
  // Whether the key is held down (pressed in this frame or an earlier one, not yet released).
  static bool GetKey(KeyCode key);
  // Text typed in this frame (UTF-8), for text fields.
  static const std::string& inputString() { return typed_; }

  // Sources of input: called once per frame before they report this frame's events.
  static void BeginFrame();
  static void PointerDown(glm::vec2 position);
  static void PointerMove(glm::vec2 position);
  static void PointerUp(glm::vec2 position);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void Text(const std::string& text) { typed_ += text; }
  static void Reset();

 private:
  static inline bool down_ = false, held_ = false, up_ = false;
  static inline glm::vec2 position_{0.0f};
  static inline unsigned keysDown_ = 0;
  static inline unsigned keysHeld_ = 0;
  static inline std::string typed_;
};

// Where a frame's input comes from: the window's events or a script.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll() = 0;
};

}  // namespace platform
