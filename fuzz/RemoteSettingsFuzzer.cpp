// Answers of the remote-settings address (and the cached copy): read as the service reads them,
// then applied by the advert settings as a fetched answer.
#include "FuzzSupport.h"
#include "platform/sdk/RemoteSettings.h"
#include "services/RemoteData.h"

namespace {
// The service whose answers the input makes; it never fetches by itself.
class InputSettings final : public platform::RemoteSettings {
 public:
  void FetchConfigs() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static InputSettings* service = [] {
    fuzz_support::Boot();
    auto* settings = new InputSettings;
    platform::RemoteSettings::SetBackend(settings);
    RemoteData::Instance();
    return settings;
  }();
  std::string problem;
  auto answer = platform::DesktopRemoteSettings::ReadAnswer(fuzz_support::Text(data, size), problem);
  if (!answer) {
    if (problem.empty()) fuzz_support::Broken("an answer refused without a reason");
    return 0;
  }
  platform::ConfigResponse response;
  response.origin = platform::ConfigOrigin::Remote;
  response.config = std::move(*answer);
  response.address = "fuzz";
  service->FetchCompleted.Invoke(response);
  return 0;
}
