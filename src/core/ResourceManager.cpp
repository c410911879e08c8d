/*
 * Hands out reusable game objects from pools kept by name, all held by one component on an object
 * that survives scene loads. A request finds its pool, or builds it first when the caller gives a
 * starting count, and takes an object from it. A returned object finds its way back by the pool
 * name stored in its PoolObject. A name is usable from a successful InitPool until its pool is
 * cleared.
 */
#include "core/ResourceManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(ResourceManager);

ResourceManager& ResourceManager::Instance() {
  if (!mInstance) {
    platform::GameObject* go = platform::GameObject::Create(kObjectName);
    go->transform().set_position({10000, 10000, 10000});
    platform::SceneManager::Instance().DontDestroyOnLoad(*go);
    mInstance = go->AddComponent<ResourceManager>();
  }
  return *mInstance;
}

void ResourceManager::InitPool(const std::string& poolName, int size, PoolInflationType type,
                               PoolObjectType poolObjectType, std::string_view templatePath) {
  // The first call for a name decides: a later one with another size, type or template changes
  // nothing.
  if (poolDict.contains(poolName)) return;
  std::string path = templatePath.empty() ? poolName : std::string(templatePath);
  if (!platform::Prefab::Load(path)) {
    platform::Log::Error("[ResourceManager] Invalide prefab name for pooling :{}", poolName);
    return;
  }
  auto pool = std::make_unique<Pool>(poolName, path, size, type, poolObjectType, transform());
  // A pool that could not be built is not registered, so its name stays free and a later call
  // tries again.
  if (!pool->Valid()) {
    pool->Destroy();
    return;
  }
  poolDict.emplace(poolName, std::move(pool));
}

platform::GameObject* ResourceManager::GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate,
                                                         PoolObjectType poolObjectType, std::string_view templatePath) {
  // With autoCreate 5 a new name gets a pool of 6 objects. The lookup follows InitPool because
  // that call may have registered nothing.
  if (autoCreate >= 1 && !poolDict.contains(poolName))
    InitPool(poolName, autoCreate, PoolInflationType::INCREMENT, poolObjectType, templatePath);
  auto it = poolDict.find(poolName);
  if (it == poolDict.end()) return nullptr;
  return it->second->NextAvailableObject(autoActive);
}

platform::GameObject* ResourceManager::Get(std::string_view templatePath, bool autoActive, int autoCreate,
                                           PoolObjectType poolObjectType) {
  // The path serves as both name and template, so this shares its pool with GetObjectFromPool
  // calls that use the path as the name.
  return GetObjectFromPool(std::string(templatePath), autoActive, autoCreate, poolObjectType, templatePath);
}

void ResourceManager::ReturnObjectToPool(platform::GameObject& go) {
  PoolObject* po = go.GetComponent<PoolObject>();
  if (!po) return;
  auto it = poolDict.find(po->poolName);
  if (it == poolDict.end()) return;
  it->second->ReturnObjectToPool(*po);
}

void ResourceManager::ReturnTransformToPool(platform::Transform& t) {
  // Done before the pool is looked up, so an object that no pool takes back still ends up inactive
  // and without a parent.
  t.gameObject().SetActive(false);
  t.SetParent(nullptr);
  ReturnObjectToPool(t.gameObject());
}

void ResourceManager::ClearPool(const std::string& poolName) {
  auto it = poolDict.find(poolName);
  if (it == poolDict.end()) return;
  it->second->Destroy();
  poolDict.erase(it);
}

void ResourceManager::ClearPool() {
  for (auto& [name, pool] : poolDict) pool->Destroy();
  poolDict.clear();
}

const Pool* ResourceManager::FindPool(const std::string& poolName) const {
  auto it = poolDict.find(poolName);
  return it == poolDict.end() ? nullptr : it->second.get();
}

void ResourceManager::OnDestroy() {
  poolDict.clear();
  // Only the registered instance clears the reference; the next Instance() call then builds a new
  // object.
  if (mInstance.get() == this) mInstance.Reset();
}

}  // namespace QvGame
