#pragma once
// An open line through points in the object's local plane (offset added), solid from both sides.
#include "platform/physics/PointsCollider2D.h"

namespace platform {

class EdgeCollider2D final : public PointsCollider2D {
 protected:
  void CreateShapes(const glm::mat3& toBody) override;
};

}  // namespace platform
