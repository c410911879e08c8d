#pragma once
// Base of everything that lives in a scene: a name, a unique id and a destroyed flag that
// references observe.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Shared between an object and every Ref to it; outlives the object so stale refs test false.
struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Ids start at one so that zero can stand for none.
  uint64_t GetInstanceID() const { return id_; }
  // The id the next object will get: every object made before it has a smaller one.
  static uint64_t NextInstanceID();
  bool IsDestroyed() const { return !life_->alive; }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

  // How many objects have stopped existing so far: while it stays the same, every object that
  // existed when it was read still does.
  static uint64_t DestroyedCount() { return destroyedCount_; }

  // Deferred: the object is marked at the end of the frame and removed then.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }

 protected:
  friend class GameObject;
  // Called when the object is really going away; references test false from then on.
  void MarkDestroyed() {
    if (life_->alive) ++destroyedCount_;
    life_->alive = false;
  }
  virtual void DestroyDeferred() = 0;

 private:
  std::string name_;
  uint64_t id_;
  std::shared_ptr<ObjectLife> life_;
  static inline uint64_t destroyedCount_ = 0;
};

}  // namespace platform
