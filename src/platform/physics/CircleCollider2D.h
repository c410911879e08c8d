#pragma once
// A circle; under a non-uniform scale its radius follows the larger of the x and y scales.
#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void set_radius(float value);

  void Fields(FieldVisitor& v) override;

 protected:
  void CreateShapes(const glm::mat3& toBody) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
