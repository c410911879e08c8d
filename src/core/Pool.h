#pragma once
// Ready-made inactive copies of one template, handed out and taken back. The pool never hands out
// its last available object: it grows first.
#include <string>
#include <vector>

#include "core/PoolInflationType.h"
#include "core/PoolObject.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class Pool {
 public:
  // Creates the root object under parent and the first copy; check Valid() afterwards.
  Pool(std::string poolName, std::string templatePath, int initialCount, PoolInflationType type,
       PoolObjectType poolObjectType, platform::Transform& parent);

  bool Valid() const { return !availableObjStack.empty(); }
  platform::GameObject* NextAvailableObject(bool autoActive);
  void ReturnObjectToPool(PoolObject& po);
  // Destroys the available objects and the root; objects handed out stay where they are.
  void Destroy();

  const std::string& poolName() const { return poolName_; }
  int objectsInUse() const { return objectsInUse_; }
  int availableCount() const { return static_cast<int>(availableObjStack.size()); }

 private:
  // A new copy of the template with its pool component initialised; null when it cannot be built.
  PoolObject* NewObjectInstance();
  void AddObjectToPool(PoolObject& po);
  void Grow(int count);

  std::vector<platform::Ref<PoolObject>> availableObjStack;
  platform::Ref<platform::GameObject> rootObj;
  PoolInflationType inflationType;
  std::string poolName_;
  std::string templatePath_;
  PoolObjectType poolObjectType_;
  int objectsInUse_ = 0;
};

}  // namespace QvGame
