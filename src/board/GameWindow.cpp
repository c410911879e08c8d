/*
 * Works the controls and payout effects around the board. Init has to run first: it wires the
 * buttons and starts the loop that reveals the cash-out controls. AddCoin and AddDollar start
 * FlyPayout, which leads a pooled effect through its flight and changes the balance through Credit
 * only at the end, whereas AddBall changes the stock at once and animates afterwards. The
 * coroutines hold objects through Ref and test them after waiting, since an object may be
 * destroyed in between.
 */
#include "board/GameWindow.h"

#include <algorithm>
#include <vector>

#include "board/Balance.h"
#include "board/BoardBcontroller.h"
#include "board/BoardSound.h"
#include "board/BoxController.h"
#include "board/CoinDisPlay.h"
#include "board/DollarsDisPlay.h"
#include "board/GameSceneManager.h"
#include "board/PayoutEffect.h"
#include "core/ContextManager.h"
#include "core/ReducedMotion.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/contexts/AnBoxLightViewContext.h"
#include "core/contexts/ClearObstacleViewContext.h"
#include "core/contexts/LotteryViewContext.h"
#include "core/contexts/SettingViewContext.h"
#include "core/contexts/TipsViewContext.h"
#include "data/ClaimTimerHelper.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "services/KochavaAttributeHandler.h"

