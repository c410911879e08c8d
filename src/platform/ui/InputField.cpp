/*
 * Edits a line of UTF-8 text while the field is selected. A click asks the EventSystem to select
 * the object; OnSelect and OnDeselect switch focused_ and the system's text input, and
 * OnUpdateSelected applies the frame's keys through set_text. LateUpdate then copies the result to
 * the shown text, so the caret never becomes part of text_.
 */
#include "platform/ui/InputField.h"

#include <SDL.h>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(InputField);

namespace {
constexpr const char* kCaret = "|";
// UTF-8 bytes of the form 10xxxxxx continue a character and do not start one.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string InputField::Limited(const std::string& value) const {
  if (characterLimit <= 0) return value;
  int characters = 0;
  // Cuts at the first byte of the character over the limit, so none is split: "aéb" with limit 2
  // keeps 3 bytes.
  for (size_t i = 0; i < value.size(); ++i)
    if (!IsContinuationByte(value[i]) && ++characters > characterLimit) return value.substr(0, i);
  return value;
}

void InputField::set_text(const std::string& value) {
  std::string limited = Limited(value);
  // An unchanged value raises no event, also when typing was cut back by the limit.
  if (limited == text_) return;
  text_ = std::move(limited);
  onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) EventSystem::current().SetSelectedGameObject(&gameObject());
}

void InputField::OnSelect() {
  focused_ = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void InputField::OnDeselect() {
  // Without this check onEndEdit could fire with no editing under way.
  if (!focused_) return;
  focused_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  onEndEdit.Invoke(text_);
}

void InputField::OnUpdateSelected() {
  if (!focused_ || !IsInteractable()) return;
  // Edits go into a copy, so several keys in a frame cause at most one change event.
  std::string edited = text_;
  // Control characters never enter the text.
  for (char c : Input::inputString())
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) edited.push_back(c);
  // Typing past the limit is dropped before a Backspace of the same frame applies.
  edited = Limited(edited);
  if (Input::GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
    // Steps back over continuation bytes to remove a whole character.
    size_t cut = edited.size() - 1;
    while (cut > 0 && IsContinuationByte(edited[cut])) --cut;
    edited.erase(cut);
  }
  set_text(edited);
  // Comes after set_text, so text typed in the same frame is stored before editing ends.
  if (Input::GetKeyDown(KeyCode::Return)) EventSystem::current().SetSelectedGameObject(nullptr);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (Text* shown = textComponent.get()) {
    std::string wanted = focused_ ? text_ + kCaret : text_;
    if (shown->text != wanted) shown->text = std::move(wanted);
  }
  if (Graphic* hint = placeholder.get()) hint->set_enabled(text_.empty() && !focused_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A disabled field gives up the selection it holds.
  if (EventSystem::current().currentSelectedGameObject() == &gameObject()) EventSystem::current().SetSelectedGameObject(nullptr);
}

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("textComponent", textComponent);
  v.Field("placeholder", placeholder);
  v.Field("characterLimit", characterLimit);
  v.Field("text", text_);
}

}  // namespace platform
