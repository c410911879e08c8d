#pragma once
// The two dictionary operations the framework uses on any map type.
#include <utility>

namespace QvGame {

struct DictionaryExtension {
  // Adds the pair only if the key is absent; an existing entry stays.
  template <class Map, class Key, class Value>
  static Map& TryAdd(Map& dict, Key&& key, Value&& value) {
    dict.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
    return dict;
  }
  // Sets the entry for key, adding or overwriting it.
  template <class Map, class Key, class Value>
  static Map& AddOrReplace(Map& dict, Key&& key, Value&& value) {
    dict.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    return dict;
  }
};

}  // namespace QvGame
