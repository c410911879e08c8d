/*
 * Runs the game once, headless, from a reproduction's start and collects what the checks find.
 * Each frame goes from the observer to the checks and then to the player, if there is one, whose
 * events join the script being played. That is why the events read back at the end hold both the
 * given ones and the player's.
 */
#include "Session.h"

#include <regex>

#include "GameObserver.h"
#include "app/HeadlessRun.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/OsBridge.h"

namespace fs = std::filesystem;

SessionResult PlaySession(const Reproduction& start, const fs::path& dataDir, Player* player, const std::string& stopAt) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (!start.startData.empty()) fs::copy(start.startData, dataDir, fs::copy_options::recursive, ec);
  QvGame::BootOptions boot;
  boot.dataDir = dataDir;
  boot.seed = start.seed;
  boot.settings = start.settings;
  std::smatch m;
  static const std::regex size(R"((\d+)x(\d+))");
  // The whole text must match, as "1080x1920" does; otherwise the boot options keep their own
  // screen size.
  if (std::regex_match(start.size, m, size)) {
    boot.screenWidth = std::stoi(m[1]);
    boot.screenHeight = std::stoi(m[2]);
  }
  QvGame::SetTimeZone(0);
  QvGame::HeadlessRun run(boot, platform::ScriptedInput(start.events), start.wallClock);
  GameObserver observer(dataDir, [&run] { return run.script().Elapsed(); }, [&run] { return run.restarts(); });
  run.onBoot = [&] {
    observer.OnBoot();
    // The explorer opens no browser or mail program on the machine that runs it.
    platform::OsBridge::SetUrlOpener([](const std::string&) { return true; });
  };
  InvariantSet checks;
  SessionResult result;
  // A failed start is reported as a violation at 0 s, so callers handle it like a finding of the
  // checks.
  if (run.Start() != 0) {
    result.violations.push_back(Violation{"no-error-log", "the game did not start", 0});
    return result;
  }
  run.Run(0, false, [&] {
    Observation frame = observer.Observe();
    result.seconds = frame.seconds;
    if (!frame.views.empty()) result.viewSeconds[frame.views.back()] += frame.realDelta;
    result.viewsShown.insert(frame.views.begin(), frame.views.end());
    // stopAt may be a bare check name or a full key. The stop comes before the player acts, so it
    // adds nothing after the violation.
    for (const Violation& v : checks.Check(frame))
      if (v.name == stopAt || v.Key() == stopAt) return false;
    if (player) player->Act(frame, run.script());
    return frame.seconds < start.endSeconds;
  });
  run.Finish();
  result.violations = checks.violations();
  result.events = run.script().events();
  // The end of the process, as the program ends a run.
  platform::Prefs::Save();
  platform::SceneManager::Instance().Reset();
  platform::GameObject::FlushDestroyed();
  platform::Files::Sync();
  return result;
}
