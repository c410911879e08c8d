/*
 * Simulates an advert SDK with timers, random draws and a queue of events. InitializeSdk reads the
 * configuration, and Load is refused until Poll has seen the start-up delay pass. An advert unit
 * then goes from Empty to Loading in Load, to Ready or back to Empty in Poll, and from Ready to
 * Empty in Show. Show puts a TestAdvert on the screen, whose callbacks lead back here. Results are
 * queued with Raise and delivered by Poll in the order they were raised, but not while showing_ is
 * set.
 */
#include "platform/sdk/TestAdNetwork.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/sdk/TestAdvert.h"

namespace platform {
namespace {

// A duration setting in milliseconds; anything but a non-negative integer keeps the default.
void ReadSeconds(const char* key, double& seconds) {
  auto& values = Settings::Instance().Values();
  auto it = values.find(key);
  if (it == values.end()) return;
  if (!it->is_number_integer() || it->get<int64_t>() < 0) {
    Log::Warning("setting \"{}\" is {}, not a count of milliseconds; using {}", key, it->dump(), seconds * 1000);
    return;
  }
  seconds = it->get<int64_t>() / 1000.0;
}

void ReadPercent(const char* key, int& percent) {
  auto& values = Settings::Instance().Values();
  auto it = values.find(key);
  if (it == values.end()) return;
  if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 100) {
    Log::Warning("setting \"{}\" is {}, not a percentage from 0 to 100; using {}", key, it->dump(), percent);
    return;
  }
  percent = it->get<int>();
}

}  // namespace

// Starts from the defaults of Config; a reader that finds its setting absent or unusable leaves
// the field as it was.
TestAdNetwork::Config TestAdNetwork::Config::FromSettings() {
  Config c;
  ReadSeconds(kInitMsSetting, c.initSeconds);
  ReadSeconds(kLoadMsSetting, c.loadSeconds);
  ReadPercent(kFillPercentSetting, c.fillPercent);
  ReadPercent(kDisplayFailPercentSetting, c.displayFailPercent);
  ReadSeconds(kInterstitialMsSetting, c.interstitialSeconds);
  ReadSeconds(kRewardedMsSetting, c.rewardedSeconds);
  ReadSeconds(kRewardedCloseMsSetting, c.rewardedCloseSeconds);
  c.seed = static_cast<uint32_t>(Settings::Instance().GetInt(kSeedSetting, static_cast<int>(c.seed)));
  return c;
}

TestAdNetwork::~TestAdNetwork() { DropShowing(); }

// Undoes what Show set up: the object, the reference and the covered state. The object is
// destroyed first, as it is reached through the reference.
void TestAdNetwork::DropShowing() {
  if (!showing_) return;
  Object::Destroy(showing_->gameObject());
  showing_.Reset();
  Application::SetCovered(false);
}

void TestAdNetwork::SetSdkKey(const std::string& sdkKey) { sdkKey_ = sdkKey; }

// Queued events are dropped undelivered. With initState_ back at 0, InitializeSdk must run again
// before the next load, and it rereads the settings and reseeds the generator. The SDK key is
// kept.
void TestAdNetwork::Reset() {
  DropShowing();
  units_.clear();
  pending_.clear();
  initState_ = 0;
}

void TestAdNetwork::InitializeSdk() {
  // A repeated call while starting or ready does nothing, so it neither restarts the delay nor
  // reseeds the draws.
  if (initState_ != 0) return;
  config_ = Config::FromSettings();
  random_.seed(config_.seed);
  if (sdkKey_.empty()) Log::Warning("test advert network: started without an SDK key");
  Log::Info("test advert network: fill {}%, display failures {}%, load {} s, interstitial {} s, rewarded {} s",
            config_.fillPercent, config_.displayFailPercent, config_.loadSeconds, config_.interstitialSeconds,
            config_.rewardedSeconds);
  initState_ = 1;
  initAt_ = Time::realtimeSinceStartup + config_.initSeconds;
}

void TestAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position, const std::string& backgroundColor) {
  Log::Info("test advert network: banner {} created", adUnitId);
}

void TestAdNetwork::ShowBanner(const std::string& adUnitId) { Log::Info("test advert network: banner {} shown", adUnitId); }

void TestAdNetwork::HideBanner(const std::string& adUnitId) { Log::Info("test advert network: banner {} hidden", adUnitId); }

// True with the given chance: 30 succeeds for the draws 0 to 29 out of 0 to 99. At 0 and 100 the
// answer is fixed and no random number is used up, so such a rate does not shift the sequence for
// later draws.
bool TestAdNetwork::Draw(int percent) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  return std::uniform_int_distribution<int>(0, 99)(random_) < percent;
}

void TestAdNetwork::Load(const std::string& adUnitId, bool rewarded) {
  if (initState_ != 2) {
    Log::Warning("test advert network: {} loaded before the SDK was initialised", adUnitId);
    return;
  }
  Unit& unit = units_[adUnitId];
  unit.rewarded = rewarded;
  // A load for a unit that is already loading or ready starts nothing new and raises no event of
  // its own.
  if (unit.state != UnitState::Empty) return;
  unit.state = UnitState::Loading;
  unit.readyAt = Time::realtimeSinceStartup + config_.loadSeconds;
}

bool TestAdNetwork::IsReady(const std::string& adUnitId, bool rewarded) const {
  auto it = units_.find(adUnitId);
  return it != units_.end() && it->second.rewarded == rewarded && it->second.state == UnitState::Ready;
}

