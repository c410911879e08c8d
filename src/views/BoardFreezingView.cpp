#include "views/BoardFreezingView.h"

#include "platform/engine/Time.h"

void BoardFreezingView::OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) {
  platform::Time::timeScale = 0;
  AlphaChangeView::OnEnter(context);
}

void BoardFreezingView::OnExit(const std::shared_ptr<QvGame::BaseContext>& context) {
  AlphaChangeView::OnExit(context, [self = platform::Ref<BoardFreezingView>(this)] {
    platform::Time::timeScale = 1;
    if (self) self->DestroySelf();
  });
}
