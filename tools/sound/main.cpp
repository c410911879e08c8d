// pegdrop_sound: writes the game's sound effects and music as WAV files, with a manifest, into the
// folder given on the command line. Same program, same bytes.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "Sounds.h"

int main(int argc, char** argv) {
  // The count is tested first, so argv[1] is read only when it exists. Help exits with 0, a wrong
  // count with 2, and a failure to write further down with 1.
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::cerr << "usage: pegdrop_sound OUTPUT_FOLDER\n";
    return argc == 2 ? 0 : 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // An existing folder makes create_directories return false without an error, so ec is tested and
  // not the result.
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
    // Trimming comes before WriteWav and seconds(), so the file and the manifest agree on the
    // length; a loop keeps its tail.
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
  // A failed open or an earlier failed write leaves the stream in a failed state, so this one test
  // covers them too.
  if (!manifest.flush()) {
    std::cerr << "pegdrop_sound: cannot write the manifest in " << folder << "\n";
    return 1;
  }
  return 0;
}
