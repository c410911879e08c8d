/*
 * Keeps one handler list per event type and calls it on each notification. Connect puts one copy
 * of the handler in the list and one in the connection, whose Disconnect later finds the first by
 * equality. The generation stamped on each connection ties it to the lists that existed when it
 * was made.
 */
#include "core/QvEventManager.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace QvGame {

QvEventManager& QvEventManager::Instance() {
  static QvEventManager* instance = new QvEventManager();  // never destroyed: listeners may outlive statics
  return *instance;
}

void QvEventManager::AddListener(QvEventType eventType, QvEventHandler handler) {
  listeners_[eventType].push_back(std::move(handler));
}

QvEventConnection QvEventManager::Connect(QvEventType eventType, QvEventHandler handler) {
  AddListener(eventType, handler);
  return QvEventConnection(eventType, std::move(handler), generation_);
}

void QvEventManager::Disconnect(const QvEventConnection& connection) {
  // Quietly: the type's listeners may have been dropped all at once since.
  if (connection.generation_ != generation_ || !listeners_.contains(connection.type_)) return;
  // The handler must be present here; QvEventConnection::Disconnect checks that before it calls.
  RemoveListener(connection.type_, *connection.handler_);
}

void QvEventManager::Reset() {
  listeners_.clear();
  // A connection stamped 1 no longer matches 2, so it cannot remove an equal handler added after
  // the reset.
  ++generation_;
}

void QvEventManager::RemoveListener(QvEventType eventType, const QvEventHandler& handler) {
  auto entry = listeners_.find(eventType);
  if (entry == listeners_.end()) {
    platform::Log::Warning(kRemoveWithoutEntryWarning);
    return;
  }
  auto& handlers = entry->second;
  auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  // A reverse iterator's base lies one past its element, hence the step. With A, B, A and a search
  // for A, index 2 goes and the first A stays.
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
  if (handlers.empty()) listeners_.erase(entry);
}

void QvEventManager::RemoveAllListener(QvEventType eventType) { listeners_.erase(eventType); }

void QvEventManager::Notify(QvEventType eventType, const EventArgs* data) {
  auto entry = listeners_.find(eventType);
  if (entry == listeners_.end()) {
    platform::Log::Warning("{}{}{}", kNoListenerPrefix, ToString(eventType), kNoListenerSuffix);
    return;
  }
  // Deliver to the list as it stood when the notification began.
  const std::vector<QvEventHandler> snapshot = entry->second;
  // A listener removed by an earlier handler in this loop is still called from the copy.
  for (const auto& handler : snapshot) handler(data);
}

void QvEventManager::NotifyDelay(QvEventType eventType, std::shared_ptr<const EventArgs> data,
                                 platform::Behaviour& owner, float delayTime) {
  owner.StartCoroutine(NotifyAfter(eventType, std::move(data), delayTime));
}

// The by-value shared pointer lives in the coroutine, so the payload survives the wait.
platform::Coroutine QvEventManager::NotifyAfter(QvEventType eventType, std::shared_ptr<const EventArgs> data,
                                                float delayTime) {
  if (delayTime > 0) co_await platform::WaitForSeconds(delayTime);
  Notify(eventType, data.get());
}

}  // namespace QvGame
