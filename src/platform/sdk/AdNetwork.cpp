/*
 * Passes access to the advert service on to BackendSlot, with AdNetwork as the interface and
 * TestAdNetwork as the default.
 */
#include "platform/sdk/AdNetwork.h"

#include "platform/sdk/TestAdNetwork.h"
#include "platform/engine/BackendSlot.h"

namespace platform {

AdNetwork& AdNetwork::Instance() { return BackendSlot<AdNetwork, TestAdNetwork>::Get(); }

void AdNetwork::SetBackend(AdNetwork* backend) { BackendSlot<AdNetwork, TestAdNetwork>::Set(backend); }

}  // namespace platform
