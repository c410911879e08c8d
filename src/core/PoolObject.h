#pragma once
// Marks an object as belonging to a pool of ResourceManager and remembers which one.
#include <string>

#include "platform/engine/Component.h"

namespace QvGame {

class PoolObject : public platform::Behaviour {
 public:
  // Once, when the pool creates the object.
  virtual void Init() {}
  // Each time the object goes back into its pool.
  virtual void Reset() {}
  // True for an object that is always used under one parent: back in its pool it stays there,
  // hidden, rather than moving under the pool's root and back again for every use.
  virtual bool StaysInPlaceWhenPooled() const { return false; }

  void Fields(platform::FieldVisitor& v) override;

  std::string poolName;
  bool isPooled = false;
};

// Adds the pool component a pool puts on objects whose template has none.
using PoolObjectType = PoolObject* (*)(platform::GameObject&);
template <class T>
PoolObject* AddPoolObject(platform::GameObject& go);

}  // namespace QvGame

#include "platform/engine/GameObject.h"

namespace QvGame {
template <class T>
PoolObject* AddPoolObject(platform::GameObject& go) {
  return go.AddComponent<T>();
}
}  // namespace QvGame
