/*
 * Turns live particles into textured quads in two passes registered with the renderer at static
 * initialisation, one for systems in the world and one for those under a canvas. Both passes take
 * their sorted systems from Visible and hand them to Draw with a matrix from the system's space to
 * the target. Nothing is kept between frames.
 */
#include "platform/anim/ParticleRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// Screen pixels have y up; the target has y down.
glm::mat4 ScreenToTarget(const Renderer& renderer) {
  // The flip applies first and the shift second, so y becomes height - y: on a target 720 high,
  // 700 lands at 20.
  return glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, static_cast<float>(renderer.height()), 0.0f)) *
         glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
}

void Draw(Renderer& renderer, const ParticleSystem& system, const glm::mat4& worldToTarget) {
  SpritePtr sprite = system.sprite.empty() ? nullptr : Sprite::Load(system.sprite);
  Texture* texture = sprite ? sprite->texture().get() : &renderer.white();
  // Particle size is the quad's width and the height follows the picture: a 64 by 32 sprite gives
  // aspect 0.5, so size 2 draws 2 wide and 1 high.
  float aspect = sprite && sprite->rect().width > 0 ? sprite->rect().height / sprite->rect().width : 1.0f;
  const glm::vec2 relative[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  glm::vec2 uv[4];
  for (int i = 0; i < 4; ++i) uv[i] = sprite ? sprite->UV(relative[i]) : relative[i];
  for (const Particle& p : system.particles()) {
    if (p.color.a <= 0 || p.size <= 0) continue;
    glm::vec2 half{p.size / 2, p.size * aspect / 2};
    glm::vec2 position[4];
    for (int i = 0; i < 4; ++i) {
      // relative * 2 - 1 turns the 0..1 corners into -1..1 around the centre. Position and uv
      // share the corner order, so both must change together.
      glm::vec2 corner = glm::vec2(p.position) + (relative[i] * 2.0f - 1.0f) * half;
      position[i] = glm::vec2(worldToTarget * glm::vec4(corner, p.position.z, 1.0f));
    }
    if (renderer.Visible(position, 4)) renderer.DrawQuad(texture, position, uv, p.color);
  }
}

// The systems to draw in one pass, by sorting layer and order.
std::vector<ParticleSystem*> Visible(bool underCanvas) {
  // A system's enabled state needs no test here, since disabling one clears its particles.
  std::vector<ParticleSystem*> out;
  for (ParticleSystem* s : ParticleSystem::All())
    if (s->particleCount() > 0 && s->gameObject().activeInHierarchy() &&
        (s->gameObject().GetComponentInParent<Canvas>() != nullptr) == underCanvas)
      out.push_back(s);
  auto& settings = ProjectSettings::Instance();
  // Equal layer and order keep the order of All(), which is the order the systems awoke in, so
  // overlapping effects do not swap between frames.
  std::stable_sort(out.begin(), out.end(), [&](const ParticleSystem* a, const ParticleSystem* b) {
    int la = settings.SortingLayerIndex(a->sortingLayerName), lb = settings.SortingLayerIndex(b->sortingLayerName);
    return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
  });
  return out;
}

// The constant exists for its initialiser, which registers both passes. The world pass
// dereferences its camera and so needs one, while the interface pass ignores it.
[[maybe_unused]] const bool registeredPasses =
    Renderer::AddPass(DrawPass::World,
                      [](Renderer& renderer, const Camera* camera) { ParticleRenderer::DrawWorld(renderer, *camera); }) &&
    Renderer::AddPass(DrawPass::OverScreen,
                      [](Renderer& renderer, const Camera*) { ParticleRenderer::DrawInterface(renderer); });

}  // namespace

void ParticleRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
  glm::mat4 worldToTarget = ScreenToTarget(renderer) * camera.worldToScreenMatrix();
  for (ParticleSystem* s : Visible(false)) Draw(renderer, *s, worldToTarget);
}

void ParticleRenderer::DrawInterface(Renderer& renderer) {
  renderer.SetClip(nullptr);
  // Visible(true) returns just the systems with a canvas above them, which is why the canvas is
  // dereferenced unchecked.
  for (ParticleSystem* s : Visible(true))
    Draw(renderer, *s, ScreenToTarget(renderer) * s->gameObject().GetComponentInParent<Canvas>()->WorldToScreen());
}

}  // namespace platform
