#pragma once
// The one list of a class's authored or stored fields. A class writes Fields(visitor) once; the
// prefab loader, the scene check and the record files each bring their own visitor.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/JsonGlm.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/Ref.h"

namespace platform {

class GameObject;
class Object;

// Access to one plain value through its JSON form.
struct ValueSlot {
  std::function<nlohmann::json()> get;
  // Throws nlohmann::json::exception when the JSON does not fit the field's type.
  std::function<void(const nlohmann::json&)> set;
};

// Access to one reference field: how to pick the target on a game object, and how to store it.
struct RefSlot {
  const std::type_info* type = nullptr;               // GameObject or the component type
  std::function<Object*(GameObject&)> pick;           // null when the object has no such component
  std::function<void(Object*)> assign;
  std::function<Object*()> current;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Value(const char* name, ValueSlot slot) = 0;
  virtual void Reference(const char* name, RefSlot slot) = 0;
  virtual void ReferenceList(const char* name, std::function<size_t()> size,
                             std::function<void(size_t)> resize, std::function<RefSlot(size_t)> element) = 0;
  // A nested structure with fields of its own.
  virtual void Nested(const char* name, std::function<void(FieldVisitor&)> visit) = 0;
  virtual void NestedList(const char* name, std::function<size_t()> size, std::function<void(size_t)> resize,
                          std::function<void(size_t, FieldVisitor&)> visit) = 0;
  // Whether slots should report values as held rather than as written (a bounded field writes
  // its value clamped to its bounds); true for checks of the values themselves.
  virtual bool RawValues() const { return false; }

  // Plain values: anything with a JSON form (numbers, texts, enums, vectors, lists of those).
  // Numbers that do not fit the field are refused, never narrowed.
  template <class T>
  void Field(const char* name, T& value) {
    Value(name, ValueSlot{[&value] { return nlohmann::json(value); },
                          [&value](const nlohmann::json& j) { value = JsonNumber::To<T>(j); }});
  }

  template <class T>
  void Field(const char* name, Ref<T>& ref) {
    Reference(name, MakeRefSlot(ref));
  }

  template <class T>
  void Field(const char* name, std::vector<Ref<T>>& refs) {
    ReferenceList(
        name, [&refs] { return refs.size(); }, [&refs](size_t n) { refs.resize(n); },
        [this, &refs](size_t i) { return MakeRefSlot(refs[i]); });
  }

  // A structure that lists its own fields with Fields(visitor).
  template <class T>
  void Struct(const char* name, T& value) {
    Nested(name, [&value](FieldVisitor& v) { value.Fields(v); });
  }

  template <class T>
  void StructList(const char* name, std::vector<T>& values) {
    NestedList(
        name, [&values] { return values.size(); }, [&values](size_t n) { values.resize(n); },
        [&values](size_t i, FieldVisitor& v) { values[i].Fields(v); });
  }

 private:
  template <class T>
  static RefSlot MakeRefSlot(Ref<T>& ref);
};

}  // namespace platform

#include "platform/engine/GameObject.h"

namespace platform {

template <class T>
RefSlot FieldVisitor::MakeRefSlot(Ref<T>& ref) {
  RefSlot slot;
  slot.type = &typeid(T);
  slot.pick = [](GameObject& go) -> Object* {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &go;
    } else {
      return go.template GetComponent<T>();
    }
  };
  slot.assign = [&ref](Object* o) { ref.Reset(o ? dynamic_cast<T*>(o) : nullptr); };
  slot.current = [&ref]() -> Object* { return ref.get(); };
  return slot;
}

}  // namespace platform
