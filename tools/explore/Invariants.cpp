/*
 * Judges play one Observation at a time. Each rule is a small class that remembers what it needs
 * of earlier frames and returns a sentence when the rule is broken; several time limits are kept
 * by adding up the frames' real time. InvariantSet hands a frame to the checks that have not
 * failed yet, so a check need not tidy its state after reporting. Frames must come in order and
 * without gaps, because some checks compare with the frame before. The wording of a report matters
 * too, as Violation::Key picks a view name out of it.
 */
#include "Invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "board/WinView.h"

namespace {

constexpr double kFreezeGrace = 2;        // a closing view restores the clock after its animation
constexpr double kAnnouncementSlack = 1;  // beyond the win view's own time on top
constexpr double kCreditSeconds = 12;     // the lottery wheel spins about 6 s before it pays
constexpr double kCloseGrace = 3;  // the game window's ball animation credits after the view
// The longest a press on the drop line may last, in real seconds, before a ball must have been
// taken.
constexpr double kPressSeconds = 1;
constexpr double kLandSeconds = 30;
constexpr double kFrozenSeconds = 180;
constexpr double kEarnSeconds = 30;  // of pressing: a ball lands in a few seconds
// How long after a spending view closes, or the pointer lifts, a fall in a balance is still put
// down to it.
constexpr double kSpendGrace = 1;
// Half a cent, in dollars: it absorbs rounding without hiding a change of one cent.
constexpr double kDollarCents = 0.005;

// Announcements close themselves on their own timer, whatever else happens in that frame.
bool ClosesItself(const std::string& view) { return view == "WinView"; }

// The state in which a press must drop a ball. An empty stock makes it false, since a press then
// owes nothing.
bool BoardOpen(const Observation& f) {
  return f.gameUp && f.views.empty() && !f.advertShowing && f.focused && f.normalState && f.balls > 0;
}

// Gives "[A,B]" from bottom to top, and "[]" for an empty stack.
std::string Names(const std::vector<std::string>& views) {
  std::string text;
  for (const auto& v : views) text += (text.empty() ? "" : ",") + v;
  return "[" + text + "]";
}

class TimeScale final : public Invariant {
 public:
  const char* name() const override { return "time-scale"; }
  const char* explanation() const override {
    return "the time scale is 1 whenever no view that freezes the board is open and no advert shows";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // The comparison is exact, so a slowed or hurried clock is as wrong as a stopped one.
    bool wrong = f.gameUp && f.timeScale != 1.0f && !f.freezingViewOpen && !f.advertShowing;
    // Counts real time, because scaled time would not advance at a scale of 0. One correct frame
    // starts the count again, so only an unbroken stretch of 2 s is reported.
    stuck_ = wrong ? stuck_ + f.realDelta : 0;
    if (stuck_ < kFreezeGrace) return std::nullopt;
    return fmt::format("time scale {} for {:.1f} s with views {} and no advert", f.timeScale, stuck_, Names(f.views));
  }

 private:
  double stuck_ = 0;
};

class ViewStack final : public Invariant {
 public:
  const char* name() const override { return "view-stack"; }
  const char* explanation() const override {
    return "the view stack holds each view once, no view whose object is gone, and no announcement past its time";
  }
  std::optional<std::string> Check(const Observation& f) override {
    std::set<std::string> seen;
    for (size_t i = 0; i < f.views.size(); ++i) {
      // A duplicate is reported at once, with no grace time.
      if (!seen.insert(f.views[i]).second) return f.views[i] + " is twice on the stack " + Names(f.views);
      // The size test lets made-up frames leave viewAlive short; a view without an entry counts as
      // alive.
      if (i < f.viewAlive.size() && !f.viewAlive[i]) {
        // One counter serves the whole stack: it runs on while any view is gone, even if that is a
        // different view from one frame to the next. The return below also skips the reset and
        // leaves the announcement timer as it was.
        gone_ += f.realDelta;
        if (gone_ >= kCloseGrace) return f.views[i] + " is on the stack but its view is gone: " + Names(f.views);
        return std::nullopt;
      }
    }
    gone_ = 0;
    // The win view closes itself: on top (its timer runs) it may stay its show time.
    bool announcing = !f.views.empty() && ClosesItself(f.views.back()) && !f.advertShowing;
    // Game time, unlike gone_: while the clock stands still the win view's own timer does too, so
    // a pause does not use up its allowance.
    onTop_ = announcing ? onTop_ + f.realDelta * f.timeScale : 0;
    if (onTop_ > WinView::kShowTime + kAnnouncementSlack)
      return fmt::format("WinView has been on top for {:.1f} s of game time, past its {} s: {}", onTop_,
                         WinView::kShowTime, Names(f.views));
    return std::nullopt;
  }

