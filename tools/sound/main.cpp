// pegdrop_sound: writes the game's sound effects and music as WAV files, with a manifest, into the
// folder given on the command line. Same program, same bytes.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "Sounds.h"
#include "platform/engine/CommandLine.h"

// Ends with 0 on success and 1 when the folder, a clip or the manifest cannot be written. A failed
// clip stops the run at once, leaving the manifest without its closing brackets.
int main(int argc, char** argv) {
  CLI::App cli{"Synthesizes pegdrop's sound effects and music as WAV files with a manifest", "pegdrop_sound"};
  cli.set_version_flag("--version", std::string("pegdrop_sound ") + PEGDROP_VERSION);
  std::filesystem::path folder;
  cli.add_option("folder", folder, "folder to write the WAV files and manifest.json to")->required();
  // A value here means the run ends now, and it becomes the exit code.
  if (auto stop = platform::ParseCommandLine(cli, argc, argv)) return *stop;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "pegdrop_sound: cannot create " << folder << ": " << ec.message() << "\n";
    return 1;
  }
  std::vector<sound::Sound> sounds = sound::Tones();
  for (sound::Sound& s : sound::Music()) sounds.push_back(std::move(s));

  std::ofstream manifest(folder / "manifest.json", std::ios::trunc);
  manifest << "{\n  \"sampleRate\": " << sound::kSampleRate << ",\n  \"clips\": [\n";
  for (size_t i = 0; i < sounds.size(); ++i) {
    sound::Sound& s = sounds[i];
    // Loops keep their exact length, since the closing fade of a trim would be heard at the seam.
    // Trimming comes before the manifest line so that "seconds" matches the samples written.
    if (!s.loop) s.track.TrimTail();
    std::filesystem::path file = folder / (s.name + ".wav");
    if (!sound::WriteWav(file.string(), s.track)) {
      std::cerr << "pegdrop_sound: cannot write " << file << "\n";
      return 1;
    }
    manifest << "    {\"name\": \"" << s.name << "\", \"resource\": \"Audio/" << s.name << "\", \"seconds\": " << std::fixed
             << std::setprecision(3) << s.track.seconds() << ", \"loop\": " << (s.loop ? "true" : "false") << "}"
             << (i + 1 < sounds.size() ? "," : "") << "\n";
  }
  manifest << "  ]\n}\n";
  // A failed open or write leaves the stream in an error state, so this one test after the last
  // write covers them all.
  if (!manifest.flush()) {
    std::cerr << "pegdrop_sound: cannot write the manifest in " << folder << "\n";
    return 1;
  }
  return 0;
}
