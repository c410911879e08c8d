#include "platform/sdk/AdNetwork.h"

#include "platform/sdk/TestAdNetwork.h"

namespace platform {
namespace {
AdNetwork* installed = nullptr;
}

AdNetwork& AdNetwork::Instance() {
  static TestAdNetwork desktop;
  return installed ? *installed : desktop;
}

void AdNetwork::SetBackend(AdNetwork* backend) { installed = backend; }

}  // namespace platform
