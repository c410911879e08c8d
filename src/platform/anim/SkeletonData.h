#pragma once
// A skeleton resource: bones (parents first) with their setup pose, and named animations that key
// bone positions, rotations and scales over time. The JSON shape:
//   {"bones": [{"name": "root"}, {"name": "card1", "parent": "root", "x": 0, "y": 1.5,
//               "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "animations": {"animation": {"duration": 2,
//        "bones": {"card1": {"translate": [{"time": 0, "x": 0, "y": 1.5}, {"time": 1, "x": 2, "y": 0}],
//                            "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
//                            "scale": [{"time": 0, "x": 1, "y": 1}]}}}}}
// Keys hold the bone's local values, interpolated linearly; positions are in the local units of
// the skeleton's object, angles in degrees. "duration" defaults to the last key's time.
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BonePose {
  glm::vec2 position{0.0f};
  float rotation = 0;  // degrees
  glm::vec2 scale{1.0f};
};

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root
  BonePose setup;
};

struct BoneTimeline {
  template <class T>
  struct Key {
    float time;
    T value;
  };
  int bone = 0;
  std::vector<Key<glm::vec2>> translate;
  std::vector<Key<float>> rotate;
  std::vector<Key<glm::vec2>> scale;

  // Overwrites the keyed parts of pose with their values at time.
  void Apply(float time, BonePose& pose) const;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> timelines;
};

class SkeletonData {
 public:
  // Loaded once per resource path; null when the resource is missing or unusable (logged with the
  // file and the key). Problems inside one bone or animation are logged and that part skipped.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);

  const std::string& resourcePath() const { return resourcePath_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  int FindBone(std::string_view name) const;
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }

 private:
  std::optional<SkeletonAnimationData> ReadAnimation(const std::string& name, const nlohmann::json& animation,
                                                     const std::string& where) const;

  std::string resourcePath_;
  std::vector<BoneData> bones_;
  std::vector<SkeletonAnimationData> animations_;
};

}  // namespace platform
