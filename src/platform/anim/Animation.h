#pragma once
// The legacy clip player: named clips on one object, each with a state (time, speed, wrap mode).
// Play starts a clip (stopping the others); it advances on game time in the frame's animation
// stage, or the caller drives it by setting a state's normalised time and calling Sample.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  float length() const { return clip_->length; }
  float time = 0;
  float speed = 1;
  WrapMode wrapMode = WrapMode::Once;
  bool enabled = false;  // playing

  float normalizedTime() const { return length() > 0 ? time / length() : 1.0f; }
  void set_normalizedTime(float t) { time = t * length(); }

 private:
  friend class Animation;
  struct Binding {
    Ref<GameObject> target;
    bool resolved = false;
  };
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Binding> bindings_;  // one per curve
};

class Animation : public Behaviour {
 public:
  std::vector<std::string> clips;  // resource paths
  std::string clip;                // the clip Play() and playAutomatically start (default: the first)
  bool playAutomatically = true;

  bool Play();
  // False (logged) when there is no such clip.
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;
  // The state of a clip, or null.
  AnimationState* operator[](const std::string& name);
  // Applies every playing clip at its current time.
  void Sample();
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  void Awake() override;
  void Start() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void LoadClips();
  void Animate();
  void Apply(AnimationState& state);

  std::vector<AnimationState> states_;
  std::vector<std::string> loaded_;  // the clip paths states_ was built from
  bool registered_ = false;
};

}  // namespace platform
