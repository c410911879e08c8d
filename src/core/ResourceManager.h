#pragma once
// One pool of ready-made copies per object kind (balls, coins, particles, list items), kept across
// scene loads. A pool's name is the resource path of its template unless a template is given.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Pool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class ResourceManager final : public platform::Behaviour {
 public:
  static constexpr const char* kObjectName = "ResourceManager";

  static ResourceManager& Instance();

  // Creates the pool when the name is new: size + 1 objects (2 when size is 0 or less). Without a
  // template the pool name is the template's resource path.
  void InitPool(const std::string& poolName, int size, PoolInflationType type = PoolInflationType::INCREMENT,
                PoolObjectType poolObjectType = nullptr, std::string_view templatePath = {});
  // An object of the pool, creating the pool with autoCreate objects when it is new and
  // autoCreate >= 1; null when there is no such pool. The object stays under the pool's root
  // until the caller places it.
  platform::GameObject* GetObjectFromPool(const std::string& poolName, bool autoActive = true, int autoCreate = 0,
                                          PoolObjectType poolObjectType = nullptr, std::string_view templatePath = {});
  // The pool of a template, named by the template's resource path.
  platform::GameObject* Get(std::string_view templatePath, bool autoActive, int autoCreate,
                            PoolObjectType poolObjectType = nullptr);
  void ReturnObjectToPool(platform::GameObject& go);
  void ReturnTransformToPool(platform::Transform& t);
  void ClearPool(const std::string& poolName);
  void ClearPool();

  // The pool of that name, for inspection; null when there is none.
  const Pool* FindPool(const std::string& poolName) const;

  void OnDestroy() override;

 private:
  static inline platform::Ref<ResourceManager> mInstance;
  std::map<std::string, std::unique_ptr<Pool>, std::less<>> poolDict;
};

}  // namespace QvGame
