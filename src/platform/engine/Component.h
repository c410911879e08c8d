#pragma once
// A component is owned by one game object. Behaviour adds the lifecycle hooks, the enabled flag
// and step sequences; every component but the transform is a behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace platform {

class BehaviourList;
class GameObject;
class Transform;
class FieldVisitor;
class Collider2D;
class Collision2D;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Lists the fields a prefab may set; the registered type name comes from the registry.
  virtual void Fields(FieldVisitor& visitor) {}

 protected:
  void DestroyDeferred() override;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

// The passes of the frame that walk behaviours, each over its own members only.
enum class FramePass : uint8_t { Start, Update, LateUpdate, Coroutines };
constexpr uint8_t PassBit(FramePass pass) { return static_cast<uint8_t>(1u << static_cast<unsigned>(pass)); }

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isActiveAndEnabled() const;

  // Starts a step sequence owned by this behaviour: its first step runs now; it stops when the
  // behaviour is destroyed or its object deactivated. Returns an id for StopCoroutine, 0 when the
  // sequence could not start (the object is inactive) or ended in its first step.
  uint64_t StartCoroutine(Coroutine routine);
  void StopCoroutine(uint64_t id);
  void StopAllCoroutines();
  bool HasCoroutines() const { return !coroutines_.empty(); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  // Runs while a full-screen cover stands the game still: the cover's own behaviours.
  virtual bool RunsUnderCover() const { return false; }
  // Physics callbacks, delivered after the step.
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
  virtual void OnCollisionEnter2D(Collision2D& collision) {}
  virtual void OnCollisionExit2D(Collision2D& collision) {}

  // Engine side: every live behaviour in creation order, the members of each pass of the frame,
  // and the passes' calls.
  static const std::vector<Behaviour*>& All();
  static BehaviourList& Members(FramePass pass);
  void StepCoroutines(WaitPhase phase);
  bool started() const { return started_; }
  void RunStart();

 private:
  friend class GameObject;
  template <class T, class... Args>
  friend std::unique_ptr<T> MakeBehaviour(Args&&... args);
  // The lifecycle's enable and disable transitions; the behaviour joins or leaves its passes.
  void EnableIfDue();
  void DisableIfEnabled();
  void Join(FramePass pass);
  void Leave(FramePass pass);
  bool Overrides(FramePass pass) const { return (overrides_ & PassBit(pass)) != 0; }

  struct Running {
    uint64_t id;
    Coroutine routine;
    bool stopped = false;
  };
  void ReapStopped();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable did not yet
  // Which of Start, Update and LateUpdate the type overrides (all, when it was made without
  // MakeBehaviour), and the passes it is a member of now.
  uint8_t overrides_ = PassBit(FramePass::Start) | PassBit(FramePass::Update) | PassBit(FramePass::LateUpdate);
  uint8_t joined_ = 0;
  std::vector<Running> coroutines_;
  int stepping_ = 0;  // > 0 while this behaviour's sequences run, so stops are deferred
};

// Which of Start, Update and LateUpdate type T overrides. One that T declares out of reach (not
// public) cannot be compared and counts as an override.
template <class T>
constexpr uint8_t OverriddenPasses() {
  using Plain = void (Behaviour::*)();
  uint8_t passes = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), Plain>; }) passes |= PassBit(FramePass::Start);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) passes |= PassBit(FramePass::Update);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; })
    passes |= PassBit(FramePass::LateUpdate);
  return passes;
}

// A new behaviour that takes part only in the passes its type overrides.
template <class T, class... Args>
std::unique_ptr<T> MakeBehaviour(Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  static_cast<Behaviour&>(*made).overrides_ = OverriddenPasses<T>();
  return made;
}

}  // namespace platform