namespace {

constexpr const char* kAddCoinSound = "addCoin";
// Written as 8-bit parts over 255, so 219 becomes about 0.86.
const glm::vec4 kCoinCountColor{219 / 255.0f, 112 / 255.0f, 47 / 255.0f, 1.0f};
const glm::vec4 kDollarCountColor{58 / 255.0f, 131 / 255.0f, 52 / 255.0f, 1.0f};

void SetActive(platform::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Switches the text's parent, so whatever else hangs under that parent appears and disappears with
// the text.
void SetParentActive(const platform::Ref<platform::Text>& text, bool active) {
  if (text && text->transform().parent()) text->transform().parent()->gameObject().SetActive(active);
}

void SetParentAnchored(const platform::Ref<platform::Transform>& icon, glm::vec2 position) {
  if (!icon || !icon->parent()) return;
  // A parent that is not a RectTransform has no anchored position, so the cast gives null and
  // nothing is moved.
  if (auto* rect = dynamic_cast<platform::RectTransform*>(icon->parent())) rect->anchoredPosition = position;
}

}  // namespace

void GameWindow::Init() {
  instance = this;
  ballTimer = QvGame::ClaimTimerHelper::Instance().GetClaimTimer(kBallTimer);
  // Both countdown labels start hidden; PowerUpCountdown shows them for as long as it runs.
  SetParentActive(cleanBoardCodingText, false);
  SetParentActive(anBoxLightCodingText, false);
  WireButtons();
  if (QvGame::Utility::IsBangScreen())
    if (auto* top = dynamic_cast<platform::RectTransform*>(transform().Find("top"))) {
      // Clear of the notch; as much shorter, so its lower edge stays above the ball counter's row.
      top->anchoredPosition = {0, -kBangTopInset};
      // The position is set outright but the height is reduced from its present value, so a second
      // Init would shorten the bar again.
      top->sizeDelta.y -= kBangTopInset;
    }
  StartCoroutine(CashOutRefresh());
}

void GameWindow::WireButtons() {
  using QvGame::Utility;
  Utility::CommonSetButtonClick(
      settingBtn.get(), [] { QvGame::ContextManager::Instance().Push<QvGame::SettingViewContext>(); }, true);
  Utility::CommonSetButtonClick(
      tipBtn.get(), [] { QvGame::ContextManager::Instance().Push<QvGame::TipsViewContext>(); }, true);
  // The button plays the guide whether or not it was marked before; only the scene's start looks
  // at the key.
  Utility::CommonSetButtonClick(guideBtn.get(), [] { GameSceneManager::StartGuide(); }, true);
  Utility::CommonSetButtonClick(
      phoneBtn.get(), [] { QvGame::ContextManager::Instance().Push<QvGame::LotteryViewContext>(); }, true);
  // The press only opens a view and hands it this callback; the board is cleaned when the view
  // calls it. The light power-up below works the same way.
  auto cleanBoard = platform::IfAlive(this, [](GameWindow& self) { self.StartCleanBoard(); });
  Utility::CommonSetButtonClick(cleanBoardBtn.get(), [cleanBoard] {
    QvGame::ContextManager::Instance().Push<QvGame::ClearObstacleViewContext>(cleanBoard);
  }, true);
  auto lightBox = platform::IfAlive(this, [](GameWindow& self) { self.StartLightBox(); });
  Utility::CommonSetButtonClick(anBoxLightBtn.get(), [lightBox] {
    QvGame::ContextManager::Instance().Push<QvGame::AnBoxLightViewContext>(lightBox);
  }, true);
}

platform::Coroutine GameWindow::CashOutRefresh() {
  while (true) {
    // Asked again in every round because the answer may turn true after the scene has started. The
    // loop only switches things on, and a later false hides nothing.
    if (KochavaAttributeHandler::HaveCashOut()) {
      if (phoneBtn) phoneBtn->gameObject().SetActive(true);
      if (cardIcon) cardIcon->gameObject().SetActive(true);
      // Three counters share the bar: each icon hangs over its own plate's left end, so the
      // plates leave room for it after the plate before.
      SetParentAnchored(coinIcon, {-355.0f, -60.0f});
      SetParentAnchored(dollarIcon, {-34.0f, -60.0f});
      // The gift-card counter is set as a whole, not through an icon.
      if (auto* card = cardIcon ? cardIcon->gameObject().rectTransform() : nullptr) card->anchoredPosition = {257.0f, -60.0f};
    }
    co_await platform::WaitForSeconds(kCashOutRefresh);
  }
}

void GameWindow::StartCleanBoard() {
  if (BoardBcontroller* board = BoardBcontroller::Instance()) board->AllBoardClean();
  const auto& global = GameData::Instance().globalConfigDataList;
  // Without a config record the time is 0: the label reads "0s" and the power-up ends after one
  // second, as the countdown tests only after its first wait.
  cleanBoardBtnCoding = global.empty() ? 0 : global[0].PropCleanTime();
  // The countdown works on the member itself through the pointer, so the member always holds the
  // seconds left. True brings the board back at the end.
  StartCoroutine(PowerUpCountdown(cleanBoardBtn.get(), cleanBoardCodingText.get(), &cleanBoardBtnCoding, true));
}

void GameWindow::StartLightBox() {
  if (BoxController* boxes = BoxController::Instance()) boxes->LetAnBoxLight();
  const auto& global = GameData::Instance().globalConfigDataList;
  anBoxLightBtnCoding = global.empty() ? 0 : global[0].PropLightTime();
  // False, because this countdown has no board to bring back when it ends.
  StartCoroutine(PowerUpCountdown(anBoxLightBtn.get(), anBoxLightCodingText.get(), &anBoxLightBtnCoding, false));
}

platform::Coroutine GameWindow::PowerUpCountdown(platform::Button* button, platform::Text* text, int* coding,
                                                bool showBoard) {
  platform::Ref<platform::Button> btn(button);
  platform::Ref<platform::Text> label(text);
  // Keeps to one countdown for each counter; a second one on the same number would make it fall
  // twice as fast.
  if (btn) btn->interactable = false;
  if (label) {
    label->text = std::to_string(*coding) + "s";
    SetParentActive(label, true);
  }
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    // From 3 the label reads "3s", "2s" and "1s" for a second each, then the loop ends without
    // showing "0s".
    --*coding;
    if (*coding <= 0) break;
    if (label) label->text = std::to_string(*coding) + "s";
  }
  SetParentActive(label, false);
  if (showBoard)
    if (BoardBcontroller* board = BoardBcontroller::Instance()) board->AllBoardShow();
  // Enabled last, after the board is back, so that a new use does not overlap the end of this one.
  if (btn) btn->interactable = true;
}

void GameWindow::PrizeCountShow(int type, int num) {
  if (!prizeCountShow) return;
  // Type 0 is coins and 1 is dollars; any other type leaves colour and icons as they are and
  // changes only the number.
  if (type == 0 || type == 1) {
    bool coins = type == 0;
    if (prizeCountShowCount) prizeCountShowCount->color = coins ? kCoinCountColor : kDollarCountColor;
    if (prizeCountShowIconCoin) prizeCountShowIconCoin->gameObject().SetActive(coins);
    if (prizeCountShowIconDollar) prizeCountShowIconDollar->gameObject().SetActive(!coins);
  }
  platform::Tween::AnchorPosX(*prizeCountShow, kPrizeCountShown, 0.5f).SetEase(platform::Ease::OutBack);
  if (prizeCountShowCount) prizeCountShowCount->text = std::to_string(num);
  // A count of 0 closes the panel: it starts the slide back to the hidden position.
  if (num == 0) platform::Tween::AnchorPosX(*prizeCountShow, kPrizeCountHidden, 0.5f).SetEase(platform::Ease::InBack);
}

