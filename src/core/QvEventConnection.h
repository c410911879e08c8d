#pragma once
// One subscription to the event bus, held by its subscriber: it unsubscribes when it is destroyed
// (with the subscriber it is a member of), reassigned or disconnected. A connection left over
// from before a reset of the bus disconnects nothing.
#include <cstdint>
#include <optional>

#include "core/QvEventHandler.h"
#include "core/QvEventType.h"

namespace QvGame {

class QvEventConnection {
 public:
  QvEventConnection() = default;
  QvEventConnection(QvEventConnection&& other) noexcept;
  QvEventConnection& operator=(QvEventConnection&& other) noexcept;
  ~QvEventConnection() { Disconnect(); }

  void Disconnect();
  bool connected() const { return handler_.has_value(); }

 private:
  friend class QvEventManager;
  QvEventConnection(QvEventType type, QvEventHandler handler, uint64_t generation)
      : type_(type), handler_(std::move(handler)), generation_(generation) {}

  QvEventType type_{};
  std::optional<QvEventHandler> handler_;
  uint64_t generation_ = 0;
};

}  // namespace QvGame