 private:
  double gone_ = 0, onTop_ = 0;
};

class BackKey final : public Invariant {
 public:
  const char* name() const override { return "back-key"; }
  const char* explanation() const override {
    return "the back key only closes the simple dialog on top or opens the exit view; it strands no view";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // Both exchanges come before the early return, so the remembered state is that of the previous
    // frame even when the key was not pressed.
    std::vector<std::string> before = std::exchange(last_, f.views);
    bool dialog = std::exchange(lastDialog_, f.simpleDialog);
    if (!f.backKey || f.advertShowing || !f.gameUp) return std::nullopt;
    // The game may open a view in the same frame; what the key may not do is close another one.
    std::vector<std::string> kept = before;
    // An open dialog excuses the loss of the top view only: from [A,B] the key may remove B, but A
    // must still be there.
    if (dialog && !kept.empty()) kept.pop_back();
    for (const auto& view : kept)
      if (!ClosesItself(view) && std::find(f.views.begin(), f.views.end(), view) == f.views.end())
        return fmt::format("the back key closed {}: {} became {}", view, Names(before), Names(f.views));
    // Without a dialog the exit view must be on the stack after the key; one that was already
    // there satisfies this too.
    bool exitShown = std::find(f.views.begin(), f.views.end(), "ExitView") != f.views.end();
    if (!dialog && !exitShown) return fmt::format("the back key showed no exit view: {} became {}", Names(before), Names(f.views));
    return std::nullopt;
  }

 private:
  std::vector<std::string> last_;
  bool lastDialog_ = false;
};

// Balances a prize may be paid in, by the currency's name.
double Balance(const Observation& f, const std::string& currency) {
  // Names other than coin and dollar fall through to the ball stock, so a new currency needs its
  // own line here.
  if (currency == "coin") return static_cast<double>(f.coins);
  if (currency == "dollar") return f.dollars;
  return static_cast<double>(f.balls);
}

// Everything a prize can add to: a paid advert owes a rise of at least one of them.
std::array<double, 6> Holdings(const Observation& f) {
  // The values are compared by position with an earlier array, so the order must be the same in
  // every frame.
  return {static_cast<double>(f.coins), f.dollars, static_cast<double>(f.balls), static_cast<double>(f.giftCards),
          static_cast<double>(f.pieces), static_cast<double>(f.fruits)};
}

// One rise is enough, even if other holdings fell in the meantime. The margin keeps rounding in
// dollars from passing as a rise.
bool AnyRose(const std::array<double, 6>& now, const std::array<double, 6>& before) {
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i] > before[i] + 1e-4) return true;
  return false;
}

