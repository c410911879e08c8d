// Short effects: clicks, coin clinks, ball bounces, wheel ticks, card and egg sounds, fanfares.
#include <cmath>

#include "Sounds.h"

namespace sound {

namespace {

// Sustain is 0, so the sound dies by its decay alone. Where a note's length equals the decay,
// about 0.25% is left at note off and the release only smooths the end.
Envelope Pluck(double decay, double release = 0.02) { return Envelope{0.001, decay, 0.0, release, true}; }

// A struck metal body: inharmonic partials that die faster the higher they are.
void Bell(Track& t, double at, double frequency, double volume, double decay) {
  const double ratios[] = {1.0, 2.76, 5.40, 8.93};
  const double levels[] = {1.0, 0.45, 0.22, 0.1};
  for (int i = 0; i < 4; ++i) {
    Note n;
    n.start = at;
    n.frequency = frequency * ratios[i];
    // Hold and decay shrink together: a decay of 0.3 gives the partials 0.3, 0.15, 0.1 and 0.075
    // seconds.
    n.length = decay / (1 + i);
    n.volume = volume * levels[i];
    n.envelope = Pluck(decay / (1 + i), 0.05);
    t.Add(n);
  }
}

void Click(Track& t, double at, double volume, double highpass, uint32_t seed, double length = 0.006) {
  Note n;
  n.start = at;
  n.wave = Wave::Noise;
  n.length = length;
  n.volume = volume;
  n.highpass = highpass;
  // The length is also the decay, so a longer click fades more slowly instead of being held at
  // full level.
  n.envelope = Pluck(length, 0.004);
  n.seed = seed;
  t.Add(n);
}

void Thud(Track& t, double at, double from, double to, double volume, double length) {
  Note n;
  n.start = at;
  n.frequency = from;
  // With no sweepTime set, the glide takes the whole length. The end may lie above the start, as
  // in TakeCard, for a rising blip.
  n.frequencyEnd = to;
  n.length = length;
  n.volume = volume;
  n.envelope = Pluck(length, 0.03);
  t.Add(n);
}

// Noise with its brightness rising or falling, built from overlapping filtered slices.
void Whoosh(Track& t, double at, double length, double fromCutoff, double toCutoff, double volume, uint32_t seed) {
  const int slices = 8;
  for (int i = 0; i < slices; ++i) {
    // Runs from 0 to 1 inclusive, so the first and last slices use exactly the two given cutoffs.
    double u = static_cast<double>(i) / (slices - 1);
    Note n;
    n.wave = Wave::Noise;
    n.start = at + u * length * 0.85;
    // Slices start about 0.12 of the length apart and hold for 0.19 of it, so neighbours overlap
    // without gaps. The last one's release ends at about 1.16 times the length, which callers
    // should allow for.
    n.length = length / slices * 1.5;
    // Moves by equal ratios, which the ear hears as an even change. Both cutoffs must be above
    // zero.
    n.lowpass = fromCutoff * std::pow(toCutoff / fromCutoff, u);
    n.highpass = 200;
    // Loudness swells from about 0.31 of the volume towards the middle and falls back to 0.31.
    double bell = std::sin(3.14159265 * (0.1 + 0.8 * u));
    n.volume = volume * bell;
    // Sustain is 1.0, so the decay has no effect: each slice fades in, holds and fades out across
    // its neighbours.
    n.envelope = Envelope{length / slices * 0.6, 0.01, 1.0, length / slices, false};
    // Uses eight consecutive seeds, so that overlapping slices carry different noise.
    n.seed = seed + i;
    t.Add(n);
  }
}

Sound ButtonClick() {
  Track t(0.12);
  Note body;
  body.wave = Wave::Square;
  body.pulseWidth = 0.3;
  body.frequency = 1500;
  body.frequencyEnd = 880;
  body.length = 0.03;
  body.volume = 0.35;
  body.lowpass = 5000;
  body.envelope = Pluck(0.035, 0.01);
  t.Add(body);
  Thud(t, 0, 2400, 2000, 0.25, 0.02);
  Click(t, 0, 0.2, 3000, 7);
  // Adds 0.4 + 2 * 0.1 = 0.6 seconds, turning 0.12 into 0.72. As in the other effects, the level
  // is set after the reverb, which changes the peak.
  t.Reverb(0.1, 0.08);
  t.Normalize(0.75);
  return {"button_click", t};
}

Sound AddCoin() {
  Track t(0.7);
  Bell(t, 0.0, 1975.5, 0.45, 0.3);   // B6
  // The second note enters while the first still rings, and is louder and longer, so the pair ends
  // on the higher pitch.
  Bell(t, 0.075, 2637.0, 0.55, 0.5);  // E7
  Click(t, 0.0, 0.15, 4000, 11);
  t.Reverb(0.3, 0.18);
  t.Normalize(0.85);
  return {"addCoin", t};
}

Sound FlyCoins() {
  Track t(1.2);
  const int scale[] = {96, 98, 100, 103, 105, 108};  // C7 pentatonic upwards
  uint32_t seed = 5;
  for (int i = 0; i < 12; ++i) {
    // A small generator with a fixed start: the scatter looks random but is the same on each run.
    // Unsigned overflow wraps, which it relies on.
    seed = seed * 1103515245u + 12345u;
    // At most 0.0297 seconds, less than the 0.055 spacing, so the coins keep their order.
    double jitter = ((seed >> 16) % 100) / 100.0 * 0.03;
    // Since 7 is 1 modulo 6, i * 7 climbs the scale one step per coin, and the seed adds up to two
    // steps more. Subtracting 12 sounds the table an octave lower.
    Bell(t, i * 0.055 + jitter, Midi(scale[(i * 7 + (seed >> 20) % 3) % 6] - 12), 0.3 + 0.02 * (i % 4), 0.22);
  }
  Whoosh(t, 0.0, 0.7, 600, 4000, 0.06, 41);
  t.Reverb(0.45, 0.25);
  t.Normalize(0.8);
  return {"FlyCoins", t};
}

Sound Ball0() {
  Track t(0.15);
  Thud(t, 0, 950, 430, 0.5, 0.05);
  Thud(t, 0, 1900, 1700, 0.12, 0.012);
  Click(t, 0, 0.18, 2500, 3, 0.003);
  t.Reverb(0.15, 0.08);
  // The lowest peak among these effects, so this bounce stays in the background.
  t.Normalize(0.6);
  return {"ball0", t};
}

Sound Ball1() {
  Track t(0.6);
  Thud(t, 0, 240, 110, 0.6, 0.09);
  Click(t, 0, 0.2, 1500, 13, 0.004);
  // Starts 20 milliseconds late, letting the thud be heard before the ring.
  Bell(t, 0.02, 1568.0, 0.35, 0.3);  // G6
  t.Reverb(0.25, 0.15);
  t.Normalize(0.75);
  return {"ball1", t};
}

// The wheel starts turning: a whoosh with ratchet ticks that speed up.
Sound Lunpan() {
  Track t(2.2);
  double at = 0.05, gap = 0.16;
  uint32_t seed = 21;
  while (at < 1.8) {
    Thud(t, at, 2600, 2200, 0.22, 0.012);
    Click(t, at, 0.12, 3000, seed++, 0.004);
    at += gap;
    // Ticks fall at 0.05, 0.21, 0.354 and so on. The floor also ends the loop: with gaps shrinking
    // by a tenth for good, the times would approach 0.05 + 0.16 / 0.1 = 1.65 and not reach 1.8.
    gap = std::max(0.045, gap * 0.9);
  }
  Whoosh(t, 0.0, 1.9, 300, 1800, 0.12, 51);
  // Fading before the reverb lets the echoes ring on past the faded end instead of being cut with
  // it.
  t.FadeOut(0.3);
  t.Reverb(0.3, 0.15);
  t.Normalize(0.7);
  return {"lunpan", t};
}

// The wheel stops on a prize: a short brass fanfare rising to a held major chord.
Sound WheelMZ() {
  Track t(1.8);
  auto brass = [&t](double at, int note, double length, double volume) {
    for (Wave w : {Wave::Saw, Wave::Square}) {
      Note n;
      n.start = at;
      n.wave = w;
      n.frequency = Midi(note);
      n.length = length;
      n.volume = volume * (w == Wave::Saw ? 0.6 : 0.3);
      n.lowpass = 2800;
      // Of the calls below, just the 0.75-second chord is long enough for vibrato; the quick
      // rising notes stay plain.
      n.vibratoDepth = length > 0.3 ? 0.15 : 0;
      n.vibratoRate = 5.5;
      n.envelope = Envelope{0.02, 0.1, 0.75, 0.25, false};
      t.Add(n);
    }
  };
  brass(0.00, 67, 0.09, 0.5);  // G4
  brass(0.10, 72, 0.09, 0.5);  // C5
  brass(0.20, 76, 0.09, 0.5);  // E5
  brass(0.30, 79, 0.16, 0.55);  // G5
  // Four notes of two waves each start together, so each is played softer than the single notes
  // before.
  for (int note : {72, 76, 79, 84}) brass(0.50, note, 0.75, 0.35);  // C major
  // The modulo brings the bells back down: notes 96, 100, 104, 96, 100.
  for (int i = 0; i < 5; ++i) Bell(t, 0.5 + i * 0.07, Midi(96 + (i * 4) % 12), 0.12, 0.25);
  t.Reverb(0.5, 0.22);
  t.Normalize(0.85);
  return {"wheelMZ", t};
}

// The pointer passes a cell.
Sound WheelDing() {
  Track t(0.25);
  Bell(t, 0, 2093.0, 0.4, 0.12);  // C7
  Click(t, 0, 0.2, 3500, 17, 0.003);
  t.Reverb(0.2, 0.12);
  t.Normalize(0.65);
  return {"wheel_ding", t};
}

Sound Star() {
  Track t(1.1);
  const int notes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
  // The fifth bell starts at 0.26 seconds, before the first has decayed at 0.35, so the run blends
  // into a chord.
  for (int i = 0; i < 5; ++i) Bell(t, i * 0.065, Midi(notes[i]), 0.35, 0.35);
  Note shimmer;
  shimmer.wave = Wave::Noise;
  shimmer.length = 0.5;
  shimmer.volume = 0.05;
  shimmer.highpass = 7000;
  shimmer.envelope = Envelope{0.1, 0.2, 0.3, 0.2, false};
  shimmer.seed = 23;
  t.Add(shimmer);
  t.Reverb(0.55, 0.3);
  t.Normalize(0.8);
  return {"star", t};
}

// Cards riffled together, ending in a soft slap.
Sound DrawCard() {
  Track t(0.9);
  for (int i = 0; i < 14; ++i) {
    Note n;
    n.wave = Wave::Noise;
    n.start = 0.02 + i * 0.035;
    n.length = 0.012;
    // Rises from 0.2 to 0.46 over the fourteen ticks, building towards the slap.
    n.volume = 0.2 + 0.02 * i;
    n.highpass = 1800;
    n.lowpass = 6500;
    n.envelope = Pluck(0.015, 0.01);
    n.seed = 100 + i;
    t.Add(n);
  }
  Whoosh(t, 0.5, 0.18, 3000, 900, 0.3, 61);
  // Lands just after the whoosh's last slice starts at 0.653 seconds, so the two merge into one
  // hit.
  Thud(t, 0.66, 180, 120, 0.25, 0.04);
  t.Reverb(0.2, 0.1);
  t.Normalize(0.75);
  return {"draw_card", t};
}

Sound TakeCard() {
  Track t(0.3);
  Whoosh(t, 0, 0.08, 1500, 6000, 0.35, 71);
  Thud(t, 0.05, 520, 760, 0.3, 0.04);
  t.Reverb(0.2, 0.1);
  t.Normalize(0.7);
  return {"take_card", t};
}

Sound EggBreak() {
  Track t(0.8);
  Click(t, 0, 0.7, 900, 81, 0.02);
  Thud(t, 0, 160, 70, 0.5, 0.1);
  uint32_t seed = 91;
  for (int i = 0; i < 7; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Cracks are scattered between 0.02 and 0.199 seconds. Their volume drops by index, not by
    // time, so a later crack can be the louder one.
    double at = 0.02 + ((seed >> 16) % 180) / 1000.0;
    // The changing seed also picks the noise, giving each crack its own sound.
    Click(t, at, 0.35 - 0.03 * i, 1500, seed, 0.004);
  }
  for (int i = 0; i < 4; ++i) Bell(t, 0.05 + i * 0.045, 2800.0 + 350 * i, 0.08, 0.08);
  t.Reverb(0.3, 0.15);
  t.Normalize(0.8);
  return {"egg_break", t};
}

// The scene transition: a rising sweep into a soft chord.
Sound Pass() {
  Track t(1.4);
  Whoosh(t, 0, 0.6, 400, 5000, 0.25, 101);
  Note rise;
  rise.frequency = 330;
  rise.frequencyEnd = 990;
  // The tone triples in pitch by 0.5 seconds, when the chord enters, and its 0.1 release covers
  // the chord's attack.
  rise.length = 0.5;
  rise.volume = 0.15;
  rise.envelope = Envelope{0.2, 0.2, 0.6, 0.1, false};
  t.Add(rise);
  for (int note : {72, 76, 79}) {
    Note pad;
    pad.start = 0.5;
    pad.wave = Wave::Triangle;
    pad.frequency = Midi(note);
    pad.length = 0.3;
    pad.volume = 0.18;
    pad.envelope = Envelope{0.05, 0.2, 0.5, 0.4, false};
    t.Add(pad);
  }
  t.Reverb(0.5, 0.25);
  t.Normalize(0.75);
  return {"Pass", t};
}

}  // namespace

// Each builder owns its track and uses fixed seeds, so reordering these calls changes the order of
// the list but not the samples.
std::vector<Sound> Tones() {
  std::vector<Sound> all;
  all.push_back(ButtonClick());
  all.push_back(AddCoin());
  all.push_back(FlyCoins());
  all.push_back(Ball0());
  all.push_back(Ball1());
  all.push_back(Lunpan());
  all.push_back(WheelMZ());
  all.push_back(WheelDing());
  all.push_back(Star());
  all.push_back(DrawCard());
  all.push_back(TakeCard());
  all.push_back(EggBreak());
  all.push_back(Pass());
  return all;
}

}  // namespace sound
