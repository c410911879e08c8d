#pragma once
// The rules every moment of play must keep. Each check has a name, a one-line explanation, and
// looks at one frame at a time, keeping what it needs of earlier frames.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Observation.h"

struct Violation {
  std::string name;
  std::string detail;
  double seconds = 0;
  // The check's name and the first view its detail names ("prize-credited:LotteryView"): one
  // rule broken in two places is two faults.
  std::string Key() const;
};

class Invariant {
 public:
  virtual ~Invariant() = default;
  virtual const char* name() const = 0;
  virtual const char* explanation() const = 0;
  // The problem seen in this frame, if any.
  virtual std::optional<std::string> Check(const Observation& frame) = 0;
};

// Every check, in the order they are run.
std::vector<std::unique_ptr<Invariant>> AllInvariants();

// Runs the checks frame by frame and keeps the first violation of each check; a check that
// failed is not asked again (its rule is already broken for the rest of the run).
class InvariantSet {
 public:
  InvariantSet() : checks_(AllInvariants()) {}
  // The violations seen in this frame.
  std::vector<Violation> Check(const Observation& frame);
  const std::vector<Violation>& violations() const { return violations_; }
  const std::vector<std::unique_ptr<Invariant>>& checks() const { return checks_; }

 private:
  std::vector<std::unique_ptr<Invariant>> checks_;
  std::vector<Violation> violations_;
};