class PrizeCredited final : public Invariant {
 public:
  const char* name() const override { return "prize-credited"; }
  const char* explanation() const override {
    return "a prize shown face up or paid for by an advert is credited within 12 s or at the view's close";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // A session that ends owes its shown prizes too: they must be in the record the next start reads.
    for (const Prize& p : f.revealed) {
      // Debts still open in the same currency raise the new baseline, so that one credit cannot
      // settle two prizes. With 100 coins and 50 owed, a further 30 gets baseline 150 and is paid
      // at 180; reaching 150 settles only the first.
      double pending = 0;
      for (const Owed& o : owed_)
        if (o.currency == p.currency) pending += o.amount;
      owed_.push_back({p.currency, p.amount, Balance(f, p.currency) + pending, {}, f.seconds, ViewOf(f), false});
    }
    // The prize is unknown for an advert, so the currency stays empty and the holdings of this
    // frame are kept for comparison.
    for (int i = 0; i < f.rewardsPaid; ++i) owed_.push_back({"", 0, 0, Holdings(f), f.seconds, f.rewardView, false});
    for (Owed& o : owed_) {
      // The empty currency selects the test: any rise for an advert, the full amount above the
      // baseline for a shown prize.
      bool paid = o.currency.empty() ? AnyRose(Holdings(f), o.holdings)
                                     : Balance(f, o.currency) + kDollarCents >= o.baseline + o.amount;
      if (paid) {
        o.settled = true;
        continue;
      }
      bool open = std::find(f.views.begin(), f.views.end(), o.view) != f.views.end();
      // Records the first frame without the view and is not cleared if the view opens again. A
      // prize shown with no view open has an empty name, so it counts as closed from the start.
      if (!open && o.closedAt < 0) o.closedAt = f.seconds;
      // Whichever limit comes first applies: a prize shown at 10 s whose view closes at 14 s is
      // late after 17 s, not after 22 s.
      bool late = f.seconds - o.since > kCreditSeconds || (o.closedAt >= 0 && f.seconds - o.closedAt > kCloseGrace);
      // While the game is down the balances read zero, so the debt is kept and judged once the
      // game is up again.
      if (late && f.gameUp) {
        std::string what = o.currency.empty() ? "the prize of a watched rewarded advert"
                                              : fmt::format("{} {} shown face up", o.amount, o.currency);
        return fmt::format("{} in {} at {:.2f} s was not credited ({})", what, o.view.empty() ? "the game" : o.view,
                           o.since, open ? "still open" : "the view closed");
      }
    }
    // Settled debts are only marked inside the loop and removed here, so the loop never erases
    // from the vector it walks.
    std::erase_if(owed_, [](const Owed& o) { return o.settled; });
    return std::nullopt;
  }

 private:
  struct Owed {
    std::string currency;  // empty: anything
    double amount;
    double baseline;
    std::array<double, 6> holdings;  // for a paid advert: any of them rising pays it
    double since;
    std::string view;
    bool settled;
    // Negative means the view has not been seen closed. The places that add a debt leave this
    // field to its default.
    double closedAt = -1;
  };
  // The top view is taken as the one that showed the prize.
  static std::string ViewOf(const Observation& f) { return f.views.empty() ? std::string() : f.views.back(); }
  std::vector<Owed> owed_;
};

class Balances final : public Invariant {
 public:
  const char* name() const override { return "balances"; }
  const char* explanation() const override {
    return "balances fall only by a spend the player made, never below zero, and the record file equals memory";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // Comes before the gameUp test, so a mismatch is reported whatever state the game is in.
    if (f.recordProblem) return "the player's record file " + *f.recordProblem;
    if (!f.gameUp) return std::nullopt;
    if (f.coins < 0 || f.dollars < -kDollarCents || f.balls < 0 || f.giftCards < 0 || f.pieces < 0)
      return fmt::format("a balance is negative: coins {}, dollars {}, balls {}, gift cards {}, pieces {}", f.coins,
                         f.dollars, f.balls, f.giftCards, f.pieces);
    // Full while a spending view is open, then drained in real time: coins that fall 0.4 s after
    // the view closes still count as spent, after 1 s they do not.
    spendWindow_ = f.spendViewOpen ? kSpendGrace : std::max(0.0, spendWindow_ - f.realDelta);
    dropWindow_ = f.pointerHeld ? kSpendGrace : std::max(0.0, dropWindow_ - f.realDelta);
    std::optional<std::string> problem;
    // The first frame has nothing to compare with. If several balances fell together, the last one
    // tested gives the text.
    if (last_ && spendWindow_ <= 0) {
      if (f.coins < last_->coins) problem = fmt::format("coins fell from {} to {}", last_->coins, f.coins);
      if (f.dollars + kDollarCents < last_->dollars)
        problem = fmt::format("dollars fell from {} to {}", last_->dollars, f.dollars);
      if (f.giftCards < last_->giftCards)
        problem = fmt::format("gift cards fell from {} to {}", last_->giftCards, f.giftCards);
    }
    // Holding the pointer excuses one ball per frame: 20 to 19 passes, 20 to 18 is reported. Once
    // the drop window has run out, a loss of one is reported too.
    if (last_ && spendWindow_ <= 0 && f.balls < last_->balls && (dropWindow_ <= 0 || last_->balls - f.balls > 1))
      problem = fmt::format("balls fell from {} to {} without a drop or a purchase", last_->balls, f.balls);
    // Not reached while the game is down, so the first frame after a restart is compared with the
    // last one before it and a loss in between shows.
    last_ = f;
    if (problem) problem = *problem + " with views " + Names(f.views);
    return problem;
  }

