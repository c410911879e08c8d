/*
 * Turns the running game's singletons into one plain Observation per call, and locates buttons and
 * the drop line in screen pixels. Balances, views and input are read directly at the moment of the
 * call. Rewards and error lines arrive between calls, through an advert listener and a log sink,
 * and collect in Hooks until Observe takes them and empties the store. Fortune cards are also
 * followed from call to call, so Observe should run once per frame and its result must not be
 * dropped. Rewards are counted only after OnBoot has run.
 */
#include "GameObserver.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include <nlohmann/json.hpp>

#include "board/BallController.h"
#include "board/BoardLayout.h"
#include "board/GameSceneManager.h"
#include "board/GameState.h"
#include "board/GameWindow.h"
#include "bonus/FortuneCardView.h"
#include "core/BaseView.h"
#include "core/ContextManager.h"
#include "core/QvGameFramework.h"
#include "core/QvGuideHelper.h"
#include "core/UIManager.h"
#include "core/contexts/FreeLineBallViewContext.h"
#include "data/GameData.h"
#include "data/Profile.h"
#include "platform/engine/Application.h"
#include "platform/engine/DiskWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/ui/Button.h"
#include "bonus/ThrowingEggView.h"
#include "views/BoardFreezingView.h"
#include "views/BoosterOfferView.h"
#include "views/GetBallView.h"
#include "views/OopView.h"
#include "views/RateView.h"

using namespace platform;

