/*
 * Builds game objects inside a scene, runs their behaviours' lifecycle calls and takes them apart
 * again. A new component wakes at once on an active object, but inside a ConstructionScope it
 * waits until Awaken walks the finished tree. Activity is cached per object and pushed down the
 * hierarchy when a flag changes. Destroy requests collect in two queues shared by all objects, and
 * FlushDestroyed empties them between passes of the frame.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/BehaviourList.h"
#include "platform/engine/Check.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace platform {
namespace {
// A depth rather than a flag: with nested scopes, lifecycle calls stay held back until the
// outermost one closes.
int constructionDepth = 0;
std::vector<Ref<GameObject>> pendingObjects;
// The behaviour pointer may outlive its target, so the flush only compares it with the owner's
// list until a match is found.
std::vector<std::pair<Ref<GameObject>, Behaviour*>> pendingComponents;
}  // namespace

// The flag is set before Awake runs, so an Awake that switches its own object off and on cannot be
// entered a second time.
void GameObject::Wake(Behaviour& b) {
  if (!b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  // Awake may have disabled it or deactivated its object.
  b.EnableIfDue();
}

// A behaviour that never woke gets no OnDestroy, so Awake and OnDestroy stay paired.
void GameObject::RunDestroy(Behaviour& b) {
  b.DisableIfEnabled();
  b.StopAllCoroutines();
  if (b.awoken_) b.OnDestroy();
  b.MarkDestroyed();
}

GameObject::ConstructionScope::ConstructionScope() { ++constructionDepth; }
GameObject::ConstructionScope::~ConstructionScope() { --constructionDepth; }
bool GameObject::UnderConstruction() { return constructionDepth > 0; }

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
  Scene& scene = parent ? *parent->gameObject().scene() : SceneManager::Instance().GetActiveScene();
  return CreateIn(scene, std::move(name), parent, rect);
}

GameObject* GameObject::FindWithTag(std::string_view tag, bool includeInactive) {
  auto& scenes = SceneManager::Instance();
  for (Scene* scene : {&scenes.GetActiveScene(), &scenes.PersistentScene()})
    for (auto& object : scene->objects())
      if (object && !object->IsDestroyed() && (includeInactive || object->activeInHierarchy()) && object->CompareTag(tag))
        return object.get();
  return nullptr;
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name, Transform* parent, bool rect) {
  std::unique_ptr<GameObject> owned(new GameObject());
  owned->set_name(std::move(name));
  owned->ownedTransform_ = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  owned->transform_ = owned->ownedTransform_.get();
  owned->transform_->gameObject_ = owned.get();
  GameObject* go = scene.Adopt(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->transform_->ParentChanged();
    // Copied directly instead of going through RefreshActive: the object has no components or
    // children yet that would need telling.
    go->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return go;
}

GameObject::~GameObject() {
  // Components go first, last added first; the transform last of all.
  while (!components_.empty()) components_.pop_back();
}

RectTransform* GameObject::rectTransform() const { return transform_->AsRect(); }

Behaviour* GameObject::Attach(std::unique_ptr<Behaviour> component) {
  Behaviour* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  transform_->TreeChanged();
  if (!UnderConstruction() && activeInHierarchy_) Wake(*raw);
  return raw;
}

void GameObject::Awaken() {
  if (!activeInHierarchy_ || IsDestroyed()) return;
  // Index loops: Awake may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) Wake(*components_[i]);
  // The copy is taken after this object's own Awake calls, so children they created are visited
  // too, while later changes to the list cannot upset the loop.
  auto children = transform_->children();
  for (Transform* child : children) child->gameObject().Awaken();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  Transform* parent = transform_->parent();
  // A root counts as having an active parent, so its own flag alone decides.
  RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  // An unchanged result ends the walk for the whole subtree. For example, switching off a child
  // whose parent is already inactive gives false again, so no behaviour hears of it.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // During construction only the cached flag changes; Awaken reads it later to decide what wakes.
  if (!UnderConstruction() && !IsDestroyed()) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Behaviour& b = *components_[i];
      if (now) {
        Wake(b);
      } else {
        b.DisableIfEnabled();
        b.StopAllCoroutines();
      }
    }
  }
  auto children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  // What the layer decides (which colliders meet) is kept by the transform's watchers.
  transform_->TellWatchers();
}

void GameObject::DestroyDeferred() {
  if (pendingDestroy_) return;
  pendingDestroy_ = true;
  pendingObjects.emplace_back(this);
}

// The same component may be queued twice; the flush skips an entry it no longer finds in the
// owner's list.
void GameObject::RemoveComponent(Behaviour* component) { pendingComponents.emplace_back(this, component); }

// Children go before their parent and later components before earlier ones, so each OnDestroy
// still finds its own object and ancestors unmarked. Nothing is freed here.
void GameObject::TearDown() {
  auto children = transform_->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->gameObject().TearDown();
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    if ((*it)->IsDestroyed()) continue;
    RunDestroy(**it);
  }
  transform_->MarkDestroyed();
  MarkDestroyed();
}

void GameObject::DestroyNow() {
  if (IsDestroyed()) return;
  // A tree still being built has run no lifecycle call yet, so nothing of it is in a pass.
  Check(UnderConstruction() || !BehaviourList::AnyPassRunning(),
        "a game object was destroyed at once during a pass of the frame; Object::Destroy defers it");
  TearDown();
  // The parent's list holds plain pointers, so the link must go before the object's memory does.
  if (Transform* parent = transform_->parent()) std::erase(parent->children_, transform_);
  transform_->parent_ = nullptr;
  transform_->ParentChanged();
}

void GameObject::FlushDestroyed() {
  Check(!BehaviourList::AnyPassRunning(), "destroyed objects were freed during a pass of the frame");
  // Destroys requested while tearing down are handled in the same flush.
  while (!pendingComponents.empty() || !pendingObjects.empty()) {
    // Each round works on a list moved out of the queue, so requests made by OnDestroy go into the
    // emptied queue without disturbing the iteration, and the outer loop picks them up.
    auto components = std::move(pendingComponents);
    pendingComponents.clear();
    for (auto& pending : components) {
      // Plain names, not a structured binding: the lambdas below capture them, which not every
      // compiler allows for bindings.
      auto& owner = pending.first;
      auto* component = pending.second;
      if (!owner) continue;
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
      if (it == list.end() || (*it)->IsDestroyed()) continue;
      RunDestroy(**it);
      // Searched again: OnDestroy may have added components and moved the list.
      owner->components_.erase(std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; }));
    }
    // Taken only after the components are done, so objects that their OnDestroy calls asked to
    // destroy still go in this round.
    auto objects = std::move(pendingObjects);
    pendingObjects.clear();
    std::vector<Scene*> touched;
    for (auto& ref : objects) {
      GameObject* go = ref.get();
      if (!go) continue;
      // Noted before the teardown, while the object still surely has its scene.
      touched.push_back(go->scene_);
      go->DestroyNow();
    }
    // Sorting brings equal pointers together for unique, so a scene that lost several objects is
    // swept once per round.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (Scene* s : touched) s->Sweep();
  }
}

// Ownership of the whole subtree moves, while parent links stay as they are.
void GameObject::MoveToScene(Scene& scene) {
  if (scene_ == &scene) return;
  std::vector<GameObject*> subtree{this};
  // The list grows while it is walked, hence the index. With children B and C under A, and D under
  // B, it becomes A, B, C, D before any object changes hands.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->transform_->children()) subtree.push_back(&child->gameObject());
  for (GameObject* go : subtree) {
    if (go->scene_ == &scene) continue;
    auto owned = go->scene_->Release(go);
    if (owned) scene.Adopt(std::move(owned));
  }
}

}  // namespace platform
