/*
 * Keeps a stack of inactive copies of one template and counts those handed out. Copies enter
 * through AddObjectToPool, both when new and when returned, and leave from the top of the stack in
 * NextAvailableObject, which grows the pool first when fewer than two remain.
 */
#include "core/Pool.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"

namespace QvGame {

Pool::Pool(std::string poolName, std::string templatePath, int initialCount, PoolInflationType type,
           PoolObjectType poolObjectType, platform::Transform& parent)
    : inflationType(type), poolName_(std::move(poolName)), templatePath_(std::move(templatePath)), poolObjectType_(poolObjectType) {
  rootObj = platform::GameObject::Create(poolName_ + "Pool", &parent);
  PoolObject* first = NewObjectInstance();
  if (!first) return;
  AddObjectToPool(*first);
  // Comes on top of the first copy: an initialCount of 0 or 1 leaves two available, 2 leaves
  // three.
  Grow(std::max(initialCount, 1));
}

PoolObject* Pool::NewObjectInstance() {
  platform::GameObject* go = platform::Prefab::Instantiate(templatePath_, &rootObj->transform());
  if (!go) {
    platform::Log::Error("[ResourceManager] pool {}: template {} cannot be built", poolName_, templatePath_);
    return nullptr;
  }
  PoolObject* po = go->GetComponent<PoolObject>();
  if (!po) po = poolObjectType_ ? poolObjectType_(*go) : go->AddComponent<PoolObject>();
  // Set before Init, which may use the name, as ParticlePoolObject does in its error message.
  po->poolName = poolName_;
  po->Init();
  return po;
}

void Pool::Grow(int count) {
  for (int i = 0; i < count; ++i) {
    PoolObject* po = NewObjectInstance();
    if (!po) return;
    AddObjectToPool(*po);
  }
}

// New copies pass through here too, so Reset also runs before an object's first use.
void Pool::AddObjectToPool(PoolObject& po) {
  po.Reset();
  po.gameObject().SetActive(false);
  po.gameObject().set_name(poolName_);
  availableObjStack.emplace_back(&po);
  po.isPooled = true;
  if (!po.StaysInPlaceWhenPooled()) po.transform().SetParent(&rootObj->transform(), false);
}

platform::GameObject* Pool::NextAvailableObject(bool autoActive) {
  // Objects destroyed by other code while pooled are dropped, never handed out.
  std::erase_if(availableObjStack, [](const auto& ref) { return !ref; });
  if (availableObjStack.size() < 2) {
    int available = static_cast<int>(availableObjStack.size());
    // With DOUBLE, 3 in use and 1 available add 4 copies, making 8 in all; INCREMENT would add
    // one.
    Grow(inflationType == PoolInflationType::INCREMENT ? 1 : std::max(objectsInUse_, 0) + available);
  }
  // If growing failed, a last remaining copy is still handed out; null means that none was left.
  if (availableObjStack.empty()) return nullptr;
  PoolObject* po = availableObjStack.back().get();
  availableObjStack.pop_back();
  ++objectsInUse_;
  po->isPooled = false;
  if (autoActive && !po->gameObject().activeSelf()) po->gameObject().SetActive(true);
  return &po->gameObject();
}

void Pool::ReturnObjectToPool(PoolObject& po) {
  if (po.poolName != poolName_) {
    platform::Log::Error("Trying to add object to incorrect pool {} {}", po.gameObject().name(), poolName_);
    return;
  }
  --objectsInUse_;
  // Stacking an object twice would hand it to two users at once.
  if (po.isPooled) return;
  AddObjectToPool(po);
}

void Pool::Destroy() {
  // Copies are destroyed one by one because those that stay in place when pooled are not under the
  // root.
  for (auto& ref : availableObjStack)
    if (ref) platform::Object::Destroy(ref->gameObject());
  availableObjStack.clear();
  if (rootObj) platform::Object::Destroy(rootObj.get());
}

}  // namespace QvGame
