/*
 * Turns a run into a folder and back. Save writes the events as script lines, with the other
 * fields as one JSON comment line among the headers, and Load finds that line by its prefix and
 * parses the same text again for the events. Save adds an opening zone and a closing dump and quit
 * that Load strips, so the two must change together.
 */
#include "Reproduction.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/engine/Files.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kMetaPrefix = "# explore: ";
}

std::string ScriptLine(const platform::ScriptEvent& e) {
  std::string line = fmt::format("{:.4f} {}", e.seconds, e.verb);
  // Position verbs write whole pixels and drop any argument; other verbs write their argument if
  // they have one, so a release is just "0.5000 up". Four decimals keep the times that the player
  // has already cut to four.
  if (e.verb == "tap" || e.verb == "down" || e.verb == "move")
    line += fmt::format(" {:.0f} {:.0f}", e.x, e.y);
  else if (!e.argument.empty())
    line += " " + e.argument;
  return line;
}

std::string Reproduction::ReplayCommand(const fs::path& folder) const {
  // With start data the shell copies the saved folder to a fresh temporary one and passes that
  // path, so the replay writes to the copy and the start state stays as it was.
  std::string data = startData.empty() ? "\"$(mktemp -d)\"" : "\"$(d=$(mktemp -d) && cp -r " + (folder / "data").string() + "/. \"$d\" && echo \"$d\")\"";
  return fmt::format("pegdrop --headless --seed {} --size {} --wall-clock {} --settings {} --data-dir {} --script {}", seed,
                     size, wallClock, (folder / "settings.json").string(), data, (folder / "script").string());
}

bool Reproduction::Save(const fs::path& folder) const {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A loaded reproduction already points at its own data folder. Saving it back there must skip
  // this block, or remove_all would delete the source before the copy.
  if (!startData.empty() && fs::exists(startData) && fs::absolute(startData) != fs::absolute(folder / "data")) {
    fs::remove_all(folder / "data", ec);
    fs::copy(startData, folder / "data", fs::copy_options::recursive, ec);
  }
  // dump() without an indent keeps this on one line, as Load needs. The start data is only a yes
  // or no, since its copy has a fixed place in the folder.
  nlohmann::json meta = {{"seed", seed}, {"size", size}, {"wallClock", wallClock}, {"endSeconds", endSeconds},
                         {"expect", expect}, {"startData", !startData.empty()}, {"summary", summary}};
  if (!reach.empty()) meta["reach"] = reach;
  std::ostringstream out;
  if (!summary.empty()) out << "# " << summary << "\n";
  out << "# replay in the game: " << ReplayCommand(folder) << "\n";
  out << "# replay with the checks: pegdrop-explore replay " << folder.string() << "\n";
  out << kMetaPrefix << meta.dump() << "\n";
  // The explorer plays in UTC; the program takes the zone of the machine unless told.
  out << "0.0000 zone 0\n";
  for (const auto& e : events) out << ScriptLine(e) << "\n";
  // The state at the end shows the violation to a replay in the game.
  out << fmt::format("{:.4f} dump\n{:.4f} quit\n", endSeconds, endSeconds);
  return platform::Files::WriteAtomic(folder / "script", out.str()) &&
         platform::Files::WriteAtomic(folder / "settings.json", settings.dump(2) + "\n");
}

std::optional<Reproduction> Reproduction::Load(const fs::path& folder, std::string& error) {
  Reproduction r;
  auto script = platform::Files::ReadText(folder / "script");
  auto settings = platform::Files::ReadText(folder / "settings.json");
  if (!script || !settings) {
    error = folder.string() + ": needs the files script and settings.json";
    return std::nullopt;
  }
  // With exceptions off, bad JSON gives a discarded value, which fails the object test below just
  // as a list or a number does.
  r.settings = nlohmann::json::parse(*settings, nullptr, false);
  if (!r.settings.is_object()) {
    error = (folder / "settings.json").string() + ": not a JSON object";
    return std::nullopt;
  }
  std::istringstream lines(*script);
  std::string line;
  nlohmann::json meta;
  while (std::getline(lines, line))
    if (line.rfind(kMetaPrefix, 0) == 0) meta = nlohmann::json::parse(line.substr(std::string(kMetaPrefix).size()), nullptr, false);
  if (!meta.is_object()) {
    error = (folder / "script").string() + ": no \"" + kMetaPrefix + "{...}\" line";
    return std::nullopt;
  }
  r.seed = meta.value("seed", 1u);
  r.size = meta.value("size", r.size);
  r.wallClock = meta.value("wallClock", r.wallClock);
  r.endSeconds = meta.value("endSeconds", 0.0);
  r.expect = meta.value("expect", "");
  r.summary = meta.value("summary", "");
  r.reach = meta.value("reach", "");
  if (meta.value("startData", false)) r.startData = folder / "data";
  std::vector<std::string> errors;
  r.events = platform::ScriptedInput::Parse(*script, (folder / "script").string(), errors);
  if (!errors.empty()) {
    error = errors.front();
    return std::nullopt;
  }
  // The opening zone and the closing dump and quit are written again on saving.
  if (!r.events.empty() && r.events.front().verb == "zone" && r.events.front().seconds == 0) r.events.erase(r.events.begin());
  // Left in, they would gain a second pair on the next save, and the old quit would stay at the
  // old end when a caller moves endSeconds.
  std::erase_if(r.events, [](const platform::ScriptEvent& e) { return e.verb == "dump" || e.verb == "quit"; });
  return r;
}
