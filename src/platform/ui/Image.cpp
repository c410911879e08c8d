/*
 * Turns a sprite and a rect into textured quads or triangles. Populate picks the path by type:
 * Simple draws one quad, Sliced up to nine, and Filled crops one quad or passes radial methods on
 * to Radial, which builds a fan of triangles. Positions and texture coordinates are both derived
 * from the same fractions of the rect, with UV translating those fractions into the sprite's place
 * in its texture.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Image);

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a radial fill starts (degrees, 0 = right, counter-clockwise positive) for a clockwise
// sweep, and the pivot of the sweep relative to the rect.
struct RadialSetup {
  float start;
  // The full sweep in degrees at a fill amount of 1.
  float range;
  glm::vec2 center;
};

RadialSetup FillStart(Image::FillMethod method, int origin, bool clockwise) {
  // Wraps any origin into 0..3, negatives included: -1 becomes 3.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case Image::FillMethod::Radial90: {
      static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      // The clockwise start of the quadrant that faces into the rect. Origin 0 (bottom left)
      // sweeps from 90 down to 0; counter-clockwise starts at the other end, 0, and rises to 90.
      float start = 90.0f - 90.0f * origin;
      return {clockwise ? start : start - 90.0f, 90.0f, corners[origin]};
    }
    case Image::FillMethod::Radial180: {
      static const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      // Same idea for a half turn: origin 0 (bottom edge) goes clockwise from 180 down to 0, over
      // the upper half.
      float start = 180.0f - 90.0f * origin;
      return {clockwise ? start : start - 180.0f, 180.0f, edges[origin]};
    }
    default:
      // A full circle covers the rect whichever way it turns, so the start does not depend on the
      // direction.
      return {-90.0f + 90.0f * origin, 360.0f, {0.5f, 0.5f}};
  }
}

// Where a ray from c (inside or on the rect) leaves the rect.
glm::vec2 RayExit(glm::vec2 c, float degrees, glm::vec2 lo, glm::vec2 hi) {
  glm::vec2 d{std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)};
  // The ray reaches a vertical side and a horizontal side at different distances, and the nearer
  // one is the exit. A direction component near zero is skipped to avoid dividing by it. From
  // (0.5, 0.5) in a unit rect, 0 degrees gives t = 0.5 and the point (1, 0.5).
  float t = 1e30f;
  if (std::abs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? hi.x : lo.x) - c.x) / d.x);
  if (std::abs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? hi.y : lo.y) - c.y) / d.y);
  return c + d * std::max(t, 0.0f);
}
}  // namespace

Texture* Image::texture() const { return sprite ? sprite->texture().get() : nullptr; }

// Fractions count y from the bottom; without a sprite the flip sends (0, 0) to (0, 1).
glm::vec2 Image::UV(glm::vec2 relative) const { return sprite ? sprite->UV(relative) : glm::vec2(relative.x, 1.0f - relative.y); }

void Image::SetNativeSize() {
  if (!sprite || sprite->missing()) return;
  RectTransform& rt = rectTransform();
  // The anchors are brought together so that sizeDelta stands for the whole size, not a difference
  // from the parent's.
  rt.anchorMax = rt.anchorMin;
  // A sprite 64 pixels wide at 50 pixels per unit becomes 64 * 100 / 50 = 128 wide.
  rt.sizeDelta = sprite->rect().size() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
}

void Image::Populate(GraphicDrawer& drawer, glm::vec4 c) {
  // A picture that failed to load shows nothing, not a blank rectangle.
  if (sprite && sprite->missing()) return;
  Rect r = rectTransform().rect();
  switch (type) {
    case Type::Sliced:
      // Without borders there is nothing to slice, so the sprite is drawn whole.
      if (sprite && sprite->border() != glm::vec4(0.0f)) return Sliced(drawer, r, c);
      return Simple(drawer, r, c);
    case Type::Filled: return Filled(drawer, r, c);
    default: return Simple(drawer, r, c);
  }
}

void Image::Simple(GraphicDrawer& drawer, Rect r, glm::vec4 c) {
  if (preserveAspect && sprite && sprite->rect().height > 0 && r.height > 0) {
    float spriteAspect = sprite->rect().width / sprite->rect().height;
    glm::vec2 pivot = rectTransform().pivot;
    // The sprite is wider in proportion than the rect, so the width is kept and the height
    // shrinks. A 200 x 100 sprite in a 100 x 100 rect gets height 50, and a centred pivot moves it
    // up by 25.
    if (spriteAspect > r.width / r.height) {
      float h = r.width / spriteAspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      float w = r.height * spriteAspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  drawer.Quad(texture(), r.min(), r.max(), UV({0, 0}), UV({1, 1}), c);
}

void Image::Sliced(GraphicDrawer& drawer, Rect r, glm::vec4 c) {
  glm::vec4 border = sprite->border();  // left, bottom, right, top in sprite pixels
  glm::vec2 spriteSize = sprite->rect().size();
  // Borders are needed in two units: local ones for positions, sprite pixels for texture
  // coordinates.
  glm::vec4 local = border * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
  // A rect smaller than its borders shrinks them evenly.
  float fitX = local.x + local.z > r.width && local.x + local.z > 0 ? r.width / (local.x + local.z) : 1.0f;
  // Borders of 30 + 30 in a height of 40 are scaled by 2/3 to 20 each, which leaves no middle row.
  float fitY = local.y + local.w > r.height && local.y + local.w > 0 ? r.height / (local.y + local.w) : 1.0f;
  const std::array<float, 4> xs = {r.x, r.x + local.x * fitX, r.x + r.width - local.z * fitX, r.x + r.width};
  const std::array<float, 4> ys = {r.y, r.y + local.y * fitY, r.y + r.height - local.w * fitY, r.y + r.height};
  // Texture cuts ignore the fit factors, so a shrunken border still shows its full picture.
  const std::array<float, 4> us = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
  const std::array<float, 4> vs = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // Cells with no width or height are dropped by Quad.
      drawer.Quad(texture(), {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, UV({us[i], vs[j]}), UV({us[i + 1], vs[j + 1]}), c);
    }
}

void Image::Filled(GraphicDrawer& drawer, Rect r, glm::vec4 c) {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  glm::vec2 lo{0.0f}, hi{1.0f};  // the shown part, relative to the rect
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // Any origin other than 1 fills from the left here, and from the bottom in the vertical
      // case.
      if (fillOrigin == 1) lo.x = 1.0f - amount;
      else hi.x = amount;
      break;
    case FillMethod::Vertical:
      if (fillOrigin == 1) lo.y = 1.0f - amount;
      else hi.y = amount;
      break;
    default:
      return Radial(drawer, r, c);
  }
  glm::vec2 size = r.size();
  // The same fractions cut position and texture, so the picture is cropped, not squeezed.
  drawer.Quad(texture(), r.min() + lo * size, r.min() + hi * size, UV(lo), UV(hi), c);
}

// Covers the swept area with triangles that share the centre. The outline between two neighbouring
// points must be straight, so each rect corner inside the sweep becomes a point of its own.
void Image::Radial(GraphicDrawer& drawer, Rect r, glm::vec4 c) {
  RadialSetup setup = FillStart(fillMethod, fillOrigin, fillClockwise);
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  // Negative means clockwise, as angles grow counter-clockwise.
  float sweep = (fillClockwise ? -1.0f : 1.0f) * setup.range * amount;
  glm::vec2 lo = r.min(), hi = r.max(), size = r.size();
  glm::vec2 center = lo + setup.center * size;
  // The sweep's edge points: its two ends and every corner the sweep passes, in sweep order.
  constexpr float kNone = 1e9f;
  std::array<float, 4> corners{kNone, kNone, kNone, kNone};
  int index = 0;
  for (glm::vec2 corner : {lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)}) {
    glm::vec2 d = corner - center;
    float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
    // Degrees travelled along the sweep until this corner. Adding 720 keeps the fmod argument
    // positive. With start 90 going clockwise, a corner at 45 gives 45 + 720 = 765, which wraps to
    // 45. A corner that coincides with the centre has no angle and is left out below.
    float p = std::fmod((angle - setup.start) * (sweep < 0 ? -1.0f : 1.0f) + 720.0f, 360.0f);
    if (glm::length(d) > 1e-4f && p > 0.0f && p < std::abs(sweep)) corners[static_cast<size_t>(index)] = p;
    ++index;
  }
  // Puts the passed corners in sweep order and the unused kNone entries last.
  std::sort(corners.begin(), corners.end());
  // Room for two ends and four corners.
  std::array<float, 6> progress{};
  int count = 0;
  progress[static_cast<size_t>(count++)] = 0.0f;
  for (float p : corners)
    if (p < kNone) progress[static_cast<size_t>(count++)] = p;
  progress[static_cast<size_t>(count++)] = std::abs(sweep);
  auto relative = [&](glm::vec2 p) { return (p - lo) / size; };
  glm::vec2 centerUV = UV(relative(center));
  // A full Radial90 on a square has points 0, 45 and 90, giving two triangles; at half fill it has
  // 0 and 45, giving one.
  for (int i = 0; i + 1 < count; ++i) {
    float a0 = setup.start + progress[static_cast<size_t>(i)] * (sweep < 0 ? -1.0f : 1.0f);
    float a1 = setup.start + progress[static_cast<size_t>(i) + 1] * (sweep < 0 ? -1.0f : 1.0f);
    glm::vec2 p0 = RayExit(center, a0, lo, hi), p1 = RayExit(center, a1, lo, hi);
    const glm::vec2 position[3] = {center, p0, p1};
    const glm::vec2 uv[3] = {centerUV, UV(relative(p0)), UV(relative(p1))};
    drawer.Triangle(texture(), position, uv, c);
  }
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite);
  // "type" names the component in a template, so the image type has its own key.
  v.Field("imageType", type);
  v.Field("fillMethod", fillMethod);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillAmount", fillAmount);
  v.Field("fillClockwise", fillClockwise);
  v.Field("fillCenter", fillCenter);
  v.Field("preserveAspect", preserveAspect);
}

}  // namespace platform