void TestAdNetwork::Show(const std::string& adUnitId, bool rewarded) {
  // The queued lambdas capture this reference, which names the member event itself and not a
  // local, so it is still valid when they run after Show has returned.
  auto& displayFailed = rewarded ? RewardedDisplayFailed : InterstitialDisplayFailed;
  auto fail = [this, &displayFailed, adUnitId](int code, std::string message) {
    Log::Warning("test advert network: {} failed to display: {}", adUnitId, message);
    Raise([&displayFailed, adUnitId, error = AdError{code, std::move(message)}] { displayFailed.Invoke(adUnitId, error); });
  };
  // Checked before the unit is touched, so an advert that is ready stays ready when another one is
  // in the way.
  if (showing_) return fail(kAlreadyShowing, "another advert is showing");
  if (!IsReady(adUnitId, rewarded)) return fail(kNotReady, "no advert is loaded");
  // The loaded advert is used up before the display draw. A failed display therefore also needs a
  // new load before the next show.
  units_[adUnitId].state = UnitState::Empty;
  if (Draw(config_.displayFailPercent)) return fail(kDisplayFailed, "the advert could not be played");

  GameObject* root = Prefab::Instantiate(TestAdvert::kTemplatePath);
  TestAdvert* advert = root ? root->GetComponent<TestAdvert>() : nullptr;
  if (!advert) {
    if (root) Object::Destroy(*root);
    return fail(kDisplayFailed, std::string("the advert template ") + TestAdvert::kTemplatePath + " is missing or has no TestAdvert");
  }
  root->set_name(TestAdvert::kObjectName);
  SceneManager::Instance().DontDestroyOnLoad(*root);
  showing_ = advert;
  Application::SetCovered(true);
  TestAdvert::Play play;
  play.rewarded = rewarded;
  play.length = rewarded ? config_.rewardedSeconds : config_.interstitialSeconds;
  // An interstitial can be closed only at its full length. By default a rewarded one runs 20 s but
  // can be closed after 5 s, and closing it before the end pays no reward.
  play.closableAfter = rewarded ? config_.rewardedCloseSeconds : config_.interstitialSeconds;
  // The count picks the creative, so successive adverts take turns through the list.
  play.creative = shownCount_++;
  auto& clicked = rewarded ? RewardedClicked : InterstitialClicked;
  advert->Begin(
      play,
      [this, adUnitId, rewarded] {
        if (rewarded) Raise([this, adUnitId] { RewardedReceivedReward.Invoke(adUnitId); });
      },
      [this, adUnitId, rewarded] { OnAdvertClosed(adUnitId, rewarded); },
      [this, &clicked, adUnitId] { Raise([&clicked, adUnitId] { clicked.Invoke(adUnitId); }); });
  Log::Info("test advert network: {} shows {} advert of {} s", adUnitId, rewarded ? "a rewarded" : "an interstitial", play.length);
  auto& displayed = rewarded ? RewardedDisplayed : InterstitialDisplayed;
  Raise([&displayed, adUnitId] { displayed.Invoke(adUnitId); });
}

// Called by the advert as it closes; the advert destroys its own object, so only the reference and
// the covered state are cleared here. The hidden event is queued behind the displayed, click and
// reward events of the same advert.
void TestAdNetwork::OnAdvertClosed(const std::string& adUnitId, bool rewarded) {
  showing_.Reset();
  Application::SetCovered(false);
  auto& hidden = rewarded ? RewardedHidden : InterstitialHidden;
  Raise([&hidden, adUnitId] { hidden.Invoke(adUnitId); });
}

// Close calls OnAdvertClosed before it returns, so showing_ is already empty afterwards, while the
// hidden event waits for Poll.
bool TestAdNetwork::CloseShowing() {
  if (!showing_) return false;
  showing_->Close();
  return true;
}

// Only sets a wish on the advert, which closes itself in the update where it finishes.
bool TestAdNetwork::WatchShowing() {
  if (!showing_) return false;
  showing_->CloseWhenDone();
  return true;
}

void TestAdNetwork::Poll() {
  double now = Time::realtimeSinceStartup;
  // The small tolerance lets a frame whose time falls just short of the due time through rounding
  // still count as on time.
  if (initState_ == 1 && now + 1e-9 >= initAt_) {
    initState_ = 2;
    Raise([this] { SdkInitialized.Invoke(); });
  }
  // Loads also complete while an advert shows, so IsReady can be true before the loaded event is
  // delivered. Units due in the same frame draw in the order of their ids, which keeps seeded runs
  // repeatable.
  for (auto& [id, unit] : units_) {
    if (unit.state != UnitState::Loading || now + 1e-9 < unit.readyAt) continue;
    if (Draw(config_.fillPercent)) {
      unit.state = UnitState::Ready;
      Raise([this, id = id, rewarded = unit.rewarded] { (rewarded ? RewardedLoaded : InterstitialLoaded).Invoke(id); });
    } else {
      unit.state = UnitState::Empty;
      Raise([this, id = id, rewarded = unit.rewarded] {
        (rewarded ? RewardedLoadFailed : InterstitialLoadFailed).Invoke(id, AdError{kNoFill, "no fill"});
      });
    }
  }
  // The game under an advert hears what happened once it is back.
  if (showing_) return;
  // Handlers may load or show again; what they raise waits for the next frame.
  auto due = std::move(pending_);
  // A moved-from deque has no guaranteed content, so it is emptied explicitly. Running the events
  // from the local queue lets handlers push to pending_ without disturbing the loop.
  pending_.clear();
  for (auto& event : due) event();
}

}  // namespace platform
