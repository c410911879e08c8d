#include "core/QvGuideConfig.h"

#include "core/AudioManager.h"
#include "core/QvGuideHelper.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Log.h"
#include "platform/engine/StateDump.h"
#include "platform/ui/Canvas.h"
#include "widgets/CutoutMask.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(QvGuideConfig);

void QvGuideConfig::Fields(platform::FieldVisitor& v) {
  v.StructList("guideObjectList", guideObjectList);
  v.Field("mask", mask);
}

namespace {

constexpr const char* kDumpSection = "guide";

nlohmann::json ScreenRectOf(const platform::GameObject* object) {
  const platform::RectTransform* rect = object ? object->rectTransform() : nullptr;
  std::optional<platform::Rect> screen = rect ? platform::Canvas::ScreenRect(*rect) : std::nullopt;
  return screen ? platform::StateDump::PixelRect(*screen) : nlohmann::json();
}

}  // namespace

void QvGuideConfig::Init() {
  if (!mask) mask = gameObject().GetComponentInChildren<CutoutMask>(true);
  if (!mask) platform::Log::Error("guide \"{}\" has no cut-out mask among its children", gameObject().name());
  platform::StateDump::Add(kDumpSection, platform::IfAlive(this, [](QvGuideConfig& self) { return self.DumpState(); }));
}

void QvGuideConfig::OnDestroy() { platform::StateDump::Remove(kDumpSection); }

nlohmann::json QvGuideConfig::DumpState() {
  QvGuideObject* step = guideObject();
  bool shown = gameObject().activeSelf() && step && step->showObject && step->showObject->activeSelf();
  nlohmann::json steps = nlohmann::json::array();
  for (const QvGuideObject& each : guideObjectList)
    steps.push_back({{"card", ScreenRectOf(each.showObject.get())},
                     {"next", ScreenRectOf(each.nextButton ? &each.nextButton->gameObject() : nullptr)}});
  bool cutout = shown && mask && mask->target && mask->target->gameObject().activeInHierarchy();
  return {{"shown", shown ? currentGuideIndex : -1},
          {"steps", steps},
          {"cutout", cutout ? ScreenRectOf(&mask->target->gameObject()) : nlohmann::json()}};
}

QvGuideObject* QvGuideConfig::guideObject() {
  if (currentGuideIndex < 0 || currentGuideIndex >= Count()) return nullptr;
  return &guideObjectList[currentGuideIndex];
}

void QvGuideConfig::ShowGuide(int index) {
  if (index < 0 || index >= Count()) {
    platform::Log::Error("guide \"{}\" has no step {} ({} steps)", gameObject().name(), index, Count());
    return;
  }
  // Must come before the start: it stops a step still waiting, and it finds the old step's objects
  // through currentGuideIndex, which RunGuide overwrites.
  HideGuide();
  running_ = StartCoroutine(RunGuide(index));
}

platform::Coroutine QvGuideConfig::RunGuide(int index) {
  if (!mask) Init();
  if (mask) mask->gameObject().SetActive(true);
  currentGuideIndex = index;
  // This reference is held across the waits below, so guideObjectList must not be resized while a
  // step is starting.
  QvGuideObject& step = guideObjectList[index];
  co_await platform::EndOfFrame();

  QvGuideHelper& helper = QvGuideHelper::Instance();
  if (helper.OnGuideStartEvent) helper.OnGuideStartEvent(index, step);
  if (step.guideOpenDelay > 0) co_await platform::WaitForSeconds(step.guideOpenDelay);

  // A reference already set wins over the tag. What the lookup finds is kept in the step and
  // reused on a replay.
  if (!step.targetTag.empty() && !step.targetRectTransform && !step.targetTransform) {
    if (platform::GameObject* target = platform::GameObject::FindWithTag(step.targetTag)) {
      step.targetTransform = &target->transform();
      // Stays null for an object without a rect transform, and PlaceCutout then treats it as a
      // world target.
      step.targetRectTransform = target->rectTransform();
    } else {
      platform::Log::Warning("guide step {}: no object tagged \"{}\" to highlight", index, step.targetTag);
    }
  }
  if (!step.nextButtonTag.empty() && !step.nextButton) {
    platform::GameObject* found = platform::GameObject::FindWithTag(step.nextButtonTag);
    if (found) step.nextButton = found->GetComponent<platform::Button>();
    if (!step.nextButton) platform::Log::Warning("guide step {}: no button tagged \"{}\"", index, step.nextButtonTag);
  }
  if (step.nextButton) {
    // Remembered apart from the step so that HideGuide removes the listener from the very button
    // that got it.
    listenedButton_ = step.nextButton;
    listenerId_ = step.nextButton->onClick.AddListener([this] {
      if (auto* audio = AudioManager::Instance()) audio->PlayTone("button_click");
      MoveToNextGuide();
    });
  }
  // Comes before followObject is placed, which without a next button takes its position from the
  // mask's target.
  PlaceCutout(step);
  if (step.showObject) step.showObject->SetActive(true);
  if (step.followObject) {
    step.followObject->SetActive(true);
    if (step.nextButton)
      step.followObject->transform().set_position(step.nextButton->transform().position());
    else if (mask && mask->target)
      step.followObject->transform().set_position(mask->target->position());
  }
  running_ = 0;
  // Such a step counts as soon as it is shown: step 2 makes the progress 3 here, and
  // FinishGuide(false) adds nothing. Other steps are counted by FinishGuide(true).
  if (!step.autoMoveToNext) helper.AddGuideIndex();
}

void QvGuideConfig::PlaceCutout(QvGuideObject& step) {
  platform::Transform* target = nullptr;
  if (step.targetRectTransform) {
    if (mask) mask->SetTarget(*step.targetRectTransform);
    target = step.targetRectTransform.get();
  } else if (step.targetTransform) {
    glm::vec3 p = step.targetTransform->position();
    if (mask && mask->target) {
      // The size is in world units; the cut-out measures in its canvas' units, which depend on
      // the screen's shape.
      platform::Transform* parent = mask->target->parent();
      glm::vec2 scale = parent ? glm::vec2(parent->lossyScale()) : glm::vec2(1.0f);
      // A size of 2 under a parent scale of 0.01 becomes 200. The absolute value keeps a mirrored
      // parent from giving a negative size, and the floor prevents division by zero.
      glm::vec2 size = step.size / glm::max(glm::abs(scale), glm::vec2(1e-6f));
      mask->SetTarget(platform::Rect{p.x, p.y, size.x, size.y});
    }
    target = step.targetTransform.get();
  }
  if (step.handTrs && target) step.handTrs->set_position(target->position());
}

void QvGuideConfig::HideGuide() {
  // Otherwise a step still in its delay would resume and appear after being hidden.
  if (running_) StopCoroutine(running_);
  running_ = 0;
  if (listenedButton_) listenedButton_->onClick.RemoveListener(listenerId_);
  listenedButton_.Reset();
  if (QvGuideObject* step = guideObject()) {
    if (step->showObject) step->showObject->SetActive(false);
    if (step->followObject) step->followObject->SetActive(false);
  }
  if (mask) mask->SetActive(false);
}

void QvGuideConfig::MoveToNextGuide() {
  QvGuideObject* step = guideObject();
  bool moveOn = step ? step->autoMoveToNext : true;
  // Hide first: FinishGuide may show the next step at once, and hiding afterwards would take that
  // one away.
  HideGuide();
  QvGuideHelper::Instance().FinishGuide(moveOn);
}

}  // namespace QvGame
