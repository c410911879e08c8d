// Looping background tracks: "bgm" for normal play (C major, 120 beats a minute, 32 seconds) and
// "kuangbao" for the special round (G major, faster, with a running arpeggio). Each is rendered
// with its reverb tail folded back onto its start, so the loop has no seam.
#include <sstream>
#include <string>

#include "Sounds.h"

namespace sound {

namespace {

// MIDI note numbers. In the chords defined below, tones[0] is the root and bass lies an octave
// under it; Kuangbao relies on that root when it lifts the lead by two octaves.
struct Chord {
  int bass;
  int tones[3];
};

// Places instruments at absolute times in seconds on one shared mix. Call Finish once, after the
// last note, since it processes the mix in place. A bar is four beats, so 16 bars at 120 beats a
// minute give 16 * 4 * 0.5 = 32 seconds.
class Band {
 public:
  Band(double bpm, int bars) : beat_(60.0 / bpm), length_(bars * 4 * 60.0 / bpm), mix_(length_) {}

  double beat() const { return beat_; }
  double length() const { return length_; }

  void Lead(double at, int note, double seconds, double volume = 0.17) {
    Note n;
    n.start = at;
    n.wave = Wave::Square;
    n.pulseWidth = 0.25;
    n.frequency = Midi(note);
    // Holding 90% of the slot still overlaps the next note: an eighth at 120 beats a minute holds
    // 0.225 seconds, and its 0.07 release runs to 0.295, past the next start at 0.25.
    n.length = seconds * 0.9;
    n.volume = volume;
    n.lowpass = 3600;
    // The test is strict, so a note of exactly one beat stays steady and vibrato starts above
    // that.
    n.vibratoDepth = seconds > beat_ ? 0.12 : 0.0;
    n.vibratoRate = 5.5;
    n.envelope = Envelope{0.008, 0.12, 0.6, 0.07, false};
    mix_.Add(n);
    n.wave = Wave::Sine;  // a soft octave above, for sparkle
    n.frequency *= 2;
    n.volume = volume * 0.25;
    mix_.Add(n);
  }

  void Pluck(double at, int note, double volume) {
    Note n;
    n.start = at;
    n.wave = Wave::Square;
    n.frequency = Midi(note);
    n.length = beat_ * 0.2;
    n.volume = volume;
    n.lowpass = 2400;
    // The decay outlasts the held time, yet the exponential curve has dropped to about 2% at note
    // off, so the cut is soft.
    n.envelope = Envelope{0.002, beat_ * 0.3, 0.0, 0.03, true};
    mix_.Add(n);
  }

  void Bass(double at, int note, double seconds) {
    Note n;
    n.start = at;
    n.wave = Wave::Triangle;
    n.frequency = Midi(note);
    n.length = seconds * 0.85;
    n.volume = 0.32;
    n.envelope = Envelope{0.005, 0.15, 0.55, 0.04, false};
    mix_.Add(n);
  }

  void Stab(double at, const Chord& chord, double volume = 0.06) {
    for (int tone : chord.tones) {
      Note n;
      n.start = at;
      n.wave = Wave::Triangle;
      n.frequency = Midi(tone);
      n.length = beat_ * 0.25;
      n.volume = volume;
      n.envelope = Envelope{0.003, beat_ * 0.4, 0.0, 0.05, true};
      mix_.Add(n);
    }
  }

  void Kick(double at) {
    Note n;
    n.start = at;
    n.frequency = 130;
    // The pitch falls for 0.09 seconds and then stays at 45 Hz for the rest of the hit.
    n.frequencyEnd = 45;
    n.sweepTime = 0.09;
    n.length = 0.14;
    n.volume = 0.55;
    n.envelope = Envelope{0.001, 0.16, 0.0, 0.02, true};
    mix_.Add(n);
  }

