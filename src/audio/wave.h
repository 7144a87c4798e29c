#pragma once

// RIFF WAVE images: checking one before it is played, reading its samples, and writing one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillon::audio {

// A sound file larger than this is refused (about a minute and a half of CD-quality stereo).
inline constexpr std::size_t kMaxWaveFileSize = 16u * 1024u * 1024u;

inline constexpr uint16_t kWaveFormatPcm = 1;
inline constexpr uint16_t kWaveFormatFloat = 3;
inline constexpr uint16_t kWaveFormatExtensible = 0xFFFE;

struct WaveFormat {
  uint16_t FormatTag = kWaveFormatPcm;  // PCM or float (an extensible header gives its subformat here)
  uint16_t Channels = 0;
  uint32_t SampleRate = 0;
  uint16_t BitsPerSample = 0;
  uint16_t BlockAlign = 0;  // bytes of one frame (all channels)
  std::size_t DataOffset = 0;
  std::size_t DataSize = 0;  // whole frames only

  std::size_t Frames() const { return BlockAlign ? DataSize / BlockAlign : 0; }
  double Seconds() const { return SampleRate ? static_cast<double>(Frames()) / SampleRate : 0.0; }
};

// The format of a WAVE image that can be played whole: a RIFF "WAVE" file with a "fmt " chunk before
// a complete "data" chunk, mono or stereo, 8000 to 96000 frames a second, PCM of 8, 16, 24 or 32 bits
// or 32-bit float, at most kMaxWaveFileSize bytes. Otherwise the reason it is refused, as a phrase
// that completes "The file ... ".
struct WaveCheck {
  std::optional<WaveFormat> Format;
  std::string Error;
  explicit operator bool() const { return Format.has_value(); }
};
WaveCheck CheckWave(std::span<const uint8_t> image);
// The refusal of an image larger than kMaxWaveFileSize.
WaveCheck TooLargeWave();

// A WAVE file read whole and checked: its bytes when it can be played whole, else the reason (a
// file larger than kMaxWaveFileSize is refused without being read).
struct WaveFile {
  std::vector<uint8_t> Image;
  WaveCheck Check;
};
WaveFile ReadWaveFile(const std::filesystem::path& path);

// The samples of a checked image as floats in [-1, 1], interleaved by channel.
std::vector<float> WaveSamples(std::span<const uint8_t> image, const WaveFormat& format);

// A PCM WAVE image of 8 or 16 bits from interleaved samples in [-1, 1] (clipped there). The 8-bit
// form is dithered so that quiet tails fade instead of buzzing.
std::vector<uint8_t> EncodeWave(uint16_t channels, uint32_t sampleRate, uint16_t bits, std::span<const float> samples);

}  // namespace quillon::audio
