/*
 * Moves its object onto a skeleton's bone through one callback registered in the Followers stage,
 * after the skeletons, so Follow reads the pose of the current frame. A missing skeleton or an
 * unknown bone leaves the object untouched.
 */
#include "platform/anim/BoneFollower.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Fields(FieldVisitor& v) {
  v.Field("skeletonAnimation", skeletonAnimation);
  v.Field("boneName", boneName);
  v.Field("followBoneRotation", followBoneRotation);
}

void BoneFollower::Awake() {
  // registered_ keeps a repeated Awake from adding a second callback.
  if (!registered_) AnimationSystem::Add(*this, AnimationSystem::Order::Followers, [this] { Follow(); });
  registered_ = true;
}

void BoneFollower::Follow() {
  SkeletonAnimation* skeleton = skeletonAnimation.get();
  if (!skeleton || !skeleton->HasBone(boneName)) return;
  glm::vec3 p = skeleton->BoneWorldPosition(boneName);
  Transform& t = transform();
  t.set_position({p.x, p.y, t.position().z});
  if (followBoneRotation) t.set_eulerAngles({0, 0, skeleton->BoneWorldRotation(boneName)});
}

}  // namespace platform
