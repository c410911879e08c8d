/*
 * Drives the board scene from start-up to the outcome of each wheel turn. Awake sets up the
 * controllers and decides whether the guide plays, and Update turns a held press or Space into
 * timed drops. StartSpin settles the cell before the wheel moves, and the roll's end hands that
 * same cell to SpineFinish, which picks the prize. gameState and wheelTurning tie these together:
 * the first tells what play is going on, the second refuses overlapping spins.
 */
#include "board/GameSceneManager.h"

#include <charconv>
#include <string>

#include "board/BallController.h"
#include "board/BoardLayout.h"
#include "board/BoardBcontroller.h"
#include "board/BoardSound.h"
#include "board/BoxController.h"
#include "board/BoxItem.h"
#include "board/CoinDisPlay.h"
#include "board/GameController.h"
#include "board/GameWindow.h"
#include "board/ReleaseController.h"
#include "board/WheelController.h"
#include "core/ContextManager.h"
#include "core/QvGuideHelper.h"
#include "core/UIManager.h"
#include "core/contexts/CashGuideViewContext.h"
#include "core/contexts/FortuneCardViewContext.h"
#include "core/contexts/GetBallViewContext.h"
#include "core/contexts/OopViewContext.h"
#include "core/contexts/ThrowingEggViewContext.h"
#include "core/contexts/WinViewContext.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "services/KochavaAttributeHandler.h"

namespace {

constexpr const char* kGameSection = "game";
constexpr const char* kMusic = "bgm";
constexpr const char* kMusic777 = "kuangbao";

}  // namespace

// Indexed by cell in parallel with kCellAmounts, and bound to the cases in SpineFinish: cell 4 is
// type 1 with amount 50 and leads to the coin shower. Moving an entry means changing all three.
const std::vector<int> GameSceneManager::kCellPrizeTypes = {3, 0, 1, 1, 1, 1, 1, 2, 2, 6, 5, 4};
// The wheel is given these amounts to display and SpineFinish reads them for the showers, so one
// edit changes both the picture and the prize.
const std::vector<float> GameSceneManager::kCellAmounts = {0, 0, 100, 100, 50, 25, 25, 50, 25, 0, 0, 0};

void GameSceneManager::Awake() {
  instance = this;
  auto& profiles = GameData::Instance().profileList;
  // Leaving here keeps profile null, which DropAt tests before it touches the ball stock.
  if (profiles.empty()) {
    platform::Log::Error("GameSceneManager: the registry holds no player record; the board does not start");
    return;
  }
  // This points into the list, so the first record must stay in place as long as the scene uses
  // it.
  profile = &profiles[0];
  QvGame::UIManager::Instance().Init();
  if (ballController) ballController->Init();
  if (gameWindow) gameWindow->Init();
  if (gameController) gameController->Init(gameWindow.get(), ballController.get());
  if (wheelController) wheelController->Init(kCellPrizeTypes, kCellAmounts);
  if (boardBcontroller) boardBcontroller->Init();

  // The cash guide goes before the tutorial: in cash-out mode without the tips key, the tutorial
  // waits for that view's callback. In the other cases it starts at once, unless its own key is
  // already set.
  if (!platform::Prefs::HasKey(kShowPaypalTipsKey) && KochavaAttributeHandler::HaveCashOut()) {
    QvGame::ContextManager::Instance().Push<QvGame::CashGuideViewContext>(
        platform::IfAlive(this, [](GameSceneManager& self) {
          // The key is read again when the view calls back, because StartGuide may have run in the
          // meantime.
          if (!platform::Prefs::HasKey(kGuideResetKey)) self.StartGuide();
        }));
  } else if (!platform::Prefs::HasKey(kGuideResetKey)) {
    StartGuide();
  }
  BoardSound::PlayMusic(kMusic);
  QvGame::Utility::LogEvent("startGame", {{"ads", profile->AdsCount()},
                                          {"coin", profile->Coin()},
                                          {"dollar", profile->Dollar()},
                                          {"card", profile->AmazonCard()}});
  platform::StateDump::Add(kGameSection,
                           platform::IfAlive(this, [](GameSceneManager& self) { return self.DumpState(); }));
}

