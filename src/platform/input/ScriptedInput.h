#pragma once
// Input from a script: one event per line, "SECONDS VERB ARGS", "#" starts a comment.
// Verbs: down X Y, move X Y, up, tap X Y (down now, up in the next frame), key back,
// focus lost, focus gained (the window's focus, as the system reports it), screenshot FILE,
// dump, quit, ad close (close the advert on screen now), ad watch (let it run to its end, then
// close it), restart (the process starts again on the same data folder), reload (the game scene
// is loaded again in the same process), clock SECONDS (the device clock jumps by a signed count
// of seconds), zone HOURS (the device's time zone becomes UTC plus HOURS). X and Y are pixels of
// the screen, origin top left. Times count from the first start, across restarts.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

struct ScriptEvent {
  double seconds = 0;
  std::string verb;
  float x = 0, y = 0;
  std::string argument;
  int line = 0;
};

class ScriptedInput final : public InputSource {
 public:
  // Parses a script; lines that cannot be read are reported in errors ("file:line: problem").
  static std::vector<ScriptEvent> Parse(const std::string& text, const std::string& source,
                                        std::vector<std::string>& errors);
  static std::optional<ScriptedInput> FromFile(const std::filesystem::path& file);

  explicit ScriptedInput(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

  // Screenshot, dump and quit are handed to the program.
  std::function<void(const std::string& file)> onScreenshot;
  std::function<void()> onDump;
  std::function<void()> onQuit;
  // "ad close" and "ad watch", with "close" or "watch".
  std::function<void(const std::string& action)> onAdvert;
  // "restart" and "reload": the program does them between frames; the events after them wait.
  std::function<void()> onRestart, onReload;
  // "clock SECONDS" and "zone HOURS".
  std::function<void(double seconds)> onClock, onZone;
  // While this says no, pointer and key events wait (in order) instead of reaching a screen that
  // cannot take them yet; the events after them wait too.
  std::function<bool()> acceptsInput;

  // Applies every event whose time (real seconds since start) has come.
  void Poll() override;
  bool Finished() const { return next_ >= events_.size() && !pendingUp_; }
  // Seconds since the first start: the frame clock restarts with the process, the script does not.
  double Elapsed() const;
  void Restarted(double secondsBefore) { before_ += secondsBefore; }
  // Appends an event no earlier than the last one (a player deciding as the run goes).
  void Add(ScriptEvent event) { events_.push_back(std::move(event)); }
  const std::vector<ScriptEvent>& events() const { return events_; }
  // The next event is a restart.
  bool RestartsNext() const { return next_ < events_.size() && events_[next_].verb == "restart"; }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  bool pendingUp_ = false;
  glm::vec2 upAt_{0.0f};
  bool holdReported_ = false;
  double before_ = 0;
};

}  // namespace platform
