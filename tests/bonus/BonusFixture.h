#pragma once
// The bonus games on the real game scene: a view is opened as the game opens it, and the player
// taps its buttons with the pointer, so that hidden, disabled and covered buttons refuse as they
// would under a finger.
#include <filesystem>
#include <memory>
#include <string>

#include "support/BoardFixture.h"
#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/TestAdNetwork.h"

namespace testing_support {

class BonusFixture : public BoardFixture {
 protected:
  // Pushes the context as the game does and answers the view it opened (null when none).
  template <class Context, class View>
  View* Open() {
    QvGame::ContextManager::Instance().Push(std::make_shared<Context>());
    Step();
    return QvGame::UIManager::Instance().Canvas()->gameObject().GetComponentInChildren<View>();
  }
  // Takes the ball counter off the scene: its refill tops the stock up on real time, also while
  // a bonus game holds the board, and would blur what a game paid in balls.
  void StopBallRefill();
  // The desktop advert network the game runs on.
  static platform::TestAdNetwork& Ads();
  // The rewarded video on the screen, watched to its end; the device clock moves on with it.
  void WatchAdvert();
  // Down and up at the object's centre on the screen.
  void TapOn(const platform::Transform& target);
  // Draws the frame at the screen size into PEGDROP_VIEW_PICTURES/<name>.png when that folder is
  // set; the picture's share of pixels that are not the backdrop colour otherwise.
  double Picture(const std::string& name);
};

}  // namespace testing_support
