#pragma once
// Plays the animations of a skeleton resource on tracks and moves the child objects named like its
// bones, so that sprites attached to them move with the skeleton. A track plays one animation,
// looping or once, then the ones queued on it; Complete runs with the animation's name each time
// one reaches its end (every loop, for a looping one). Higher tracks override the bones they key.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class Transform;

class SkeletonAnimation : public Behaviour {
 public:
  std::string skeletonDataAsset;  // resource path of the skeleton
  std::string animationName;      // played on track 0 when the component wakes
  bool loop = false;
  float timeScale = 1;
  bool unscaledTime = false;  // real time, also while the game's time scale is 0
  std::function<void(const std::string& animationName)> Complete;

  // Replaces what the track plays; false (logged) when the skeleton has no such animation.
  bool SetAnimation(int track, const std::string& name, bool loop);
  // Queues an animation to start `delay` seconds after the current one's next end (at once on an
  // empty track).
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  // The animation a track plays, empty when none.
  std::string CurrentAnimation(int track = 0) const;
  // Seconds into the track's current animation (past its end for a finished one).
  float TrackTime(int track = 0) const;

  const SkeletonData* skeleton() const { return data_.get(); }
  // A bone in world space; the skeleton's own position when the bone does not exist.
  bool HasBone(const std::string& bone) const;
  glm::vec3 BoneWorldPosition(const std::string& bone) const;
  float BoneWorldRotation(const std::string& bone) const;  // degrees about z
  // Looks up the bone objects again (after children were added or renamed).
  void RefreshBoneObjects();

  void Awake() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  struct Entry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    float time = 0;
    float delay = 0;         // queued entries: wait after the previous one's end
    float nextEnd = 0;       // track time of the next completion
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
    float switchAt = -1;  // track time at which the queued entry takes over
    int generation = 0;   // changes when the track is replaced, so events can tell
  };

  bool EnsureData();
  std::optional<Entry> MakeEntry(const std::string& name, bool loop) const;
  void Animate();
  void Advance(int index, float dt);
  void ApplyPose();

  std::shared_ptr<const SkeletonData> data_;
  std::string loadedAsset_;
  std::map<int, Track> tracks_;
  std::vector<BonePose> pose_;  // skeleton-space pose of every bone
  std::vector<Ref<Transform>> boneObjects_;
  // Scratch kept between frames, so that a frame allocates nothing: the tracks to advance (taken
  // before advancing, as events may add tracks) and the bones' local poses.
  std::vector<int> advancing_;
  std::vector<BonePose> localPose_;
  bool registered_ = false;
};

}  // namespace platform
