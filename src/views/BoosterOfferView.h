#pragma once
// The offer of a board booster of the game window: one free use per installation (spent for good
// under the view's preference key), after that a rewarded advert. The board stands still while it
// is open; the opener starts the booster once the view has gone, if the player took it.
#include <functional>
#include <string>

#include "core/AlphaChangeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "services/ButtonAds.h"
#include "platform/engine/TimeScaleHold.h"

class BoosterOfferView : public QvGame::AlphaChangeView {
 public:
  platform::Ref<platform::Button> freeBtn;
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<ButtonAds> ads;
  bool btnIsOnclick = false;  // the benefit was taken

  void InitOnce(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void Fields(platform::FieldVisitor& v) override;

 protected:
  // The preference key that records the spent free use.
  virtual const char* FreeUseKey() const = 0;
  // The context's finish action; empty when the context is of another kind (logged).
  virtual std::function<void()> FinishCallBack(const std::shared_ptr<QvGame::BaseContext>& context) const = 0;
  template <class Context>
  std::function<void()> FinishOf(const std::shared_ptr<QvGame::BaseContext>& context) const {
    if (auto offer = std::dynamic_pointer_cast<Context>(context)) return offer->finishCallBack;
    LogWrongContext();
    return {};
  }

 private:
  platform::TimeScaleHold boardStop_;  // the board stands still while the view is open
  void Take();
  static void MoveInto(platform::Component& what, const platform::Component& place);
  void LogWrongContext() const;
};
