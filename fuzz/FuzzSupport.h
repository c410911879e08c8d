#pragma once
// What every fuzz target shares: an engine set up once as the program sets it up (the built
// assets, settings pointing at a closed loopback port, a data folder of its own), and the table
// registry loaded once with saving switched off, so inputs change rows in memory only.
#include <cstddef>
#include <cstdint>
#include <string>

class GameData;

namespace fuzz_support {

// Resources, settings, data folder, preferences and project settings; idempotent.
void Boot();
// Boot, then the registry over the built table package, rows kept in memory only.
GameData& Tables();
// The input as text.
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
// Stops the run with a message when an invariant breaks (libFuzzer then keeps the input).
[[noreturn]] void Broken(const std::string& what);

}  // namespace fuzz_support
