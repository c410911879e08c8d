#pragma once
// What a collision callback learns about the contact, seen from the receiving collider's side.
// Valid for the duration of the callback.
#include <array>
#include <span>

#include <glm/glm.hpp>

namespace platform {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};  // points from the other collider towards the receiving one
};

class Collision2D {
 public:
  Collision2D(Collider2D& self, Collider2D& other, glm::vec2 relativeVelocity)
      : self_(&self), other_(&other), relativeVelocity_(relativeVelocity) {}

  // The collider that was hit, and the receiving one.
  Collider2D& collider() const { return *other_; }
  Collider2D& otherCollider() const { return *self_; }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  GameObject& gameObject() const;
  Transform& transform() const;
  // Velocity of the other body relative to the receiving one when the contact began.
  glm::vec2 relativeVelocity() const { return relativeVelocity_; }

  int contactCount() const { return count_; }
  const ContactPoint2D& GetContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }
  std::span<const ContactPoint2D> contacts() const { return {contacts_.data(), static_cast<size_t>(count_)}; }
  void AddContact(const ContactPoint2D& contact) {
    if (count_ < static_cast<int>(contacts_.size())) contacts_[static_cast<size_t>(count_++)] = contact;
  }

 private:
  Collider2D* self_;
  Collider2D* other_;
  glm::vec2 relativeVelocity_;
  std::array<ContactPoint2D, 2> contacts_{};  // a 2D manifold has at most two points
  int count_ = 0;
};

}  // namespace platform
