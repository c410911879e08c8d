/*
 * Publishes itself as the shared instance, initialises each layer at start, then moves each by the
 * frame's scaled time, so the layers stop when the time scale is 0.
 */
#include "widgets/BackGroundManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Time.h"

PEGDROP_REGISTER_COMPONENT(BackGroundManager);

void BackGroundManager::Awake() { instance = this; }

void BackGroundManager::Start() {
  for (MovingObject& layer : movingObjectList) layer.Init();
}

void BackGroundManager::Update() {
  for (MovingObject& layer : movingObjectList) layer.Move(platform::Time::deltaTime);
}

void BackGroundManager::OnDestroy() {
  // A later instance may have replaced this one.
  if (instance.get() == this) instance.Reset();
}

void BackGroundManager::Fields(platform::FieldVisitor& v) { v.StructList("movingObjectList", movingObjectList); }