void GameSceneManager::OnDestroy() {
  // Another manager may have taken over instance and the dump section by now; only the current
  // owner removes them.
  if (instance.get() == this) {
    instance.Reset();
    platform::StateDump::Remove(kGameSection);
  }
}

void GameSceneManager::StartGuide() {
  // Marked before the first step plays, so a guide left half-way does not start by itself with the
  // next scene.
  platform::Prefs::SetInt(kGuideResetKey, 1);
  QvGame::QvGuideHelper& guide = QvGame::QvGuideHelper::Instance();
  guide.Reset();
  guide.StartGuide(0, kGuideSteps);
}

void GameSceneManager::Update() {
  // While the flag is down the timer runs; once it passes below 0 the flag goes up and the timer
  // is loaded again for the next pause.
  if (!ballToneIsCanPlay) {
    ballToneTimer -= platform::Time::deltaTime;
    if (ballToneTimer < 0) {
      ballToneIsCanPlay = true;
      ballToneTimer = kToneRearm;
    }
  }
  const bool pressHeld = platform::Input::GetMouseButton(0);
  // The mouse wins over the key, and the raycast in DropKeyHeld is spared while a button is held.
  const bool keyHeld = !pressHeld && DropKeyHeld();
  // Space arms the immediate drop only if the drop row can be reached in the frame it goes down.
  // Pressed over a view and held until the view closes, it counts from the time already gathered
  // instead.
  if (platform::Input::GetMouseButtonDown(0) || (keyHeld && platform::Input::GetKeyDown(platform::KeyCode::Space)))
    creatBallSpace = kFirstDropSpace;
  if (!pressHeld && !keyHeld) return;
  creatBallSpace += platform::Time::deltaTime;
  // Only the 777 play holds drops back; they go on during a spin or a shower. The time keeps
  // adding up meanwhile, so a press held through 777 drops as soon as the state changes.
  if (creatBallSpace <= kDropSpace || gameState == GameState::SPECIAL) return;
  // Cleared before the position is tested, so a press over the interface or off the drop area also
  // waits the full interval before the next try.
  creatBallSpace = 0;
  if (keyHeld) {
    DropAt(KeyDropX());
    return;
  }
  if (QvGame::Utility::IsPointerOverUIObject(0)) return;
  TryDrop();
}

// Space held on the desktop drops as a held press does, where a press on the drop row would reach
// the board (not while a view, the tutorial's mask or an advert covers it).
bool GameSceneManager::DropKeyHeld() const {
  if (!platform::Input::GetKey(platform::KeyCode::Space) || platform::AdNetwork::Instance().IsShowingAd()) return false;
  platform::Camera* camera = platform::Camera::main();
  platform::GameObject* area = platform::GameObject::FindWithTag(kDropAreaTag);
  auto* collider = area ? area->GetComponent<platform::BoxCollider2D>() : nullptr;
  if (!camera || !collider) return false;
  // Just above the pegs: the top of the drop area lies under the wheel's panel.
  const float bottom = collider->transform().position().y + collider->offset().y -
                       collider->size().y * collider->transform().lossyScale().y * 0.5f;
  // With the area's centre at y 2, no offset, size 4 and scale 1, the bottom is at 0 and the
  // tested point at 0.5.
  const glm::vec3 drop(KeyDropX(), bottom + kKeyDropAbovePegs, 0.0f);
  // No hit at that screen point means that nothing in the interface covers the drop row.
  return platform::EventSystem::current().RaycastTop(glm::vec2(camera->WorldToScreenPoint(drop))) == nullptr;
}

// The pointer's column when the pointer is over the board's drop range, the board's centre otherwise.
float GameSceneManager::KeyDropX() const {
  platform::Camera* camera = platform::Camera::main();
  if (!camera || !ballController) return 0.0f;
  const glm::vec2 range = ballController->BallRange;
  const float x = camera->ScreenToWorldPoint(platform::Input::mousePosition()).x;
  // For a range of -2 to 3, a pointer at 1 drops at 1, while one at 5 drops at the centre, 0.5.
  return x >= range.x && x <= range.y ? x : (range.x + range.y) * 0.5f;
}

