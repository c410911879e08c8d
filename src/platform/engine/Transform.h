#pragma once
// Position, rotation and scale relative to the parent, and the parent-child tree.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class Transform : public Component {
 public:
  ~Transform() override;

  virtual glm::vec3 localPosition() const { return localPosition_; }
  virtual void set_localPosition(const glm::vec3& p) { localPosition_ = p; }
  const glm::quat& localRotation() const { return localRotation_; }
  void set_localRotation(const glm::quat& q) { localRotation_ = q; }
  const glm::vec3& localScale() const { return localScale_; }
  void set_localScale(const glm::vec3& s) { localScale_ = s; }
  // Euler angles in degrees (z is the 2D rotation).
  glm::vec3 localEulerAngles() const;
  void set_localEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void set_position(const glm::vec3& p);
  glm::quat rotation() const;
  void set_rotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void set_eulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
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

  void Fields(FieldVisitor& visitor) override;

 protected:
  void RotationScaleFields(FieldVisitor& visitor);

 private:
  friend class GameObject;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;  // not owned: the scene owns the objects
};

}  // namespace platform
