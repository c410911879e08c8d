#include "SimPlayer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "Reachability.h"
#include "board/BallController.h"
#include "board/BoxController.h"
#include "board/BoxItem.h"
#include "board/GameSceneManager.h"
#include "board/GameState.h"
#include "board/WheelController.h"
#include "core/ContextManager.h"
#include "core/QvGameFramework.h"
#include "core/QvGuideHelper.h"
#include "core/Runtime.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "data/Profile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/OsBridge.h"
#include "platform/sdk/TestAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/ButtonAds.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int64_t kStartUnixTime = 1767225600;  // 2026-01-01 00:00 UTC
constexpr double kViewStuckSeconds = 20;        // a view that offers no way out is closed by hand
constexpr double kDecisionSeconds = 0.8;        // how long a player looks at a view before acting

ManualClock frameClock;
ManualWallClock wallClock{kStartUnixTime};
double wallSeconds = 0;  // the wall clock's fraction that whole seconds drop

void Frame() {
  Engine::Instance().Tick();
  frameClock.Advance(kFrame);
  wallSeconds += kFrame;
  wallClock.Set(kStartUnixTime + static_cast<int64_t>(wallSeconds));
}

QvGame::BootOptions BootOptionsOf(const SimPlayerSetup& setup) {
  QvGame::BootOptions boot;
  boot.assets = setup.assets;
  // No waiting on servers: every request fails at once on a closed loopback port.
  boot.settings = {{"timeUrl", "http://127.0.0.1:9/times.php"},
                   {"tableServerUrl", "http://127.0.0.1:9/"},
                   {"serverUrl", "http://127.0.0.1:9/"},
                   {"remoteSettingsUrl", "http://127.0.0.1:9/ads.json"},
                   {"attributionUrl", "http://127.0.0.1:9/install"},
                   {"testAdsSeed", static_cast<int64_t>(setup.seed)}};
  boot.dataDir = setup.dataDir;
  boot.seed = setup.seed;
  boot.clock = &frameClock;
  boot.wall = &wallClock;
  return boot;
}

// A start of the game as a new process would make it, on the player's data folder: the first boots
// the process, every later one restarts it. False when the game cannot start (it names why).
bool StartProcess(const QvGame::BootOptions& boot, bool first) {
  auto booted = first ? QvGame::Runtime::Boot(boot) : QvGame::Runtime::Restart(boot);
  if (booted != QvGame::BootResult::Ok) return false;
  // The player's record files go with the worker: kept in memory, they cost no disk writes or syncs.
  if (first) Files::KeepInMemory(Application::persistentDataPath);
  spdlog::set_level(spdlog::level::err);
  // Simulated players know the controls: the first-run guide would only hold their presses.
  Prefs::SetInt(QvGame::QvGuideHelper::kGuideKey, QvGame::QvGuideHelper::kFinished);
  // A simulated player opens no store or mail page on the machine that runs it.
  OsBridge::SetUrlOpener([](const std::string&) { return true; });
  bool ready = false;
  QvGame::QvGameFramework::Instance().Init([&ready] { ready = true; });
  while (!ready && Application::failure.empty()) Frame();
  return ready;
}

// Adds to a count of the stats, creating it (and its group) on first use.
void Count(nlohmann::ordered_json& stats, const std::string& group, const std::string& name, double by = 1) {
  nlohmann::ordered_json& slot = group.empty() ? stats[name] : stats[group][name];
  slot = (slot.is_number() ? slot.get<double>() : 0.0) + by;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

void CollectButtons(Transform& t, std::vector<Button*>& out) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (auto* b = t.gameObject().GetComponent<Button>(); b && b->enabled() && b->IsInteractable()) out.push_back(b);
  for (Transform* child : t.children()) CollectButtons(*child, out);
}

Profile& ThePlayer() { return GameData::Instance().profileList.at(0); }

// What the player sees and does, frame by frame.
class Session {
 public:
  Session(const PlayerModel& model, std::mt19937& random, nlohmann::ordered_json& stats)
      : model_(model), random_(random), stats_(stats) {}