void GameSceneManager::TryDrop() {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  glm::vec3 point = camera->ScreenToWorldPoint(platform::Input::mousePosition());
  static const int dropMask = platform::LayerMask::GetMask({kDropLayer});
  // The press must lie on a collider of the drop layer, so a press elsewhere on the screen drops
  // nothing.
  if (!platform::Physics2D::OverlapPoint(glm::vec2(point), dropMask)) return;
  DropAt(point.x);
}

void GameSceneManager::DropAt(float x) {
  if (!profile) return;
  // With no balls left the press opens the view for getting more and leaves the count alone, so it
  // does not go below zero here.
  if (profile->DragBallCount() <= 0) {
    QvGame::ContextManager::Instance().Push<QvGame::GetBallViewContext>();
    return;
  }
  BoardSound::Vibrate(QvGame::VibrateLevel::Light);
  if (ballController) ballController->DropCoinBall(x);
  profile->SetDragBallCount(profile->DragBallCount() - 1);
  platform::Log::Debug("drop at x {:.2f}: {} balls left", x, profile->DragBallCount());
}

int GameSceneManager::GetMzIDByData() {
  std::string id = ReleaseController::Instance().GetHitWheelDataId();
  int cell = 0;
  // The whole id must be a number: "7" gives cell 7, while "7a" stops before the end and takes the
  // fallback below.
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), cell);
  // No eligible row (or an id that is not a number) lands on the empty cell.
  if (error != std::errc() || end != id.data() + id.size()) {
    platform::Log::Warning("wheel row id \"{}\" is not a cell number; the wheel stops on the empty cell", id);
    return 1;
  }
  // Row 1 is moved to cell 11, whose view can lead to another spin. Cell 1 is thus reached only
  // through the fallback above, and simply ends the turn.
  return cell == 1 ? 11 : cell;
}

void GameSceneManager::StartSpin(bool isJudgeBox) {
  if (!boxController || !wheelController) return;
  // A spin asked for by the boxes needs their consent; one started with false skips this test but
  // is still refused while the wheel turns.
  if (isJudgeBox && !boxController->IsCanSpin()) return;
  if (wheelTurning) {
    platform::Log::Debug("a spin was asked for while the wheel turns; refused");
    return;
  }
  wheelTurning = true;
  boxController->LetAllboxSpineStop();
  int cell = GetMzIDByData();
  BoardSound::PlayTone("lunpan");
  // Kept because the next line overwrites it, and the choice of StartRoll below depends on the
  // state the spin came from.
  GameState before = gameState;
  gameState = GameState::SPIN;
  boxController->ArrowParticalOpen();
  platform::Log::Info("wheel spins to cell {}", cell);
  auto rollOver = platform::IfAlive(this, [cell](GameSceneManager& self) {
    // Cleared before the outcome is carried out, so a further spin that follows from it is not
    // refused.
    self.wheelTurning = false;
    self.SpineFinish(cell);
    if (self.boxController) self.boxController->ArrowParticalClose();
  });
  // From normal play the wheel rolls without a wait argument; from any other state, such as a
  // shower, it is given kSpinWaitTime.
  if (before == GameState::NORMAL)
    wheelController->StartRoll(cell, rollOver);
  else
    wheelController->StartRoll(cell, kSpinWaitTime, rollOver);
}