namespace {

template <size_t N>
bool Listed(const std::string& name, const char* const (&list)[N]) {
  return std::any_of(std::begin(list), std::end(list), [&](const char* n) { return name == n; });
}

// The views that hold the board still while they are open.
bool FreezesBoard(const QvGame::BaseView* view) {
  // A null view fails every cast, so it counts as not freezing.
  return dynamic_cast<const BoardFreezingView*>(view) || dynamic_cast<const BoosterOfferView*>(view) ||
         dynamic_cast<const GetBallView*>(view) || dynamic_cast<const OopView*>(view) ||
         dynamic_cast<const RateView*>(view) || dynamic_cast<const FortuneCardView*>(view) ||
         dynamic_cast<const ThrowingEggView*>(view);
}
// Views whose rewarded advert pays a prize drawn for it. The boosters' adverts pay an effect, and
// the ball offers may pay nothing over a full stock, so those are not followed.
constexpr const char* kPrizeViews[] = {"LotteryView", "FortuneCardView", "ThrowingEggView"};
// Views in which the player may spend coins, dollars or pieces.
constexpr const char* kSpendViews[] = {"GetBallView", "PaypalView", "GetAmazonCardView", "LotteryView",
                                       "CollectionView"};


class ErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // Critical lines pass too, being above err. The payload only views the logger's buffer, so the
    // text is copied.
    if (msg.level >= spdlog::level::err) lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

// Gives null both for a view without an object and for one already destroyed, so callers need a
// single test.
GameObject* ViewObject(const QvGame::BaseContext& context) {
  GameObject* go = QvGame::UIManager::Instance().GetSingleUI(context.ViewType());
  return go && !go->IsDestroyed() ? go : nullptr;
}

void CollectButtons(Transform& t, const std::string& path, std::vector<ScreenButton>& out) {
  // An inactive object hides its whole subtree, so the walk stops here.
  if (!t.gameObject().activeInHierarchy()) return;
  std::string here = path + "/" + t.gameObject().name();
  if (auto* b = t.gameObject().GetComponent<Button>(); b && b->enabled() && b->IsInteractable()) {
    nlohmann::json r = BoardLayout::UiRect(t);
    // Without a rectangle the button is skipped, but its children are still visited.
    if (r.is_array()) {
      ScreenButton s{here, r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
      // The centre decides whether a button is on the screen: x = -30 with width 100 has its
      // centre at 20 and stays, while width 40 puts it at -10 and it is dropped.
      float cx = s.x + s.width / 2, cy = s.y + s.height / 2;
      if (s.width > 1 && s.height > 1 && cx >= 0 && cy >= 0 && cx < Screen::width && cy < Screen::height)
        out.push_back(s);
    }
  }
  for (Transform* child : t.children()) CollectButtons(*child, here, out);
}

}  // namespace

// Held by pointer, so the listener has a fixed address to write to.
struct GameObserver::Hooks {
  std::shared_ptr<ErrorSink> sink = std::make_shared<ErrorSink>();
  AdNetwork* network = nullptr;
  int listener = 0;
  int rewards = 0;
  // Keeps its value after the count is taken, so it has meaning only in a frame where rewards were
  // counted.
  std::string rewardView;
};

GameObserver::GameObserver(std::filesystem::path dataDir, std::function<double()> elapsed, std::function<int()> restarts)
    : dataDir_(std::move(dataDir)), elapsed_(std::move(elapsed)), restarts_(std::move(restarts)), hooks_(std::make_unique<Hooks>()) {
  // Attached once here and not at each boot, so errors logged before the first OnBoot are caught
  // too.
  spdlog::default_logger()->sinks().push_back(hooks_->sink);
}

GameObserver::~GameObserver() {
  // The logger shares ownership of the sink, so it has to be taken out of the list. The cast gives
  // the list's element type to compare with.
  std::erase(spdlog::default_logger()->sinks(), std::static_pointer_cast<spdlog::sinks::sink>(hooks_->sink));
}

void GameObserver::OnBoot() {
  // The earlier listener goes first; on the same network object it would otherwise count each
  // reward a second time.
  if (hooks_->network) hooks_->network->RewardedReceivedReward.RemoveListener(hooks_->listener);
  hooks_->network = &AdNetwork::Instance();
  hooks_->listener = hooks_->network->RewardedReceivedReward.AddListener([hooks = hooks_.get()](const std::string&) {
    // Read at the moment of payment, since the stack may differ by the next Observe. An empty
    // stack gives an empty name, which matches no entry, so that reward is not counted.
    auto top = QvGame::ContextManager::Instance().PeekOrNull();
    std::string view = top ? top->ViewType().Name() : std::string();
    if (!Listed(view, kPrizeViews)) return;
    ++hooks->rewards;
    hooks->rewardView = view;
  });
}

std::vector<ScreenButton> GameObserver::LiveButtons(bool topOnly) {
  std::vector<ScreenButton> buttons;
  const auto& contexts = QvGame::ContextManager::Instance().Contexts();
  // With three views this starts at 2 for the top one alone and at 0 for all of them.
  for (size_t i = topOnly && !contexts.empty() ? contexts.size() - 1 : 0; i < contexts.size(); ++i)
    if (GameObject* view = ViewObject(*contexts[i])) CollectButtons(view->transform(), "", buttons);
  // Any open view counts as covering the window, so topOnly includes the window's buttons only
  // when the stack is empty.
  if (GameWindow* window = GameWindow::Instance(); window && (!topOnly || contexts.empty()))
    CollectButtons(window->transform(), "", buttons);
  return buttons;
}

std::optional<DropLine> GameObserver::TheDropLine() {
  BallController* balls = BallController::Instance();
  Camera* camera = Camera::main();
  if (!balls || !balls->creatPos || !camera) return std::nullopt;
  float y = balls->creatPos->position().y;
  // BallRange is a span: its x and y are the left and right ends, both taken at the height of
  // creatPos.
  glm::vec3 left = camera->WorldToScreenPoint(glm::vec3(balls->BallRange.x, y, 0.0f));
  glm::vec3 right = camera->WorldToScreenPoint(glm::vec3(balls->BallRange.y, y, 0.0f));
  // Screen points count up from the bottom, so y is flipped: 1500 on a screen 1920 high becomes
  // 420.
  return DropLine{left.x, right.x, static_cast<float>(Screen::height) - left.y};
}

// Infers turned cards from the shrinking of the view's list. The list is copied when the view is
// first seen, and each entry missing later is reported once, in the copied order, which relies on
// cards leaving from the front.
void GameObserver::WatchFortuneCards(Observation& frame) {
  FortuneCardView* view = FortuneCardView::Instance();
  if (!view) {
    // Forgetting the view makes the next one start with a fresh copy.
    cardView_ = nullptr;
    return;
  }
  if (view != cardView_) {
    cardView_ = view;
    cardsShown_ = 0;
    cardPrizes_.clear();
    for (const FortuneCardData& card : view->givenCardDataList) {
      // A dice prize is checked against the ball stock, so it takes that currency's name.
      std::string currency = card.name == BonusPrize::kDice ? "ball" : card.name;
      cardPrizes_.push_back({currency, card.count});
    }
  }
  // With 6 cards copied and 4 left, 2 are shown; if cardsShown_ is 1, only entry 1 is added. The
  // min keeps the unsigned subtraction from wrapping if the list is longer than the copy.
  size_t shown = cardPrizes_.size() - std::min(cardPrizes_.size(), view->givenCardDataList.size());
  for (; cardsShown_ < shown; ++cardsShown_) frame.revealed.push_back(cardPrizes_[cardsShown_]);
}

// Returns nothing both when file and memory agree and when there is nothing to compare. Only the
// first differing key is reported.
std::optional<std::string> GameObserver::CompareRecord() const {
  GameData& data = GameData::Instance();
  if (data.profileList.empty()) return std::nullopt;
  const Profile& p = data.profileList.at(0);
  std::filesystem::path file = dataDir_ / "json" / ("Profile_" + std::to_string(p.id));
  // The frame's saves reach the disk on the writer thread: the file is read once it is done.
  platform::DiskWriter::Instance().Wait();
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // not written yet
  std::string text(std::istreambuf_iterator<char>(in), {});
  // With exceptions off, broken text gives a discarded value, which is not an object and is
  // reported below.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return file.filename().string() + " does not parse: " + text.substr(0, 80);
  // A missing or non-numeric key counts as different. The tolerance absorbs rounding: 12.3404
  // against 12.34 agrees, 12.35 does not.
  auto differs = [&](const char* key, double memory) {
    return !json.contains(key) || !json[key].is_number() || std::abs(json[key].get<double>() - memory) > 1e-3;
  };
  for (auto [key, value] : {std::pair<const char*, double>{"coin", p.Coin()},
                            {"dollar", p.Dollar()},
                            {"dragBallCount", p.DragBallCount()},
                            {"amazonCard", p.AmazonCard()}})
    if (differs(key, value))
      return fmt::format("{} holds {} = {} but the game {}", file.filename().string(), key,
                         json.contains(key) ? json[key].dump() : "nothing", value);
  return std::nullopt;
}

Observation GameObserver::Observe() {
  Observation f;
  f.seconds = elapsed_();
  f.realDelta = Time::unscaledDeltaTime;
  f.timeScale = Time::timeScale;
  f.restarts = restarts_();
  GameSceneManager* scene = GameSceneManager::Instance();
  GameData& data = GameData::Instance();
  // The at(0) reads further down rest on this flag, which is why both lists must have an entry.
  f.gameUp = scene && !data.profileList.empty() && !data.globalConfigDataList.empty();
  for (const auto& context : QvGame::ContextManager::Instance().Contexts()) {
    std::string name = context->ViewType().Name();
    GameObject* view = ViewObject(*context);
    // Each pass adds one entry to views and one to viewAlive, so an index means the same view in
    // both.
    f.views.push_back(name);
    // Views under the top one may hide themselves; the top one must show.
    bool top = context == QvGame::ContextManager::Instance().PeekOrNull();
    f.viewAlive.push_back(view && (!top || view->activeInHierarchy()));
    // A freezing view counts at any depth of the stack, not just on top.
    if (view && FreezesBoard(view->GetComponent<QvGame::BaseView>())) f.freezingViewOpen = true;
    if (Listed(name, kSpendViews)) f.spendViewOpen = true;
    if (auto offer = std::dynamic_pointer_cast<QvGame::FreeLineBallViewContext>(context)) f.offlineOffer = offer->ballCount;
  }
  f.advertShowing = AdNetwork::Instance().IsShowingAd();
  f.focused = Application::isFocused;
  f.normalState = scene && scene->gameState == GameState::NORMAL && QvGame::QvGuideHelper::Instance().IsGuideFinish();
  // Otherwise the balances stay at zero, so a check has to look at gameUp before it reads them.
  if (f.gameUp) {
    const Profile& p = data.profileList.at(0);
    f.coins = p.Coin();
    f.dollars = p.Dollar();
    f.balls = p.DragBallCount();
    f.giftCards = p.AmazonCard();
    for (auto& row : data.lotteryDataList) f.pieces += row.Count();
    for (auto& row : data.fruitDataList) f.fruits += row.Count();
    f.offlineOfferMax = data.globalConfigDataList.at(0).OffLineBallMax();
  }
  if (BallController* balls = BallController::Instance()) f.liveBalls = balls->LiveBallCount();
  f.pointerHeld = Input::GetMouseButton(0);
  if (auto line = TheDropLine(); line && f.pointerHeld) {
    glm::vec3 at = Input::mousePosition();
    // The mouse's y is flipped to match the drop line. The band is 2% of the height, or 38.4
    // pixels either way on a screen 1920 high.
    float y = static_cast<float>(Screen::height) - at.y;
    f.pointerOnBoard = at.x >= line->left && at.x <= line->right && std::abs(y - line->y) < Screen::height * 0.02f;
  }
  f.backKey = Input::GetKeyDown(KeyCode::Escape);
  f.simpleDialog = static_cast<bool>(QvGame::QvGameFramework::openDialog);
  // Read and reset in one step, so a reward is reported in one frame only.
  f.rewardsPaid = std::exchange(hooks_->rewards, 0);
  f.rewardView = hooks_->rewardView;
  WatchFortuneCards(f);
  f.errorLines = std::exchange(hooks_->sink->lines, {});
  // The comparison waits for the disk writer, so it runs at most once in 5 seconds: after one at
  // 12.0 the next is due at 17.0. In between recordProblem stays empty, which does not mean the
  // record was found equal.
  if (f.gameUp && f.seconds - lastRecordCheck_ >= 5) {
    lastRecordCheck_ = f.seconds;
    f.recordProblem = CompareRecord();
  }
  return f;
}
