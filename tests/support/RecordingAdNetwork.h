/*
 * Takes the place of the advert backend from construction to destruction, so it has to outlive the
 * code that makes advert calls through it. Calls go into one list in the order they come, which
 * the query methods filter by kind and unit. In the other direction, a test steers the game
 * through the public ready set and the showing flag.
 */
#pragma once
// An advert network for tests: records every call with the engine's real time, holds the units a
// test marks loaded, and raises the events a test asks for at once.
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/sdk/AdNetwork.h"

namespace testing_support {

class RecordingAdNetwork final : public platform::AdNetwork {
 public:
  struct Call {
    // Also "consent", with "yes" or "no" as the unit, "show banner" and "hide banner".
    std::string what;  // "load", "show", "init", "banner"
    std::string unit;
    double time;
  };

  RecordingAdNetwork() { platform::AdNetwork::SetBackend(this); }
  // Clears the backend without checking that it is still this one, so keep a single instance alive
  // at a time.
  ~RecordingAdNetwork() override { platform::AdNetwork::SetBackend(nullptr); }

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void InitializeSdk() override { Record("init", ""); }
  void SetHasUserConsent(bool consent) override { Record("consent", consent ? "yes" : "no"); }
  void SetIsAgeRestrictedUser(bool) override {}
  void SetDoNotSell(bool) override {}
  void CreateBanner(const std::string& unit, platform::BannerPosition, const std::string&) override { Record("banner", unit); }
  void ShowBanner(const std::string& unit) override { Record("show banner", unit); }
  void HideBanner(const std::string& unit) override { Record("hide banner", unit); }
  // Loading does not make the unit ready; the test adds it to ready when the advert should count
  // as filled. Rewarded loads are recorded under the same word, so only the unit tells them apart.
  void LoadInterstitial(const std::string& unit) override { Record("load", unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return ready.contains(unit); }
  void ShowInterstitial(const std::string& unit) override { Shown(unit); }
  void LoadRewardedAd(const std::string& unit) override { Record("load", unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return ready.contains(unit); }
  void ShowRewardedAd(const std::string& unit) override { Shown(unit); }
  bool IsShowingAd() const override { return showing; }

  int Count(const std::string& what, const std::string& unit) const {
    int n = 0;
    for (auto& c : calls) n += c.what == what && c.unit == unit;
    return n;
  }
  // Seconds of unscaled time in call order; the difference between neighbours is the wait between
  // two calls, so 2.0 and 5.0 mean a retry after 3 s.
  std::vector<double> Times(const std::string& what, const std::string& unit) const {
    std::vector<double> times;
    for (auto& c : calls)
      if (c.what == what && c.unit == unit) times.push_back(c.time);
    return times;
  }
  // The shows, in order.
  std::vector<std::string> Shows() const {
    std::vector<std::string> units;
    for (auto& c : calls)
      if (c.what == "show") units.push_back(c.unit);
    return units;
  }

  std::string sdkKey;
  std::set<std::string> ready;
  // Changed by the test alone; a recorded show does not set it.
  bool showing = false;
  std::vector<Call> calls;

 private:
  void Record(const char* what, const std::string& unit) { calls.push_back({what, unit, platform::Time::unscaledTime}); }
  // A show uses up the loaded advert, so the unit is not ready again until the test adds it once
  // more. A show of a unit that was not ready is recorded all the same.
  void Shown(const std::string& unit) {
    Record("show", unit);
    ready.erase(unit);
  }
};

}  // namespace testing_support
