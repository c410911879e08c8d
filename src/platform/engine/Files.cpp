#include "platform/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/DiskWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::Files {
namespace fs = std::filesystem;
namespace {

constexpr double kSyncInterval = 1.0;
constexpr double kFirstRetry = 1.0;
constexpr double kLongestRetry = 60.0;
constexpr double kLogInterval = 60.0;
// Files the game makes again by itself go a few a frame, after the others: the hundreds of a first
// start would otherwise hold up its first frames.
constexpr int kRecreatablePerFrame = 2;
// Set-aside copies of one damaged file: a file damaged again and again must not fill the folder.
constexpr int kSetAsideCopies = 3;

// A text that is not on disk yet: queued in this frame, or refused by the disk and waiting for
// its next try.
struct Pending {
  std::string text;
  double nextTry = 0;
  double pause = 0;  // stays 0 until the disk refuses the text
  bool sync = true;  // false while every text queued for the file is one the game makes again
  uint64_t version = 0;   // of text, counted over all files
  uint64_t handed = 0;    // the version last handed to the writer, 0 for none
};

struct State {
  // Keyed by the path's text: looked up at every save, where comparing paths part by part costs.
  std::map<std::string, Pending, std::less<>> pending;
  std::map<std::string, double, std::less<>> lastLogged;
  uint64_t lastVersion = 0;
  bool unsynced = false;  // files that are to be kept were handed to the writer since its last sync
  double lastSync = 0;
  bool failureReported = false;
  std::function<void()> onFailure;
  // KeepInMemory's folder, ending in a separator, and the texts of the files under it.
  std::string memoryFolder;
  std::map<std::string, std::string, std::less<>> memory;
};

void SyncAtExit();

State& S() {
  static State state;
  // Registered after the state exists, so it runs while the state is still alive.
  static bool registered = (std::atexit(SyncAtExit), true);
  (void)registered;
  return state;
}

bool InMemory(std::string_view path) {
  const std::string& folder = S().memoryFolder;
  return !folder.empty() && path.starts_with(folder);
}

// A file under the folder kept in memory takes its text at once: it can neither fail nor need a
// sync, so it never joins the write queue.
bool KeptInMemory(const fs::path& path, std::string_view text) {
  if (!InMemory(path.native())) return false;
  S().memory.insert_or_assign(path.native(), std::string(text));
  return true;
}

// Real time of the frame loop: headless runs and tests step it by hand.
double Now() { return Time::unscaledTime; }

// The text of version reached the OS: unless a later one waits, nothing of the file waits any more.
void Written(const std::string& path, uint64_t version) {
  State& s = S();
  auto it = s.pending.find(path);
  if (it == s.pending.end()) return;
  if (it->second.pause > 0) Log::Info("{} is saved again", path);
  if (it->second.version == version) {
    s.pending.erase(it);
  } else {
    it->second.pause = 0;
    it->second.nextTry = 0;
  }
}

// Keeps the refused text for a later try with a doubled pause; logs once a minute per file and
// tells the failure handler the first time.
void Refused(const std::string& path, Pending& pending, const std::string& error, double now) {
  State& s = S();
  pending.pause = std::clamp(pending.pause * 2, kFirstRetry, kLongestRetry);
  pending.nextTry = now + pending.pause;
  auto logged = s.lastLogged.find(path);
  if (logged == s.lastLogged.end() || now - logged->second >= kLogInterval) {
    Log::Error("cannot save {} ({}); its values are kept and written when the disk allows", path, error);
    s.lastLogged.insert_or_assign(path, now);
  }
  if (!s.failureReported) {
    s.failureReported = true;
    if (s.onFailure) s.onFailure();
  }
}

// A pending text handed to the writer in this pass: all when forced, else those whose time has
// come, of the recreatable ones never tried only the first few. A text the writer has is not
// handed again.
bool Due(const Pending& pending, bool force, double now, int& recreatable) {
  if (pending.handed == pending.version) return false;
  if (force) return true;
  if (now < pending.nextTry) return false;
  if (pending.sync || pending.pause > 0) return true;
  return recreatable++ < kRecreatablePerFrame;
}

// What the writer did with the texts it was handed: those in place leave the queue, a refused
// one waits for its next try. The outcome of a text that a later one overtook tells nothing.
void TakeOutcomes() {
  State& s = S();
  double now = Now();
  for (DiskWriter::Outcome& outcome : DiskWriter::Instance().TakeOutcomes()) {
    if (outcome.error.empty()) {
      Written(outcome.path, outcome.version);
      continue;
    }
    auto it = s.pending.find(outcome.path);
    if (it == s.pending.end() || it->second.handed != outcome.version) continue;
    it->second.handed = 0;
    Refused(outcome.path, it->second, outcome.error, now);
  }
}

// Hands every pending text that is due (all of them when force is set) to the writer, and once a
// second (always when forced) the sync of the files handed over since the last one.
void HandDue(bool force) {
  State& s = S();
  TakeOutcomes();
  double now = Now();
  int recreatable = 0;
  std::vector<DiskWriter::Job> jobs;
  for (auto& [path, pending] : s.pending) {
    if (!Due(pending, force, now, recreatable)) continue;
    pending.handed = pending.version;
    jobs.push_back({path, pending.text, pending.version, pending.sync});
    s.unsynced = s.unsynced || pending.sync;
  }
  bool sync = s.unsynced && (force || now - s.lastSync >= kSyncInterval);
  if (sync) {
    s.unsynced = false;
    s.lastSync = now;
  }
  DiskWriter::Instance().Hand(std::move(jobs), sync);
}

// Queues text for path as the file's latest.
Pending& Queue(const std::string& path, std::string text, bool sync) {
  State& s = S();
  auto [it, added] = s.pending.try_emplace(path);
  Pending& pending = it->second;
  pending.text = std::move(text);
  pending.version = ++s.lastVersion;
  pending.sync = added ? sync : pending.sync || sync;
  return pending;
}

void SyncAtExit() { Sync(); }

}  // namespace

