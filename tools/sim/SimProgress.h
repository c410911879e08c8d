#pragma once
// Progress of a run on standard error: players done, their rate and the time left. On a terminal
// one line is rewritten each second; elsewhere (a Slurm log) a line is added every few seconds.
#include <chrono>
#include <cstddef>
#include <ostream>

class SimProgress {
 public:
  SimProgress(std::ostream& out, size_t total);
  void Done(size_t players);
  void Finish();

 private:
  void Print(size_t players);

  std::ostream& out_;
  size_t total_;
  bool terminal_;
  std::chrono::steady_clock::time_point started_, printed_;
  bool any_ = false;
};
