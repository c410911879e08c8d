/*
 * Draws the cover of a scene change as an image that fades in over the old scene and out over the
 * new one, with an optional animated figure. The base class drives it: it sets the state and calls
 * Prepare, which starts Cover or Reveal, and then keeps the phase going for as long as Process
 * returns true. The fades run beside that wait, so their lengths have to fit within duration.
 */
#include "core/SMFadeTransition.h"

#include <algorithm>

#include "core/QvEventManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(SMFadeTransition);

namespace {
constexpr const char* kEnter = "enter";
constexpr const char* kActive = "active";
constexpr float kFigureDelay = 0.1f;
}  // namespace

void SMFadeTransition::Fields(platform::FieldVisitor& v) {
  SMTransition::Fields(v);
  v.Field("duration", duration);
  v.Field("skeletonAnimation", skeletonAnimation);
  v.Field("image", image);
  v.Field("camera", camera);
}

void SMFadeTransition::Awake() {
  // A reference that is already set is kept; the fixed child path is only the fallback.
  if (!image)
    if (platform::Transform* t = transform().Find(kImagePath)) image = t->gameObject().GetComponent<platform::Image>();
  if (!camera)
    if (platform::Transform* t = transform().Find(kCameraPath)) camera = t->gameObject().GetComponent<platform::Camera>();
  if (!image) platform::Log::Error("fade transition \"{}\" has no image at \"{}\"", gameObject().name(), kImagePath);
  // The base class does this only after covering, so a run that only reveals depends on this call.
  platform::SceneManager::Instance().DontDestroyOnLoad(gameObject());
}

void SMFadeTransition::OnDisable() {
  SMTransition::OnDisable();
  if (skeletonAnimation) skeletonAnimation->gameObject().SetActive(false);
}

void SMFadeTransition::Prepare() {
  StartCoroutine(state == SMTransitionState::Out ? Cover() : Reveal());
}

void SMFadeTransition::ShowFigure(const char* animation) {
  if (!skeletonAnimation) return;
  skeletonAnimation->gameObject().SetActive(true);
  skeletonAnimation->SetAnimation(0, animation, false);
}

platform::Coroutine SMFadeTransition::Cover() {
  if (image) platform::Tween::Fade(*image, 1, duration).SetUpdate(true);
  co_await platform::WaitForSecondsRealtime(kFigureDelay);
  ShowFigure(kEnter);
  if (!skeletonAnimation) co_return;
  // The handler holds its own Ref instead of this, so it can tell whether the figure still exists
  // when an animation ends.
  platform::Ref<platform::SkeletonAnimation> figure = skeletonAnimation;
  figure->Complete = [figure](const std::string& name) {
    // Without the name test, the end of "active" would start it again.
    if (name == kEnter && figure) figure->SetAnimation(0, kActive, false);
  };
}

// The cover stays while the new scene settles, then fades away with the figure.
platform::Coroutine SMFadeTransition::Reveal() {
  co_await platform::WaitForSecondsRealtime(kRevealHold);
  ShowFigure(kActive);
  // Sent while the image is still opaque, so listeners can set up the new scene unseen.
  QvEventManager::Instance().Notify(QvEventType::SCENE_LOAD_FINISH);
  // The hold counts towards the phase: a duration of 1 leaves 1 - 0.5 = 0.5 seconds of fading. The
  // clamp keeps a shorter duration from giving a negative time.
  float rest = std::max(duration - kRevealHold, 0.0f);
  if (image) platform::Tween::Fade(*image, 0, rest).SetUpdate(true);
  // Fading the image does not fade the figure, which needs a CanvasGroup of its own for that.
  if (auto* group = skeletonAnimation ? skeletonAnimation->GetComponent<platform::CanvasGroup>() : nullptr)
    platform::Tween::Fade(*group, 0, rest).SetUpdate(true);
}

}  // namespace QvGame