  void Snare(double at, uint32_t seed) {
    Note n;
    n.start = at;
    n.wave = Wave::Noise;
    n.length = 0.1;
    n.volume = 0.2;
    n.highpass = 1200;
    n.lowpass = 7500;
    n.envelope = Envelope{0.001, 0.12, 0.0, 0.02, true};
    // The seed fixes the noise, so callers pass a different one per hit to keep repeated drums
    // from sounding identical.
    n.seed = seed;
    mix_.Add(n);
    Note body;
    body.start = at;
    body.frequency = 230;
    body.frequencyEnd = 180;
    body.length = 0.06;
    body.volume = 0.12;
    body.envelope = Envelope{0.001, 0.07, 0.0, 0.02, true};
    mix_.Add(body);
  }

  void Hat(double at, double volume, double length, uint32_t seed) {
    Note n;
    n.start = at;
    n.wave = Wave::Noise;
    n.length = length;
    n.volume = volume;
    n.highpass = 7000;
    n.envelope = Envelope{0.001, length, 0.0, 0.01, true};
    n.seed = seed;
    mix_.Add(n);
  }

  // A bar of eight slots: a MIDI note starts, "-" holds the previous one, "." rests.
  void Melody(double barStart, const std::string& slots, double volume = 0.17) {
    std::istringstream in(slots);
    std::string token;
    double eighth = beat_ / 2;
    // A note of -1 means nothing is pending. A leading "-" therefore makes no sound, and a hold
    // cannot continue a note from the previous bar.
    int slot = 0, note = -1, startSlot = 0, held = 0;
    // A note's length is known only when the next note or rest arrives, so it is played late. In
    // "71 74 79 - - - . .", 79 gets startSlot 2 and held 4; the first rest plays it and the second
    // finds nothing pending.
    auto flush = [&] {
      if (note >= 0) Lead(barStart + startSlot * eighth, note, held * eighth, volume);
      note = -1;
    };
    while (in >> token) {
      if (token == "-") {
        ++held;
      } else {
        flush();
        if (token != ".") {
          note = std::stoi(token);
          startSlot = slot;
          held = 1;
        }
      }
      ++slot;
    }
    // The last note of a bar has no later token to trigger it, so without this call it would be
    // lost.
    flush();
  }

  Track Finish(double room, double wet) {
    // The order matters: the reverb lengthens the track past length_, the fold cuts it back to the
    // loop, and only then is the peak final, because folding adds samples together.
    mix_.Reverb(room, wet);
    mix_.WrapTail(length_);
    mix_.Normalize(0.8);
    return mix_;
  }

