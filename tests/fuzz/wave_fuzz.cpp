// Sound files through our WAVE reader (the sounds a player assigns to game events): an image that
// passes the check lies within its bytes and the documented limits, and its samples are read whole.
#include <cmath>

#include "audio/wave.h"
#include "fuzz_target.h"

namespace quillon::fuzz {

namespace {
std::vector<float> Tone(std::size_t samples) {
  std::vector<float> out(samples);
  for (std::size_t i = 0; i < samples; ++i) out[i] = 0.8f * std::sin(static_cast<float>(i) * 0.3f);
  return out;
}
}  // namespace

std::vector<Bytes> Seeds() {
  return {audio::EncodeWave(1, 8000, 8, Tone(40)), audio::EncodeWave(2, 22050, 16, Tone(64)),
          audio::EncodeWave(1, 44100, 16, {})};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using quillon::fuzz::Check;
  const std::span<const uint8_t> image(data, size);
  const audio::WaveCheck check = audio::CheckWave(image);
  if (!check) {
    Check(!check.Error.empty(), "a refused image says why");
    return 0;
  }
  const audio::WaveFormat& f = *check.Format;
  Check(f.Channels == 1 || f.Channels == 2, "mono or stereo");
  Check(f.SampleRate >= 8000 && f.SampleRate <= 96000, "a sample rate within the limits");
  Check(f.BlockAlign == f.Channels * (f.BitsPerSample / 8) && f.BlockAlign > 0, "a frame holds every channel");
  Check(f.DataOffset <= size && f.DataSize <= size - f.DataOffset, "the samples lie within the image");
  Check(f.DataSize % f.BlockAlign == 0, "whole frames only");
  const std::vector<float> samples = audio::WaveSamples(image, f);
  Check(samples.size() == f.Frames() * f.Channels, "every sample is read");
  for (float s : samples) Check(s >= -1.0f && s <= 1.0f, "samples within [-1, 1]");
  return 0;
}
