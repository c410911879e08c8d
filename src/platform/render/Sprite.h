#pragma once
// A region of a texture with a pivot, a pixels-per-unit scale and nine-slice borders. Sprites from
// resources are shared: loading one path twice gives the same sprite.
//
// Per-sprite settings come from the optional JSON resource "Sprites/manifest":
//   {"sprites": {"Sprites/ui/button_green": {"border": [l, b, r, t], "pivot": [x, y],
//                "pixelsPerUnit": 100, "rect": [x, y, w, h]}}}
// every member optional; rect and border in texture pixels, origin bottom left.
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"
#include "platform/engine/RectTransform.h"

namespace platform {

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // A sprite over part of a texture; rect in pixels with the origin at the texture's bottom left,
  // pivot relative to the rect (0..1).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot,
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, glm::vec4 border = glm::vec4(0.0f));
  // The sprite of a resource path. Without such a picture (logged once) it is a missing sprite:
  // it keeps the path, has no texture and draws nothing.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  static void ClearCache();

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  bool missing() const { return texture_ == nullptr; }
  const Rect& rect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Left, bottom, right, top, in pixels.
  glm::vec4 border() const { return border_; }
  // Size in world units.
  glm::vec2 size() const { return rect_.size() / pixelsPerUnit_; }
  // The resource path it was loaded from, empty for sprites made at run time.
  const std::string& path() const { return path_; }
  // The asset name: the last part of the path, or the texture's name.
  std::string name() const;
  // Texture coordinates (SDL orientation, v down) of a point of the rect given 0..1 from its
  // bottom left.
  glm::vec2 UV(glm::vec2 relative) const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  glm::vec2 pivot_{0.5f};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  glm::vec4 border_{0.0f};
  std::string path_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform

// Sprite fields are written in templates as resource paths (null for none).
namespace nlohmann {
template <>
struct adl_serializer<platform::SpritePtr> {
  static void to_json(json& j, const platform::SpritePtr& sprite);
  static void from_json(const json& j, platform::SpritePtr& sprite);
};
}  // namespace nlohmann
