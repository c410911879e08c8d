/*
 * Computes world values lazily from the local ones. A setter changes a local value and
 * LocalChanged marks this transform and those below it stale, telling their watchers; the next
 * read goes through ComputeWorld, which brings the parents up to date first. World setters convert
 * into the parent's space and end in the same local change. Transforms at or below an untracked
 * one skip the marking and are computed on each read.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/engine/Check.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"

namespace platform {

Transform::~Transform() { Check(watchers_.empty(), "a watcher outlived the transform it watches"); }

uint64_t Transform::NextVersion() {
  // One counter for all transforms, so that a number is never seen twice by the same reader.
  static uint64_t last = 0;
  return ++last;
}

// Asking the parent through World() refreshes stale ancestors first, so a tracked transform is
// never fresh below a stale one. LocalChanged relies on this. Scale is multiplied per axis,
// without regard to rotation: 2 above 3 gives 6.
const Transform::WorldValues& Transform::ComputeWorld() const {
  glm::mat4 local = localMatrix();
  if (parent_) {
    const WorldValues& up = parent_->World();
    world_ = {up.matrix * local, up.rotation * localRotation_, up.scale * localScale_};
  } else {
    world_ = {local, localRotation_, localScale_};
  }
  worldStale_ = false;
  // The inverses are only marked here and computed when asked for, since many reads need just the
  // world values.
  inverseStale_ = true;
  inverseRotationStale_ = true;
  return world_;
}

template <class T>
const T& Transform::CachedInverse(const T& value, T& inverse, bool& stale) const {
  if (stale || untracked_) {
    inverse = glm::inverse(value);
    stale = false;
  }
  return inverse;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  return CachedInverse(World().matrix, worldInverse_, inverseStale_);
}

const glm::quat& Transform::InverseRotation() const {
  return CachedInverse(World().rotation, inverseRotation_, inverseRotationStale_);
}

void Transform::LocalChanged() {
  // When this one is stale, everything below is stale already and the watchers have been told.
  // Untracked transforms keep no values that could go stale.
  if (worldStale_ || untracked_) return;
  worldStale_ = true;
  TellWatchers();
  for (Transform* child : children_) child->LocalChanged();
}

void Transform::TellWatchers() {
  // Index loop: a watcher may stop watching while it is told.
  for (size_t i = 0; i < watchers_.size(); ++i) watchers_[i]->TransformChanged();
}

void Transform::TreeChanged() {
  // Goes up to the root, so a cache held at any ancestor sees the change.
  for (Transform* t = this; t != nullptr; t = t->parent_) t->treeVersion_ = NextVersion();
}

void Transform::ParentChanged() {
  TreeChanged();
  bool untracked = selfUntracked_ || (parent_ && parent_->untracked_);
  // With tracking unchanged the usual stale walk is enough. Otherwise the new flag has to reach
  // the whole subtree, and LocalChanged could stop early at a stale or untracked child, so the
  // recursion below visits every child.
  if (untracked == untracked_) return LocalChanged();
  untracked_ = untracked;
  worldStale_ = true;
  TellWatchers();
  for (Transform* child : children_) child->ParentChanged();
}

// Derived from the quaternion, so angles may read back in another form: 270 degrees set about z
// returns as about -90.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::set_localEulerAngles(const glm::vec3& degrees) { set_localRotation(glm::quat(glm::radians(degrees))); }

// Translation * rotation * scale, built in place: the rotation's columns scaled, the position as
// the last column, with none of the products by identity.
glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  // Uses the virtual getter, not the field, so that a subclass which derives its position is
  // respected.
  m[3] = glm::vec4(localPosition(), 1.0f);
  return m;
}

void Transform::set_position(const glm::vec3& p) { set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::set_rotation(const glm::quat& q) {
  // Undoes the parent's rotation first: under a parent turned 30 degrees about z, a world angle of
  // 90 becomes a local 60.
  set_localRotation(parent_ ? parent_->InverseRotation() * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  // An interface rectangle derives its local position from its layout: it takes the long way.
  if (AsRect()) {
    set_position(p);
    return set_rotation(q);
  }
  // Both conversions depend only on the parent, so the fields can be written directly and
  // announced once.
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? parent_->InverseRotation() * q : q;
  LocalChanged();
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::set_eulerAngles(const glm::vec3& degrees) { set_rotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(World().matrix * glm::vec4(p, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  Check(parent == nullptr || !parent->IsChildOf(*this), "a transform was made a child of its own child");
  // The world pose must be read before the links change; afterwards it would be computed under the
  // new parent.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  if (parent_) {
    std::erase(parent_->children_, this);
    // ParentChanged below walks up from the new parent only, so the old ancestors get their new
    // tree version here.
    parent_->TreeChanged();
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ParentChanged();
  if (worldPositionStays) {
    set_position(worldPos);
    set_rotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Divides by the size of the parent's scale, then puts its sign back: world 6 under -2 gives
    // -3, and -3 * -2 is 6 again. The lower bound avoids a division by zero; a parent axis of 0
    // gives a local 0.
    set_localScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
  }
  GameObject& go = gameObject();
  // An object follows its new parent into that parent's scene; moved to the top, it stays in the
  // scene it has.
  if (parent_ && parent_->gameObject().scene() != go.scene()) go.MoveToScene(*parent_->gameObject().scene());
  go.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Takes the first living child with a matching name at each level and does not go back to try a
// namesake: for "a/b", only the first "a" is searched for "b". An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current != nullptr) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (!child->gameObject().IsDestroyed() && child->gameObject().name() == part) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The list is one shorter after the erase, so the clamp turns childCount() into the end
  // position: of 3 children, index 3 becomes 2, behind the remaining two.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  parent_->TreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::Fields(FieldVisitor& visitor) {
  visitor.Field("localPosition", localPosition_);
  // Has to follow the position field: its closing LocalChanged also covers a position the visitor
  // wrote.
  RotationScaleFields(visitor);
}

void Transform::RotationScaleFields(FieldVisitor& visitor) {
  visitor.Value("localEulerAngles", ValueSlot{[this] { return nlohmann::json(localEulerAngles()); },
                                              [this](const nlohmann::json& j) { set_localEulerAngles(j.get<glm::vec3>()); }});
  visitor.Field("localScale", localScale_);
  // The visitor may have written the fields.
  LocalChanged();
}

}  // namespace platform
