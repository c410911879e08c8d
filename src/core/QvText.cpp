/*
 * Fills the text element on the same object with the KwLocalization text for textKey, once at
 * start; changing textKey later does not refresh what is shown.
 */
#include "core/QvText.h"

#include "core/KwLocalization.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(QvText);

void QvText::Start() {
  auto* text = GetComponent<platform::Text>();
  if (!text) {
    platform::Log::Error("QvText on \"{}\" has no text element beside it", gameObject().name());
    return;
  }
  text->text = KwLocalization::GetText(textKey);
}

void QvText::Fields(platform::FieldVisitor& v) { v.Field("textKey", textKey); }

}  // namespace QvGame
