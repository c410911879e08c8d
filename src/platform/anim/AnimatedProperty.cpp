#include "AnimatedProperty.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {

std::map<std::string, AnimatedProperty, std::less<>>& Table() {
  static std::map<std::string, AnimatedProperty, std::less<>> table;
  return table;
}

// ".x", ".y" and ".z" of a transform vector.
void RegisterAxes(const std::string& name, glm::vec3 (*get)(const Transform&), void (*set)(Transform&, glm::vec3)) {
  const char* axes[] = {".x", ".y", ".z"};
  for (int axis = 0; axis < 3; ++axis)
    AnimatedProperty::Register(name + axes[axis], [get, set, axis](GameObject& go, float v) {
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
  AnimatedProperty::Register("active", [](GameObject& go, float v) {
    if (go.activeSelf() != (v >= 0.5f)) go.SetActive(v >= 0.5f);
    return true;
  }, /*stepped=*/true);
  return true;
}();

}  // namespace

bool AnimatedProperty::Register(const std::string& name, Setter setter, bool stepped) {
  Table()[name] = AnimatedProperty{std::move(setter), stepped};
  return true;
}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace platform