  void PlayFor(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      Press();
      Frame();
      Observe();
      AnswerViews();
    }
    Release();
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

  // Holds and pauses in turn at random places along the top of the board.
  void Press() {
    Input::BeginFrame();
    bool blocked = QvGame::ContextManager::Instance().HaveActiveWindow() || AdNetwork::Instance().IsShowingAd();
    bool balls = ThePlayer().DragBallCount() > 0;
    phase_ -= kFrame;
    if (phase_ <= 0) {
      holding_ = !holding_;
      phase_ = holding_ ? model_.holdSeconds : model_.pauseSeconds;
      if (holding_) PickPressPoint();
    }
    // With no balls a press opens the ball shop; a player who declined it waits for the refill.
    bool want = holding_ && !blocked && (balls || !declinedShop_);
    if (want && !down_) {
      Input::PointerDown(point_);
      down_ = true;
    } else if (!want && down_) {
      Release();
    }
    if (balls) declinedShop_ = false;
  }

  void Release() {
    if (!down_) return;
    Input::PointerUp(point_);
    down_ = false;
  }

  void PickPressPoint() {
    BallController* balls = BallController::Instance();
    Camera* camera = Camera::main();
    if (!balls || !balls->creatPos || !camera) return;
    float x = std::uniform_real_distribution<float>(balls->BallRange.x, balls->BallRange.y)(random_);
    glm::vec3 world(x, balls->creatPos->position().y, 0.0f);
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    point_ = {screen.x, screen.y};
  }

