#pragma once
// The disk's slow calls on one thread of their own: the replacement of files (a temporary file
// renamed over the old one) and the syncs that keep them through a power cut. The saving stage
// hands over the texts its frame changed and goes on, so no frame waits on the disk; what became
// of them is taken back at a later frame. Wait blocks until everything handed over is done (pause,
// focus loss, quit).
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DiskWriter {
 public:
  // One text to put in place of a file. version tells the outcome of a text from that of a later
  // one for the same file; sync asks for the file to be kept through a power cut.
  struct Job {
    std::string path;
    std::string text;
    uint64_t version = 0;
    bool sync = true;
  };
  // error is empty when the text is in place.
  struct Outcome {
    std::string path;
    uint64_t version = 0;
    std::string error;
  };
  // Syncs one path; folder tells a folder from a file.
  using SyncFunction = std::function<void(const std::string& path, bool folder)>;

  static DiskWriter& Instance();

  // Puts text in place of path on the calling thread, as the writer does (a tool's one write);
  // why it failed goes to error.
  static bool ReplaceNow(const std::filesystem::path& path, std::string_view text, std::string& error);

  // Writes these texts after those handed over before; then, when syncAfter is set, syncs every
  // file written with sync since the last sync, and the folders that hold them.
  void Hand(std::vector<Job> jobs, bool syncAfter);
  // The outcomes of the texts written since the last call.
  std::vector<Outcome> TakeOutcomes();
  // Returns once everything handed over before the call is done.
  void Wait();
  // Replaces the sync itself (tests); an empty function restores the real one.
  void SetSyncFunction(SyncFunction sync);

 private:
  DiskWriter() = default;
  void Run();
  void WriteBatch(std::vector<Job>& batch, const SyncFunction& sync);
  // The lock is held on entry and on return, and let go while the disk is at work.
  void SyncWritten(const SyncFunction& sync, std::unique_lock<std::mutex>& lock);
  // Writes the jobs handed over while a sync went on; the lock is not held.
  void WriteWaiting(const SyncFunction& sync, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Job> jobs_;          // handed over, not taken by the thread yet
  bool syncWanted_ = false;        // a sync was asked for after those jobs
  bool busy_ = false;              // the thread is working on a batch
  std::vector<Outcome> outcomes_;  // not taken back yet
  SyncFunction sync_;
  // The thread's own: files written with sync since the last sync.
  std::set<std::string, std::less<>> unsynced_;
  bool started_ = false;  // the thread runs from the first hand-over to the end of the process
};

}  // namespace platform
