/*
 * Plays one advert on the screen: it dresses the template with a creative, counts down, and
 * reports its finish, clicks and closing through the callbacks given to Begin. Update derives
 * everything from the real time since Begin, and Refresh turns that time into button, bar and
 * texts. The finish is reported before a close in the same update, so a reward is queued ahead of
 * the hidden event.
 */
#include "platform/sdk/TestAdvert.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// The advertisers of the test network: made-up games, each with its own colours and picture.
struct Creative {
  const char* brand;
  const char* headline;
  const char* icon;
  glm::vec4 tint;
};
constexpr std::array<Creative, 4> kCreatives{{
    {"Fruit Fiesta", "Match three, squeeze the juice!", "Sprites/Fruits/watermelon", {1.0f, 0.55f, 0.55f, 1}},
    {"Gadget Grab", "Spin the claw, win the gear!", "Sprites/Lottery/prize_console", {0.5f, 0.75f, 1.0f, 1}},
    {"Lucky Clover", "Scratch a card, a fortune a day!", "Sprites/Lottery/prize_clover", {0.55f, 1.0f, 0.6f, 1}},
    {"Golden Drop", "Stack the coins, reach the top!", "Sprites/Lottery/prize_coins", {1.0f, 0.85f, 0.4f, 1}},
}};

constexpr float kRaysDegreesPerSecond = 20;

}  // namespace

PEGDROP_REGISTER_COMPONENT(TestAdvert);

void TestAdvert::Fields(FieldVisitor& v) {
  v.Field("backdrop", backdrop);
  v.Field("rays", rays);
  v.Field("icon", icon);
  v.Field("brandText", brandText);
  v.Field("headlineText", headlineText);
  v.Field("countdownText", countdownText);
  v.Field("noticeText", noticeText);
  v.Field("progressFill", progressFill);
  v.Field("closeButton", closeButton);
  v.Field("installButton", installButton);
}

// Meant to run once per object, since the listeners are added to the buttons and not replaced. The
// template's parts are optional: one left unset is skipped.
void TestAdvert::Begin(const Play& play, std::function<void()> onFinished, std::function<void()> onClosed,
                       std::function<void()> onClicked) {
  play_ = play;
  onFinished_ = std::move(onFinished);
  onClosed_ = std::move(onClosed);
  onClicked_ = std::move(onClicked);
  startedAt_ = Time::realtimeSinceStartup;
  // The remainder wraps the running number around the table: number 5 of 4 creatives gives index
  // 1, "Gadget Grab".
  const Creative& creative = kCreatives[static_cast<size_t>(play.creative) % kCreatives.size()];
  if (backdrop) backdrop->color = creative.tint;
  if (icon) icon->sprite = Sprite::Load(creative.icon);
  if (brandText) brandText->text = creative.brand;
  if (headlineText) headlineText->text = creative.headline;
  if (closeButton) {
    closeButton->onClick.AddListener([this] { Close(); });
    closeButton->gameObject().SetActive(false);
  }
  if (installButton)
    installButton->onClick.AddListener([this] {
      if (onClicked_) onClicked_();
    });
  // Fills in the texts and the bar at once, without waiting for the first Update.
  Refresh();
}

double TestAdvert::elapsed() const { return Time::realtimeSinceStartup - startedAt_; }

void TestAdvert::Update() {
  if (closed_) return;
  // The angle comes from the elapsed time and not from steps per frame, so the frame rate does not
  // matter: after 3 s it is -60 degrees.
  if (rays) rays->set_localEulerAngles({0, 0, static_cast<float>(-kRaysDegreesPerSecond * elapsed())});
  // finished_ lets onFinished_ run once only, though the condition stays true in later frames.
  if (!finished_ && elapsed() + 1e-9 >= play_.length) {
    finished_ = true;
    if (onFinished_) onFinished_();
  }
  Refresh();
  // The back key works as the close button, once that shows.
  bool back = Input::GetKeyDown(KeyCode::Escape) && closeButton && closeButton->gameObject().activeSelf();
  if (back || (closeWhenDone_ && finished_)) Close();
}

void TestAdvert::Refresh() {
  double left = std::max(0.0, play_.length - elapsed());
  bool closable = finished_ || elapsed() + 1e-9 >= play_.closableAfter;
  if (closeButton && closable != closeButton->gameObject().activeSelf()) closeButton->gameObject().SetActive(closable);
  // With a length of 20 s and 15 s left the bar is filled to 0.25. A length of zero shows a full
  // bar and avoids the division.
  if (progressFill) progressFill->fillAmount = play_.length > 0 ? static_cast<float>(1 - left / play_.length) : 1.0f;
  if (countdownText) {
    // Rounds up, so 4.2 s left reads "5" and "1" stays until the end. The subtracted tolerance
    // keeps a value a hair above 5 from reading "6".
    countdownText->text = finished_ ? std::string() : std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
    // The countdown's badge goes with its last second.
    if (Transform* badge = countdownText->transform().parent(); badge && badge->gameObject().activeSelf() == finished_)
      badge->gameObject().SetActive(!finished_);
  }
  if (!noticeText) return;
  if (!play_.rewarded)
    noticeText->text = closable ? "Advert" : "Advert - you can close it in " + std::to_string(static_cast<int>(std::ceil(play_.closableAfter - elapsed() - 1e-9))) + " s";
  else if (finished_)
    noticeText->text = "Reward granted";
  else
    noticeText->text = "Watch to the end to get your reward";
}

// closed_ makes a second call do nothing, so onClosed_ runs at most once, and it also stops
// Update. Closing before the end leaves onFinished_ uncalled.
void TestAdvert::Close() {
  if (closed_) return;
  closed_ = true;
  Object::Destroy(gameObject());
  if (onClosed_) onClosed_();
}

}  // namespace platform
