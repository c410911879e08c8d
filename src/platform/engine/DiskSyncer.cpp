#include "platform/engine/DiskSyncer.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace platform {
namespace {

void FsyncPath(const std::string& path, bool folder) {
  int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

DiskSyncer* instance = nullptr;
// A forked child has no syncing thread and must not touch the parent's lock, which that thread
// may have held at the fork: it starts a syncer of its own. The parent's stays reachable here.
DiskSyncer* leftByFork = nullptr;

}  // namespace

DiskSyncer& DiskSyncer::Instance() {
  // Never destroyed: files written at exit are synced while static objects are being torn down.
  static bool forkHandled = (::pthread_atfork(nullptr, nullptr, [] {
                               leftByFork = instance;
                               instance = nullptr;
                             }) == 0);
  (void)forkHandled;
  if (!instance) instance = new DiskSyncer();
  return *instance;
}

void DiskSyncer::Hand(const std::set<std::string, std::less<>>& files) {
  if (files.empty()) return;
  std::lock_guard lock(mutex_);
  files_.insert(files.begin(), files.end());
  if (!started_) {
    started_ = true;
    std::thread([this] { Run(); }).detach();
  }
  changed_.notify_all();
}

void DiskSyncer::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return files_.empty() && !busy_; });
}

void DiskSyncer::SetSyncFunction(SyncFunction sync) {
  std::lock_guard lock(mutex_);
  sync_ = std::move(sync);
}

void DiskSyncer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !files_.empty(); });
    std::set<std::string, std::less<>> batch;
    batch.swap(files_);
    SyncFunction sync = sync_ ? sync_ : FsyncPath;
    busy_ = true;
    lock.unlock();
    std::set<std::string> folders;
    for (const std::string& file : batch) {
      sync(file, false);
      folders.insert(std::filesystem::path(file).parent_path().native());
    }
    // A renamed file is kept through a power cut only once its folder is synced too.
    for (const std::string& folder : folders) sync(folder, true);
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace platform
