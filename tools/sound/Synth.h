#pragma once
// A small synthesizer: notes of sine, square, triangle, saw or noise voices with an envelope, a
// pitch sweep, vibrato and simple filters, mixed into a mono track with a little reverb.
// Everything is computed from the note list alone (noise from a seeded generator), so the same
// notes give the same samples on every run.
#include <cstdint>
#include <string>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  double attack = 0.005;  // seconds to full level
  double decay = 0.1;     // seconds from full level to sustain
  double sustain = 0.6;   // level held while the note is on
  double release = 0.1;   // seconds from note off to silence
  bool exponential = false;  // the decay falls like a struck bell rather than in a line
};

struct Note {
  double start = 0;     // seconds into the track
  double length = 0.1;  // seconds the note is held, release comes after
  double frequency = 440;
  double frequencyEnd = 0;  // the sweep's end (0: no sweep), reached at sweepTime
  double sweepTime = 0;     // seconds (0: the note's length)
  Wave wave = Wave::Sine;
  double volume = 0.5;
  Envelope envelope;
  double pulseWidth = 0.5;  // squares only
  double vibratoDepth = 0;  // semitones
  double vibratoRate = 5;   // Hz
  double lowpass = 0;       // Hz, 0: off
  double highpass = 0;      // Hz, 0: off
  uint32_t seed = 1;        // noise only
};

double Midi(int note);  // frequency of a MIDI note number (69 = A4 = 440 Hz)

class Track {
 public:
  explicit Track(double seconds);

  void Add(const Note& note);
  // Mixes another track in at a time offset and gain.
  void Mix(const Track& other, double at, double gain);
  // Schroeder reverb: room in [0, 1] sets the tail, wet the share of the reverberated signal.
  void Reverb(double room, double wet);
  // Folds everything past `length` seconds back onto the start, so a loop has no seam.
  void WrapTail(double length);
  void Normalize(double peak);
  // Drops the inaudible end (below -60 dB), ending on a short fade.
  void TrimTail();
  // Fades the last `seconds` to silence.
  void FadeOut(double seconds);

  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

// 16-bit PCM mono WAV; returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Track& track);

}  // namespace sound
