/*
 * Turns a colour name into a pair of colours by looking it up in one fixed table, and throws
 * DrawerArgumentError when the name has no entry.
 */
#include "Palette.h"

#include <map>

#include "DrawerRegistry.h"

Gradient NamedGradient(const std::string& name) {
  // Built on the first call and shared by later ones. Names match exactly, so "Green" is not
  // found.
  static const std::map<std::string, Gradient> gradients = {
      {"green", {Rgba::Hex(0x8cf56f), Rgba::Hex(0x16a83a)}},
      {"blue", {Rgba::Hex(0x7fd8ff), Rgba::Hex(0x1f6fe8)}},
      {"orange", {Rgba::Hex(0xffd45e), Rgba::Hex(0xff7410)}},
      {"red", {Rgba::Hex(0xff9b8f), Rgba::Hex(0xe0233f)}},
      {"grey", {Rgba::Hex(0xe3e6ee), Rgba::Hex(0x8b93a6)}},
      {"purple", {Rgba::Hex(0xd39bff), Rgba::Hex(0x7a2ee6)}},
      {"pink", {Rgba::Hex(0xffa6d8), Rgba::Hex(0xf0388f)}},
      {"gold", {Rgba::Hex(0xfff27a), Rgba::Hex(0xf29a00)}},
      {"cyan", {Rgba::Hex(0x9ff6ff), Rgba::Hex(0x10a8d8)}},
  };
  const auto found = gradients.find(name);
  if (found == gradients.end()) throw DrawerArgumentError("unknown colour '" + name + "'");
  return found->second;
}
