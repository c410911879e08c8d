#pragma once
// The game's sound effects and music, each built from notes.
#include <string>
#include <vector>

#include "Synth.h"

namespace sound {

struct Sound {
  std::string name;  // the clip's asset name
  Track track;
  bool loop = false;
};

std::vector<Sound> Tones();
std::vector<Sound> Music();

}  // namespace sound