std::string GameWindow::PayoutText(bool dollars, float amount) {
  // Dollars keep their decimals, so 1.2 gives "+1.2"; coins are cut to a whole number, so 25 gives
  // "+25".
  return "+" + (dollars ? DollarsDisPlay::FormatDollars(amount) : std::to_string(static_cast<int>(amount)));
}

glm::vec2 GameWindow::PayoutStart(platform::Transform& boxTr) const {
  glm::vec2 local(0.0f);
  platform::Camera* camera = platform::Camera::main();
  // The point is wanted in the parent's coordinates because FlyPayout puts the effect under that
  // same parent.
  auto* parent = dynamic_cast<platform::RectTransform*>(transform().parent());
  // Without a camera or a rect parent the payout starts from the middle, still raised by
  // kPayoutStartAbove.
  if (camera && parent) {
    glm::vec3 screen = camera->WorldToScreenPoint(boxTr.position());
    auto* canvas = gameObject().GetComponentInParent<platform::Canvas>();
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, glm::vec2(screen),
                                                                      canvas ? canvas->DrawCamera() : nullptr, local);
  }
  // Holds the start between the two side limits: with a limit of 300, a box at 420 starts its
  // payout at 300. Only x is limited.
  local.x = std::clamp(local.x, -kStartClampX, kStartClampX);
  local.y += kPayoutStartAbove;
  return local;
}

void GameWindow::AddCoin(int coinsCount, platform::Transform& boxTr) {
  // The start is worked out now and passed by value, so the box may move or go during the flight.
  // The amount travels as a float, which holds whole numbers exactly up to 16,777,216.
  StartCoroutine(FlyPayout(false, static_cast<float>(coinsCount), PayoutStart(boxTr)));
}

void GameWindow::AddDollar(float dollarsCount, platform::Transform& boxTr) {
  StartCoroutine(FlyPayout(true, dollarsCount, PayoutStart(boxTr)));
}

