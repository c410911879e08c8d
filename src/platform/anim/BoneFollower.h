#pragma once
// Keeps its object on a bone of a skeleton animation: world position (its own z kept) and,
// optionally, rotation. Disabled, it leaves the object where it is.
#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class BoneFollower : public Behaviour {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  bool followBoneRotation = false;

  // Moves onto the bone now (it also does so every frame, after the skeletons).
  void Follow();

  void Awake() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  bool registered_ = false;
};

}  // namespace platform
