#pragma once
// A text field: a click starts editing (the system's text input is switched on), typed text is
// appended, Backspace removes the last character, Return or a press elsewhere ends editing.
// The text shows in textComponent with a caret while editing; the placeholder shows while the
// field is empty.
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Text;

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IDeselectHandler,
                         public IUpdateSelectedHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // characters (not bytes); 0 for none
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void set_text(const std::string& value);
  bool isFocused() const { return focused_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  std::string Limited(const std::string& value) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace platform
