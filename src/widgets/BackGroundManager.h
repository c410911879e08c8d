/*
 * Declares the component that owns the drifting layers and gives access to it through one static
 * reference.
 */
#pragma once
// Drifts the decorative background layers endlessly, every frame, in list order.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "widgets/MovingObject.h"

class BackGroundManager final : public platform::Behaviour {
 public:
  // Null until an instance wakes; if two are alive, the later to wake is returned.
  static BackGroundManager* Instance() { return instance.get(); }

  // Held by value, so loops must take references to change the layers.
  std::vector<MovingObject> movingObjectList;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  static inline platform::Ref<BackGroundManager> instance;
};
