#pragma once
// The process-wide publish/subscribe bus. Delivery is synchronous, in the order of subscription,
// and re-entrant: a handler may notify again and may add or remove listeners; such changes take
// effect from the next notification.
#include <map>
#include <memory>
#include <vector>

#include "core/QvEventConnection.h"
#include "core/QvEventHandler.h"
#include "core/QvEventType.h"
#include "platform/engine/Coroutine.h"

namespace platform {
class Behaviour;
}

namespace QvGame {

class QvEventManager {
 public:
  static constexpr const char* kRemoveWithoutEntryWarning = "移除时间回调失败，字典中无此类型事件";
  static constexpr const char* kNoListenerPrefix = "发送事件： ";
  static constexpr const char* kNoListenerSuffix = " 通知失败，无监听者";

  // Created on first use, never destroyed.
  static QvEventManager& Instance();

  // Appends handler to the type's list; a handler added twice runs twice.
  void AddListener(QvEventType eventType, QvEventHandler handler);
  // AddListener for a subscriber that holds the connection: the handler goes with it.
  [[nodiscard]] QvEventConnection Connect(QvEventType eventType, QvEventHandler handler);
  // Removes the last handler equal to the given one; the type's entry goes when its list empties.
  void RemoveListener(QvEventType eventType, const QvEventHandler& handler);
  void RemoveAllListener(QvEventType eventType);
  // Drops every listener of every type (a test case ends); connections made before disconnect nothing.
  void Reset();

  bool HasListeners(QvEventType eventType) const { return listeners_.contains(eventType); }

  // Calls every handler of the type with data (may be null). A handler that throws ends the
  // delivery and the exception reaches the caller.
  void Notify(QvEventType eventType, const EventArgs* data = nullptr);
  // Notifies after delayTime seconds of game time, or at once when delayTime is 0 or less. The wait
  // runs on owner and is dropped if owner is destroyed or deactivated first. The bus keeps the
  // payload until the delivery.
  void NotifyDelay(QvEventType eventType, std::shared_ptr<const EventArgs> data, platform::Behaviour& owner,
                   float delayTime);

 private:
  friend class QvEventConnection;
  QvEventManager() = default;
  void Disconnect(const QvEventConnection& connection);
  platform::Coroutine NotifyAfter(QvEventType eventType, std::shared_ptr<const EventArgs> data, float delayTime);

  std::map<QvEventType, std::vector<QvEventHandler>> listeners_;
  uint64_t generation_ = 1;  // counts resets, so that older connections know their handler is gone
};

}  // namespace QvGame
