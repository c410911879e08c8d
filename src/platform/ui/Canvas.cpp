/*
 * Keeps enabled canvases in a list, lays the root ones out to fit the screen, sorts them back to
 * front and walks their hierarchies to draw them. The screen pass calls RenderAll, which refreshes
 * layout and order through UpdateAll and then runs Walk on each sorted canvas. Walk goes over a
 * cached, flattened copy of the tree and passes matrices, group alpha and clip rectangles from
 * parent to child, while a Walker decides what to do with each graphic. Active and enabled flags,
 * matrices and alphas are read live during the walk; only the tree's shape is cached.
 */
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
// Root canvases in draw order as of the last UpdateAll. Holds raw pointers, so OnDisable has to
// remove a canvas here as well as from Enabled().
std::vector<Canvas*>& Sorted() {
  static std::vector<Canvas*> sorted;
  return sorted;
}
// Each enabling takes a new number, so among canvases with equal sorting the one enabled last is
// drawn on top.
uint64_t nextSerial = 1;

// The screen pixels a rect covers (its bounding box), from its local-to-screen matrix.
void ScreenBounds(const RectTransform& rt, const glm::mat4& m, glm::vec2& lo, glm::vec2& hi) {
  Rect r = rt.rect();
  // All four corners are needed: under a rotation any of them can be the extreme one.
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
  // The flip turns y-up screen pixels into the y-down target: y becomes height - y, so at height
  // 1080 a point at y = 100 lands at 980.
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

// The constant exists for its initialiser, which adds the screen pass during static
// initialisation.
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

// A canvas with overrideSorting counts as a root even when nested. Otherwise one enabled canvas on
// any ancestor makes it part of that ancestor's walk.
bool Canvas::isRootCanvas() const {
  if (overrideSorting) return true;
  for (Transform* t = transform().parent(); t; t = t->parent())
    for (auto& component : t->gameObject().components())
      if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->enabled() && !c->IsDestroyed()) return false;
  return true;
}

// Null means overlay to the callers here: an identity projection, a layout in pixels, and a place
// after the camera canvases. A camera canvas without a worldCamera falls back to the main camera,
// and a world-space canvas uses the main one regardless.
Camera* Canvas::DrawCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera.get();
  return Camera::main();
}

glm::mat4 Canvas::WorldToScreen() const {
  Camera* camera = DrawCamera();
  return camera ? camera->worldToScreenMatrix() : glm::mat4(1.0f);
}

