#pragma once
// A closed outline of points in the object's local plane (offset added). A concave or many-cornered
// outline is split into triangles; an outline that crosses itself is left out with a warning.
#include "platform/physics/PointsCollider2D.h"

namespace platform {

class PolygonCollider2D final : public PointsCollider2D {
 protected:
  void CreateShapes(const glm::mat3& toBody) override;
};

}  // namespace platform
