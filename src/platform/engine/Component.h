#pragma once
// A component is owned by one game object. Behaviour adds the lifecycle hooks, the enabled flag
// and step sequences; every component but the transform is a behaviour.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace platform {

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
  // Physics callbacks, delivered after the step.
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
  virtual void OnCollisionEnter2D(Collision2D& collision) {}
  virtual void OnCollisionExit2D(Collision2D& collision) {}

  // Engine side: every live behaviour in creation order, and the frame phases.
  static const std::vector<Behaviour*>& All();
  void StepCoroutines(WaitPhase phase);
  bool started() const { return started_; }
  void RunStart();

 private:
  friend class GameObject;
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
  std::vector<Running> coroutines_;
  int stepping_ = 0;  // > 0 while this behaviour's sequences run, so stops are deferred
};

}  // namespace platform
