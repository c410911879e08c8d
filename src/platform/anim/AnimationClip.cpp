/*
 * Reads keyframe clips from JSON resources and samples their curves. Load checks the document,
 * sorts each curve's keys by time, which Evaluate depends on, and shares the finished clip through
 * a cache keyed by resource path. A malformed curve is logged and left out while the rest of the
 * clip is kept.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {

float AnimationCurve::Evaluate(float time, bool stepped) const {
  if (keys.empty()) return 0;
  // Times outside the keys hold the end values. These two returns also ensure that next and prev
  // below both point at real keys.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  auto prev = next - 1;
  if (stepped) return prev->value;
  float span = next->time - prev->time;
  // Keys (0, 1) and (0.25, 0) at time 0.1 give u = 0.4 and a value of 0.6.
  float u = span > 0 ? (time - prev->time) / span : 1.0f;
  return prev->value * (1 - u) + next->value * u;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
  using nlohmann::json;
  // Only usable clips are stored, so a failed path is read and logged again on the next call.
  static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto doc = Resources::LoadJson(resourcePath);
  if (!doc) return nullptr;
  std::string file = Resources::Find(resourcePath, {".json"})->string();
  if (!doc->is_object() || !doc->value("curves", json()).is_array()) {
    Log::Error("animation clip {}: needs a \"curves\" list", file);
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  std::string path(resourcePath);
  // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
  clip->name = path.substr(path.find_last_of('/') + 1);
  std::string wrap = doc->value("wrapMode", std::string("Once"));
  if (wrap == "Loop") clip->wrapMode = WrapMode::Loop;
  else if (wrap == "ClampForever") clip->wrapMode = WrapMode::ClampForever;
  else if (wrap != "Once") Log::Error("animation clip {}: unknown \"wrapMode\" \"{}\"; playing once", file, wrap);

  float lastKey = 0;
  const json& curves = doc->at("curves");
  for (size_t i = 0; i < curves.size(); ++i) {
    std::string where = file + ": curves[" + std::to_string(i) + "]";
    try {
      const json& c = curves[i];
      AnimationCurve curve;
      curve.path = c.value("path", std::string());
      curve.property = c.at("property").get<std::string>();
      for (const json& k : c.at("keys")) curve.keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
      // Stable, so keys with equal times keep their file order and can form a jump.
      std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
      if (curve.keys.empty()) {
        Log::Error("{}: no keys", where);
        continue;
      }
      lastKey = std::max(lastKey, curve.keys.back().time);
      clip->curves.push_back(std::move(curve));
    } catch (const json::exception& e) {
      Log::Error("{}: needs \"property\" and \"keys\" as [time, value] pairs ({})", where, e.what());
    }
  }
  // Without a "length" the clip ends at the latest key of the curves kept: last keys at 0.25 and
  // 0.4 give 0.4. A negative length becomes 0.
  const json length = doc->value("length", json(lastKey));
  clip->length = length.is_number() ? std::max(0.0f, length.get<float>()) : lastKey;
  if (!length.is_number()) Log::Error("animation clip {}: \"length\" is not a number; using {}", file, lastKey);
  cache.emplace(path, clip);
  return clip;
}

}  // namespace platform
