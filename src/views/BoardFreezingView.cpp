/*
 * Stops game time through a count, holders_, shared by all views of this kind. The flag holding_
 * lets each view count once, so releasing after the fade and again in OnDestroy lowers the count a
 * single time.
 */
#include "views/BoardFreezingView.h"

#include "platform/engine/Time.h"

void BoardFreezingView::OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) {
  HoldBoard();
  AlphaChangeView::OnEnter(context);
}

void BoardFreezingView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  AlphaChangeView::OnExit(context, [self = platform::Ref<BoardFreezingView>(this)] {
    if (!self) return;
    self->ReleaseBoard();
    self->DestroySelf();
  });
}

void BoardFreezingView::OnDestroy() { ReleaseBoard(); }

void BoardFreezingView::HoldBoard() {
  if (!holding_) {
    holding_ = true;
    ++holders_;
  }
  platform::Time::timeScale = 0;
}

void BoardFreezingView::ReleaseBoard() {
  if (!holding_) return;
  holding_ = false;
  // With two views open the count is 2; the first release leaves 1 and time stays stopped.
  if (--holders_ == 0) platform::Time::timeScale = 1;
}
