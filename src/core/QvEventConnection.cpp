/*
 * Passes the duty to unsubscribe from one connection to another, so only the last holder takes the
 * handler off the bus.
 */
#include "core/QvEventConnection.h"

#include "core/QvEventManager.h"

namespace QvGame {

QvEventConnection::QvEventConnection(QvEventConnection&& other) noexcept
    : type_(other.type_), handler_(std::move(other.handler_)), generation_(other.generation_) {
  // A moved-from optional still holds a value; without this the source would also disconnect.
  other.handler_.reset();
}

QvEventConnection& QvEventConnection::operator=(QvEventConnection&& other) noexcept {
  if (this == &other) return *this;
  Disconnect();
  type_ = other.type_;
  handler_ = std::move(other.handler_);
  generation_ = other.generation_;
  other.handler_.reset();
  return *this;
}

void QvEventConnection::Disconnect() {
  if (!handler_) return;
  QvEventManager::Instance().Disconnect(*this);
  handler_.reset();
}

}  // namespace QvGame
