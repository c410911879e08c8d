/*
 * Emits, moves and ages particles in world space, once a frame from the Particles stage of
 * AnimationSystem. Each step first simulates the living particles, then emits what the bursts and
 * the rate owe for the time passed. particles_ and starts_ are parallel arrays and must grow,
 * shrink and clear together. A shared list of systems, filled by Awake, feeds the renderer through
 * All().
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

PEGDROP_REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = 9.81f;

// Holds Refs and not plain pointers, so All() can recognise destroyed systems and drop them.
std::vector<Ref<ParticleSystem>>& Systems() {
  static std::vector<Ref<ParticleSystem>> systems;
  return systems;
}

// Linear between keys ordered by time; the ends hold.
template <class Key, class Get>
auto OverLife(const std::vector<Key>& keys, float life, Get get) {
  // Needs at least one key, which ColorAt and SizeAt check first. The keys are not sorted here,
  // unlike the bursts, so they must already be in time order.
  if (life <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i)
    if (life <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      // With values 1 at 0.25 and 3 at 0.75, a life of 0.5 gives u = 0.5 and the result 2.
      float u = span > 0 ? (life - keys[i - 1].time) / span : 1.0f;
      return get(keys[i - 1]) * (1 - u) + get(keys[i]) * u;
    }
  return get(keys.back());
}

}  // namespace

void ParticleSystem::Burst::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("count", count);
}

void ParticleSystem::ColorKey::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("color", color);
}

void ParticleSystem::SizeKey::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("size", size);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("looping", looping);
  v.Field("playOnAwake", playOnAwake);
  v.Field("unscaledTime", unscaledTime);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startColor", startColor);
  v.Field("gravityModifier", gravityModifier);
  v.Field("emissionRate", emissionRate);
  v.StructList("bursts", bursts);
  v.Field("direction", direction);
  v.Field("coneAngle", coneAngle);
  v.Field("shapeRadius", shapeRadius);
  v.StructList("colorOverLifetime", colorOverLifetime);
  v.StructList("sizeOverLifetime", sizeOverLifetime);
  v.Field("maxParticles", maxParticles);
  v.Field("sprite", sprite);
  v.Field("sortingLayerName", sortingLayerName);
  v.Field("sortingOrder", sortingOrder);
}

// Includes disabled systems. The pointers last only as long as their components, so fetch the list
// again instead of storing it.
std::vector<ParticleSystem*> ParticleSystem::All() {
  auto& systems = Systems();
  std::erase_if(systems, [](const Ref<ParticleSystem>& s) { return !s.alive(); });
  std::vector<ParticleSystem*> out;
  for (auto& s : systems) out.push_back(s.get());
  return out;
}

// A second registration would simulate the system twice a frame and list it twice for drawing.
void ParticleSystem::Awake() {
  if (registered_) return;
  registered_ = true;
  AnimationSystem::Add(*this, AnimationSystem::Order::Particles, [this] { Animate(); });
  Systems().emplace_back(this);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// A pooled effect comes back clean.
void ParticleSystem::OnDisable() { Stop(true); }

// Does nothing while already emitting. After a Stop it restarts the cycle from zero, and particles
// still alive stay.
void ParticleSystem::Play() {
  if (emitting_) return;
  // Animate walks the bursts forward with nextBurst_, so they must be in time order.
  std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  time_ = 0;
  rateCarry_ = 0;
  nextBurst_ = 0;
  playing_ = emitting_ = true;
}

// Animate does not look at playing_, so remaining particles go on moving and ageing after a Stop
// without clear.
void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
  starts_.clear();
}

// Works on a stopped system too. What exceeds maxParticles is dropped, not emitted later, and a
// zero or negative count emits nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Particle p;
  glm::vec3 origin = transform().position();
  if (shapeRadius > 0) {
    float angle = Random::Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the disc's area: a random 0.25 gives half the
    // radius, and that inner circle holds a quarter of the area.
    float r = shapeRadius * std::sqrt(Random::Value());
    origin += glm::vec3(std::cos(angle) * r, std::sin(angle) * r, 0);
  }
  p.position = origin;
  // The direction is taken in world space, so turning the object does not turn the cone. A zero
  // vector cannot be normalised and falls back to up.
  glm::vec3 dir = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, 1, 0);
  float spread = glm::radians(Random::Range(-coneAngle, coneAngle));
  float c = std::cos(spread), s = std::sin(spread);
  dir = {dir.x * c - dir.y * s, dir.x * s + dir.y * c, dir.z};
  p.velocity = dir * Random::Range(startSpeed.x, startSpeed.y);
  // The floor keeps Simulate from dividing by a zero lifetime.
  p.lifetime = std::max(0.001f, Random::Range(startLifetime.x, startLifetime.y));
  p.size = Random::Range(startSize.x, startSize.y);
  p.color = startColor;
  particles_.push_back(p);
  starts_.push_back({p.size, p.color});
}

glm::vec4 ParticleSystem::ColorAt(float life) const {
  if (colorOverLifetime.empty()) return glm::vec4(1.0f);
  return OverLife(colorOverLifetime, life, [](const ColorKey& k) { return k.color; });
}

float ParticleSystem::SizeAt(float life) const {
  if (sizeOverLifetime.empty()) return 1.0f;
  return OverLife(sizeOverLifetime, life, [](const SizeKey& k) { return k.size; });
}

void ParticleSystem::Animate() {
  float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  // Without unscaledTime, a paused game stops both movement and emission here.
  if (dt <= 0) return;
  Simulate(dt);
  if (emitting_) {
    float before = time_;
    time_ += dt;
    // Bursts and the rate of each cycle the step passes through.
    while (emitting_) {
      // Each pass covers the part of the step inside one cycle. With duration 5, a step of 0.3
      // from 4.9 covers 4.9 to 5, then 0 to 0.2. Bursts timed after the duration never fire.
      float cycleEnd = std::min(time_, duration);
      while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleEnd) Emit(bursts[nextBurst_++].count);
      rateCarry_ += emissionRate * (cycleEnd - before);
      int due = static_cast<int>(rateCarry_ + 1e-4f);  // 20 steps of 1/20 make 20, not 19.99
      // Keeps the fraction for later steps, across cycles too: 10 a second at 1/60 s adds about
      // 0.17 a frame, so one particle appears every sixth frame.
      rateCarry_ -= due;
      Emit(due);
      if (time_ < duration) break;
      if (!looping) {
        emitting_ = false;
        break;
      }
      time_ -= duration;
      before = 0;
      nextBurst_ = 0;
      // Subtracting a zero duration would never bring time_ below it, and the loop would not end.
      if (duration <= 0) break;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, so removal is cheap but order is not kept. i stays put
      // because the moved particle has not been stepped yet, and starts_ must make the same move.
      particles_[i] = particles_.back();
      particles_.pop_back();
      starts_[i] = starts_.back();
      starts_.pop_back();
      continue;
    }
    p.velocity.y -= gravityModifier * kGravity * dt;
    p.position += p.velocity * dt;
    float life = p.age / p.lifetime;
    // Computed from the start values and not the current ones, so factors do not pile up: size 0.3
    // at factor 0.5 stays 0.15 however many frames pass.
    p.color = starts_[i].color * ColorAt(life);
    p.size = starts_[i].size * SizeAt(life);
    ++i;
  }
}

}  // namespace platform
