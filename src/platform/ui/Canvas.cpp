#include "platform/ui/Canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(Canvas);

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
std::vector<Canvas*>& Sorted() {
  static std::vector<Canvas*> sorted;
  return sorted;
}
uint64_t nextSerial = 1;

// The screen pixels a rect covers (its bounding box), from its local-to-screen matrix.
void ScreenBounds(const RectTransform& rt, const glm::mat4& m, glm::vec2& lo, glm::vec2& hi) {
  Rect r = rt.rect();
  glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  lo = hi = glm::vec2(m * glm::vec4(corners[0], 0, 1));
  for (int i = 1; i < 4; ++i) {
    glm::vec2 p(m * glm::vec4(corners[i], 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
}

// Draws what the walk hands over, switching the clip rectangle as masks begin and end.
class DrawWalker final : public Canvas::Walker {
 public:
  explicit DrawWalker(Renderer& renderer)
      : renderer_(renderer),
        flip_(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, static_cast<float>(renderer.height()), 0.0f)) *
              glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f))) {}
  void Visit(Graphic& graphic, const Canvas::Node& node) override {
    graphic.Render(renderer_, flip_ * node.localToScreen, node.alpha);
  }
  void ClipChanged(const Canvas::Node& node) override {
    if (!node.clipped) return renderer_.SetClip(nullptr);
    // Screen pixels have y up, the target y down.
    SDL_Rect clip{static_cast<int>(std::floor(node.clipMin.x)), static_cast<int>(std::floor(renderer_.height() - node.clipMax.y)),
                  static_cast<int>(std::ceil(node.clipMax.x - node.clipMin.x)),
                  static_cast<int>(std::ceil(node.clipMax.y - node.clipMin.y))};
    clip.w = std::max(clip.w, 0);
    clip.h = std::max(clip.h, 0);
    renderer_.SetClip(&clip);
  }

 private:
  Renderer& renderer_;
  glm::mat4 flip_;
};

[[maybe_unused]] const bool registeredPass =
    Renderer::AddPass(DrawPass::Screen, [](Renderer& renderer, const Camera*) { Canvas::RenderAll(renderer); });
}  // namespace

void Canvas::OnEnable() {
  serial_ = nextSerial++;
  Enabled().push_back(this);
  UpdateRoot();
}

void Canvas::OnDisable() {
  std::erase(Enabled(), this);
  std::erase(Sorted(), this);
}

bool Canvas::isRootCanvas() const {
  if (overrideSorting) return true;
  for (Transform* t = transform().parent(); t; t = t->parent())
    for (auto& component : t->gameObject().components())
      if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->enabled() && !c->IsDestroyed()) return false;
  return true;
}

Camera* Canvas::DrawCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera.get();
  return Camera::main();
}

glm::mat4 Canvas::WorldToScreen() const {
  Camera* camera = DrawCamera();
  return camera ? camera->worldToScreenMatrix() : glm::mat4(1.0f);
}

void Canvas::UpdateRoot() {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas() || (overrideSorting && transform().parent())) return;
  RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  auto* scaler = GetComponent<CanvasScaler>();
  float factor = scaler && scaler->enabled() ? scaler->ScaleFactor() : scaleFactor;
  if (factor <= 0) factor = 1;
  glm::vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
  rt->sizeDelta = screen / factor;
  Camera* camera = DrawCamera();
  if (!camera) {
    rt->set_position(glm::vec3(screen * 0.5f, 0.0f));
    rt->set_localScale(glm::vec3(factor));
    return;
  }
  float unitsPerPixel = 2.0f * camera->orthographicSize / screen.y;
  glm::vec3 eye = camera->transform().position();
  rt->set_rotation(camera->transform().rotation());
  rt->set_position(eye + camera->transform().rotation() * glm::vec3(0.0f, 0.0f, planeDistance));
  rt->set_localScale(glm::vec3(factor * unitsPerPixel));
}

const std::vector<Canvas*>& Canvas::sorted() { return Sorted(); }

void Canvas::UpdateAll() {
  auto& sorted = Sorted();
  sorted.clear();
  for (Canvas* c : Enabled())
    if (c->isRootCanvas()) {
      c->UpdateRoot();
      sorted.push_back(c);
    }
  auto& settings = ProjectSettings::Instance();
  std::sort(sorted.begin(), sorted.end(), [&](Canvas* a, Canvas* b) {
    bool aOverlay = a->DrawCamera() == nullptr, bOverlay = b->DrawCamera() == nullptr;
    if (aOverlay != bOverlay) return bOverlay;
    int la = settings.SortingLayerIndex(a->sortingLayerName), lb = settings.SortingLayerIndex(b->sortingLayerName);
    if (la != lb) return la < lb;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->serial_ < b->serial_;
  });
}

void Canvas::RenderAll(Renderer& renderer) {
  UpdateAll();
  DrawWalker walker(renderer);
  for (Canvas* c : Sorted()) {
    c->Walk(walker);
    renderer.SetClip(nullptr);
  }
}

void Canvas::Walk(Walker& walker) const {
  if (!gameObject().activeInHierarchy()) return;
  Node node;
  Transform* parent = transform().parent();
  glm::mat4 parentToWorld = parent ? parent->localToWorldMatrix() : glm::mat4(1.0f);
  WalkNode(transform(), WorldToScreen() * parentToWorld, node, walker);
}

void Canvas::WalkNode(Transform& t, const glm::mat4& parentToScreen, Node node, Walker& walker) const {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  node.localToScreen = parentToScreen * t.localMatrix();
  bool clipHere = false;
  Graphic* maskGraphicHidden = nullptr;
  for (auto& component : go.components()) {
    Behaviour* b = component.get();
    if (b->IsDestroyed() || !b->enabled()) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(b); canvas && canvas != this && canvas->isRootCanvas()) return;
    if (auto* group = dynamic_cast<CanvasGroup*>(b)) {
      node.alpha = group->ignoreParentGroups ? group->alpha : node.alpha * group->alpha;
      node.blocksRaycasts = (group->ignoreParentGroups || node.blocksRaycasts) && group->blocksRaycasts;
    } else if (auto* mask = dynamic_cast<Mask*>(b)) {
      clipHere = true;
      if (!mask->showMaskGraphic) maskGraphicHidden = go.GetComponent<Graphic>();
    } else if (dynamic_cast<RectMask2D*>(b)) {
      clipHere = true;
    }
  }
  Node inner = node;
  if (clipHere && go.rectTransform()) {
    glm::vec2 lo, hi;
    ScreenBounds(*go.rectTransform(), node.localToScreen, lo, hi);
    if (inner.clipped) {
      lo = glm::max(lo, inner.clipMin);
      hi = glm::min(hi, inner.clipMax);
    }
    inner.clipped = true;
    inner.clipMin = lo;
    inner.clipMax = glm::max(lo, hi);
  }
  for (auto& component : go.components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
      if (graphic->enabled() && !graphic->IsDestroyed() && graphic != maskGraphicHidden) walker.Visit(*graphic, node);
  if (clipHere) walker.ClipChanged(inner);
  for (Transform* child : t.children()) WalkNode(*child, node.localToScreen, inner, walker);
  if (clipHere) walker.ClipChanged(node);
}

void Canvas::Fields(FieldVisitor& v) {
  v.Field("renderMode", renderMode);
  v.Field("worldCamera", worldCamera);
  v.Field("planeDistance", planeDistance);
  v.Field("sortingLayerName", sortingLayerName);
  v.Field("sortingOrder", sortingOrder);
  v.Field("overrideSorting", overrideSorting);
  v.Field("scaleFactor", scaleFactor);
}

}  // namespace platform
