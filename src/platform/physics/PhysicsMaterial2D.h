#pragma once
// Surface of a collider: how much it slides and how much it bounces. Two touching surfaces mix as
// the geometric mean of their frictions and the larger of their bouncinesses.
#include "platform/engine/FieldVisitor.h"

namespace platform {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;

  void Fields(FieldVisitor& v) {
    v.Field("friction", friction);
    v.Field("bounciness", bounciness);
  }
};

}  // namespace platform
