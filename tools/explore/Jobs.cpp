/*
 * Runs commands as child processes, starting the next as one ends and filing each exit code under
 * its command's position.
 */
#include "Jobs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <map>

extern char** environ;

std::vector<int> RunAll(const std::vector<std::vector<std::string>>& commands, int jobs) {
  std::vector<int> codes(commands.size(), -1);
  std::map<pid_t, size_t> running;
  size_t next = 0;
  while (next < commands.size() || !running.empty()) {
    // A limit below 1 is taken as 1, otherwise the outer loop would never start anything.
    while (next < commands.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
      std::vector<std::string> args = commands[next];
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      pid_t pid = 0;
      // A command that fails to start keeps its -1 and takes up no slot.
      if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) running[pid] = next;
      ++next;
    }
    if (running.empty()) continue;
    int status = 0;
    pid_t done = wait(&status);
    if (done <= 0) break;
    auto it = running.find(done);
    if (it == running.end()) continue;
    codes[it->second] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    running.erase(it);
  }
  return codes;
}