// The waits of the flight add up to 0.3 + 0.7 + 1.0 + 1.0 + 0.3 = 3.3 seconds, the same as the
// single wait in the branch without an effect. A change to one needs the same change in the other.
platform::Coroutine GameWindow::FlyPayout(bool dollars, float amount, glm::vec2 start) {
  const std::string& prefab = dollars ? dollarParticlePrefab : coinParticlePrefab;
  // Taken hidden and shown once its parts are set, so that none of them is shown and hidden again
  // in the same moment.
  platform::GameObject* taken =
      QvGame::ResourceManager::Instance().Get(prefab, false, 10, QvGame::AddPoolObject<PayoutEffect>);
  platform::Ref<PayoutEffect> fly(taken ? taken->GetComponent<PayoutEffect>() : nullptr);
  // An object without the effect component goes straight back to the pool, and the payout takes
  // the branch without an effect.
  if (taken && !fly) QvGame::ResourceManager::Instance().ReturnObjectToPool(*taken);
  if (fly) {
    // A flight back from an earlier payout is still in the window's layer, hidden: it goes on top
    // again, as one just made a child of the layer would.
    platform::Transform* layer = transform().parent();
    if (fly->transform().parent() == layer && layer)
      fly->transform().SetAsLastSibling();
    else
      fly->transform().SetParent(layer, false);
    const PayoutEffect::Parts& parts = fly->For(dollars);
    // The parts are held by Ref on their own, as each may be gone after a wait even if the others
    // remain.
    platform::Ref<platform::GameObject> iconRef = parts.icon, textRef = fly->text, sparksRef = parts.sparks;
    platform::Ref<platform::Image> iconImage = parts.iconImage;
    SetActive(iconRef.get(), false);
    SetActive(sparksRef.get(), false);
    // Limits how many amounts are readable at once; payouts beyond the limit fly without text. The
    // result is remembered so that only a flight that took a place gives one back.
    bool labelled = payoutTextsShown < kLegiblePayoutTexts;
    if (labelled) ++payoutTextsShown;
    SetActive(textRef.get(), labelled);
    // A reused effect still has its icon at full scale and faded out from its last arrival, so
    // scale and alpha are set back first.
    if (iconRef) iconRef->transform().set_localScale(glm::vec3(0.8f));
    if (iconImage) iconImage->color.a = 1.0f;
    if (fly->label) fly->label->text = PayoutText(dollars, amount);
    auto* rect = fly->gameObject().rectTransform();
    if (rect) rect->anchoredPosition = start;
    platform::Transform& t = fly->transform();
    t.set_localScale(glm::vec3(1.0f));
    fly->gameObject().SetActive(true);
    platform::Tween::Scale(t, kPayoutPopScale, 0.2f).SetUpdate(true);
    // Begins when the growth ends: 0.2 plus 0.1 seconds fills the 0.3 second wait that follows.
    platform::Tween::Scale(t, 1.0f, 0.1f).SetDelay(0.2f).SetUpdate(true);
    co_await platform::WaitForSeconds(0.3);
    // Less motion keeps the flight where it popped; it still waits out the same steps, so the
    // payout is credited at the same moment either way.
    const bool travels = !QvGame::MotionReduced();
    // rect is a plain pointer into the effect, so it may be used only while fly is still alive.
    if (fly && rect) {
      // Drawn either way, so that the random draws after it do not change with the setting.
      const float driftTo = platform::Random::Range(-400.0f, 0.0f);
      if (travels) platform::Tween::AnchorPosY(*rect, driftTo, 0.5f);
    }
    // The drift takes 0.5 seconds, which leaves the amount at rest for 0.2 before it is hidden.
    co_await platform::WaitForSeconds(0.7);
    if (textRef) textRef->SetActive(false);
    // Gives the place back even if the text object has gone; otherwise the count would stay up and
    // later payouts would lose their text.
    if (labelled) --payoutTextsShown;
    if (sparksRef) sparksRef->SetActive(true);
    co_await platform::WaitForSeconds(1.0);
    platform::Ref<platform::Transform> target = dollars ? dollarIcon : coinIcon;
    // If the counter's icon is missing the effect stays where it is, and the later steps and the
    // credit still follow.
    if (fly && target && travels) platform::Tween::Move(fly->transform(), target->position(), 1.0f).SetEase(platform::Ease::InBack);
    co_await platform::WaitForSeconds(1.0);
    if (sparksRef) sparksRef->SetActive(false);
    if (iconRef) {
      // The icon was hidden until now; it appears on arrival, growing from 0.8 to full size as it
      // fades out.
      iconRef->SetActive(true);
      platform::Tween::Scale(iconRef->transform(), 1.0f, 0.3f);
      if (iconImage) {
        auto fade = platform::Tween::Fade(*iconImage, 0.0f, 0.3f);
        if (dollars) fade.SetEase(platform::Ease::Linear);
      }
    }
    co_await platform::WaitForSeconds(0.3);
    // Returned only after the 0.3 second fade, so the object does not vanish in the middle of it.
    if (fly) QvGame::ResourceManager::Instance().ReturnObjectToPool(fly->gameObject());
  } else {
    // Without its effect the payout still arrives when the flight would have.
    co_await platform::WaitForSeconds(3.3);
  }
  // Reached from both branches, so a payout with a missing or destroyed effect is credited too.
  Credit(dollars, amount);
}

void GameWindow::Credit(bool dollars, float amount) {
  // The profile is fetched at the moment of credit, so payouts that overlapped in flight each add
  // to the current balance.
  Profile& profile = GameData::Instance().profileList.at(0);
  if (dollars) {
    profile.SetDollar(Balance::AddCents(profile.Dollar(), Balance::Cents(amount)));
    platform::Log::Debug("credit {} dollars: balance {}", DollarsDisPlay::FormatDollars(amount), profile.Dollar());
  } else {
    profile.SetCoin(Balance::AddCoins(profile.Coin(), static_cast<int64_t>(amount)));
    platform::Log::Debug("credit {} coins: balance {}", static_cast<int>(amount), profile.Coin());
  }
  BoardSound::PlayTone(kAddCoinSound);
}

void GameWindow::AddBall(int ballCount) {
  Profile& profile = GameData::Instance().profileList.at(0);
  profile.SetDragBallCount(profile.DragBallCount() + ballCount);
  // The balls are already counted, so an animation that cannot run costs the player none.
  StartCoroutine(AddBallAnimation());
}

