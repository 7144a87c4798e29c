// quillon-make-sounds OUTDIR: synthesises the built-in sounds into OUTDIR/Sounds/<NAME>.wav.
//
// Every sound is made from a few plain ingredients: taps (a burst of band-passed noise over a short,
// low thump, like a card laid on cloth), swishes (noise whose band sweeps, like a card sliding) and
// soft bell tones. Each is shaped by its envelope, kept well below full scale and faded to silence
// at both ends, so that nothing clicks or rings harshly.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "audio/wave.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A deterministic noise source: the same sounds at every build.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// A band-pass biquad (constant peak gain) whose centre may move from sample to sample.
class BandPass {
 public:
  BandPass(double rate, double q) : rate_(rate), q_(q) {}
  double Process(double x, double centre) {
    const double w = kTwoPi * std::min(centre, rate_ * 0.45) / rate_;
    const double alpha = std::sin(w) / (2 * q_);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double rate_, q_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A mono or stereo buffer that sounds are mixed into.
struct Track {
  Track(int rate, double seconds, int channels)
      : rate(rate), channels(channels), left(static_cast<std::size_t>(rate * seconds)), right(left.size()) {}
  int rate;
  int channels;
  std::vector<double> left, right;

  // Adds a mono source at time t (seconds), panned from -1 (left) to 1 (right).
  void Mix(double t, const std::vector<double>& source, double pan = 0) {
    const double gl = std::cos((pan + 1) * std::numbers::pi / 4), gr = std::sin((pan + 1) * std::numbers::pi / 4);
    const auto start = static_cast<std::size_t>(t * rate);
    for (std::size_t i = 0; i < source.size() && start + i < left.size(); ++i) {
      if (channels == 1) {
        left[start + i] += source[i];
      } else {
        left[start + i] += source[i] * gl * std::numbers::sqrt2;
        right[start + i] += source[i] * gr * std::numbers::sqrt2;
      }
    }
  }

  // Scales to the peak, removes any offset, fades both ends, and interleaves the channels.
  std::vector<float> Finish(double peak) {
    for (auto* c : {&left, &right}) {
      double mean = 0;
      for (double v : *c) mean += v;
      mean /= static_cast<double>(std::max<std::size_t>(1, c->size()));
      for (double& v : *c) v -= mean;
    }
    double top = 1e-9;
    for (std::size_t i = 0; i < left.size(); ++i)
      top = std::max({top, std::fabs(left[i]), channels == 2 ? std::fabs(right[i]) : 0.0});
    const std::size_t fadeIn = static_cast<std::size_t>(rate * 0.001), fadeOut = static_cast<std::size_t>(rate * 0.006);
    std::vector<float> out;
    out.reserve(left.size() * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < left.size(); ++i) {
      double g = peak / top;
      if (i < fadeIn) g *= static_cast<double>(i) / static_cast<double>(fadeIn);
      const std::size_t fromEnd = left.size() - 1 - i;
      if (fromEnd < fadeOut) g *= static_cast<double>(fromEnd) / static_cast<double>(fadeOut);
      out.push_back(static_cast<float>(left[i] * g));
      if (channels == 2) out.push_back(static_cast<float>(right[i] * g));
    }
    return out;
  }
};

// A card laid down: a short burst of noise around `bright` Hz over a low thump at `body` Hz.
std::vector<double> Tap(int rate, uint32_t seed, double bright, double body, double loudness = 1.0) {
  const std::size_t n = static_cast<std::size_t>(rate * 0.08);
  std::vector<double> out(n);
  Noise noise(seed);
  BandPass band(rate, 1.1);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double attack = std::min(1.0, t / 0.0008);
    const double rustle = 2.5 * band.Process(noise.Next(), bright) * std::exp(-t / 0.006);
    const double pitch = body * (1 - 0.25 * std::min(1.0, t / 0.03));
    const double thump = std::sin(kTwoPi * pitch * t) * std::exp(-t / 0.012) * 0.55;
    out[i] = attack * (rustle + thump) * loudness;
  }
  return out;
}

// A card sliding: noise whose band sweeps from `from` to `to` Hz under a rounded envelope.
std::vector<double> Swish(int rate, uint32_t seed, double seconds, double from, double to, double loudness = 1.0) {
  const std::size_t n = static_cast<std::size_t>(rate * seconds);
  std::vector<double> out(n);
  Noise noise(seed);
  BandPass band(rate, 0.9);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(n);
    const double centre = from * std::pow(to / from, x);
    const double envelope = std::pow(std::sin(std::numbers::pi * x), 1.5);
    out[i] = band.Process(noise.Next(), centre) * envelope * loudness;
  }
  return out;
}

