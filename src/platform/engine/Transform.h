#pragma once
// Position, rotation and scale relative to the parent, and the parent-child tree. World values
// are cached and recomputed after a change of the transform or one of its parents; watchers such
// as the physics world's colliders are told of a change, so that they need not look every step.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class RectTransform;

class Transform : public Component {
 public:
  // Told when the world values go stale (this transform or a parent changed, or the parent
  // itself) and when the object's layer changes. Once told, a watcher is told again only after
  // the world values were read: it reads them when it takes the change in.
  class Watcher {
   public:
    virtual void TransformChanged() = 0;

   protected:
    ~Watcher() = default;
  };

  Transform() = default;
  ~Transform() override;

  virtual glm::vec3 localPosition() const { return localPosition_; }
  virtual void set_localPosition(const glm::vec3& p) {
    localPosition_ = p;
    LocalChanged();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void set_localRotation(const glm::quat& q) {
    localRotation_ = q;
    LocalChanged();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void set_localScale(const glm::vec3& s) {
    localScale_ = s;
    LocalChanged();
  }
  // Euler angles in degrees (z is the 2D rotation).
  glm::vec3 localEulerAngles() const;
  void set_localEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const { return World().matrix[3]; }
  void set_position(const glm::vec3& p);
  glm::quat rotation() const { return World().rotation; }
  void set_rotation(const glm::quat& q);
  // Both world values at once: the stale mark spreads through the children once.
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void set_eulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const { return World().scale; }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const { return World().matrix; }
  const glm::mat4& worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  void Translate(const glm::vec3& delta) { set_position(position() + delta); }

  Transform* parent() const { return parent_; }
  // Moves this transform under parent (null: to the top). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A path of child names separated by "/", relative to this transform.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform& other) const;
  const std::vector<Transform*>& children() const { return children_; }
  Transform& root();

  void AddWatcher(Watcher& watcher) { watchers_.push_back(&watcher); }
  void RemoveWatcher(Watcher& watcher) { std::erase(watchers_, &watcher); }
  // False below an interface rectangle, whose layout fields change the world values without
  // telling anyone: a watcher there has to look every time.
  bool watchable() const { return !untracked_; }
  // Changes whenever an object joins, leaves or moves within the tree at and below this
  // transform, or one there gets a component: what walks over the tree (canvases) may cache.
  uint64_t treeVersion() const { return treeVersion_; }

  // This transform as an interface rectangle, or null: cheaper than a dynamic_cast.
  virtual RectTransform* AsRect() { return nullptr; }
  virtual const RectTransform* AsRect() const { return nullptr; }

  void Fields(FieldVisitor& visitor) override;

 protected:
  // For a transform whose local values follow state it is not told about (an interface
  // rectangle's layout fields and its parent's rectangle): its world values and those below it
  // are computed on every read, and every read is a new version.
  struct Untracked {};
  explicit Transform(Untracked) : selfUntracked_(true), untracked_(true) {}
  // The local values changed: the world values here and below are stale.
  void LocalChanged();
  void RotationScaleFields(FieldVisitor& visitor);

 private:
  friend class GameObject;
  struct WorldValues {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  // Inline for the usual case, values already up to date: physics and game code read them
  // several times per object and frame.
  const WorldValues& World() const {
    if (!worldStale_ && !untracked_) [[likely]]
      return world_;
    return ComputeWorld();
  }
  const WorldValues& ComputeWorld() const;
  // Kept beside the world values: setting a world pose under a parent is one product, however
  // deep the parent sits.
  mutable glm::mat4 worldInverse_{1.0f};
  mutable bool inverseStale_ = true;
  // Likewise for a world rotation: a body writing its pose every step turns its transform under
  // a parent that rarely moves.
  const glm::quat& InverseRotation() const;
  mutable glm::quat inverseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool inverseRotationStale_ = true;
  // The inverse of a world value, computed again after the value changed (always below an
  // interface rectangle, whose world values are never kept).
  template <class T>
  const T& CachedInverse(const T& value, T& inverse, bool& stale) const;
  // Marks this transform and everything below it stale. A stale transform's children are stale
  // too, so the walk stops at one that already is.
  void WorldChanged();
  // After parent_ changed: whether the chain is tracked, and the world values, may have changed.
  void ParentChanged();
  // The tree here changed: a new tree version for this transform and those above it.
  void TreeChanged();
  void TellWatchers();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;  // not owned: the scene owns the objects
  mutable WorldValues world_;
  mutable bool worldStale_ = true;
  bool selfUntracked_ = false;
  bool untracked_ = false;  // this transform or a parent is untracked
  std::vector<Watcher*> watchers_;  // few: a collider and a body at most, as a rule
  uint64_t treeVersion_ = NextVersion();
  static uint64_t NextVersion();
};

}  // namespace platform