 private:
  std::optional<Observation> last_;
  double spendWindow_ = 0, dropWindow_ = 0;
};

class BoardTakesPress final : public Invariant {
 public:
  const char* name() const override { return "board-takes-press"; }
  const char* explanation() const override {
    return "with the game on top and balls left a press drops a ball within 1 s, and balls in flight land within 30 s";
  }
  std::optional<std::string> Check(const Observation& f) override {
    bool open = BoardOpen(f);
    if (open && f.pointerOnBoard) {
      // A zero count marks the start of a press, when the stock and the balls in flight are noted.
      // Once a ball is seen to drop, the count goes far below zero, so the rest of the same press
      // cannot fail.
      if (held_ == 0) pressBalls_ = f.balls, pressLive_ = f.liveBalls;
      held_ += f.realDelta;
      // Taken from the stock, or a ball more in flight (some balls are free): nothing more to see.
      if (f.balls < pressBalls_ || f.liveBalls > pressLive_) held_ = -1e9;
      // Follows landings downwards, so a later drop still shows: with 3 in flight and one landed
      // the mark is 2, and a new ball makes 3.
      pressLive_ = std::min(pressLive_, f.liveBalls);
      if (held_ > kPressSeconds)
        return fmt::format("the board was pressed for {:.1f} s with {} balls and none was taken", held_, f.balls);
    } else {
      held_ = 0;
    }
    // A landing is inferred from a lower count than in the previous frame, and it restarts the
    // wait for all the balls still in flight.
    bool landed = f.liveBalls < lastLive_;
    lastLive_ = f.liveBalls;
    // Adverts, freezing views and lost focus may hold the balls still, so the flight time starts
    // over after them.
    if (!f.gameUp || f.liveBalls == 0 || landed || f.advertShowing || f.freezingViewOpen || !f.focused) {
      flying_ = 0;
      return std::nullopt;
    }
    flying_ += f.realDelta;
    if (flying_ > kLandSeconds)
      return fmt::format("{} balls in flight and none landed for {:.0f} s (time scale {})", f.liveBalls, flying_,
                         f.timeScale);
    return std::nullopt;
  }

 private:
  double held_ = 0, flying_ = 0;
  long long pressBalls_ = 0;
  int pressLive_ = 0, lastLive_ = 0;
};

class NoErrorLog final : public Invariant {
 public:
  const char* name() const override { return "no-error-log"; }
  const char* explanation() const override { return "no line at error level in the log"; }
  std::optional<std::string> Check(const Observation& f) override {
    if (f.errorLines.empty()) return std::nullopt;
    // Only the first line goes into the report, even if the frame logged several.
    return "error logged: " + f.errorLines.front();
  }
};

class FrozenPlayer final : public Invariant {
 public:
  const char* name() const override { return "frozen-player"; }
  const char* explanation() const override {
    return "while the player plays, something on the board or in the balances changes at least every 3 minutes";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // A text fingerprint of the state: a change in any of these values, a restart included, counts
    // as progress.
    std::string now = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", Names(f.views), f.coins, f.dollars, f.balls, f.pieces,
                                  f.liveBalls, f.normalState, f.advertShowing, f.restarts);
    if (now != last_ || !f.focused) {
      last_ = now;
      still_ = 0;
      return std::nullopt;
    }
    still_ += f.realDelta;
    if (still_ > kFrozenSeconds) return fmt::format("nothing changed for {:.0f} s: views {}, balls {}", still_, Names(f.views), f.balls);
    return std::nullopt;
  }

 private:
  std::string last_;
  double still_ = 0;
};

