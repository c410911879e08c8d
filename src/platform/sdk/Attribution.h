#pragma once
// The install-attribution service: which advertising network brought the install, reported
// some frames after the start as an attribution text, and milestone events. The desktop backend
// GETs the attribution from the address of the setting "attributionUrl", or takes the setting
// "attributionText" as the answer, so that QA can play either kind of install.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace platform {

class Attribution {
 public:
  virtual ~Attribution() = default;

  static Attribution& Instance();
  // Installs a backend (not owned); null restores the desktop one.
  static void SetBackend(Attribution* backend);

  // Starts the service; onChanged runs in a later frame when an attribution arrives.
  virtual void Start(std::function<void()> onChanged) = 0;
  // Ends the reports: onChanged is not called again.
  virtual void StopListening() = 0;
  // The text of the last attribution: a JSON object's text for an attributed install, a short
  // text for an organic one; empty before any arrived.
  virtual std::string GetAttribution() const = 0;
  // An event of a standard type (by number) with a name and custom values.
  virtual void SendEvent(int standardType, const std::string& name, const nlohmann::json& customValues) = 0;

  // Once a frame, from the network stage: hands on what arrived.
  virtual void Poll() {}
  // Forgets what the run kept (a test case ends).
  virtual void Reset() {}
};

class DesktopAttribution final : public Attribution {
 public:
  static constexpr const char* kUrlSetting = "attributionUrl";
  static constexpr const char* kTextSetting = "attributionText";
  static constexpr const char* kTimeoutSetting = "attributionTimeoutMs";
  static constexpr int kDefaultTimeoutMs = 5000;
  // An attribution is a small object; a larger answer is refused.
  static constexpr size_t kMaxAnswerBytes = 64 * 1024;

  // An answer of the attribution address as its object, or nothing with why in problem.
  static std::optional<nlohmann::json> ReadAnswer(std::string_view text, std::string& problem);

  void Start(std::function<void()> onChanged) override;
  void StopListening() override;
  std::string GetAttribution() const override { return attribution_; }
  void SendEvent(int standardType, const std::string& name, const nlohmann::json& customValues) override;
  void Poll() override;
  void Reset() override;

 private:
  std::function<void()> onChanged_;
  std::shared_ptr<HttpRequest> request_;
  std::string attribution_;
  bool reportPending_ = false;
};

}  // namespace platform
