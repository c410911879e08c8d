#include "widgets/FlowLight.h"

#include <map>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

PEGDROP_REGISTER_COMPONENT(FlowLight);

namespace {

// How wide the bands are, in image widths, per unit of "_LargeWidth" and "_LittleWidth" times
// "_WidthRate": the default values give a band a fifth of the image wide with a bright core.
constexpr float kWidthScale = 2.5f;

// The picture's shape in white: the light takes the image's outline without its colours.
std::shared_ptr<platform::Texture> Silhouette(const std::shared_ptr<platform::Texture>& source) {
  static std::map<const platform::Texture*, std::pair<std::weak_ptr<platform::Texture>, std::shared_ptr<platform::Texture>>> cache;
  if (!source) return nullptr;
  auto it = cache.find(source.get());
  if (it != cache.end() && !it->second.first.expired()) return it->second.second;
  SDL_Surface* white = SDL_ConvertSurfaceFormat(source->surface(), SDL_PIXELFORMAT_RGBA32, 0);
  if (!white) return nullptr;
  SDL_LockSurface(white);
  for (int y = 0; y < white->h; ++y) {
    auto* row = static_cast<uint8_t*>(white->pixels) + y * white->pitch;
    for (int x = 0; x < white->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
  }
  SDL_UnlockSurface(white);
  auto texture = platform::Texture::FromSurface(white, source->name() + " silhouette");
  cache[source.get()] = {source, texture};
  return texture;
}

// Clips a polygon to lo <= x <= hi (Sutherland-Hodgman, two edges).
std::vector<glm::vec2> ClipX(std::vector<glm::vec2> poly, float lo, float hi) {
  auto clip = [](const std::vector<glm::vec2>& in, float bound, bool keepAbove) {
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < in.size(); ++i) {
      glm::vec2 a = in[i], b = in[(i + 1) % in.size()];
      bool aIn = keepAbove ? a.x >= bound : a.x <= bound;
      bool bIn = keepAbove ? b.x >= bound : b.x <= bound;
      if (aIn) out.push_back(a);
      if (aIn != bIn) out.push_back(a + (b - a) * ((bound - a.x) / (b.x - a.x)));
    }
    return out;
  };
  return clip(clip(poly, lo, true), hi, false);
}

}  // namespace

FlowLight::FlowLight() { raycastTarget = false; }

void FlowLight::Start() {
  material_.SetColor("_FlowlightColor", lightColor);
  material_.SetFloat("_Lengthlitandlar", lengthlitandlar);
  material_.SetFloat("_MoveSpeed", 1);
  material_.SetFloat("_Power", power);
  material_.SetFloat("_LargeWidth", 0.005f);
  material_.SetFloat("_LittleWidth", 0.001f);
  material_.SetFloat("_SkewRadio", skew);
  material_.SetFloat("_MoveTime", 1);
  material_.SetFloat("_WidthRate", widthRate);
  material_.SetFloat("_XOffset", startOffset);
  StartCoroutine(Sweep());
}

platform::Coroutine FlowLight::Sweep() {
  co_await platform::WaitForSeconds(startDelay);
  auto setOffset = platform::IfAlive(this, [](FlowLight& self, float x) { self.material_.SetFloat("_XOffset", x); });
  while (true) {
    platform::Tween::Value(startOffset, endOffset, duration, setOffset).SetTarget(*this);
    co_await platform::WaitForSeconds(duration + interval);
  }
}

void FlowLight::DrawBand(platform::GraphicDrawer& drawer, float centre, float halfWidth, glm::vec4 color) {
  auto* image = GetComponent<platform::Image>();
  const platform::SpritePtr& sprite = image ? image->sprite : nullptr;
  float slant = material_.GetFloat("_SkewRadio");
  // The band in the image's relative space (0..1 both ways), leaning by the skew.
  std::vector<glm::vec2> band = {{centre - halfWidth - slant * 0.5f, 0},
                                 {centre + halfWidth - slant * 0.5f, 0},
                                 {centre + halfWidth + slant * 0.5f, 1},
                                 {centre - halfWidth + slant * 0.5f, 1}};
  band = ClipX(std::move(band), 0, 1);
  if (band.size() < 3) return;
  // Made once the band reaches the picture, which is decoded again for it (its pixels went with
  // its upload): the first frames, where the band waits beside the picture, are spared that.
  std::shared_ptr<platform::Texture> texture = sprite ? Silhouette(sprite->texture()) : nullptr;
  platform::Rect r = rectTransform().rect();
  auto local = [&](glm::vec2 rel) { return glm::vec2(r.x + rel.x * r.width, r.y + rel.y * r.height); };
  auto uv = [&](glm::vec2 rel) { return sprite ? sprite->UV(rel) : rel; };
  for (size_t i = 1; i + 1 < band.size(); ++i) {
    const glm::vec2 p[3] = {local(band[0]), local(band[i]), local(band[i + 1])};
    const glm::vec2 t[3] = {uv(band[0]), uv(band[i]), uv(band[i + 1])};
    drawer.Triangle(texture.get(), p, t, color);
  }
}

void FlowLight::Populate(platform::GraphicDrawer& drawer, glm::vec4 drawColor) {
  glm::vec4 light = material_.GetColor("_FlowlightColor");
  float strength = material_.GetFloat("_Power") * light.a * drawColor.a;
  if (strength <= 0) return;
  float rate = material_.GetFloat("_WidthRate");
  // "_XOffset" 0 puts the band across the middle; -1 and 1 are just off either side.
  float centre = 0.5f + material_.GetFloat("_XOffset");
  DrawBand(drawer, centre, material_.GetFloat("_LargeWidth") * rate * kWidthScale, {light.r, light.g, light.b, strength * 0.6f});
  DrawBand(drawer, centre + material_.GetFloat("_Lengthlitandlar"), material_.GetFloat("_LittleWidth") * rate * kWidthScale,
           {light.r, light.g, light.b, strength});
}

void FlowLight::Fields(platform::FieldVisitor& v) {
  v.Field("lightColor", lightColor);
  v.Field("startDelay", startDelay);
  v.Field("startOffset", startOffset);
  v.Field("endOffset", endOffset);
  v.Field("duration", duration);
  v.Field("interval", interval);
  v.Field("power", power);
  v.Field("skew", skew);
  v.Field("widthRate", widthRate);
  v.Field("lengthlitandlar", lengthlitandlar);
}