  // Box landings (a box draws a new multiplier when it pays), wheel cells, balances.
  void Observe() {
    GameSceneManager* scene = GameSceneManager::Instance();
    if (!scene) return;
    if (scene->boxController) {
      auto& boxes = scene->boxController->boxItems;
      if (lastMultipliers_.size() != boxes.size()) lastMultipliers_.assign(boxes.size(), -1);
      double shown = 0;
      for (auto& box : boxes) shown += box ? box->bs : 0;
      if (!boxes.empty()) {
        Count(stats_, "", "displayedMultiplierSum", shown / boxes.size());
        Count(stats_, "", "displayedFrames");
      }
      for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) continue;
        int now = boxes[i]->bs;
        if (lastMultipliers_[i] >= 0 && now != lastMultipliers_[i]) {
          Count(stats_, "boxHits", std::to_string(i));
          Count(stats_, "multipliers", std::to_string(lastMultipliers_[i]));
          Count(stats_, "", "shownMultiplierSum", lastMultipliers_[i]);
        }
        lastMultipliers_[i] = now;
      }
    }
    GameState state = scene->gameState;
    if (lastState_ == GameState::SPIN && state != GameState::SPIN && scene->wheelController) {
      // The wheel stops at a position; a shuffled wheel places the cells (the wheel rows) anew.
      const WheelController& wheel = *scene->wheelController;
      int position = wheel.pointPriceID;
      bool shuffled = wheel.isRan && position >= 0 && position < static_cast<int>(wheel.ranList.size());
      Count(stats_, "wheelCells", std::to_string(shuffled ? wheel.ranList[position] : position));
    }
    lastState_ = state;
  }

  // The player's answer to whatever view is on top: free actions first, then the advert offer
  // with the model's chance, then the way out.
  void AnswerViews() {
    if (auto* network = dynamic_cast<TestAdNetwork*>(&AdNetwork::Instance()); network && network->IsShowingAd()) {
      if (!watching_) Count(stats_, "", "advertsShown");
      watching_ = true;
      network->WatchShowing();  // a player who took the offer watches it to its end
      return;
    }
    watching_ = false;
    auto& views = QvGame::ContextManager::Instance();
    auto top = views.PeekOrNull();
    if (!top) {
      viewSeconds_ = 0;
      return;
    }
    // Told apart by ownership, not address: a new view may be made where the last one was freed.
    if (current_.owner_before(top) || top.owner_before(current_)) {
      current_ = top;
      viewSeconds_ = 0;
      pressed_.clear();
      decided_ = false;
      std::string name = top->ViewType().Name();
      Count(stats_, "views", name);
    }
    viewSeconds_ += kFrame;
    if (viewSeconds_ < kDecisionSeconds || std::fmod(viewSeconds_, kDecisionSeconds) > kFrame) return;
    GameObject* view = QvGame::UIManager::Instance().GetSingleUI(top->ViewType());
    if (!view) return;
    std::vector<Button*> buttons;
    CollectButtons(view->transform(), buttons);
    std::vector<Button*> adverts, closers, actions;
    for (Button* b : buttons) {
      if (b->gameObject().GetComponent<ButtonAds>())
        adverts.push_back(b);
      else if (Lower(b->gameObject().name()).find("close") != std::string::npos)
        closers.push_back(b);
      else if (!pressed_.contains(b->GetInstanceID()))
        actions.push_back(b);
    }
    bool shop = top->ViewType().Name() == "GetBallView";
    if (!decided_) {
      decided_ = true;
      double take = shop ? model_.acceptBallOffer : model_.acceptRewardedOffer;
      takeAdvert_ = Chance(take);
      takeAction_ = !shop || Chance(model_.buyBalls);
    }
    if (takeAction_ && !actions.empty()) return Click(*actions.front());
    if (takeAdvert_ && !adverts.empty()) {
      takeAdvert_ = false;
      Count(stats_, "", "advertsTaken");
      return Click(*adverts.front());
    }
    if (!closers.empty()) {
      if (shop) declinedShop_ = true;
      return Click(*closers.front());
    }
    if (viewSeconds_ > kViewStuckSeconds) {
      Count(stats_, "", "viewsClosedByHand");
      views.Pop();
    }
  }

  void Click(Button& button) {
    pressed_.insert(button.GetInstanceID());
    button.onClick.Invoke();
  }

  const PlayerModel& model_;
  std::mt19937& random_;
  nlohmann::ordered_json& stats_;
  bool holding_ = false, down_ = false, declinedShop_ = false, watching_ = false;
  double phase_ = 0;
  glm::vec2 point_{0.0f};
  std::vector<int> lastMultipliers_;
  GameState lastState_ = GameState::NORMAL;
  std::weak_ptr<QvGame::BaseContext> current_;
  double viewSeconds_ = 0;
  std::set<uint64_t> pressed_;  // instance ids: an address may be reused by a new button
  bool decided_ = false, takeAdvert_ = false, takeAction_ = false;
};

int FruitsOwned() {
  int owned = 0;
  for (auto& fruit : GameData::Instance().fruitDataList) owned += fruit.Count() > 0 ? 1 : 0;
  return owned;
}

// A fresh start of the game after time away: the trusted clock is taken anew and the game scene
// loads, counting the balls gathered while it was closed.
bool StartGame(const QvGame::BootOptions& boot, bool first) {
  if (!StartProcess(boot, first)) return false;
  SceneManager::Instance().LoadScene("Game");
  Frame();
  Frame();
  return true;
}

// A balance as the game writes it (the shortest text of the float, 5.16 rather than 5.1599998).
double AsWritten(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

int Landings(const nlohmann::ordered_json& stats) {
  int landings = 0;
  if (stats.contains("boxHits"))
    for (auto& [box, hits] : stats["boxHits"].items()) landings += hits.get<int>();
  return landings;
}

}  // namespace