// A soft bell: a sine with a little of its second and third harmonics, struck gently.
std::vector<double> Bell(int rate, double frequency, double seconds, double decay, double loudness = 1.0) {
  const std::size_t n = static_cast<std::size_t>(rate * seconds);
  std::vector<double> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double envelope = std::min(1.0, t / 0.006) * std::exp(-t / decay);
    const double p = kTwoPi * frequency * t;
    // The upper partials fade faster, so each note mellows as it rings.
    out[i] = envelope * loudness *
             (std::sin(p) + 0.28 * std::exp(-t / (decay * 0.4)) * std::sin(2 * p) + 0.08 * std::exp(-t / (decay * 0.25)) * std::sin(3 * p));
  }
  return out;
}

struct SoundFile {
  const char* name;
  uint16_t channels;
  uint32_t rate;
  uint16_t bits;
  std::function<std::vector<float>(uint16_t channels, int rate)> make;
};

std::vector<SoundFile> Sounds() {
  return {
      // A card moved onto a pile.
      {"PLYSEL", 1, 22050, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.085, c);
         t.Mix(0, Tap(r, 11, 1900, 210));
         return t.Finish(0.55);
       }},
      // A card turned: a light flick, then the card settling face up.
      {"CARDFLIP", 2, 44100, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.11, c);
         t.Mix(0, Tap(r, 21, 2600, 320, 0.6), -0.2);
         t.Mix(0.028, Tap(r, 22, 1500, 230), 0.15);
         return t.Finish(0.5);
       }},
      // A card dealt from the stock: a short slide to the right and its landing.
      {"CARDDEAL", 2, 44100, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.15, c);
         t.Mix(0, Swish(r, 31, 0.075, 900, 2800, 0.8), -0.5);
         t.Mix(0.062, Tap(r, 32, 1700, 220), 0.3);
         return t.Finish(0.5);
       }},
      // Cards lifted from a pile.
      {"CARDDRAG", 1, 44100, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.07, c);
         t.Mix(0, Swish(r, 41, 0.06, 700, 1600));
         return t.Finish(0.32);
       }},
      // A pile gathered: cards laid one on another, quicker and quicker.
      {"COLLECTCARDS", 2, 44100, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.38, c);
         double at = 0, gap = 0.06;
         for (int i = 0; i < 7; ++i) {
           t.Mix(at, Tap(r, 51 + static_cast<uint32_t>(i), 1600 + 150 * (i % 3), 200 + 8 * i, 0.75 + 0.04 * i),
                 0.5 - 0.08 * i);
           at += gap;
           gap *= 0.85;
         }
         return t.Finish(0.5);
       }},
      // A pile turned over onto another: one long slide and the stack landing.
      {"TURN", 1, 32000, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.27, c);
         t.Mix(0, Swish(r, 61, 0.18, 2400, 900, 0.8));
         t.Mix(0.165, Tap(r, 62, 1300, 170));
         return t.Finish(0.5);
       }},
      // A riffle shuffle: two half-packs falling together card by card, then squared up.
      {"SHUFFLE", 1, 11025, 8,
       [](uint16_t c, int r) {
         Track t(r, 0.8, c);
         Noise jitter(71);
         double at = 0.01;
         for (int i = 0; i < 38; ++i) {
           const double x = i / 37.0;
           const double loud = 0.35 + 0.65 * std::sin(std::numbers::pi * std::min(1.0, x * 1.15));
           t.Mix(at, Tap(r, 72 + static_cast<uint32_t>(i), 2000 + 300 * jitter.Next(), 260, loud * 0.7));
           at += 0.0135 + 0.004 * jitter.Next();
         }
         t.Mix(at + 0.06, Tap(r, 99, 1200, 160));
         return t.Finish(0.6);
       }},
      // A game won: a rising major arpeggio that rings out.
      {"PLYWIN", 1, 44100, 16,
       [](uint16_t c, int r) {
         Track t(r, 1.35, c);
         const double notes[] = {523.25, 659.26, 783.99, 1046.50};
         for (int i = 0; i < 4; ++i) t.Mix(0.11 * i, Bell(r, notes[i], 1.35 - 0.11 * i, i == 3 ? 0.42 : 0.3, i == 3 ? 0.9 : 0.7));
         return t.Finish(0.5);
       }},
      // No moves left: two soft falling notes.
      {"YOUARESTUCK", 2, 44100, 16,
       [](uint16_t c, int r) {
         Track t(r, 0.75, c);
         t.Mix(0, Bell(r, 493.88, 0.75, 0.18, 0.8), -0.2);
         t.Mix(0.2, Bell(r, 392.0, 0.55, 0.22), 0.2);
         return t.Finish(0.45);
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon-make-sounds OUTDIR\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Sounds";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const SoundFile& s : Sounds()) {
    const std::vector<float> samples = s.make(s.channels, static_cast<int>(s.rate));
    const std::vector<uint8_t> image = quillon::audio::EncodeWave(s.channels, s.rate, s.bits, samples);
    const std::filesystem::path file = folder / (std::string(s.name) + ".wav");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) {
      std::fprintf(stderr, "quillon-make-sounds: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
