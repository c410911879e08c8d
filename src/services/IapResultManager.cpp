#include "services/IapResultManager.h"

#include "core/QvEventManager.h"
#include "platform/engine/ComponentRegistry.h"

PEGDROP_REGISTER_COMPONENT(IapResultManager);

using QvGame::QvEventManager;
using QvGame::QvEventType;

void IapResultManager::OnEnable() {
  QvEventManager::Instance().AddListener(QvEventType::IAP_EVENT, {this, &IapResultManager::OnIapResult});
}

void IapResultManager::OnDisable() {
  QvEventManager::Instance().RemoveListener(QvEventType::IAP_EVENT, {this, &IapResultManager::OnIapResult});
}

void IapResultManager::OnIapResult(const QvGame::EventArgs*) {}
