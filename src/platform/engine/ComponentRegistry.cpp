/*
 * Maps type names to factories in one sorted table; an unknown name yields null, and a second
 * registration under a name is logged while the first factory stays.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

#include "platform/engine/Log.h"

namespace platform {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Table() {
  // Built on first use, since the registration macro's static initialisers in other source files
  // may run before this file's own.
  static std::map<std::string, ComponentRegistry::Factory> table;
  return table;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& name, Factory factory) {
  auto [it, inserted] = Table().emplace(name, std::move(factory));
  if (!inserted) Log::Error("component type \"{}\" registered twice", name);
  return inserted;
}

std::unique_ptr<Behaviour> ComponentRegistry::Create(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& name) { return Table().contains(name); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (auto& [name, factory] : Table()) names.push_back(name);
  return names;
}

}  // namespace platform
