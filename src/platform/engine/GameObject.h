#pragma once
// A scene object: a transform, components, a tag, a layer and an active flag. The scene owns game
// objects; a game object owns its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace platform {

class Scene;
class RectTransform;

class GameObject final : public Object {
 public:
  // A new object in the active scene (or in parent's scene), active, with a plain or rect transform.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool rect = false);
  static GameObject* CreateIn(Scene& scene, std::string name, Transform* parent, bool rect);
  // The first object with the tag in the active scene, then in the scene kept across loads; only
  // active ones unless includeInactive. Null when there is none.
  static GameObject* FindWithTag(std::string_view tag, bool includeInactive = false);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const;
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components other than transforms are behaviours");
    auto owned = MakeBehaviour<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds a component made elsewhere (the registry), running Awake/OnEnable when due.
  Behaviour* Attach(std::unique_ptr<Behaviour> component);

  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_base_of_v<Transform, T>) {
      return dynamic_cast<T*>(transform_);
    } else {
      for (auto& c : components_)
        if (!c->IsDestroyed())
          if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t != nullptr; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  // While objects of a template are being built, lifecycle calls wait until the whole tree exists.
  struct ConstructionScope {
    ConstructionScope();
    ~ConstructionScope();
  };
  static bool UnderConstruction();
  // Runs Awake and OnEnable through a finished tree, parents first.
  void Awaken();

  // End of frame: frees everything that Destroy marked.
  static void FlushDestroyed();
  // Immediate removal, for scene unloads only (never during a frame's iteration).
  void DestroyNow();
  void MoveToScene(Scene& scene);

 protected:
  void DestroyDeferred() override;

 private:
  friend class Component;
  friend class Transform;
  friend class Scene;
  GameObject() = default;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }
  // Awake once, then OnEnable when the behaviour is enabled on an active object.
  static void Wake(Behaviour& b);
  // The one teardown order, whether the whole object goes or only this behaviour.
  static void RunDestroy(Behaviour& b);
  void RefreshActive(bool parentActive);
  void RemoveComponent(Behaviour* component);
  void TearDown();

  std::unique_ptr<Transform> ownedTransform_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Behaviour>> components_;
  Scene* scene_ = nullptr;
  // Slot in the scene's object list, so that leaving the scene needs no search.
  size_t sceneSlot_ = 0;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace platform
