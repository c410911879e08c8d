/*
 * Advances animation entries on numbered tracks, mixes them into one skeleton pose and writes that
 * pose to the child objects named like the bones. EnsureData loads the skeleton and sizes the
 * per-bone arrays, and SetAnimation and AddAnimation fill the tracks. Animate then advances each
 * track and calls ApplyPose once a frame. Entries point into the loaded skeleton data, so tracks
 * must be dropped whenever that data changes. Complete runs in the middle of advancing and may
 * alter the tracks, which the generation counter detects.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(SkeletonAnimation);

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// Depth first, without testing the starting object: a match deep under an earlier child wins over
// a later direct child of the same name.
Transform* FindDescendant(Transform& from, const std::string& name) {
  for (Transform* child : from.children()) {
    if (child->gameObject().name() == name) return child;
    if (Transform* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
  float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void SkeletonAnimation::Fields(FieldVisitor& v) {
  v.Field("skeletonDataAsset", skeletonDataAsset);
  v.Field("animationName", animationName);
  v.Field("loop", loop);
  v.Field("timeScale", timeScale);
  v.Field("unscaledTime", unscaledTime);
}

// Registers even without a usable skeleton, so one assigned later still animates once SetAnimation
// or AddAnimation has loaded it.
void SkeletonAnimation::Awake() {
  if (!registered_) AnimationSystem::Add(*this, AnimationSystem::Order::Skeletons, [this] { Animate(); });
  registered_ = true;
  if (!EnsureData()) return;
  if (!animationName.empty()) SetAnimation(0, animationName, loop);
  ApplyPose();
}

// Called before tracks are changed, so assigning another skeletonDataAsset takes effect at the
// next SetAnimation or AddAnimation. A failed load leaves data_ null, and the next call tries
// again.
bool SkeletonAnimation::EnsureData() {
  if (skeletonDataAsset.empty()) return false;
  if (data_ && loadedAsset_ == skeletonDataAsset) return true;
  loadedAsset_ = skeletonDataAsset;
  data_ = SkeletonData::Load(skeletonDataAsset);
  // The entries hold raw pointers into the previous skeleton's data and must not outlive it.
  tracks_.clear();
  pose_.clear();
  if (!data_) {
    Log::Error("skeleton animation on \"{}\": skeleton \"{}\" cannot be used", gameObject().name(), skeletonDataAsset);
    return false;
  }
  pose_.resize(data_->bones().size());
  RefreshBoneObjects();
  return true;
}

void SkeletonAnimation::RefreshBoneObjects() {
  boneObjects_.clear();
  if (!data_) return;
  // Adds an entry for every bone, null where no object has its name, so boneObjects_ keeps the
  // same indices as bones() and pose_.
  for (const BoneData& bone : data_->bones()) boneObjects_.emplace_back(FindDescendant(transform(), bone.name));
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::MakeEntry(const std::string& name, bool loopIt) const {
  const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (!animation) {
    Log::Error("skeleton animation on \"{}\": no animation \"{}\" in skeleton \"{}\"", gameObject().name(), name,
               skeletonDataAsset);
    return std::nullopt;
  }
  Entry e;
  e.animation = animation;
  e.loop = loopIt;
  e.nextEnd = animation->duration;
  return e;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loopIt) {
  if (!EnsureData()) return false;
  // The entry is made before the track is touched, so an unknown name leaves the current animation
  // playing.
  auto entry = MakeEntry(name, loopIt);
  if (!entry) return false;
  Track& t = tracks_[track];
  t.current = *entry;
  t.queue.clear();
  t.switchAt = -1;
  // Tells an Advance that is inside Complete for this track that its entry is gone.
  ++t.generation;
  // Shows the new animation's first pose at once instead of at the next frame.
  ApplyPose();
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
  if (!EnsureData()) return false;
  Track& t = tracks_[track];
  if (!t.current) return SetAnimation(track, name, loopIt);
  auto entry = MakeEntry(name, loopIt);
  if (!entry) return false;
  entry->delay = std::max(0.0f, delay);
  t.queue.push_back(*entry);
  return true;
}

// Empties the track but keeps it in the map, because Advance may hold a reference to it while
// Complete runs and ClearTracks is iterating over the map.
void SkeletonAnimation::ClearTrack(int track) {
  if (auto it = tracks_.find(track); it != tracks_.end()) {
    ++it->second.generation;
    it->second.current.reset();
    it->second.queue.clear();
    it->second.switchAt = -1;
  }
}

void SkeletonAnimation::ClearTracks() {
  for (auto& [index, t] : tracks_) ClearTrack(index);
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second.current ? it->second.current->animation->name : std::string();
}

float SkeletonAnimation::TrackTime(int track) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second.current ? it->second.current->time : 0.0f;
}

void SkeletonAnimation::Animate() {
  if (!data_) return;
  float dt = (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * timeScale;
  advancing_.clear();
  for (auto& [index, t] : tracks_) advancing_.push_back(index);
  for (int index : advancing_) Advance(index, dt);
  ApplyPose();
}

// Moves one track on by dt, reports the ends it passes and hands over to the queue when its time
// comes.
void SkeletonAnimation::Advance(int index, float dt) {
  Track& t = tracks_[index];
  if (!t.current) return;
  const int generation = t.generation;
  Entry& e = *t.current;
  e.time += dt;
  // One event per end passed, so a long frame does not swallow loops.
  while (e.time >= e.nextEnd) {
    float end = e.nextEnd;
    // e.time keeps growing over loops. With duration 0.5, a step from 0.4 to 1.2 passes the ends
    // at 0.5 and 1.0, so Complete runs twice and nextEnd becomes 1.5. A one-shot or zero-length
    // animation gets kNever, which ends the loop.
    e.nextEnd = e.loop && e.animation->duration > 0 ? end + e.animation->duration : kNever;
    if (Complete) Complete(e.animation->name);
    if (t.generation != generation) return;  // the event replaced the track
    // After the event, which may have queued what comes next.
    if (!t.queue.empty() && t.switchAt < 0) t.switchAt = end + t.queue.front().delay;
  }
  // Queued behind an animation that already ended: it follows after its delay.
  if (!t.queue.empty() && t.switchAt < 0 && e.nextEnd == kNever) t.switchAt = e.time + t.queue.front().delay;
  if (t.switchAt >= 0 && e.time >= t.switchAt) {
    // Taken before the assignment below, since e refers to t.current. If a 1 s clip has reached
    // 1.25 and the next has no delay, the next starts 0.25 in.
    float leftover = e.time - t.switchAt;
    t.current = t.queue.front();
    t.queue.pop_front();
    t.switchAt = -1;
    // Recursion lets a short queued animation also end, and hand over in turn, within the same
    // frame.
    Advance(index, leftover);
  }
}

void SkeletonAnimation::ApplyPose() {
  if (!data_) return;
  const auto& bones = data_->bones();
  std::vector<BonePose>& local = localPose_;
  local.resize(bones.size());
  // Starting from the setup pose each time keeps nothing from the last frame, so bones without
  // keys return to their setup.
  for (size_t i = 0; i < bones.size(); ++i) local[i] = bones[i].setup;
  // The map runs in ascending track order, so a higher track's values overwrite a lower one's.
  for (auto& [index, t] : tracks_) {
    if (!t.current) continue;
    const Entry& e = *t.current;
    float d = e.animation->duration;
    // A loop wraps, so 2.5 s into a 1 s clip samples 0.5. A one-shot holds its final pose.
    float time = e.loop && d > 0 ? std::fmod(e.time, d) : std::min(e.time, d);
    for (const BoneTimeline& timeline : e.animation->timelines) timeline.Apply(time, local[timeline.bone]);
  }
  // Parents come first, so each bone composes onto a finished parent.
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].parent < 0) {
      pose_[i] = local[i];
      continue;
    }
    const BonePose& p = pose_[bones[i].parent];
    // A parent at (1, 0), turned 90 degrees and scaled 2, puts a child at local (1, 0) at (1, 2):
    // scaled to (2, 0), rotated to (0, 2), then shifted.
    pose_[i].position = p.position + Rotate(p.scale * local[i].position, p.rotation);
    pose_[i].rotation = p.rotation + local[i].rotation;
    pose_[i].scale = p.scale * local[i].scale;
  }
  Transform& root = transform();
  for (size_t i = 0; i < boneObjects_.size(); ++i) {
    Transform* object = boneObjects_[i].get();
    if (!object) continue;
    const BonePose& pose = pose_[i];
    // The pose is relative to the skeleton's object, so for a direct child it is already the local
    // transform.
    if (object->parent() == &root) {
      object->set_localPosition({pose.position, object->localPosition().z});
      object->set_localEulerAngles({0, 0, pose.rotation});
      object->set_localScale({pose.scale, object->localScale().z});
      continue;
    }
    // Deeper objects are placed through world space, whatever lies between them and the root.
    // Parent bones come first, so an object nested under its parent bone's object is set after
    // that one has moved.
    glm::vec3 world = root.TransformPoint({pose.position, 0});
    object->set_position({world.x, world.y, object->position().z});
    object->set_rotation(root.rotation() * glm::angleAxis(glm::radians(pose.rotation), glm::vec3(0, 0, 1)));
    glm::vec3 parentScale = object->parent() ? object->parent()->lossyScale() : glm::vec3(1);
    glm::vec3 rootScale = root.lossyScale();
    // Dividing by the parent's world scale cancels what the object inherits: pose 1, root 2 and
    // parent 4 give a local 0.5, which is 2 in the world.
    object->set_localScale({pose.scale.x * rootScale.x / parentScale.x, pose.scale.y * rootScale.y / parentScale.y,
                            object->localScale().z});
  }
}

bool SkeletonAnimation::HasBone(const std::string& bone) const { return data_ && data_->FindBone(bone) >= 0; }

glm::vec3 SkeletonAnimation::BoneWorldPosition(const std::string& bone) const {
  int i = data_ ? data_->FindBone(bone) : -1;
  // Reads the pose left by the last ApplyPose, and the empty check covers a skeleton without a
  // pose.
  if (i < 0 || pose_.empty()) return transform().position();
  return transform().TransformPoint({pose_[i].position, 0});
}

float SkeletonAnimation::BoneWorldRotation(const std::string& bone) const {
  int i = data_ ? data_->FindBone(bone) : -1;
  float own = transform().eulerAngles().z;
  // The angles are simply added and not wrapped: 300 plus 90 gives 390.
  return i < 0 || pose_.empty() ? own : own + pose_[i].rotation;
}

}  // namespace platform
