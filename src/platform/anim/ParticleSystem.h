#pragma once
// Particles as plain data: emitted in bursts and at a rate from the object's position into a cone
// around a direction, falling with gravity, tinted and sized over their life. The system simulates
// in world space; the renderer reads particles() and draws each with `sprite`.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};  // start colour × colour over life
  float size = 1;         // start size × size over life, world units
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Behaviour {
 public:
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    void Fields(FieldVisitor& v);
  };
  struct ColorKey {
    float time = 0;  // 0 birth .. 1 death
    glm::vec4 color{1.0f};
    void Fields(FieldVisitor& v);
  };
  struct SizeKey {
    float time = 0;
    float size = 1;  // times the start size
    void Fields(FieldVisitor& v);
  };

  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  bool unscaledTime = false;
  glm::vec2 startLifetime{1.0f, 1.0f};  // random between x and y
  glm::vec2 startSpeed{2.0f, 2.0f};
  glm::vec2 startSize{0.3f, 0.3f};
  glm::vec4 startColor{1.0f};
  float gravityModifier = 0;       // times 9.81 world units per second squared, downwards
  float emissionRate = 10;         // particles per second
  std::vector<Burst> bursts;
  glm::vec3 direction{0, 1, 0};
  float coneAngle = 25;            // degrees either side of the direction, in the xy plane
  float shapeRadius = 0;           // emitted from a disc of this radius
  std::vector<ColorKey> colorOverLifetime;  // empty: the start colour throughout
  std::vector<SizeKey> sizeOverLifetime;    // empty: the start size throughout
  int maxParticles = 1000;
  std::string sprite;  // resource path of the particle picture
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Play();
  // Stops emitting; living particles finish their lives unless clear is set.
  void Stop(bool clear = false);
  void Clear();
  // Emits count particles now.
  void Emit(int count);

  // Playing: emitting, or its particles still alive after a cycle that does not loop.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // Every live particle system, for the renderer.
  static std::vector<ParticleSystem*> All();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void Animate();
  void Simulate(float dt);
  void EmitOne();
  glm::vec4 ColorAt(float life) const;
  float SizeAt(float life) const;

  struct StartValues {
    float size;
    glm::vec4 color;
  };
  std::vector<Particle> particles_;
  std::vector<StartValues> starts_;  // beside particles_, index for index
  float time_ = 0;
  float rateCarry_ = 0;       // fraction of a particle owed by the rate
  size_t nextBurst_ = 0;      // bursts of this cycle already fired
  bool playing_ = false;
  bool emitting_ = false;
  bool registered_ = false;
};

}  // namespace platform
