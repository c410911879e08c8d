#pragma once
// A rectangle of the given size centred on the offset; it takes the transform's rotation and scale.
#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void set_size(glm::vec2 value);

  void Fields(FieldVisitor& v) override;

 protected:
  void CreateShapes(const glm::mat3& toBody) override;

 private:
  glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace platform
