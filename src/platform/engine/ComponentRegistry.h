#pragma once
// Component types by name, so that prefabs and scenes can name them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  static bool Register(const std::string& name, Factory factory);
  static std::unique_ptr<Behaviour> Create(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace platform

// Registers a component type under its unqualified name; put it in the type's .cpp file, in the
// type's namespace.
#define PEGDROP_REGISTER_COMPONENT(Type)                                        \
  [[maybe_unused]] static const bool registered_component_##Type =              \
      ::platform::ComponentRegistry::Register(#Type, [] { return ::platform::MakeBehaviour<Type>(); })
