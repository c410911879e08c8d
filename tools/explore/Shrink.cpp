#include "Shrink.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr double kShortWait = 0.3;

using Events = std::vector<platform::ScriptEvent>;

Events Without(const Events& events, size_t from, size_t to) {
  Events kept(events.begin(), events.begin() + static_cast<long>(from));
  kept.insert(kept.end(), events.begin() + static_cast<long>(to), events.end());
  return kept;
}

// The gap before event index (the end when index is the count) cut by a share of what is more
// than kShortWait.
Reproduction Shortened(const Reproduction& r, size_t index, double share) {
  Reproduction c = r;
  double before = index == 0 ? 0 : c.events[index - 1].seconds;
  double at = index < c.events.size() ? c.events[index].seconds : c.endSeconds;
  double cut = (at - before - kShortWait) * share;
  if (cut <= 0) return c;
  for (size_t i = index; i < c.events.size(); ++i) c.events[i].seconds -= cut;
  c.endSeconds -= cut;
  return c;
}

}  // namespace

Reproduction Shrink(Reproduction failing, const ShrinkTest& test, double budgetSeconds, ShrinkStats& stats) {
  auto started = std::chrono::steady_clock::now();
  auto inBudget = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < budgetSeconds;
  };
  stats.eventsBefore = failing.events.size();
  auto accept = [&](std::vector<Reproduction>& candidates) -> int {
    stats.replays += static_cast<int>(candidates.size());
    std::vector<bool> fails = test(candidates);
    for (size_t i = 0; i < candidates.size(); ++i)
      if (fails[i]) return static_cast<int>(i);
    return -1;
  };
  // Chunks out: ddmin over the complements.
  size_t n = 2;
  while (failing.events.size() >= 1 && inBudget()) {
    size_t size = failing.events.size();
    n = std::min(n, size);
    std::vector<Reproduction> candidates;
    for (size_t i = 0; i < n; ++i) {
      Reproduction c = failing;
      c.events = Without(failing.events, i * size / n, (i + 1) * size / n);
      candidates.push_back(std::move(c));
    }
    int found = accept(candidates);
    if (found >= 0) {
      failing = std::move(candidates[static_cast<size_t>(found)]);
      n = std::max<size_t>(n - 1, 2);
    } else if (n >= size) {
      break;
    } else {
      n = std::min(size, n * 2);
    }
  }
  // Then the waits, longest first: each one shortened on its own and kept when it still fails.
  std::vector<size_t> gaps(failing.events.size() + 1);
  for (size_t i = 0; i < gaps.size(); ++i) gaps[i] = i;
  auto gapLength = [&](size_t i) {
    double before = i == 0 ? 0 : failing.events[i - 1].seconds;
    double at = i < failing.events.size() ? failing.events[i].seconds : failing.endSeconds;
    return at - before;
  };
  std::sort(gaps.begin(), gaps.end(), [&](size_t a, size_t b) { return gapLength(a) > gapLength(b); });
  for (size_t i : gaps) {
    if (!inBudget() || gapLength(i) <= kShortWait * 2) continue;
    // The whole wait, or half or a quarter or an eighth of it, the most that still fails.
    std::vector<Reproduction> cuts;
    for (double share : {1.0, 0.5, 0.25, 0.125}) cuts.push_back(Shortened(failing, i, share));
    if (int found = accept(cuts); found >= 0) failing = std::move(cuts[static_cast<size_t>(found)]);
  }
  std::vector<Reproduction> last{failing};
  if (accept(last) == 0) failing = std::move(last[0]);
  stats.eventsAfter = failing.events.size();
  return failing;
}
