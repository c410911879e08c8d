#pragma once
// A closed outline of points in the object's local plane (offset added). A concave or many-cornered
// outline is split into triangles; an outline that crosses itself is left out with a warning.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void set_points(std::vector<glm::vec2> value);

  void Fields(FieldVisitor& v) override;

 protected:
  void CreateShapes(const glm::mat3& toBody) override;

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace platform
