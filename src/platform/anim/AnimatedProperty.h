#pragma once
// The properties a clip curve can drive, by name. Built in: the transform's ("localPosition.x",
// "localScale.y", "localEulerAngles.z", ...), "active" (on at 0.5 or more), "color.r" .. "color.a"
// of an interface graphic or a world sprite, and "alpha" of a canvas group. Others may register.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

class AnimatedProperty {
 public:
  // Sets the value on the object; false when the object lacks what the property drives.
  using Setter = std::function<bool(GameObject&, float)>;
  // stepped: the value jumps at each key instead of blending (switches such as "active").
  static bool Register(const std::string& name, Setter setter, bool stepped = false);
  static const AnimatedProperty* Find(std::string_view name);

  Setter set;
  bool stepped = false;
};

}  // namespace platform
