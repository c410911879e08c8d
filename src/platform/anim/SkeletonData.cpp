/*
 * Reads a skeleton's bones and animations from JSON and samples the animations' keys. Load caches
 * one shared, read-only instance per resource path, and reads the bones before the animations
 * because timelines refer to bones by index. Malformed bones, animations and keys are logged and
 * skipped while the rest still loads. The loader establishes what sampling and posing depend on:
 * keys sorted by time, valid bone indices and parents ahead of their children.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {

namespace {

using nlohmann::json;

template <class T>
T Sample(const std::vector<BoneTimeline::Key<T>>& keys, float time) {
  // Needs a non-empty, sorted list: Apply checks the first and ReadKeys ensures the second.
  // Outside the keys the end values hold.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. The two checks above guarantee that it exists and has a
  // key before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float u = span > 0 ? (time - prev->time) / span : 1.0f;
  // Keys of 10 at 1 s and 30 at 3 s give u = 0.25 and the value 15 at 1.5 s. Angles blend as plain
  // numbers too, so 350 to 10 passes through 180; a short turn across zero needs 350 to 370.
  return prev->value * (1 - u) + next->value * u;
}

// Reads the keys of one timeline; a key that is not an object with a numeric time is skipped.
template <class T, class Read>
std::vector<BoneTimeline::Key<T>> ReadKeys(const json& list, const std::string& where, Read read) {
  std::vector<BoneTimeline::Key<T>> keys;
  if (!list.is_array()) {
    Log::Error("{}: not a list of keys", where);
    return keys;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& k = list[i];
    if (!k.is_object() || !k.value("time", json()).is_number()) {
      Log::Error("{}[{}]: a key needs a numeric \"time\"", where, i);
      continue;
    }
    // A value of the wrong type makes the JSON library throw, and catching it here loses one key
    // instead of the whole list.
    try {
      keys.push_back({k["time"].get<float>(), read(k)});
    } catch (const json::exception& e) {
      Log::Error("{}[{}]: {}", where, i, e.what());
    }
  }
  // Sample's binary search needs this order. Being stable, the sort keeps keys of equal time in
  // file order, which allows a sudden jump between two values.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return keys;
}

// A missing component takes the fallback and not the bone's setup value: 0 for translate, 1 for
// scale.
glm::vec2 ReadVec(const json& k, float fallback) { return {k.value("x", fallback), k.value("y", fallback)}; }

}  // namespace

// Keys replace the setup values, they are not added to them. A channel without keys leaves the
// pose as it came in, so the setup or a lower track shows through.
void BoneTimeline::Apply(float time, BonePose& pose) const {
  if (!translate.empty()) pose.position = Sample(translate, time);
  if (!rotate.empty()) pose.rotation = Sample(rotate, time);
  if (!scale.empty()) pose.scale = Sample(scale, time);
}

// With duplicate names the first bone wins.
int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

std::optional<SkeletonAnimationData> SkeletonData::ReadAnimation(const std::string& name, const json& a,
                                                                const std::string& where) const {
  // An animation that is not an object becomes a null value here and fails the check below, so the
  // later a.value calls are made on an object.
  const json boneTracks = a.is_object() ? a.value("bones", json::object()) : json();
  if (!boneTracks.is_object()) {
    Log::Error("{}: \"bones\" must be an object of bone names", where);
    return std::nullopt;
  }
  SkeletonAnimationData anim;
  anim.name = name;
  float lastKey = 0;
  for (const auto& [boneName, t] : boneTracks.items()) {
    BoneTimeline timeline;
    timeline.bone = FindBone(boneName);
    std::string at = where + ".bones." + boneName;
    // Unknown bones are dropped here because ApplyPose uses timeline.bone as an index without
    // checking it.
    if (timeline.bone < 0 || !t.is_object()) {
      Log::Error("{}: no such bone, or not an object of timelines", at);
      continue;
    }
    if (t.contains("translate"))
      timeline.translate = ReadKeys<glm::vec2>(t["translate"], at + ".translate", [](const json& k) { return ReadVec(k, 0); });
    if (t.contains("rotate"))
      timeline.rotate = ReadKeys<float>(t["rotate"], at + ".rotate", [](const json& k) { return k.value("angle", 0.0f); });
    if (t.contains("scale"))
      timeline.scale = ReadKeys<glm::vec2>(t["scale"], at + ".scale", [](const json& k) { return ReadVec(k, 1); });
    if (!timeline.translate.empty()) lastKey = std::max(lastKey, timeline.translate.back().time);
    if (!timeline.rotate.empty()) lastKey = std::max(lastKey, timeline.rotate.back().time);
    if (!timeline.scale.empty()) lastKey = std::max(lastKey, timeline.scale.back().time);
    anim.timelines.push_back(std::move(timeline));
  }
  // Without a duration the animation lasts until its latest key: timelines ending at 0.8 and 1.2
  // give 1.2. A negative number becomes 0.
  const json duration = a.value("duration", json(lastKey));
  anim.duration = duration.is_number() ? std::max(0.0f, duration.get<float>()) : lastKey;
  if (!duration.is_number()) Log::Error("{}: \"duration\" is not a number; using {}", where, lastKey);
  return anim;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
  // Entries stay for the life of the program. Failed loads are not stored, so asking again reads
  // the file and logs again.
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto doc = Resources::LoadJson(resourcePath);
  if (!doc) return nullptr;
  std::string file = Resources::Find(resourcePath, {".json"})->string();
  if (!doc->is_object() || !doc->value("bones", json()).is_array() || doc->at("bones").empty()) {
    Log::Error("skeleton {}: \"bones\" must be a list with at least one bone", file);
    return nullptr;
  }

  auto data = std::make_shared<SkeletonData>();
  data->resourcePath_ = std::string(resourcePath);
  const json& bones = doc->at("bones");
  for (size_t i = 0; i < bones.size(); ++i) {
    const json& b = bones[i];
    std::string where = file + ": bones[" + std::to_string(i) + "]";
    if (!b.is_object() || !b.value("name", json()).is_string()) {
      Log::Error("{}: a bone needs a \"name\"", where);
      continue;
    }
    BoneData bone;
    try {
      bone.name = b["name"].get<std::string>();
      bone.setup.position = {b.value("x", 0.0f), b.value("y", 0.0f)};
      bone.setup.rotation = b.value("rotation", 0.0f);
      bone.setup.scale = {b.value("scaleX", 1.0f), b.value("scaleY", 1.0f)};
      if (b.contains("parent")) {
        std::string parent = b["parent"].get<std::string>();
        // Searches just the bones accepted so far, so a parent's index is lower than its child's,
        // the order ApplyPose composes in. A parent listed later, or skipped as malformed, counts
        // as missing.
        bone.parent = data->FindBone(parent);
        if (bone.parent < 0) Log::Error("{} \"{}\": parent \"{}\" is not an earlier bone; the bone is a root", where, bone.name, parent);
      }
    } catch (const json::exception& e) {
      Log::Error("{}: {}", where, e.what());
      continue;
    }
    // A skipped bone leaves no gap, so indices follow the accepted bones and not the positions in
    // the file.
    data->bones_.push_back(std::move(bone));
  }

  const json animations = doc->value("animations", json::object());
  if (!animations.is_object()) {
    Log::Error("skeleton {}: \"animations\" must be an object", file);
  } else {
    for (const auto& [name, a] : animations.items())
      if (auto anim = data->ReadAnimation(name, a, file + ": animations." + name)) data->animations_.push_back(std::move(*anim));
  }
  // Stored after everything is read, so a later Load never finds a half-filled skeleton.
  cache.emplace(data->resourcePath_, data);
  return data;
}

}  // namespace platform