void GameSceneManager::SpineFinish(int mzid) {
  BoardSound::PlayTone("wheelMZ");
  if (boxController) boxController->LetAllboxIsfallBecameFalse();
  platform::Log::Info("wheel stopped on cell {}", mzid);
  // The cell comes from a data row and may lie outside the table, in which case the amount is 0.
  // Cell 7 gives 50.
  int amount = mzid >= 0 && mzid < static_cast<int>(kCellAmounts.size()) ? static_cast<int>(kCellAmounts[mzid]) : 0;
  switch (mzid) {
    case 0:
      Play777();
      break;
    case 1:
      gameState = GameState::NORMAL;
      break;
    case 2: case 3: case 4: case 5: case 6:
      PlayShower(0, amount);
      break;
    case 7: case 8:
      PlayShower(1, amount);
      break;
    case 9:
      gameState = GameState::NORMAL;
      if (platform::Random::Range(0, 2) == 1)
        QvGame::ContextManager::Instance().Push<QvGame::ThrowingEggViewContext>();
      else
        QvGame::ContextManager::Instance().Push<QvGame::FortuneCardViewContext>();
      break;
    case 10:
      gameState = GameState::NORMAL;
      if (boxController) boxController->BoxPrizeFly();
      break;
    case 11: {
      gameState = GameState::NORMAL;
      QvGame::ContextManager::Instance().Push<QvGame::OopViewContext>(
          platform::IfAlive(this, [](GameSceneManager& self, bool watched) {
            // False, because this spin is earned by watching and not by the boxes.
            if (watched) self.StartSpin(false);
          }));
      break;
    }
    default:
      break;
  }
}

void GameSceneManager::Play777() {
  QvGame::ContextManager::Instance().Push<QvGame::WinViewContext>(2, 1);
  BoardSound::Vibrate(QvGame::VibrateLevel::Medium);
  BoardSound::PlayMusic(kMusic777);
  if (boardBcontroller) boardBcontroller->BoardAndObstacleClean();
  // This stops drops in Update until the callback below puts the state back to NORMAL.
  gameState = GameState::SPECIAL;
  if (!ballController) return;
  ballController->GetPrize777(kRows777, platform::IfAlive(this, [](GameSceneManager& self) {
    // Undoes what was done above, in one place: the board and obstacles return, drops are allowed
    // again and the usual music plays.
    if (self.boardBcontroller) self.boardBcontroller->BoardAndObstacleShow();
    self.gameState = GameState::NORMAL;
    BoardSound::PlayMusic(kMusic);
  }));
}

// Type 0 pays coin balls and any other type dollar balls; the win view gets the same type and
// count. The state stays PRIZE until the ball controller calls finish.
void GameSceneManager::PlayShower(int type, int count) {
  QvGame::ContextManager::Instance().Push<QvGame::WinViewContext>(type, count);
  gameState = GameState::PRIZE;
  if (!ballController) return;
  auto finish = platform::IfAlive(this, [](GameSceneManager& self) { self.gameState = GameState::NORMAL; });
  if (type == 0)
    ballController->GetPrizeCoinBall(count, finish);
  else
    ballController->GetPrizeDollarBall(count, finish);
}

// Controllers that are absent give an empty box list or 0, so a dump can be taken from a partly
// wired scene.
nlohmann::json GameSceneManager::DumpState() {
  nlohmann::json boxes = nlohmann::json::array();
  if (boxController)
    for (const auto& box : boxController->boxItems)
      if (box) boxes.push_back({{"multiplier", box->bs}, {"lit", box->IsFall()}, {"prize", box->IsBoxPrize()}});
  return {{"state", GameStateName(gameState)},
          {"boxes", boxes},
          {"balls", ballController ? ballController->LiveBallCount() : 0},
          {"wheel", wheelController ? wheelController->pointPriceID : 0},
          {"layout", BoardLayout::Collect(transform(), boxController.get(), gameWindow.get())}};
}

// Only the references are listed; the state, the timers and the profile pointer start from their
// defaults and are set in play.
void GameSceneManager::Fields(platform::FieldVisitor& v) {
  v.Field("gameWindow", gameWindow);
  v.Field("ballController", ballController);
  v.Field("gameController", gameController);
  v.Field("boxController", boxController);
  v.Field("wheelController", wheelController);
  v.Field("boardBcontroller", boardBcontroller);
}

PEGDROP_REGISTER_COMPONENT(GameSceneManager);
