#pragma once
// The platform's game service (sign-in, leaderboards). The desktop has none: its backend is never
// signed in and reports every score as not sent.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class GameService {
 public:
  virtual ~GameService() = default;

  static GameService& Instance();
  // Installs a backend (not owned); null restores the desktop one.
  static void SetBackend(GameService* backend);

  virtual bool IsSignedIn() const = 0;
  // done(true) once the service accepted the score.
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
};

class DesktopGameService final : public GameService {
 public:
  bool IsSignedIn() const override { return false; }
  void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override {
    if (done) done(false);
  }
};

}  // namespace platform