platform::Coroutine GameWindow::AddBallAnimation() {
  platform::Transform* root = QvGame::UIManager::Instance().Canvas();
  if (ballParticlePrefab.empty() || !root) co_return;
  std::vector<platform::Ref<platform::GameObject>> copies;
  for (int i = 0; i < kAddBallCopies; ++i) {
    platform::GameObject* copy = platform::Prefab::Instantiate(ballParticlePrefab, root);
    if (!copy) co_return;
    copy->transform().set_position(glm::vec3(0.0f));
    copies.emplace_back(copy);
  }
  // Bursts the copies apart from the centre, each starting 0.01 seconds after the one before.
  for (auto& copy : copies) {
    if (copy)
      platform::Tween::Move(copy->transform(),
                            {platform::Random::Range(-2.0f, 2.0f), platform::Random::Range(-2.0f, 2.0f), 0.0f}, 0.1f);
    co_await platform::WaitForSeconds(0.01);
  }
  // Each burst move takes 0.1 seconds, so the last copy has come to rest before the first sets
  // off.
  co_await platform::WaitForSeconds(0.5);
  for (auto& copy : copies) {
    if (copy && ballTransform) {
      glm::vec3 p = copy->transform().position();
      glm::vec3 b = ballTransform->position();
      float r1 = platform::Random::Range(0.0f, 1.0f), r2 = platform::Random::Range(0.0f, 1.0f);
      glm::vec3 middle((b.x + p.x + 0.5f * r1) / 2, (b.y - p.y + 0.5f * r2) / 2, (b.z - p.z) / 2);
      // Spreads the end points by up to 0.1 on each axis, so the copies do not all land on one
      // spot.
      glm::vec3 end = b - glm::vec3(platform::Random::Range(-0.1f, 0.1f), platform::Random::Range(-0.1f, 0.1f),
                                    platform::Random::Range(-0.1f, 0.1f));
      // The flight outlasts this loop step and may outlast the coroutine with its list, so the
      // callback captures its own Ref by value.
      platform::Ref<platform::GameObject> arriving = copy;
      platform::Tween::Path(copy->transform(), {middle, end}, 1.0f, 10)
          .SetEase(platform::Ease::InExpo)
          .SetUpdate(true)
          .OnComplete([arriving] {
            if (!arriving) return;
            if (auto* particles = arriving->GetComponent<platform::ParticleSystem>()) particles->Stop();
            platform::Transform* icon = arriving->transform().Find("icon");
            // These copies are instantiated and not pooled, so each path must destroy its copy: at
            // once without an icon or image, otherwise when the fade is complete.
            if (!icon) {
              platform::Object::Destroy(arriving.get());
              return;
            }
            platform::Tween::Scale(*icon, icon->localScale() * kArrivalPop, 0.3f);
            if (auto* image = icon->gameObject().GetComponent<platform::Image>())
              platform::Tween::Fade(*image, 0.0f, 0.3f).SetEase(platform::Ease::Linear).OnComplete([arriving] {
                // Tested again because the copy may have been destroyed during the fade, for
                // instance together with its canvas.
                if (arriving) platform::Object::Destroy(arriving.get());
              });
            else
              platform::Object::Destroy(arriving.get());
          });
    }
    // Sends the copies off 0.05 seconds apart, so they arrive as a stream.
    co_await platform::WaitForSeconds(0.05);
  }
}

void GameWindow::OnDestroy() {
  // A window that has already taken over instance keeps it when this older one is destroyed.
  if (instance.get() == this) instance.Reset();
}

// Only references and prefab names are listed; the countdowns, the ball timer and the count of
// shown texts belong to the running window.
void GameWindow::Fields(platform::FieldVisitor& v) {
  v.Field("coinIcon", coinIcon);
  v.Field("dollarIcon", dollarIcon);
  v.Field("cardIcon", cardIcon);
  v.Field("settingBtn", settingBtn);
  v.Field("tipBtn", tipBtn);
  v.Field("guideBtn", guideBtn);
  v.Field("cleanBoardBtn", cleanBoardBtn);
  v.Field("phoneBtn", phoneBtn);
  v.Field("anBoxLightBtn", anBoxLightBtn);
  v.Field("cleanBoardCodingText", cleanBoardCodingText);
  v.Field("anBoxLightCodingText", anBoxLightCodingText);
  v.Field("prizeCountShow", prizeCountShow);
  v.Field("prizeCountShowIconCoin", prizeCountShowIconCoin);
  v.Field("prizeCountShowIconDollar", prizeCountShowIconDollar);
  v.Field("prizeCountShowCount", prizeCountShowCount);
  v.Field("ballCountText", ballCountText);
  v.Field("ballTimertText", ballTimertText);
  v.Field("ballTransform", ballTransform);
  v.Field("coinParticlePrefab", coinParticlePrefab);
  v.Field("dollarParticlePrefab", dollarParticlePrefab);
  v.Field("ballParticlePrefab", ballParticlePrefab);
}

PEGDROP_REGISTER_COMPONENT(GameWindow);
