#pragma once
// Worker processes of the explorer itself: the engine is one per process, so each session and
// each replay of a shrinking step runs in a process of its own, as many at once as allowed.
#include <string>
#include <vector>

// Runs every command (argv, the program first) with at most jobs at once; their exit codes, in
// order (-1 for one that could not start or did not exit normally).
std::vector<int> RunAll(const std::vector<std::vector<std::string>>& commands, int jobs);
