#include "platform/engine/DiskWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <unordered_set>

namespace platform {
namespace fs = std::filesystem;
namespace {

void FsyncPath(const std::string& path, bool folder) {
  int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

int CreateTemp(const fs::path& temp) { return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }

// Puts text in place of path through a temporary file beside it; why it failed goes to error.
// The first text of a file that is to be kept is synced before its name appears: a power cut
// after the rename would otherwise leave the name over an empty file, and no older text to fall
// back on. A replaced file needs no such sync; ext4 writes the data of a file renamed over
// another before the rename itself.
bool ReplaceFile(const fs::path& path, std::string_view text, const DiskWriter::SyncFunction* syncFirst,
                 std::string& error) {
  std::error_code ec;
  fs::path temp = path;
  temp += ".tmp";
  int fd = CreateTemp(temp);
  // The folder is made only when it is missing: looking for it before every write costs.
  if (fd < 0 && errno == ENOENT && path.has_parent_path()) {
    fs::create_directories(path.parent_path(), ec);
    fd = CreateTemp(temp);
  }
  if (fd < 0) {
    error = temp.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, text);
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    error = temp.string() + ": " + std::strerror(savedErrno ? savedErrno : errno);
    fs::remove(temp, ec);
    return false;
  }
  if (syncFirst && ::access(path.c_str(), F_OK) != 0) (*syncFirst)(temp.native(), false);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

DiskWriter* instance = nullptr;
// A forked child has no writer thread and must not touch the parent's lock, which that thread
// may have held at the fork: it starts a writer of its own. The parent's stays reachable here.
DiskWriter* leftByFork = nullptr;

}  // namespace

DiskWriter& DiskWriter::Instance() {
  // Never destroyed: files written at exit are written and synced while static objects are being
  // torn down.
  static bool forkHandled = (::pthread_atfork(nullptr, nullptr, [] {
                               leftByFork = instance;
                               instance = nullptr;
                             }) == 0);
  (void)forkHandled;
  if (!instance) instance = new DiskWriter();
  return *instance;
}

bool DiskWriter::ReplaceNow(const fs::path& path, std::string_view text, std::string& error) {
  return ReplaceFile(path, text, nullptr, error);
}

void DiskWriter::Hand(std::vector<Job> jobs, bool syncAfter) {
  if (jobs.empty() && !syncAfter) return;
  std::lock_guard lock(mutex_);
  if (jobs_.empty())
    jobs_ = std::move(jobs);
  else
    jobs_.insert(jobs_.end(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
  syncWanted_ = syncWanted_ || syncAfter;
  if (!started_) {
    started_ = true;
    std::thread([this] { Run(); }).detach();
  }
  changed_.notify_all();
}

std::vector<DiskWriter::Outcome> DiskWriter::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  std::vector<Outcome> taken;
  taken.swap(outcomes_);
  return taken;
}

void DiskWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !syncWanted_ && !busy_; });
}

void DiskWriter::SetSyncFunction(SyncFunction sync) {
  std::lock_guard lock(mutex_);
  sync_ = std::move(sync);
}

void DiskWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !jobs_.empty() || syncWanted_; });
    std::vector<Job> batch;
    batch.swap(jobs_);
    bool sync = syncWanted_;
    syncWanted_ = false;
    SyncFunction syncFunction = sync_ ? sync_ : FsyncPath;
    busy_ = true;
    lock.unlock();
    WriteBatch(batch, syncFunction);
    lock.lock();
    if (sync) SyncWritten(syncFunction, lock);
    busy_ = false;
    changed_.notify_all();
  }
}

void DiskWriter::WriteBatch(std::vector<Job>& batch, const SyncFunction& sync) {
  // A file handed over again before the thread came to it is written once, with its latest text.
  std::unordered_set<std::string_view> later;
  std::vector<Outcome> done;
  for (auto job = batch.rbegin(); job != batch.rend(); ++job) {
    if (!later.insert(job->path).second) continue;
    Outcome outcome{job->path, job->version, {}};
    if (ReplaceFile(job->path, job->text, job->sync ? &sync : nullptr, outcome.error) && job->sync)
      unsynced_.insert(job->path);
    done.push_back(std::move(outcome));
  }
  std::lock_guard lock(mutex_);
  outcomes_.insert(outcomes_.end(), std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
}

void DiskWriter::SyncWritten(const SyncFunction& sync, std::unique_lock<std::mutex>& lock) {
  std::set<std::string, std::less<>> files;
  files.swap(unsynced_);
  std::set<std::string> folders;
  lock.unlock();
  for (const std::string& file : files) {
    sync(file, false);
    folders.insert(fs::path(file).parent_path().native());
    WriteWaiting(sync, lock);
  }
  // A renamed file is kept through a power cut only once its folder is synced too.
  for (const std::string& folder : folders) {
    sync(folder, true);
    WriteWaiting(sync, lock);
  }
  lock.lock();
}

void DiskWriter::WriteWaiting(const SyncFunction& sync, std::unique_lock<std::mutex>& lock) {
  // A sync can take long on a busy disk; the frames' texts go in place between two syncs rather
  // than after all of them, so that a killed process loses as little as it can.
  lock.lock();
  std::vector<Job> batch;
  batch.swap(jobs_);
  lock.unlock();
  if (!batch.empty()) WriteBatch(batch, sync);
}

}  // namespace platform
