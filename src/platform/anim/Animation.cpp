/*
 * Plays named clips by advancing a time per state and writing the sampled curves to the object's
 * tree. Awake hands Animate to the animation system and loads the clips into states; Play enables
 * one state, Animate moves its time, and Apply samples each curve and sends the value through the
 * AnimatedProperty table. Targets are looked up on first use and kept in the state's bindings.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(Animation);

void Animation::Fields(FieldVisitor& v) {
  v.Field("clips", clips);
  v.Field("clip", clip);
  v.Field("playAutomatically", playAutomatically);
}

void Animation::Awake() {
  // A second entry would advance time twice a frame, so registered_ lets only the first Awake add
  // one.
  if (!registered_) AnimationSystem::Add(*this, AnimationSystem::Order::Clips, [this] { Animate(); });
  registered_ = true;
  LoadClips();
}

void Animation::Start() {
  if (playAutomatically && !states_.empty()) Play();
}

void Animation::LoadClips() {
  if (loaded_ == clips) return;
  // Must be set before the loop: AddClip looks up its state through operator[], which calls
  // LoadClips again and has to return at once. It also means a path that fails is logged once, not
  // at each lookup.
  loaded_ = clips;
  for (const std::string& path : clips)
    if (auto loaded = AnimationClip::Load(path)) AddClip(loaded, loaded->name);
    else Log::Error("animation on \"{}\": clip \"{}\" cannot be used", gameObject().name(), path);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, const std::string& name) {
  if (!added) return;
  AnimationState* state = (*this)[name];
  // Growing states_ can move its elements, so a state pointer obtained earlier must not be kept
  // across adding a new name.
  if (!state) state = &states_.emplace_back();
  state->name_ = name;
  state->clip_ = std::move(added);
  state->wrapMode = state->clip_->wrapMode;
  // Apply indexes curves and bindings alike, so there must be one per curve. Fresh ones also drop
  // targets found for a replaced clip.
  state->bindings_.assign(state->clip_->curves.size(), {});
}

AnimationState* Animation::operator[](const std::string& name) {
  LoadClips();
  for (AnimationState& s : states_)
    if (s.name_ == name) return &s;
  return nullptr;
}

bool Animation::Play() {
  LoadClips();
  if (states_.empty()) return false;
  return Play(clip.empty() ? states_.front().name_ : clip);
}

bool Animation::Play(const std::string& name) {
  AnimationState* state = (*this)[name];
  if (!state) {
    Log::Error("animation on \"{}\": no clip \"{}\"", gameObject().name(), name);
    return false;
  }
  // The lookup comes first, so an unknown name leaves the current clip playing.
  for (AnimationState& s : states_) s.enabled = false;
  state->time = 0;
  state->enabled = true;
  return true;
}

void Animation::Stop() {
  for (AnimationState& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* s = (*this)[name]) {
    s->enabled = false;
    s->time = 0;
  }
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states_)
    if (s.enabled) return true;
  return false;
}

bool Animation::IsPlaying(const std::string& name) const {
  for (const AnimationState& s : states_)
    if (s.name_ == name) return s.enabled;
  return false;
}

void Animation::Animate() {
  for (AnimationState& s : states_) {
    if (!s.enabled) continue;
    s.time += Time::deltaTime * s.speed;
    float length = s.length();
    if (s.time < length) {
      Apply(s);
      continue;
    }
    switch (s.wrapMode) {
      case WrapMode::Loop:
        // The remainder carries the overshoot into the next round: length 0.5 and time 0.6 give
        // 0.1. A zero length is kept from fmod, which would return NaN.
        s.time = length > 0 ? std::fmod(s.time, length) : 0;
        Apply(s);
        break;
      case WrapMode::ClampForever:
        // The state stays enabled, so the end pose is written again each frame and isPlaying stays
        // true.
        s.time = length;
        Apply(s);
        break;
      case WrapMode::Once:
        // The last frame shows, then the clip stops and rewinds.
        s.time = length;
        // Has to run before the rewind, because Apply samples at state.time.
        Apply(s);
        s.enabled = false;
        s.time = 0;
        break;
    }
  }
}

void Animation::Sample() {
  for (AnimationState& s : states_)
    if (s.enabled) Apply(s);
}

void Animation::Apply(AnimationState& state) {
  const auto& curves = state.clip_->curves;
  for (size_t i = 0; i < curves.size(); ++i) {
    const AnimationCurve& curve = curves[i];
    AnimationState::Binding& binding = state.bindings_[i];
    if (!binding.resolved) {
      // Set before the search, so a missing child is searched for and logged once; later calls
      // find a null target and skip the curve.
      binding.resolved = true;
      Transform* t = curve.path.empty() ? &transform() : transform().Find(curve.path);
      if (t) binding.target.Reset(&t->gameObject());
      else Log::Error("animation \"{}\" on \"{}\": no child \"{}\"", state.name_, gameObject().name(), curve.path);
    }
    GameObject* target = binding.target.get();
    if (!target) continue;
    const AnimatedProperty* property = AnimatedProperty::Find(curve.property);
    if (!property || !property->set(*target, curve.Evaluate(state.time, property->stepped))) {
      Log::Error("animation \"{}\" on \"{}\": \"{}\" cannot drive \"{}\"", state.name_, gameObject().name(), curve.path,
                 curve.property);
      // With resolved still true, the curve stays silent until AddClip replaces the bindings.
      binding.target.Reset();  // said once
    }
  }
}

}  // namespace platform
