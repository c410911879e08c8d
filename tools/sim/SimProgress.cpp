/*
 * Prints throttled progress: Done takes the running count of finished players and prints when
 * enough time has passed since the last line, or at once when the count reaches the total. Finish
 * then ends the line that a terminal keeps rewriting. The rate is the average since construction,
 * so the time left assumes an unchanged pace.
 */
#include "SimProgress.h"

#include <unistd.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace {
constexpr double kTerminalSeconds = 1;
constexpr double kLogSeconds = 5;
}  // namespace

SimProgress::SimProgress(std::ostream& out, size_t total)
    : out_(out), total_(total), terminal_(isatty(STDERR_FILENO) != 0), started_(std::chrono::steady_clock::now()),
      printed_(started_) {}

void SimProgress::Done(size_t players) {
  auto now = std::chrono::steady_clock::now();
  double since = std::chrono::duration<double>(now - printed_).count();
  if (since < (terminal_ ? kTerminalSeconds : kLogSeconds) && players < total_) return;
  printed_ = now;
  Print(players);
}

void SimProgress::Print(size_t players) {
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  double rate = elapsed > 0 ? players / elapsed : 0;
  // With 30 of 120 players done after 60 s the rate is 0.5, which leaves 90 / 0.5 = 180 s.
  double left = rate > 0 ? (total_ - players) / rate : 0;
  std::ostringstream line;  // formatted apart, so that the stream's own format stays as it was
  line << (terminal_ ? "\r" : "") << "pegdrop-sim: " << players << "/" << total_ << " players, " << std::fixed
       << std::setprecision(2) << rate << " players/s, about " << std::setprecision(0) << std::ceil(left) << " s left"
       << (terminal_ ? "   " : "\n");
  out_ << line.str() << std::flush;
  any_ = true;
}

void SimProgress::Finish() {
  if (terminal_ && any_) out_ << "\n";
}
