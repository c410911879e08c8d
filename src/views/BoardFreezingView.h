#pragma once
// A view that stops the board while it is open: the time scale is 0 from its opening until its
// fade-out has ended. Views of this kind opened over one another keep the board stopped until
// the last of them has gone, whatever order their fades end in; one destroyed without its exit
// (a scene change) lets the board go too.
#include "core/AlphaChangeView.h"
#include "platform/engine/TimeScaleHold.h"

class BoardFreezingView : public QvGame::AlphaChangeView {
 public:
  void OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;

 protected:
  void HoldBoard() { boardStop_.Hold(); }
  void ReleaseBoard() { boardStop_.Release(); }

 private:
  platform::TimeScaleHold boardStop_;
};
