#include "platform/engine/DataFolderLock.h"

#include <fcntl.h>
#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

#include "platform/engine/Log.h"

namespace platform::DataFolderLock {

namespace {

constexpr const char* kLockFile = "pegdrop.lock";

struct Held {
  std::filesystem::path folder;
  int fd = -1;
};

Held& held() {
  static Held lock;
  return lock;
}

}  // namespace

bool Acquire(const std::filesystem::path& folder) {
  Held& lock = held();
  if (lock.fd >= 0 && lock.folder == folder) return true;
  Release();
  const std::filesystem::path file = folder / kLockFile;
  // Close-on-exec: a program the game starts (the browser for a link) must not keep the lock.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder the lock cannot be made in is reported by the writability check; play goes on.
    Log::Warning("the data folder's lock {} cannot be made: {}", file.string(), std::strerror(errno));
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  lock = {folder, fd};
  return true;
}

void Release() {
  Held& lock = held();
  if (lock.fd >= 0) close(lock.fd);  // closing the last descriptor releases the lock
  lock = {};
}

}  // namespace platform::DataFolderLock
