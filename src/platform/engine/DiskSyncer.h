#pragma once
// The disk syncs that keep written files through a power cut, on a thread of their own: a frame
// hands over the files it wrote and goes on, so no frame waits for the disk. Wait blocks until
// everything handed over is synced (pause, focus loss, quit).
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace platform {

class DiskSyncer {
 public:
  // Syncs one path; folder tells a folder from a file.
  using SyncFunction = std::function<void(const std::string& path, bool folder)>;

  static DiskSyncer& Instance();

  // Syncs these files, then the folders that hold them, after what was handed over before.
  void Hand(const std::set<std::string, std::less<>>& files);
  // Returns once every file handed over before the call is synced.
  void Wait();
  // Replaces the sync itself (tests); an empty function restores the real one.
  void SetSyncFunction(SyncFunction sync);

 private:
  DiskSyncer() = default;
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<std::string, std::less<>> files_;  // handed over, not taken by the thread yet
  bool busy_ = false;                         // the thread is syncing a batch
  SyncFunction sync_;
  bool started_ = false;  // the thread runs from the first hand-over to the end of the process
};

}  // namespace platform
