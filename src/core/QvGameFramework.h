#pragma once
// The first object of the application: lives for the whole process on the persistent object
// "QvFramework", runs the start-up sequence once, counts start-ups, hosts the step sequences of
// plain services, and turns the back key into an offer to leave.
#include <functional>

#include "core/BaseView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class QvGameFramework final : public platform::Behaviour {
 public:
  static constexpr const char* kObjectName = "QvFramework";
  static constexpr const char* kBootUpTimesKey = "boot_up_times";

  // The singleton, created with its object on first use.
  static QvGameFramework& Instance();

  // Starts the start-up sequence once; later calls invoke finishCallback at once.
  void Init(std::function<void()> finishCallback = {});
  bool AlreadyInit() const { return alreadyInit; }
  int BootUpTimes() const { return bootUpTimes; }

  void Update() override;

  // The open simple dialog, which the back key closes instead of offering to leave. The dialog
  // view sets it while its object lives; the framework knows no view.
  static inline platform::Ref<BaseView> openDialog;

 private:
  platform::Coroutine StartUpSequence(std::function<void()> finishCallback);

  static inline platform::Ref<QvGameFramework> instance;
  bool alreadyInit = false;
  int bootUpTimes = 0;
};

}  // namespace QvGame
