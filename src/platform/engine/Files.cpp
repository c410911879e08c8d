#include "Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Log.h"

namespace platform::Files {
namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

namespace {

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

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteAtomic(const fs::path& path, std::string_view text) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // A new file has no older version to protect: if a crash leaves it torn, readers fall back to
  // the defaults it was made from. Skipping the syncs keeps a first start (hundreds of records) fast.
  bool replacing = fs::exists(path, ec);
  fs::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("cannot write {}: {}", temp.string(), std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, text) && (!replacing || ::fsync(fd) == 0);
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    Log::Error("cannot write {}: {}", temp.string(), std::strerror(savedErrno));
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("cannot replace {}: {}", path.string(), std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  if (replacing) SyncFolder(path.parent_path());
  return true;
}

bool AppendLine(const fs::path& path, std::string_view line) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) {
    Log::Error("cannot append to {}", path.string());
    return false;
  }
  out << line << '\n';
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace platform::Files
