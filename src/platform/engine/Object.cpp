/*
 * Numbers objects from one upwards in order of construction, and leaves the work of destroying to
 * each class's DestroyDeferred.
 */
#include "platform/engine/Object.h"

namespace platform {
namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { MarkDestroyed(); }

uint64_t Object::NextInstanceID() { return nextId; }

void Object::Destroy(Object* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  object->DestroyDeferred();
}

}  // namespace platform
