// Answers of the attribution address and attribution texts of the service, through the reader
// of the desktop service and the handler that stores the network.
#include "FuzzSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/KochavaAttributeHandler.h"

namespace {
// The service reports what the input says.
class InputAttribution final : public platform::Attribution {
 public:
  std::string text;
  // The callback passed here is dropped, so this service never calls back by itself; Handle calls
  // AttributeCallback directly instead.
  void Start(std::function<void()>) override {}
  void StopListening() override {}
  std::string GetAttribution() const override { return text; }
  void SendEvent(int, const std::string&, const nlohmann::json&) override {}
};
// A million events would fill the data folder.
class NoAnalytics final : public platform::Analytics {
 public:
  void LogEvent(const std::string&, const nlohmann::json*) override {}
};

// Runs one text through the handler, then checks the length limit twice, on the network held in
// memory and on the one in the preferences. A length of exactly kMaxNetworkLength passes.
void Handle(KochavaAttributeHandler& handler, InputAttribution& service, std::string text) {
  service.text = std::move(text);
  handler.AttributeCallback();
  if (handler.network.size() > KochavaAttributeHandler::kMaxNetworkLength)
    fuzz_support::Broken("a network of " + std::to_string(handler.network.size()) + " characters was taken");
  if (platform::Prefs::GetString(KochavaAttributeHandler::kNetworkKey).size() > KochavaAttributeHandler::kMaxNetworkLength)
    fuzz_support::Broken("an oversized network was stored");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static InputAttribution service;
  // Set up on the first input only, with both backends in place before the component is added. The
  // handler and preferences then carry over from input to input.
  static KochavaAttributeHandler* handler = [] {
    fuzz_support::Boot();
    static NoAnalytics analytics;
    platform::Analytics::SetBackend(&analytics);
    platform::Attribution::SetBackend(&service);
    auto* tracker = platform::GameObject::CreateIn(platform::SceneManager::Instance().GetActiveScene(),
                                                   "KochavaTracker", nullptr, false);
    return tracker->AddComponent<KochavaAttributeHandler>();
  }();
  std::string input = fuzz_support::Text(data, size);
  std::string problem;
  // An accepted answer goes on as re-serialized JSON, not as the input's own bytes. A refusal must
  // fill problem, which starts empty for each input.
  if (auto answer = platform::DesktopAttribution::ReadAnswer(input, problem))
    Handle(*handler, service, answer->dump());
  else if (problem.empty())
    fuzz_support::Broken("an answer refused without a reason");
  // The raw input follows whether or not it was accepted above, and comes last because the move
  // gives up the string.
  Handle(*handler, service, std::move(input));
  return 0;
}
