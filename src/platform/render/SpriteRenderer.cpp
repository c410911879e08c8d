/*
 * Keeps a list of the enabled sprite renderers and paints them back to front. OnEnable and
 * OnDisable maintain the list, each renderer remembering its own place in it. DrawAll picks those
 * with something to show, sorts keys copied from them, builds one matrix from world to target
 * pixels and lets each renderer turn its sprite into a textured quad. The list, the serial counter
 * and the key buffer are static and unlocked, so these calls belong on one thread.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(SpriteRenderer);

namespace {
// In no order: drawing sorts by a key that ends in the unique enable serial. So a renderer leaves
// by swapping with the last, which matters when a thousand balls' faces flip on and off.
std::vector<SpriteRenderer*>& Enabled() {
  static std::vector<SpriteRenderer*> renderers;
  return renderers;
}
uint64_t nextSerial = 1;

struct SortKey {
  int layer;
  int order;
  float z;
  uint64_t serial;
  const SpriteRenderer* renderer;
};
}  // namespace

int SpriteRenderer::sortingLayerID() const {
  return std::max(0, ProjectSettings::Instance().SortingLayerIndex(sortingLayerName));
}

void SpriteRenderer::OnEnable() {
  // A fresh serial at each enable means that a renderer switched off and on again draws over its
  // equals that stayed enabled.
  enableSerial_ = nextSerial++;
  enabledIndex_ = static_cast<int>(Enabled().size());
  Enabled().push_back(this);
  // Once per layer name: pooled objects are enabled again and again.
  static std::set<std::string> reported;
  if (ProjectSettings::Instance().SortingLayerIndex(sortingLayerName) < 0 && reported.insert(sortingLayerName).second)
    Log::Warning("sprite renderer on \"{}\": unknown sorting layer \"{}\", drawn in the first layer",
                 gameObject().name(), sortingLayerName);
}

void SpriteRenderer::OnDisable() {
  // The index is -1 outside the list, so a second disable does nothing.
  if (enabledIndex_ < 0) return;
  auto& list = Enabled();
  auto index = static_cast<size_t>(enabledIndex_);
  // With A, B, C, D in the list, disabling B puts D in place 1, sets D's index to 1 and drops the
  // last slot. When this renderer is itself the last, it is written over itself, so its index may
  // become -1 only after these steps.
  list[index] = list.back();
  list[index]->enabledIndex_ = enabledIndex_;
  list.pop_back();
  enabledIndex_ = -1;
}

void SpriteRenderer::GetWorldCorners(glm::vec3 corners[4]) const {
  if (!sprite || sprite->missing()) {
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(0.0f);
    return;
  }
  glm::vec2 size = sprite->size();
  // The pivot lands on the transform's origin: size {2, 1} with pivot {0.5, 0} spans {-1, 0} to
  // {1, 1}.
  glm::vec2 lo = -sprite->pivot() * size, hi = lo + size;
  glm::mat4 m = transform().localToWorldMatrix();
  glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
}

// Needs a sprite that has a texture; DrawAll filters out the others before calling this.
void SpriteRenderer::Draw(Renderer& renderer, const glm::mat4& worldToTarget) const {
  glm::mat4 m = worldToTarget * transform().localToWorldMatrix();
  glm::vec2 size = sprite->size();
  glm::vec2 lo = -sprite->pivot() * size, hi = lo + size;
  glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  glm::vec2 relative[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  glm::vec2 position[4], uv[4];
  for (int i = 0; i < 4; ++i) {
    position[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    glm::vec2 r = relative[i];
    // Mirroring swaps texture coordinates and leaves the corners alone, so a flipped sprite covers
    // the same area even with an off-centre pivot. With flipX the bottom left corner samples {1,
    // 0}.
    if (flipX) r.x = 1.0f - r.x;
    if (flipY) r.y = 1.0f - r.y;
    uv[i] = sprite->UV(r);
  }
  renderer.DrawQuad(sprite->texture().get(), position, uv, color);
}

void SpriteRenderer::DrawAll(Renderer& renderer, const Camera& camera) {
  // Kept between frames so that sorting several hundred sprites allocates nothing.
  static std::vector<SortKey> keys;
  keys.clear();
  // Layer index and world z are worked out once per renderer here, not in every comparison of the
  // sort.
  for (SpriteRenderer* r : Enabled())
    if (r->sprite && !r->sprite->missing() && r->color.a > 0.0f)
      keys.push_back({r->sortingLayerID(), r->sortingOrder, r->transform().position().z, r->enableSerial_, r});
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    // Unique serials leave no ties, so the result does not depend on the list's shuffled order or
    // on std::sort, which is not stable.
    return a.serial < b.serial;
  });
  // Screen pixels have y up; the target has y down.
  glm::mat4 flip = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, static_cast<float>(renderer.height()), 0.0f)) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
  // The flip negates y and then adds the height: in a target 600 pixels high, y 0 goes to 600 and
  // y 600 to 0.
  glm::mat4 worldToTarget = flip * camera.worldToScreenMatrix();
  for (const SortKey& k : keys) k.renderer->Draw(renderer, worldToTarget);
}

void SpriteRenderer::Fields(FieldVisitor& v) {
  v.Field("sprite", sprite);
  v.Field("color", color);
  v.Field("flipX", flipX);
  v.Field("flipY", flipY);
  v.Field("sortingLayerName", sortingLayerName);
  v.Field("sortingOrder", sortingOrder);
}

}  // namespace platform
