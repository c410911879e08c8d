/*
 * Ties the board's stop to the fades of the base view: held before the fade-in, released by the
 * callback of the fade-out.
 */
#include "views/BoardFreezingView.h"

void BoardFreezingView::OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) {
  HoldBoard();
  AlphaChangeView::OnEnter(context);
}

void BoardFreezingView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  AlphaChangeView::OnExit(context, [self = platform::Ref<BoardFreezingView>(this)] {
    // The view may be destroyed before its fade ends.
    if (!self) return;
    self->ReleaseBoard();
    self->DestroySelf();
  });
}