std::optional<nlohmann::ordered_json> PlaySimulatedPlayer(const SimPlayerSetup& setup) {
  QvGame::BootOptions boot = BootOptionsOf(setup);
  if (!StartGame(boot, true)) return std::nullopt;
  std::mt19937 random(setup.seed);
  const PlayerModel& m = setup.model;
  // Each start reads the tables again: a goal asks the row of the start in play.
  auto config = [] -> const GlobalConfigData& { return GameData::Instance().globalConfigDataList.at(0); };
  nlohmann::ordered_json stats = {{"player", setup.index},
                                  {"seed", setup.seed},
                                  {"targets",
                                   {{"coins", config().CashOutCoinCount()},
                                    {"dollars", config().CashOutDollarCount()},
                                    {"giftCards", config().CashOutAmazonCount()},
                                    {"fruits", 26}}}};
  stats["reachability"] = ReachabilityWarnings(GameData::Instance());
  stats["wheelCellNames"] = nlohmann::ordered_json::object();
  for (const WheelData& row : GameData::Instance().wheelDataList) stats["wheelCellNames"][row.id] = row.name;
  nlohmann::ordered_json timeline = nlohmann::ordered_json::array();
  struct Goal {
    const char* name;
    std::function<bool(Profile&)> reached;
  };
  std::vector<Goal> goals = {
      {"coins", [&](Profile& p) { return p.Coin() >= config().CashOutCoinCount(); }},
      {"dollars", [&](Profile& p) { return p.Dollar() >= static_cast<float>(config().CashOutDollarCount()); }},
      {"giftCards", [&](Profile& p) { return p.AmazonCard() >= config().CashOutAmazonCount(); }},
      {"fruits", [](Profile&) { return FruitsOwned() >= 26; }}};
  nlohmann::ordered_json reached = nlohmann::ordered_json::object();
  double minutes = 0;
  int ballsSpent = 0, frozenSessions = 0;
  for (int day = 0; day < m.days; ++day) {
    for (int s = 0; s < m.sessionsPerDay; ++s) {
      // The first session plays on the boot's start; each later one on a new process's.
      if ((day > 0 || s > 0) && !StartGame(boot, false)) return std::nullopt;
      Profile* profile = &ThePlayer();
      int spentBefore = ballsSpent, landedBefore = Landings(stats);
      Session session(m, random, stats);
      // Played a minute at a time, so that goals are dated to the minute.
      for (double played = 0; played < m.minutesPerSession; played += 1) {
        int before = profile->DragBallCount();
        session.PlayFor(60);
        ballsSpent += std::max(0, before - profile->DragBallCount());
        minutes += 1;
        for (const Goal& goal : goals)
          if (!reached.contains(goal.name) && goal.reached(*profile))
            reached[goal.name] = {{"minutes", minutes}, {"adverts", profile->AdsCount()}, {"day", day}};
      }
      // Balls left the stock and none landed: the board stood still all session.
      if (ballsSpent > spentBefore && Landings(stats) == landedBefore) ++frozenSessions;
      timeline.push_back({{"day", day},
                          {"minutes", minutes},
                          {"coin", profile->Coin()},
                          {"dollar", AsWritten(profile->Dollar())},
                          {"giftCards", profile->AmazonCard()},
                          {"fruits", FruitsOwned()},
                          {"adsCount", profile->AdsCount()},
                          {"balls", profile->DragBallCount()}});
      // Away: the next session of the day after hoursAway, the first of the next day after the night.
      bool lastOfDay = s + 1 == m.sessionsPerDay;
      double away = lastOfDay ? std::max(0.0, 24.0 - (m.sessionsPerDay - 1) * m.hoursAway) * 3600 -
                                    m.sessionsPerDay * m.minutesPerSession * 60
                              : m.hoursAway * 3600;
      wallSeconds += std::max(0.0, away);
      wallClock.Set(kStartUnixTime + static_cast<int64_t>(wallSeconds));
    }
  }
  Profile* profile = &ThePlayer();
  stats["minutes"] = minutes;
  stats["ballsSpent"] = ballsSpent;
  stats["frozenSessions"] = frozenSessions;
  stats["coin"] = profile->Coin();
  stats["dollar"] = AsWritten(profile->Dollar());
  stats["giftCards"] = profile->AmazonCard();
  stats["fruits"] = FruitsOwned();
  stats["adsCount"] = profile->AdsCount();
  stats["reached"] = reached;
  stats["timeline"] = timeline;
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  return stats;
}
