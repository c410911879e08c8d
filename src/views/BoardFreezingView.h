#pragma once
// A view that stops the board while it is open: the time scale is 0 from its opening until its
// fade-out has ended.
#include "core/AlphaChangeView.h"

class BoardFreezingView : public QvGame::AlphaChangeView {
 public:
  void OnEnter(const std::shared_ptr<QvGame::BaseContext>& context) override;
  void OnExit(const std::shared_ptr<QvGame::BaseContext>& context) override;
};