std::optional<Rect> Canvas::ScreenRect(const RectTransform& rect) {
  auto* canvas = rect.gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  glm::vec2 lo, hi;
  ScreenBounds(rect, canvas->WorldToScreen() * rect.localToWorldMatrix(), lo, hi);
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Canvas::UpdateRoot() {
  // World-space canvases and nested ones that only override sorting keep the rect they were given;
  // just the remaining roots are fitted to the screen.
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas() || (overrideSorting && transform().parent())) return;
  RectTransform* rt = gameObject().rectTransform();
  if (!rt) return;
  auto* scaler = GetComponent<CanvasScaler>();
  float factor = scaler && scaler->enabled() ? scaler->ScaleFactor() : scaleFactor;
  if (factor <= 0) factor = 1;
  glm::vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
  // The size shrinks by the factor and the scale below grows by it, so the canvas still covers the
  // screen: 1080 x 1920 at factor 1.5 is laid out as 720 x 1280.
  rt->sizeDelta = screen / factor;
  Camera* camera = DrawCamera();
  if (!camera) {
    rt->set_position(glm::vec3(screen * 0.5f, 0.0f));
    rt->set_localScale(glm::vec3(factor));
    return;
  }
  // orthographicSize is half the view's height in world units: size 5 on a 1920 pixel high screen
  // gives 10 / 1920, about 0.0052 units per pixel.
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
    // Camera canvases come first and overlays after them, so overlays cover them whatever their
    // layers and orders say.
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

const std::vector<Canvas::WalkEntry>& Canvas::WalkEntries() const {
  uint64_t version = transform().treeVersion();
  // The flattened tree is reused until treeVersion changes, so a state that can change without a
  // new version must be read in Walk and not stored here.
  if (version == walkVersion_) return walkEntries_;
  walkVersion_ = version;
  walkEntries_.clear();
  walkPieces_.clear();
  Collect(transform(), -1);
  return walkEntries_;
}

// Flattens the subtree parent first. With children A (holding A1) and B, the root is entry 0, A 1,
// A1 2 and B 3; A's end is 3 and the root's 4, so jumping to end skips a whole subtree.
void Canvas::Collect(Transform& t, int parent) const {
  int index = static_cast<int>(walkEntries_.size());
  walkEntries_.push_back({Ref<Transform>(t), parent, 0, walkPieces_.size(), 0});
  for (auto& component : t.gameObject().components()) {
    Behaviour* b = component.get();
    // This canvas itself is left out: Walk would take it for a nested root and skip its entire
    // tree.
    if (b->IsDestroyed() || b == this) continue;
    WalkPiece::Kind kind;
    if (dynamic_cast<Canvas*>(b)) kind = WalkPiece::Kind::Canvas;
    else if (dynamic_cast<CanvasGroup*>(b)) kind = WalkPiece::Kind::Group;
    else if (dynamic_cast<Mask*>(b)) kind = WalkPiece::Kind::Mask;
    else if (dynamic_cast<RectMask2D*>(b)) kind = WalkPiece::Kind::RectMask;
    else if (dynamic_cast<Graphic*>(b)) kind = WalkPiece::Kind::Graphic;
    else continue;
    walkPieces_.push_back({kind, Ref<Behaviour>(b)});
  }
  // Looked up by index, as the recursion below grows the vector and may move its entries. The
  // piece range closes before the children add theirs.
  walkEntries_[static_cast<size_t>(index)].pieceEnd = walkPieces_.size();
  for (Transform* child : t.children()) Collect(*child, index);
  walkEntries_[static_cast<size_t>(index)].end = walkEntries_.size();
}

void Canvas::Walk(Walker& walker) const {
  if (!gameObject().activeInHierarchy()) return;
  const std::vector<WalkEntry>& entries = WalkEntries();
  Transform* parent = transform().parent();
  // Starts from the parent's matrix because the loop multiplies in the canvas's own local matrix
  // as entry 0.
  glm::mat4 top = WorldToScreen() * (parent ? parent->localToWorldMatrix() : glm::mat4(1.0f));
  // What each entry hands down to its children, and the clipping scopes still open: where each
  // ends and the node it restores.
  std::vector<Node> inner(entries.size());
  std::vector<std::pair<size_t, Node>> clips;
  size_t i = 0;
  auto closeClips = [&] {
    // Scopes nest, so the innermost is on top and closes first, each restoring the clip that was
    // in force outside it.
    while (!clips.empty() && clips.back().first <= i) {
      walker.ClipChanged(clips.back().second);
      clips.pop_back();
    }
  };
  while (i < entries.size()) {
    closeClips();
    const WalkEntry& entry = entries[i];
    Transform* t = entry.transform.get();
    if (!t || !t->gameObject().activeInHierarchy()) {
      i = entry.end;
      continue;
    }
    // Parents precede children in the list, so the parent's slot is already filled.
    Node node = entry.parent < 0 ? Node{} : inner[static_cast<size_t>(entry.parent)];
    node.localToScreen = (entry.parent < 0 ? top : node.localToScreen) * t->localMatrix();
    bool clipHere = false, ownRoot = false;
    Behaviour* maskGraphicHidden = nullptr;
    for (size_t p = entry.firstPiece; p < entry.pieceEnd && !ownRoot; ++p) {
      Behaviour* b = walkPieces_[p].component.get();
      if (!b || !b->enabled()) continue;
      switch (walkPieces_[p].kind) {
        case WalkPiece::Kind::Canvas:
          // A nested canvas with its own sorting is walked on its own.
          ownRoot = static_cast<Canvas*>(b)->isRootCanvas();
          break;
        case WalkPiece::Kind::Group: {
          auto* group = static_cast<CanvasGroup*>(b);
          // Group alphas multiply, 0.5 inside 0.5 giving 0.25, unless the group ignores its
          // parents and starts afresh.
          node.alpha = group->ignoreParentGroups ? group->alpha : node.alpha * group->alpha;
          node.blocksRaycasts = (group->ignoreParentGroups || node.blocksRaycasts) && group->blocksRaycasts;
          break;
        }
        case WalkPiece::Kind::Mask:
          clipHere = true;
          if (!static_cast<Mask*>(b)->showMaskGraphic) maskGraphicHidden = FirstGraphic(entry);
          break;
        case WalkPiece::Kind::RectMask: clipHere = true; break;
        case WalkPiece::Kind::Graphic: break;
      }
    }
    if (ownRoot) {
      i = entry.end;
      continue;
    }
    // Two states from here on: node keeps the outer clip for this object's own graphics, and in,
    // which may be narrowed, is what the children inherit.
    Node& in = inner[i];
    in = node;
    RectTransform* rect = t->AsRect();
    if (clipHere && rect) {
      glm::vec2 lo, hi;
      ScreenBounds(*rect, node.localToScreen, lo, hi);
      if (in.clipped) {
        lo = glm::max(lo, in.clipMin);
        hi = glm::min(hi, in.clipMax);
      }
      in.clipped = true;
      in.clipMin = lo;
      // Rectangles that do not overlap become an empty clip instead of a negative one: a low edge
      // of 300 and a high edge of 200 end as 300 and 300.
      in.clipMax = glm::max(lo, hi);
    }
    for (size_t p = entry.firstPiece; p < entry.pieceEnd; ++p)
      if (walkPieces_[p].kind == WalkPiece::Kind::Graphic)
        if (Behaviour* b = walkPieces_[p].component.get(); b && b->enabled() && b != maskGraphicHidden)
          walker.Visit(*static_cast<Graphic*>(b), node);
    // Comes after the visits above, so a mask's own graphics are not cut by its own rectangle.
    if (clipHere) {
      walker.ClipChanged(in);
      clips.emplace_back(entry.end, node);
    }
    ++i;
  }
  // The index now equals the entry count, which no scope's end exceeds, so whatever is still open
  // closes here.
  closeClips();
}

// Takes the first graphic still alive, enabled or not; further graphics on the same object stay
// visible when the mask hides its own.
Behaviour* Canvas::FirstGraphic(const WalkEntry& entry) const {
  for (size_t p = entry.firstPiece; p < entry.pieceEnd; ++p)
    if (walkPieces_[p].kind == WalkPiece::Kind::Graphic)
      if (Behaviour* b = walkPieces_[p].component.get()) return b;
  return nullptr;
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
