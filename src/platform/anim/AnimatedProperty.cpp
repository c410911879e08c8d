/*
 * Maps property names to setter functions, so that a clip curve can write a float to a game object
 * knowing only a name. The built-in entries are put in by a static initialiser, and Register adds
 * to the same table that Find reads. A setter returns false when the object lacks the component it
 * drives, which lets the caller report it.
 */
#include "platform/anim/AnimatedProperty.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// A function-local static is built on first use, so Register works from any file's static
// initialiser, whichever runs first.
std::map<std::string, AnimatedProperty, std::less<>>& Table() {
  static std::map<std::string, AnimatedProperty, std::less<>> table;
  return table;
}

// ".x", ".y" and ".z" of a transform vector.
void RegisterAxes(const std::string& name, glm::vec3 (*get)(const Transform&), void (*set)(Transform&, glm::vec3)) {
  const char* axes[] = {".x", ".y", ".z"};
  for (int axis = 0; axis < 3; ++axis)
    AnimatedProperty::Register(name + axes[axis], [get, set, axis](GameObject& go, float v) {
      // A curve drives one axis, so the whole vector is read, changed and written back: (1, 2, 3)
      // with axis 1 and v 5 becomes (1, 5, 3).
      glm::vec3 value = get(go.transform());
      value[axis] = v;
      set(go.transform(), value);
      return true;
    });
}

[[maybe_unused]] const bool builtIns = [] {
  RegisterAxes("localPosition", [](const Transform& t) { return t.localPosition(); },
               [](Transform& t, glm::vec3 v) { t.set_localPosition(v); });
  RegisterAxes("localScale", [](const Transform& t) { return t.localScale(); },
               [](Transform& t, glm::vec3 v) { t.set_localScale(v); });
  RegisterAxes("localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
               [](Transform& t, glm::vec3 v) { t.set_localEulerAngles(v); });
  // Colours of an interface graphic (image, text) or else a world sprite on the object.
  const char* channels[] = {".r", ".g", ".b", ".a"};
  for (int channel = 0; channel < 4; ++channel)
    AnimatedProperty::Register(std::string("color") + channels[channel], [channel](GameObject& go, float v) {
      // The graphic wins when an object has both components.
      if (auto* graphic = go.GetComponent<Graphic>()) graphic->color[channel] = v;
      else if (auto* sprite = go.GetComponent<SpriteRenderer>()) sprite->color[channel] = v;
      else return false;
      return true;
    });
  AnimatedProperty::Register("alpha", [](GameObject& go, float v) {
    auto* group = go.GetComponent<CanvasGroup>();
    if (group) group->alpha = v;
    return group != nullptr;
  });
  AnimatedProperty::Register("active", [](GameObject& go, float v) {
    if (go.activeSelf() != (v >= 0.5f)) go.SetActive(v >= 0.5f);
    return true;
  }, /*stepped=*/true);
  return true;
}();

}  // namespace

bool AnimatedProperty::Register(const std::string& name, Setter setter, bool stepped) {
  // A name already registered is overwritten in place. Map nodes do not move, so pointers from
  // Find stay valid as other properties are added.
  Table()[name] = AnimatedProperty{std::move(setter), stepped};
  return true;
}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace platform
