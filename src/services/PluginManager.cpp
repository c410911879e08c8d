/*
 * Passes the game's advert calls to the manager that Init creates, and its scores to the game
 * service. Advert calls that go through Ads() are logged and dropped while there is no manager,
 * whereas AdsDisable and DailyAdsUsedUp then answer false without a log line. A missing
 * configuration asset does not stop Init: the manager is built from a default configuration.
 */
#include "services/PluginManager.h"

#include <cctype>
#include <random>

#include <spdlog/fmt/fmt.h>

#include "core/QvGameData.h"
#include "data/Utility.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/StateDump.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/GameService.h"

namespace {

std::string Trimmed(std::string text) {
  // The parameter is unsigned char because isspace is undefined for negative values other than
  // EOF, which a plain char can hold for bytes above 127.
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  return text.substr(first);
}

// Each of the four 32-bit values is padded to eight hex digits, so 255 becomes 000000ff and the
// result has 32 characters.
std::string NewIdentifier() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
  return id;
}

}  // namespace

PluginManager& PluginManager::Instance() {
  // The network first, so that it is destroyed after the advert manager, which unsubscribes from it.
  platform::AdNetwork::Instance();
  static PluginManager manager;
  return manager;
}

void PluginManager::Init() {
  QvGame::PluginManagerConfig config;
  if (QvGame::QvGameData* data = QvGame::QvGameData::Instance())
    config = data->pluginManagerConfig;
  else
    platform::Log::Error("PluginManager: the configuration asset {} is missing; the advert units have no ids",
                         QvGame::QvGameData::kResourcePath);
  // On a second Init the new manager is built before the assignment destroys the old one, so both
  // exist for a moment.
  adsManager = std::make_unique<MaxAdsManager>(config);
  deviceId = DeviceId();
  // Scripted plays see how many videos the day still allows and whether an advert covers the game.
  platform::StateDump::Add("ads", [this] {
    nlohmann::json ads = {{"showing", platform::AdNetwork::Instance().IsShowingAd()}};
    // After Reset there is no manager, and the dump then carries "showing" alone.
    if (adsManager) ads.update({{"dailyAdsCountLeft", adsManager->dailyAdsCountLeft}, {"adsDisable", adsManager->adsDisable}});
    return ads;
  });
}

// Trimming keeps a trailing line break in the file out of the hash. The fallback identifier is
// written to the preferences the first time it is needed and read back afterwards, so the result
// stays the same between launches while those preferences are kept. If the machine file becomes
// readable later, its identifier takes over and the result changes.
std::string PluginManager::DeviceId(const std::filesystem::path& machineIdFile) {
  std::string id = Trimmed(platform::Files::ReadText(machineIdFile).value_or(""));
  if (id.empty()) {
    id = platform::Prefs::GetString(kFallbackIdKey);
    if (id.empty()) {
      id = NewIdentifier();
      platform::Prefs::SetString(kFallbackIdKey, id);
    }
    platform::Log::Warning("device id: {} is missing or empty; using the identifier kept under \"{}\" in the preferences",
                           machineIdFile.string(), kFallbackIdKey);
  }
  return QvGame::Utility::Md5Sum(id);
}

// Returns null before Init and after Reset, so callers test the result; call is the method name
// put in the log line.
MaxAdsManager* PluginManager::Ads(const char* call) {
  if (!adsManager) platform::Log::Error("PluginManager.{} before Init: ignored", call);
  return adsManager.get();
}

bool PluginManager::AdsDisable() const { return adsManager && adsManager->adsDisable; }

void PluginManager::RequestInterstitial(AdsPosition position) {
  if (auto* ads = Ads("RequestInterstitial")) ads->RequestInterstitial(position);
}

void PluginManager::ShowBanner() {
  if (auto* ads = Ads("ShowBanner")) ads->ShowBanner();
}

void PluginManager::HideBanner() {
  if (auto* ads = Ads("HideBanner")) ads->HideBanner();
}

bool PluginManager::IsRewardedAdsReady() {
  auto* ads = Ads("IsRewardedAdsReady");
  return ads && ads->IsRewardedAdsReady();
}

bool PluginManager::DailyAdsUsedUp() const { return adsManager && adsManager->DailyCountUsedUp(); }

void PluginManager::ShowRewardAds(std::function<void()> callback) {
  if (auto* ads = Ads("ShowRewardAds")) ads->ShowRewardAds(std::move(callback));
}

void PluginManager::SetDontShowAds() {
  if (auto* ads = Ads("SetDontShowAds"))
    ads->SetDontShowAds();
  else
    platform::Prefs::SetInt(ShowAdsKey, 0);  // still switched off from the next launch
}

// A score that arrives while nobody is signed in is dropped, not kept for later, and the outcome
// of a report is only logged.
void PluginManager::SubmitScore(int64_t score) {
  auto& service = platform::GameService::Instance();
  if (!service.IsSignedIn()) return;
  service.ReportScore(score, "", [](bool success) { platform::Log::Info(success ? "Update Score Success" : "Update Score Fail"); });
}