 private:
  double beat_;
  double length_;
  // Must stay declared after length_: members are initialised in declaration order, and the
  // constructor sizes the mix from it.
  Track mix_;
};

// Cl is C with each note an octave lower.
const Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {53, 57, 60}}, G{43, {55, 59, 62}},
    Em{40, {52, 55, 59}}, D{38, {50, 54, 57}}, Cl{36, {48, 52, 55}};

Track Bgm() {
  Band band(120, 16);
  const Chord* chords[16] = {&C, &Am, &F, &G, &C, &Am, &F, &G, &F, &G, &Em, &Am, &F, &G, &C, &C};
  const char* melody[16] = {
      "76 79 84 79 76 - 74 76", "72 76 81 76 72 - 71 72", "69 72 77 81 79 77 76 74", "71 74 79 - - - . .",
      "76 79 84 79 76 - 74 76", "72 76 81 76 72 - 71 72", "69 72 77 81 79 77 76 77", "79 - 77 76 74 - 71 -",
      "81 - 79 77 76 77 79 -",  "79 - 77 76 74 76 77 -",  "76 - 79 - 83 - 79 -",    "81 - - 79 76 - 72 -",
      "77 81 84 81 77 81 84 86", "83 - 79 - 74 - 79 -",   "84 - 79 76 72 76 79 -",   "84 - - - . . . ."};
  const double b = band.beat();
  // Each bar uses ten seeds, two for snares and eight for hats, so bar 1 starts at 1010. The fixed
  // start keeps renders repeatable.
  uint32_t seed = 1000;
  for (int bar = 0; bar < 16; ++bar) {
    double at = bar * 4 * b;
    const Chord& chord = *chords[bar];
    band.Melody(at, melody[bar]);
    // Root, octave, fifth, octave: C gives 48, 60, 55, 60.
    const int bassLine[4] = {chord.bass, chord.bass + 12, chord.bass + 7, chord.bass + 12};
    for (int q = 0; q < 4; ++q) band.Bass(at + q * b, bassLine[q], b);
    for (int q = 0; q < 4; ++q) band.Stab(at + q * b + b / 2, chord);
    band.Kick(at);
    band.Kick(at + 2 * b);
    band.Snare(at + b, seed++);
    band.Snare(at + 3 * b, seed++);
    for (int e = 0; e < 8; ++e) band.Hat(at + e * b / 2, e % 2 ? 0.05 : 0.035, 0.03, seed++);
  }
  return band.Finish(0.35, 0.16);
}

// The arpeggio below steps through the three tones, then the same three an octave up. G runs 55,
// 59, 62, 67, 71, 74 and repeats, starting afresh each bar.
Track Kuangbao() {
  Band band(156, 16);
  const Chord* chords[16] = {&G, &D, &Em, &Cl, &G, &D, &Em, &Cl, &Cl, &D, &G, &Em, &Cl, &D, &G, &G};
  // Chord-tone steps of the lead per eighth (3 = the root an octave up, -1 holds), two shapes.
  const int shapeA[8] = {0, 1, 2, 1, 2, 3, 2, 1};
  const int shapeB[8] = {3, -1, 2, 1, 2, -1, 0, -1};
  const double b = band.beat();
  uint32_t seed = 5000;
  for (int bar = 0; bar < 16; ++bar) {
    double at = bar * 4 * b;
    const Chord& chord = *chords[bar];
    const int* shape = bar % 2 ? shapeB : shapeA;
    for (int e = 0; e < 8; ++e) {
      // Hold slots were already counted into the length of the note before them. A shape must not
      // open with -1, or that slot would stay silent.
      if (shape[e] < 0) continue;
      int held = 1;
      while (e + held < 8 && shape[e + held] < 0) ++held;
      // On G, step 3 gives 55 + 24 = 79 and step 2 gives 62 + 12 = 74.
      int note = shape[e] == 3 ? chord.tones[0] + 24 : chord.tones[shape[e]] + 12;
      band.Lead(at + e * b / 2, note, held * b / 2, 0.15);
    }
    // The running sixteenth arpeggio.
    for (int s = 0; s < 16; ++s) band.Pluck(at + s * b / 4, chord.tones[s % 3] + (s / 3 % 2) * 12, 0.05);
    for (int e = 0; e < 8; ++e) band.Bass(at + e * b / 2, chord.bass + (e % 2 ? 12 : 0), b / 2);
    for (int q = 0; q < 4; ++q) band.Kick(at + q * b);
    band.Snare(at + b, seed++);
    band.Snare(at + 3 * b, seed++);
    // A pickup snare on the last eighth of each fourth bar. It takes one more seed, which shifts
    // those of the hats after it.
    if (bar % 4 == 3) band.Snare(at + 3.5 * b, seed++);
    for (int e = 0; e < 8; ++e) band.Hat(at + e * b / 2, e % 2 ? 0.07 : 0.03, e % 2 ? 0.08 : 0.025, seed++);
  }
  return band.Finish(0.3, 0.14);
}

}  // namespace

std::vector<Sound> Music() {
  std::vector<Sound> all;
  all.push_back({"bgm", Bgm(), true});
  all.push_back({"kuangbao", Kuangbao(), true});
  return all;
}

}  // namespace sound
