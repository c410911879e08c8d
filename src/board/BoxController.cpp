/*
 * Sets up the boxes, answers whether all of them are lit, and runs the flying prize. The prize
 * passes through three stages: BoxPrizeFly sends it to box 0, that box holds it until a ball lands
 * there, and CollectPrize then moves it away and opens the matching view. Each stage starts from
 * the callback of the one before, and the fruit-or-card choice is handed along so that picture and
 * view agree.
 */
#include "board/BoxController.h"

#include <algorithm>

#include "board/CoinDisPlay.h"
#include "board/GameWindow.h"
#include "board/ReleaseController.h"
#include "core/ContextManager.h"
#include "core/contexts/GetAmazonCardViewContext.h"
#include "core/contexts/GetFruitViewContext.h"
#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "services/KochavaAttributeHandler.h"

namespace {

// These three points are local to the prize's parent, unlike the world point that CollectTarget
// returns.
const glm::vec3 kPrizeWaypoint{-3.0f, 3.5f, 0.0f};
const glm::vec3 kPrizeBoxPoint{-4.36f, -7.88f, 0.0f};
const glm::vec3 kPrizeRest{0.0f, 7.2f, 0.0f};
constexpr int kStartBoxes[] = {0, 4, 5, 8};

}  // namespace

void BoxController::Start() { Init(); }

void BoxController::Init() {
  instance = this;
  ArrowParticalClose();
  // Each box takes its list index as its ID and draws its own multiple. This must come before the
  // start boxes are lit, because BoxItem::Init finds the lit picture and hides it.
  for (size_t i = 0; i < boxItems.size(); ++i)
    if (boxItems[i]) boxItems[i]->Init(static_cast<int>(i), ReleaseController::Instance().GetSlotsMultiple(true));
  if (!platform::Prefs::HasKey(kFirstBoxKey))
    for (int index : kStartBoxes)
      if (index < static_cast<int>(boxItems.size()) && boxItems[static_cast<size_t>(index)])
        boxItems[static_cast<size_t>(index)]->StartSpine();
}

// Missing boxes do not hold back a spin, and an empty list gives true. A box that has just
// received the prize counts as unlit again, so the answer stays false until it is relit.
bool BoxController::IsCanSpin() const {
  return std::all_of(boxItems.begin(), boxItems.end(), [](const platform::Ref<BoxItem>& box) { return !box || box->IsFall(); });
}

void BoxController::LetAllboxSpineStop() {
  for (auto& box : boxItems)
    if (box) box->StopSP();
}

void BoxController::LetAllboxIsfallBecameFalse() {
  for (auto& box : boxItems)
    if (box) box->SetIsFall(false);
}

void BoxController::ArrowParticalOpen() {
  if (!arrow) return;
  arrow->gameObject().SetActive(true);
  arrow->SetAnimation(0, kArrowAnimation, true);
}

void BoxController::ArrowParticalClose() {
  if (arrow) arrow->gameObject().SetActive(false);
}

// Lights at most one box, the first unlit one in list order. The prize box is passed over because
// it would refuse to light and the call would be wasted.
void BoxController::LetAnBoxLight() {
  for (auto& box : boxItems) {
    if (box && !box->IsFall() && !box->IsBoxPrize()) {
      box->StartSpine();
      return;
    }
  }
}

void BoxController::ShowPrizePicture(const char* name, bool visible) {
  if (!boxPrize) return;
  if (platform::Transform* picture = boxPrize->Find(name)) picture->gameObject().SetActive(visible);
}

void BoxController::BoxPrizeFly() {
  if (!boxPrize || boxItems.empty() || !boxItems[0]) {
    platform::Log::Error("BoxController: the flying prize or box 0 is missing");
    return;
  }
  const Profile& profile = GameData::Instance().profileList.at(0);
  // A card needs a draw other than 1, cash-out features and fewer than 99 cards; with 99 the prize
  // is a fruit whatever the draw.
  bool fruit = platform::Random::Range(0, 2) == 1 || !KochavaAttributeHandler::HaveCashOut() || profile.AmazonCard() >= kMaxCards;
  ShowPrizePicture("star", true);
  ShowPrizePicture("card", false);
  ShowPrizePicture("fruit", false);
  platform::Tween::LocalPath(*boxPrize, {kPrizeWaypoint, kPrizeBoxPoint}, kPrizeFlyTime, 10)
      .SetEase(platform::Ease::InCubic)
      .OnComplete(platform::IfAlive(this, [fruit](BoxController& self) {
        self.ShowPrizePicture("star", false);
        self.ShowPrizePicture(fruit ? "fruit" : "card", true);
        // Box 0 keeps this callback until a ball hits it, so the picture may rest there for any
        // length of time.
        if (self.boxItems[0])
          self.boxItems[0]->LetBSBecomeBox(
              platform::IfAlive(&self, [fruit](BoxController& self) { self.CollectPrize(fruit); }));
      }));
}

glm::vec3 BoxController::CollectTarget(bool fruit) const {
  GameWindow* window = GameWindow::Instance();
  if (!fruit && window && window->cardIcon && window->cardIcon->gameObject().activeInHierarchy())
    return {glm::vec2(window->cardIcon->position()), 0.0f};
  platform::Camera* camera = platform::Camera::main();
  // With no camera the target is the prize's own position: the move goes nowhere but still
  // completes and opens the view.
  if (!camera) return boxPrize->position();
  glm::vec3 eye = camera->transform().position();
  // Camera height plus orthographic size is the top edge of the view: at height 0 and size 10 the
  // target is y = 8.
  return {eye.x, eye.y + camera->orthographicSize - kCollectBelowTop, 0.0f};
}

void BoxController::CollectPrize(bool fruit) {
  platform::Tween::Move(*boxPrize, CollectTarget(fruit), kPrizeCollectTime)
      .SetEase(platform::Ease::Linear)
      .OnComplete(platform::IfAlive(this, [fruit](BoxController& self) {
        // The prize object may have gone during the half second of flight.
        if (!self.boxPrize) return;
        self.ShowPrizePicture("card", false);
        self.ShowPrizePicture("fruit", false);
        if (fruit)
          QvGame::ContextManager::Instance().Push<QvGame::GetFruitViewContext>();
        else
          QvGame::ContextManager::Instance().Push<QvGame::GetAmazonCardViewContext>();
        // Puts the prize back at its rest point, ready for the next flight.
        self.boxPrize->set_localPosition(kPrizeRest);
      }));
}

void BoxController::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void BoxController::Fields(platform::FieldVisitor& v) {
  v.Field("arrow", arrow);
  v.Field("boxItems", boxItems);
  v.Field("boxPrize", boxPrize);
}

PEGDROP_REGISTER_COMPONENT(BoxController);
