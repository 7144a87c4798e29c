/*
 * Parses, decodes and writes RIFF WAVE images held in memory. CheckWave walks the chunks after the
 * 12-byte header and checks each "fmt " chunk. At the first "data" chunk it returns the format,
 * with the data offset and a length cut to whole frames. WaveSamples reads samples at that offset
 * and length as given, so it needs a format CheckWave accepted for the same image. EncodeWave
 * writes a 44-byte PCM header followed by the converted samples.
 */
#include "audio/wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "i18n/text.h"

namespace quillon::audio {

namespace {

// Little-endian reads; callers make sure the bytes lie inside the image.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

WaveCheck Refused(std::string reason) { return WaveCheck{std::nullopt, std::move(reason)}; }


// The subformat GUIDs of an extensible header end with this; the first two bytes are the format tag.
constexpr uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// The limit is shown in whole mebibytes, so 16 MiB reads as "16".
WaveCheck TooLargeWave() {
  return Refused(FillArgs(QUILLON_TR("Sounds", "is too large to be a sound effect (more than %1 MB)."),
                          {std::to_string(kMaxWaveFileSize / (1024 * 1024))}));
}

WaveCheck CheckWave(std::span<const uint8_t> image) {
  // Size is checked before anything else, so an oversized image is refused without being parsed.
  if (image.size() > kMaxWaveFileSize) return TooLargeWave();
  if (image.size() < 12 || !Tag(image.data(), "RIFF") || !Tag(image.data() + 8, "WAVE"))
    return Refused(QUILLON_TR("Sounds", "is not a WAVE sound file."));
  std::optional<WaveFormat> format;
  std::size_t pos = 12;
  // Each chunk needs its full 8-byte header inside the image; a trailing fragment shorter than
  // that ends the walk.
  while (pos + 8 <= image.size()) {
    const uint8_t* chunk = image.data() + pos;
    const std::size_t size = Le32(chunk + 4);
    const std::size_t body = pos + 8;
    // Cannot underflow, since the loop condition keeps body within the image.
    const std::size_t available = image.size() - body;
    if (Tag(chunk, "fmt ")) {
      // A format chunk must hold at least the 16 basic bytes and fit entirely in the image.
      if (size < 16 || size > available)
        return Refused(QUILLON_TR("Sounds", "is damaged: its format header is cut short."));
      const uint8_t* f = image.data() + body;
      WaveFormat w;
      w.FormatTag = Le16(f);
      w.Channels = Le16(f + 2);
      w.SampleRate = Le32(f + 4);
      w.BlockAlign = Le16(f + 12);
      w.BitsPerSample = Le16(f + 14);
      // An extensible header carries the real format tag in the first two bytes of its subformat
      // at offset 24. The rest of that subformat must equal kGuidTail, and the chunk must be at
      // least 40 bytes to hold it.
      if (w.FormatTag == kWaveFormatExtensible) {
        if (size < 40 || std::memcmp(f + 26, kGuidTail, sizeof kGuidTail) != 0)
          return Refused(QUILLON_TR("Sounds", "uses a sound format Quillon cannot play."));
        w.FormatTag = Le16(f + 24);
      }
      const bool pcm = w.FormatTag == kWaveFormatPcm &&
                       (w.BitsPerSample == 8 || w.BitsPerSample == 16 || w.BitsPerSample == 24 || w.BitsPerSample == 32);
      const bool real = w.FormatTag == kWaveFormatFloat && w.BitsPerSample == 32;
      if (!pcm && !real)
        return Refused(
            QUILLON_TR("Sounds", "uses a sound format Quillon cannot play (only PCM and float sounds play)."));
      if (w.Channels < 1 || w.Channels > 2)
        return Refused(FillArgs(QUILLON_TR("Sounds", "has %1 channels; only mono and stereo sounds play."),
                                {std::to_string(w.Channels)}));
      if (w.SampleRate < 8000 || w.SampleRate > 96000)
        return Refused(FillArgs(QUILLON_TR("Sounds", "has a sample rate of %1 Hz; 8000 to 96000 Hz play."),
                                {std::to_string(w.SampleRate)}));
      // The frame size must equal channels times bytes per sample: 16-bit stereo needs 4, 24-bit
      // mono needs 3.
      if (w.BlockAlign != w.Channels * (w.BitsPerSample / 8))
        return Refused(QUILLON_TR("Sounds", "is damaged: its format header does not add up."));
      // A later format chunk replaces an earlier one; the last one before the data chunk counts.
      format = w;
    } else if (Tag(chunk, "data")) {
      if (!format) return Refused(QUILLON_TR("Sounds", "is damaged: it has no format header before its sound data."));
      if (size > available) return Refused(QUILLON_TR("Sounds", "is damaged: its sound data is cut short."));
      format->DataOffset = body;
      // Drops a trailing partial frame: 1001 bytes at a block align of 4 keep 1000, and fewer
      // bytes than one frame leave nothing.
      format->DataSize = size - size % format->BlockAlign;
      if (format->DataSize == 0) return Refused(QUILLON_TR("Sounds", "holds no sound."));
      return WaveCheck{format, {}};
    } else if (size > available) {
      break;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  return Refused(format ? QUILLON_TR("Sounds", "is damaged: it holds no sound data.")
                        : QUILLON_TR("Sounds", "is damaged: it has no format header."));
}

// Reads DataSize divided by the sample width samples from DataOffset, with channels left
// interleaved in file order.
std::vector<float> WaveSamples(std::span<const uint8_t> image, const WaveFormat& format) {
  const std::size_t bytes = format.BitsPerSample / 8;
  const std::size_t count = format.DataSize / bytes;
  std::vector<float> out(count);
  const uint8_t* p = image.data() + format.DataOffset;
  for (std::size_t i = 0; i < count; ++i, p += bytes) {
    switch (format.BitsPerSample) {
      // 8-bit samples are unsigned around 128: byte 0 gives -1 and byte 255 gives 127/128.
      case 8: out[i] = (static_cast<int>(p[0]) - 128) / 128.0f; break;
      case 16: out[i] = static_cast<int16_t>(Le16(p)) / 32768.0f; break;
      case 24: {
        // Placing the three bytes in the top of a 32-bit word sign-extends them: bytes 00 00 80
        // give 0x80000000, read as -1.0.
        const int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                               (static_cast<uint32_t>(p[2]) << 24));
        out[i] = static_cast<float>(v / 2147483648.0);
        break;
      }
      default:
        // 32-bit samples are float or signed PCM by the format tag; non-finite floats become
        // silence and loud ones are clipped to the range.
        if (format.FormatTag == kWaveFormatFloat) {
          const uint32_t v = Le32(p);
          float f;
          std::memcpy(&f, &v, sizeof f);
          out[i] = std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        } else {
          out[i] = static_cast<float>(static_cast<int32_t>(Le32(p)) / 2147483648.0);
        }
    }
  }
  return out;
}

// RIFF size is 36 plus the data and its pad byte (4 for "WAVE", 24 for the format chunk, 8 for the
// data header). For example, three 8-bit samples give a data size of 3, one pad byte, a RIFF size
// of 40 and a 48-byte image.
std::vector<uint8_t> EncodeWave(uint16_t channels, uint32_t sampleRate, uint16_t bits, std::span<const float> samples) {
  const uint16_t bytes = bits / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * bytes);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize + 1);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataSize + (dataSize & 1));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, kWaveFormatPcm);
  Put16(out, channels);
  Put32(out, sampleRate);
  Put32(out, sampleRate * channels * bytes);
  Put16(out, static_cast<uint16_t>(channels * bytes));
  Put16(out, bits);
  PutTag(out, "data");
  Put32(out, dataSize);
  uint32_t noise = 0x2545F491u;  // a fixed seed: the same samples always give the same file
  auto uniform = [&noise] {
    // A linear congruential step; the top 24 bits divided by 2^24 give a value in [0, 1).
    noise = noise * 1664525u + 1013904223u;
    return (noise >> 8) / 16777216.0f;
  };
  for (float s : samples) {
    const float v = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
    if (bits == 8) {
      // The difference of two uniform draws is triangular noise in (-1, 1), added in units of one
      // 8-bit step before rounding.
      const float dithered = v * 127.0f + (uniform() - uniform());
      // Shifts the signed range -128..127 to the unsigned 0..255 that 8-bit WAVE stores, so
      // silence becomes 128.
      out.push_back(static_cast<uint8_t>(std::clamp(std::lround(dithered), -128L, 127L) + 128));
    } else {
      // Scaling by 32767 maps 1.0 to 32767 and -1.0 to -32767.
      Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(std::lround(v * 32767.0f), -32768L, 32767L))));
    }
  }
  // The pad byte keeps the data chunk even, matching the RIFF size written above.
  if (dataSize & 1) out.push_back(0);
  return out;
}

}  // namespace quillon::audio
