/*
 * Looks up a flight's label, icons and sparks by child name and stores what it finds in the
 * component's fields; an absent child leaves its field empty and the lookup goes on with the rest.
 */
#include "board/PayoutEffect.h"

#include "platform/engine/ComponentRegistry.h"

namespace {

platform::GameObject* Child(platform::GameObject& root, const char* name) {
  platform::Transform* t = root.transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

PayoutEffect::Parts FindParts(platform::GameObject& root, const char* icon, const char* sparks) {
  PayoutEffect::Parts parts;
  parts.icon = Child(root, icon);
  parts.sparks = Child(root, sparks);
  // Guards the component lookup, so a missing icon leaves iconImage empty too.
  if (parts.icon) parts.iconImage = parts.icon->GetComponent<platform::Image>();
  return parts;
}

}  // namespace

void PayoutEffect::Init() {
  text = Child(gameObject(), "Text");
  if (text) label = text->GetComponent<platform::Text>();
  coin = FindParts(gameObject(), "coinIcon", "coinPartical");
  dollar = FindParts(gameObject(), "dollarIcon", "dollarPartical");
}

PEGDROP_REGISTER_COMPONENT(PayoutEffect);