class EarnsAfterRestart final : public Invariant {
 public:
  const char* name() const override { return "earns-after-restart"; }
  const char* explanation() const override {
    return "after a restart or scene reload the board pays again within 30 s of pressing on it";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // Both counters start at 0, so the first start does not arm this check; only a later restart
    // or reload does.
    if (f.restarts != restarts_) {
      restarts_ = f.restarts;
      waiting_ = true;
      open_ = 0;
      // Marks the baseline as not taken. It is read from the first frame with the game up, since
      // balances are zero before that.
      earned_ = -1;
    }
    if (!waiting_ || !f.gameUp) return std::nullopt;
    // Adds coins and cents into one figure: 3 coins and 0.25 dollars make 28.
    double earned = static_cast<double>(f.coins) + f.dollars * 100;
    if (earned_ < 0) earned_ = earned;
    if (earned > earned_) {
      waiting_ = false;
      return std::nullopt;
    }
    // Only time spent pressing counts, and it adds up over separate presses instead of starting
    // again at each release.
    if (BoardOpen(f) && f.pointerOnBoard) open_ += f.realDelta;
    if (open_ > kEarnSeconds)
      return fmt::format("no coin or cent earned in {:.0f} s of pressing on the open board since the restart (time scale {})",
                         open_, f.timeScale);
    return std::nullopt;
  }

 private:
  int restarts_ = 0;
  bool waiting_ = false;
  double open_ = 0, earned_ = -1;
};

class OfflineOffer final : public Invariant {
 public:
  const char* name() const override { return "offline-offer"; }
  const char* explanation() const override {
    return "the welcome-back offer never holds more balls than offLineBallMax";
  }
  std::optional<std::string> Check(const Observation& f) override {
    // An offer of exactly the maximum passes, as does a frame without an offer.
    if (!f.offlineOffer || *f.offlineOffer <= f.offlineOfferMax) return std::nullopt;
    return fmt::format("the welcome-back offer holds {} balls, more than offLineBallMax {}", *f.offlineOffer,
                       f.offlineOfferMax);
  }
};

}  // namespace

std::string Violation::Key() const {
  // Finds the first capitalised word ending in View, so "time scale 0 for 2.0 s with views
  // [GetBallView]" gives "time-scale:GetBallView". A detail that names no view gives the check's
  // name alone.
  static const std::regex view(R"(\b([A-Z][A-Za-z]*View)\b)");
  std::smatch m;
  return std::regex_search(detail, m, view) ? name + ":" + m[1].str() : name;
}

// Each call builds checks with empty memory. A new check runs only once it is added here, and its
// name must be unique because InvariantSet retires checks by name.
std::vector<std::unique_ptr<Invariant>> AllInvariants() {
  std::vector<std::unique_ptr<Invariant>> all;
  all.push_back(std::make_unique<TimeScale>());
  all.push_back(std::make_unique<ViewStack>());
  all.push_back(std::make_unique<BackKey>());
  all.push_back(std::make_unique<PrizeCredited>());
  all.push_back(std::make_unique<Balances>());
  all.push_back(std::make_unique<BoardTakesPress>());
  all.push_back(std::make_unique<NoErrorLog>());
  all.push_back(std::make_unique<FrozenPlayer>());
  all.push_back(std::make_unique<EarnsAfterRestart>());
  all.push_back(std::make_unique<OfflineOffer>());
  return all;
}

std::vector<Violation> InvariantSet::Check(const Observation& frame) {
  std::vector<Violation> found;
  for (auto& check : checks_) {
    std::string name = check->name();
    // A failed check is skipped entirely, so its memory also stops following the frames.
    if (std::any_of(violations_.begin(), violations_.end(), [&](const Violation& v) { return v.name == name; })) continue;
    if (auto problem = check->Check(frame)) found.push_back(Violation{name, *problem, frame.seconds});
  }
  // Checks that fail in the same frame are all kept, in the order they were run.
  violations_.insert(violations_.end(), found.begin(), found.end());
  return found;
}
