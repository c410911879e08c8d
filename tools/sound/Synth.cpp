/*
 * Turns notes into mono float samples and writes them out as a WAV file. Each note runs through an
 * oscillator, a low-pass, a high-pass and an envelope, and is then added to the track's buffer,
 * which grows when needed. Reverb, folding, fading and normalizing rework that whole buffer in
 * place, so their order changes the result. Sums may pass 1.0 in between, because samples are
 * clamped only on writing; normalizing belongs after the steps that add signal.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace sound {

namespace {

constexpr double kPi = std::numbers::pi;

double EnvelopeLevel(const Envelope& e, double t, double held) {
  auto sustained = [&](double at) {
    if (at < e.attack) return at / std::max(e.attack, 1e-6);
    double d = at - e.attack;
    // At d equal to decay, exp(-6) leaves about 0.25% of the way to sustain, so the curve
    // approaches that level without a corner.
    if (e.exponential) return e.sustain + (1.0 - e.sustain) * std::exp(-6.0 * d / std::max(e.decay, 1e-6));
    if (d < e.decay) return 1.0 - (1.0 - e.sustain) * d / std::max(e.decay, 1e-6);
    return e.sustain;
  };
  if (t < held) return sustained(t);
  double r = t - held;
  if (r >= e.release) return 0;
  // The release starts from the level reached at note off, even in mid-attack, so there is no
  // jump. From 0.6 with a 0.07 release, the level is 0.3 after 0.035 seconds.
  return sustained(held) * (1.0 - r / std::max(e.release, 1e-6));
}

// Smooths the jumps of square and saw waves so that high notes do not alias.
double PolyBlep(double phase, double step) {
  // Within one sample after the jump the correction runs from -1 to 0; just before the jump it
  // runs from 0 to 1. At phase 0 a square's 1.0 becomes 0, the midpoint of its edge.
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Noise {
 public:
  // Seed 0 is replaced by 1, so both give the same noise.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones in this kind of generator, and maps the rest to
    // [-1, 1).
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

 private:
  uint32_t state_;
};

}  // namespace

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Track::Track(double seconds) : samples_(static_cast<size_t>(std::max(0.0, seconds) * kSampleRate), 0.0f) {}

void Track::Add(const Note& n) {
  const double total = n.length + n.envelope.release;
  const size_t first = static_cast<size_t>(n.start * kSampleRate);
  const size_t count = static_cast<size_t>(total * kSampleRate);
  // The constructor's length is thus a minimum. The start must not be negative, as it becomes an
  // unsigned index.
  if (first + count > samples_.size()) samples_.resize(first + count, 0.0f);
  const double sweep = n.sweepTime > 0 ? n.sweepTime : n.length;
  const double dt = 1.0 / kSampleRate;
  Noise noise(n.seed);
  double phase = 0, low = 0, highIn = 0, highOut = 0;
  // With the filter off, alpha is 1 and the signal passes unchanged.
  const double lowAlpha = n.lowpass > 0 ? 1.0 - std::exp(-2.0 * kPi * n.lowpass * dt) : 1.0;
  const double highRc = n.highpass > 0 ? 1.0 / (2.0 * kPi * n.highpass) : 0.0;
  const double highAlpha = n.highpass > 0 ? highRc / (highRc + dt) : 0.0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) * dt;
    double f = n.frequency;
    // The sweep moves by equal ratios, not equal steps: 130 to 45 Hz passes about 76 Hz halfway.
    // The min holds the end pitch afterwards, release included.
    if (n.frequencyEnd > 0) f *= std::pow(n.frequencyEnd / n.frequency, std::min(t / sweep, 1.0));
    if (n.vibratoDepth > 0) f *= std::pow(2.0, n.vibratoDepth * std::sin(2 * kPi * n.vibratoRate * t) / 12.0);
    double step = f * dt;
    double v = 0;
    switch (n.wave) {
      case Wave::Sine: v = std::sin(2 * kPi * phase); break;
      case Wave::Square: {
        v = phase < n.pulseWidth ? 1.0 : -1.0;
        v += PolyBlep(phase, step);
        // Shifts the phase so that the falling edge lands on 0: with width 0.25, phase 0.25
        // becomes 0.
        v -= PolyBlep(std::fmod(phase + 1.0 - n.pulseWidth, 1.0), step);
        v -= 2.0 * n.pulseWidth - 1.0;  // a narrow pulse sits off centre
        break;
      }
      case Wave::Triangle: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
      case Wave::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, step); break;
      case Wave::Noise: v = noise.Next(); break;
    }
    // Adding up steps, rather than computing frequency times time, keeps the wave continuous while
    // sweep or vibrato changes the pitch.
    phase += step;
    phase -= std::floor(phase);
    low += lowAlpha * (v - low);
    v = low;
    if (n.highpass > 0) {
      highOut = highAlpha * (highOut + v - highIn);
      highIn = v;
      v = highOut;
    }
    samples_[first + i] += static_cast<float>(v * n.volume * EnvelopeLevel(n.envelope, t, n.length));
  }
}

void Track::Mix(const Track& other, double at, double gain) {
  size_t first = static_cast<size_t>(at * kSampleRate);
  if (first + other.samples_.size() > samples_.size()) samples_.resize(first + other.samples_.size(), 0.0f);
  for (size_t i = 0; i < other.samples_.size(); ++i) samples_[first + i] += static_cast<float>(other.samples_[i] * gain);
}

void Track::Reverb(double room, double wet) {
  // Four parallel feedback combs with damping, then two allpasses (delays in samples at 44.1 kHz).
  const int combDelays[] = {1557, 1617, 1491, 1422};
  const int allpassDelays[] = {225, 556};
  // Stays between 0.7 and 0.98; at 1 or more the echoes would not die away.
  const double feedback = 0.7 + 0.28 * std::clamp(room, 0.0, 1.0);
  const double damp = 0.3;
  size_t tail = static_cast<size_t>((0.4 + 2.0 * room) * kSampleRate);
  std::vector<float> dry = samples_;
  // The silent padding gives the echoes room to ring out: room 0.35 adds 1.1 seconds. The track
  // keeps this extra length.
  dry.resize(samples_.size() + tail, 0.0f);
  std::vector<double> out(dry.size(), 0.0);
  for (int delay : combDelays) {
    std::vector<double> line(delay, 0.0);
    double filtered = 0;
    size_t at = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      double delayed = line[at];
      // Smoothing inside the loop dulls each repeat a little more, so high frequencies fade first.
      filtered = delayed * (1 - damp) + filtered * damp;
      line[at] = dry[i] + filtered * feedback;
      out[i] += delayed * 0.25;
      at = (at + 1) % line.size();
    }
  }
  for (int delay : allpassDelays) {
    std::vector<double> line(delay, 0.0);
    size_t at = 0;
    for (double& s : out) {
      double delayed = line[at];
      line[at] = s + delayed * 0.5;
      s = delayed - s * 0.5;
      at = (at + 1) % line.size();
    }
  }
  samples_.resize(dry.size());
  for (size_t i = 0; i < dry.size(); ++i) samples_[i] = static_cast<float>(dry[i] * (1 - wet) + out[i] * wet);
}

void Track::WrapTail(double length) {
  size_t n = static_cast<size_t>(length * kSampleRate);
  // The modulo lets a tail longer than the loop wrap several times. The length must cover at least
  // one sample, since n is the divisor.
  for (size_t i = n; i < samples_.size(); ++i) samples_[i % n] += samples_[i];
  samples_.resize(n);
}

void Track::Normalize(double peak) {
  float highest = 0;
  for (float s : samples_) highest = std::max(highest, std::abs(s));
  // A silent or empty track is left alone, which avoids dividing by zero.
  if (highest <= 0) return;
  float gain = static_cast<float>(peak / highest);
  for (float& s : samples_) s *= gain;
}

void Track::TrimTail() {
  size_t end = samples_.size();
  while (end > 0 && std::abs(samples_[end - 1]) < 1e-3f) --end;
  samples_.resize(end);
  FadeOut(std::min(0.01, seconds()));
}

void Track::FadeOut(double seconds) {
  size_t n = std::min(samples_.size(), static_cast<size_t>(seconds * kSampleRate));
  // Gain falls from 1 to 1/n, so the last sample is very quiet rather than exactly zero. An empty
  // track skips the loop.
  for (size_t i = 0; i < n; ++i) samples_[samples_.size() - n + i] *= static_cast<float>(1.0 - static_cast<double>(i) / n);
}

bool WriteWav(const std::string& path, const Track& track) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // Bytes are written lowest first by shifting, as WAV requires, whatever the byte order of the
  // host.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
  const uint32_t dataBytes = static_cast<uint32_t>(track.samples().size() * 2);
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data header, plus the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (float s : track.samples()) {
    // Clamping first keeps loud samples from wrapping round to the opposite sign.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  // Flushing first brings out write errors that buffering would otherwise hide from the result.
  return static_cast<bool>(out.flush());
}

}  // namespace sound
