#pragma once
// The shape of a purchase result on the event bus (IAP_EVENT). The game sells nothing yet: no code
// raises the event, and the listener ignores it.
#include <string>

#include "core/QvEventHandler.h"

class IapEventArgs : public QvGame::EventArgs {
 public:
  IapEventArgs(bool success, std::string productId) : Success(success), iapProductId(std::move(productId)) {}

  bool Success;
  std::string iapProductId;
};
