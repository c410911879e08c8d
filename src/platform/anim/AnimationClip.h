#pragma once
// A legacy clip resource: curves of keyframed values, each driving one property of one object of
// the animated tree, over a length in seconds. The JSON shape:
//   {"length": 0.5, "wrapMode": "Once",
//    "curves": [{"path": "front", "property": "localScale.x", "keys": [[0, 1], [0.25, 0]]},
//               {"path": "back", "property": "active", "keys": [[0, 0], [0.25, 1]]}]}
// "path" is a child path from the animated object ("" for the object itself); keys are
// [time, value] pairs, interpolated linearly (switches such as "active" step); "wrapMode" is "Once", "Loop" or "ClampForever".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class WrapMode { Once, Loop, ClampForever };

struct AnimationCurve {
  struct Key {
    float time;
    float value;
  };
  std::string path;
  std::string property;
  std::vector<Key> keys;  // by time

  // Stepped: the value of the last key at or before time.
  float Evaluate(float time, bool stepped = false) const;
};

class AnimationClip {
 public:
  // Loaded once per resource path; null when missing or unusable (logged with file and key).
  static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);

  std::string name;  // the last part of the resource path
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationCurve> curves;
};

}  // namespace platform
