#pragma once
// The wait for a rewarded advert that is still loading: a countdown of at most five real seconds,
// over as soon as an advert is ready. It tells its opener when it closes, whatever the outcome;
// the opener then shows the advert or says that there is none.
#include "core/BaseView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class AdsLoadingView final : public QvGame::BaseView {
 public:
  static constexpr int kWaitSeconds = 5;
  static constexpr const char* kTimePath = "bg/time";
  static constexpr const char* kNoticePath = "notice";
  static constexpr const char* kSpinnerPath = "bg/loading";
  static constexpr const char* kTryLater = "TRY AGIN LATER!";

  platform::Ref<platform::Text> timeText;
  platform::Ref<platform::Text> noticeText;
  int timeLeft = kWaitSeconds;

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnPause(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnResume(const std::shared_ptr<QvGame::BaseContext>& context) override;

 private:
  platform::Coroutine Wait();
  platform::Text* FindText(const char* path) const;
};
