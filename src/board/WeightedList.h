#pragma once
// Values with weights, drawn with probability weight / total. Each value is held once with the
// running sum of the weights up to it, so a weight of two billion costs no more than a weight of
// one; a draw picks a point below the total and finds its value by binary search. For totals
// within the int range the draw takes the same random number as an index into a list that
// repeated every value by its weight, so seeded runs keep their outcomes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/engine/Random.h"

template <class T>
class WeightedList {
 public:
  struct Entry {
    T value;
    int64_t weight;
    int64_t end;  // the running sum including this entry
  };

  void clear() { entries_.clear(); }
  // Weights of 0 or less add nothing.
  void Add(const T& value, int64_t weight) {
    if (weight > 0) entries_.push_back({value, weight, total() + weight});
  }
  bool empty() const { return entries_.empty(); }
  int64_t total() const { return entries_.empty() ? 0 : entries_.back().end; }
  const std::vector<Entry>& entries() const { return entries_; }
  // The summed weight of every entry holding value.
  int64_t WeightOf(const T& value) const {
    int64_t sum = 0;
    for (const Entry& e : entries_)
      if (e.value == value) sum += e.weight;
    return sum;
  }

  // The value at the point p of 0 .. total - 1.
  const T& At(int64_t p) const {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), p, [](int64_t x, const Entry& e) { return x < e.end; });
    return it->value;
  }
  // Must not be empty.
  const T& Draw() const {
    int64_t n = total();
    int64_t p = n <= std::numeric_limits<int>::max()
                    ? platform::Random::Range(0, static_cast<int>(n))
                    : std::uniform_int_distribution<int64_t>(0, n - 1)(platform::Random::Engine());
    return At(p);
  }

 private:
  std::vector<Entry> entries_;
};
