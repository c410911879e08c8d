/*
 * Handles a ball landing in a box: the ball returns to its pool, the box pays by the ball's tag,
 * draws its next multiple and lights up if it was unlit. While the box holds the flying prize, a
 * hit hands over that prize instead of paying. The isFall flag set on lighting is what
 * BoxController reads to decide whether a spin may start.
 */
#include "board/BoxItem.h"

#include "board/BoardSound.h"
#include "board/GameSceneManager.h"
#include "board/GameWindow.h"
#include "board/ReleaseController.h"
#include "core/PoolObject.h"
#include "core/ResourceManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

void BoxItem::Init(int _boxID, int _bs) {
  boxID = _boxID;
  if (platform::Transform* lit = transform().Find(kLitPath)) {
    skeleton = lit->gameObject().GetComponent<platform::SkeletonAnimation>();
    lit->gameObject().SetActive(false);
  }
  bs = _bs;
  BsInit(bs);
}

void BoxItem::BsInit(int _bs) {
  if (!bsText) return;
  // Picks the font by size of multiple: 5 takes font 2, 25 takes font 1 and 150 takes font 0. A
  // value outside the ranges, such as 75, keeps the current font.
  int font = _bs >= 1 && _bs <= 9 ? 2 : _bs >= 10 && _bs <= 50 ? 1 : _bs >= 100 && _bs <= 200 ? 0 : -1;
  if (font >= 0 && font < static_cast<int>(bsfonts.size())) bsText->font = bsfonts[static_cast<size_t>(font)];
  bsText->fontSize = kLabelFontSize;
  bsText->text = "x" + std::to_string(_bs);
}

void BoxItem::Redraw(bool inDollarDropMode) {
  int next = ReleaseController::Instance().GetSlotsMultiple(inDollarDropMode);
  // When no multiple is drawn the box keeps its old one, and the label is still rewritten, which
  // also restores it after a prize cleared it.
  if (next != ReleaseController::kNoMultiple) bs = next;
  BsInit(bs);
}

void BoxItem::StopSP() {
  if (skeleton) skeleton->gameObject().SetActive(false);
}

void BoxItem::LetBSBecomeBox(std::function<void()> callBack) {
  isFall = false;
  isBoxPrize = true;
  StopSP();
  if (bsText) bsText->text.clear();
  getBoxPriceCallBack = std::move(callBack);
}

void BoxItem::OnTriggerEnter2D(platform::Collider2D& other) {
  platform::GameObject& ball = other.gameObject();
  // A ball touching two boxes in one step is paid by the first only: it is back in its pool.
  auto* pooled = ball.GetComponent<QvGame::PoolObject>();
  if (!pooled || pooled->isPooled) return;
  QvGame::ResourceManager::Instance().ReturnObjectToPool(ball);
  if (isBoxPrize) {
    isBoxPrize = false;
    // The callback is moved out and the member emptied before the call, so a new callback stored
    // during it is not wiped.
    auto collect = std::move(getBoxPriceCallBack);
    getBoxPriceCallBack = nullptr;
    if (collect) collect();
    Redraw(false);
    return;
  }
  GameWindow* window = GameWindow::Instance();
  if (ball.CompareTag(kCoinTag)) {
    BoardSound::PlayTone(kPaySound);
    // Pays the multiple shown when the ball landed; Redraw replaces it only afterwards.
    if (window) window->AddCoin(bs, transform());
    Redraw(false);
  } else if (ball.CompareTag(kDollarTag)) {
    BoardSound::PlayTone(kPaySound);
    // The multiple counts cents here: 25 pays 0.25.
    if (window) window->AddDollar(static_cast<float>(bs) * 0.01f, transform());
    Redraw(true);
  }
  if (!isFall) StartSpine();
}

void BoxItem::StartSpine() { StartCoroutine(LitSequence()); }

platform::Coroutine BoxItem::LitSequence() {
  if (isBoxPrize) co_return;
  // Set before StartSpin, so that this box already counts as lit when a spin is asked for. If the
  // spin state is then on, the flag stays but the animation is skipped.
  isFall = true;
  GameSceneManager* scene = GameSceneManager::Instance();
  if (scene) scene->StartSpin(true);
  if (scene && scene->gameState == GameState::SPIN) co_return;
  if (!skeleton) co_return;
  skeleton->gameObject().SetActive(true);
  skeleton->SetAnimation(0, kLitAnimation, false);
  co_await platform::NextFrame();
  // Checked again because the skeleton may have been destroyed during the frame's wait.
  if (skeleton) skeleton->SetAnimation(0, kLitLoopAnimation, true);
}

void BoxItem::Fields(platform::FieldVisitor& v) {
  v.Field("bsText", bsText);
  v.Field("bsfonts", bsfonts);
}

PEGDROP_REGISTER_COMPONENT(BoxItem);
