/*
 * Holds a subscription to the purchase event from OnEnable() to OnDisable(); iapResult_ keeps the
 * connection so that disabling can end it.
 */
#include "services/IapResultManager.h"

#include "core/QvEventManager.h"
#include "platform/engine/ComponentRegistry.h"

PEGDROP_REGISTER_COMPONENT(IapResultManager);

using QvGame::QvEventManager;
using QvGame::QvEventType;

void IapResultManager::OnEnable() {
  iapResult_ = QvEventManager::Instance().Connect(QvEventType::IAP_EVENT, {this, &IapResultManager::OnIapResult});
}

void IapResultManager::OnDisable() {
  iapResult_.Disconnect();
}

void IapResultManager::OnIapResult(const QvGame::EventArgs*) {}