std::optional<std::string> ReadText(const fs::path& path) {
  State& s = S();
  if (auto it = s.pending.find(path.native()); it != s.pending.end()) return it->second.text;
  if (auto it = s.memory.find(path.native()); it != s.memory.end()) return it->second;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  State& s = S();
  return s.pending.count(path.native()) > 0 || s.memory.count(path.native()) > 0 || fs::exists(path, ec);
}

std::optional<std::string> ReadRegularFile(const fs::path& path, size_t maxBytes, std::string& error) {
  // Opened without waiting, so that a FIFO with no writer cannot hold the caller.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path.string() + ": cannot be read (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path.string() + ": not a regular file";
  } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    error = path.string() + ": " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
            " such a file may have";
  } else {
    std::string buffer(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    while (got < buffer.size()) {
      ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    buffer.resize(got);
    text = std::move(buffer);
  }
  ::close(fd);
  return text;
}

bool WriteFileNow(const fs::path& path, std::string_view text, std::string& error) {
  return DiskWriter::ReplaceNow(path, text, error);
}

bool WriteAtomic(const fs::path& path, std::string_view text) {
  if (KeptInMemory(path, text)) return true;
  State& s = S();
  auto it = s.pending.find(path.native());
  bool waiting = it != s.pending.end() && Now() < it->second.nextTry;
  Pending& pending = Queue(path.native(), std::string(text), true);
  if (waiting) return false;
  pending.handed = pending.version;
  DiskWriter& writer = DiskWriter::Instance();
  writer.Hand({{path.native(), pending.text, pending.version, true}}, false);
  s.unsynced = true;
  writer.Wait();
  TakeOutcomes();
  return s.pending.count(path.native()) == 0;
}

void QueueWrite(const fs::path& path, std::string text, Durability durability) {
  if (KeptInMemory(path, text)) return;
  Queue(path.native(), std::move(text), durability == Durability::Synced);
}

bool AppendLine(const fs::path& path, std::string_view line) {
  if (InMemory(path.native())) {
    auto& memory = S().memory;
    auto it = memory.find(path.native());
    if (it == memory.end()) it = memory.emplace(path.native(), ReadText(path).value_or("")).first;
    (it->second += line) += '\n';
    return true;
  }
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

std::optional<fs::path> SetAside(const fs::path& path) {
  std::error_code ec;
  fs::path aside;
  for (int n = 1; n <= kSetAsideCopies; ++n) {
    aside = path;
    aside += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
    if (!Exists(aside)) break;
  }
  // With every name taken, the newest copy replaces the one before it: the oldest, often the
  // player's own values, stay.
  if (auto kept = S().memory.extract(path.native())) {
    S().memory.insert_or_assign(aside.native(), std::move(kept.mapped()));
    return aside;
  }
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  return aside;
}

void Flush() {
  State& s = S();
  if (!s.pending.empty() || s.unsynced) HandDue(false);
}

void Sync() {
  HandDue(true);
  DiskWriter::Instance().Wait();
  TakeOutcomes();
}

size_t PendingCount() {
  TakeOutcomes();
  return S().pending.size();
}

bool SyncBeforeQuit(const std::function<bool(size_t unsaved)>& tryAgain) {
  for (;;) {
    Sync();
    size_t unsaved = S().pending.size();
    if (unsaved == 0) return true;
    if (!tryAgain(unsaved)) return false;
  }
}

void SetWriteFailureHandler(std::function<void()> handler) { S().onFailure = std::move(handler); }

void KeepInMemory(const fs::path& folder) {
  State& s = S();
  s.memoryFolder = (folder / "").native();
  // Texts queued before for files there join the others in memory.
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    auto next = std::next(it);
    if (InMemory(it->first)) {
      auto node = s.pending.extract(it);
      s.memory.insert_or_assign(node.key(), std::move(node.mapped().text));
    }
    it = next;
  }
}

void Reset() {
  State& s = S();
  DiskWriter::Instance().Wait();
  DiskWriter::Instance().TakeOutcomes();
  s.memoryFolder.clear();
  s.memory.clear();
  s.pending.clear();
  s.lastLogged.clear();
  s.unsynced = false;
  s.lastSync = 0;
  s.failureReported = false;
}

void EndRun() {
  Sync();
  State& s = S();
  std::string folder = std::move(s.memoryFolder);
  auto memory = std::move(s.memory);
  Reset();
  s.memoryFolder = std::move(folder);
  s.memory = std::move(memory);
}

}  // namespace platform::Files
