/*
 * Exercises the WAVE encoder, checker and sample reader together and then measures the built-in
 * sound files. Each test builds or edits a byte image, passes it to CheckWave, and only reads
 * samples with WaveSamples once the check has produced a format. The edits write straight into the
 * canonical header offsets: format tag at 20, channels at 22, rate at 24, frame size at 32, bits
 * at 34, and the data size at 40. The sound test reads the installed files and judges loudness,
 * offset, end silence and how bright each sound is from the decoded samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "audio/sound_tables.h"
#include "audio/wave.h"
#include "io/binary_io.h"

namespace quillon::audio {
namespace {

// Builds interleaved frames with every channel holding the same half-scale sine value, so 1000
// frames of 2 channels give 2000 floats.
std::vector<float> Sine(std::size_t frames, uint16_t channels) {
  std::vector<float> s;
  for (std::size_t i = 0; i < frames; ++i)
    for (uint16_t c = 0; c < channels; ++c) s.push_back(0.5f * std::sin(0.05f * static_cast<float>(i)));
  return s;
}

// Writes little-endian, low byte first, the same order the WAVE header uses.
void Set16(std::vector<uint8_t>& b, std::size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Two little-endian halves, low half first, so 40 becomes bytes 28 00 00 00.
void Set32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
  Set16(b, at, static_cast<uint16_t>(v));
  Set16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

// A chunk inserted after the RIFF header (before "fmt ").
std::vector<uint8_t> WithChunkFirst(std::vector<uint8_t> image, const char* tag, std::size_t size) {
  // Starts the chunk with its four tag characters.
  std::vector<uint8_t> chunk(tag, tag + 4);
  // Pads odd sizes to an even length with filler bytes: size 7 gives 8 + 7 + 1 = 16 bytes, so a
  // reader must skip the pad byte to find "fmt ".
  chunk.resize(8 + size + (size & 1), 0x55);
  // The size field holds the unpadded size, which is why the reader has to add the pad itself.
  Set32(chunk, 4, static_cast<uint32_t>(size));
  // Offset 12 is just past the "RIFF", size and "WAVE" fields.
  image.insert(image.begin() + 12, chunk.begin(), chunk.end());
  return image;
}

// Round-trips every combination of mono or stereo and 8 or 16 bits through the encoder, the
// checker and the reader.
TEST(WaveTest, EncodedImagesCheckAndReadBack) {
  for (uint16_t channels : {1, 2})
    for (uint16_t bits : {8, 16}) {
      // Uses 1000 frames, so Frames() must divide the data size by the frame size and not by the
      // sample size.
      const std::vector<float> samples = Sine(1000, channels);
      const std::vector<uint8_t> image = EncodeWave(channels, 22050, bits, samples);
      const WaveCheck check = CheckWave(image);
      ASSERT_TRUE(check) << check.Error;
      EXPECT_EQ(check.Format->Channels, channels);
      EXPECT_EQ(check.Format->SampleRate, 22050u);
      EXPECT_EQ(check.Format->BitsPerSample, bits);
      EXPECT_EQ(check.Format->Frames(), 1000u);
      const std::vector<float> back = WaveSamples(image, *check.Format);
      ASSERT_EQ(back.size(), samples.size());
      // One 8-bit step is 2/256, about 0.0078, and one 16-bit step is about 0.00003, so each
      // tolerance allows a few steps of rounding.
      const float tolerance = bits == 8 ? 0.03f : 0.0002f;
      for (std::size_t i = 0; i < back.size(); ++i) ASSERT_NEAR(back[i], samples[i], tolerance) << i;
    }
}

TEST(WaveTest, ChunksBeforeTheFormatAreSkippedWithTheirPadding) {
  // A 7-byte chunk tests that the odd pad byte is skipped too.
  const std::vector<uint8_t> image = WithChunkFirst(EncodeWave(1, 8000, 16, Sine(10, 1)), "LIST", 7);
  const WaveCheck check = CheckWave(image);
  ASSERT_TRUE(check) << check.Error;
  EXPECT_EQ(check.Format->Frames(), 10u);
}

TEST(WaveTest, ExtensibleHeadersGiveTheirSubformat) {
  // Starts from an encoded image so that only the format chunk differs.
  std::vector<uint8_t> image = EncodeWave(2, 44100, 16, Sine(10, 2));
  // Widen "fmt " to the 40-byte extensible form with the PCM subformat.
  std::vector<uint8_t> extra(24, 0);
  // The extension size counts the 22 bytes after this field.
  Set16(extra, 0, 22);
  // Valid bits per sample, matching the 16 bits of the encoded data.
  Set16(extra, 2, 16);
  // The subformat starts at extension offset 8 with the PCM tag, and the checker is expected to
  // report that tag.
  Set16(extra, 8, kWaveFormatPcm);
  const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  std::memcpy(extra.data() + 10, tail, sizeof tail);
  // Offset 36 is the end of the original 16-byte format body, so the new bytes extend it in place
  // ahead of "data".
  image.insert(image.begin() + 36, extra.begin(), extra.end());
  // Declares the widened 40-byte format chunk.
  Set32(image, 16, 40);
  // Marks the format as extensible so the checker has to look in the subformat.
  Set16(image, 20, kWaveFormatExtensible);
  const WaveCheck check = CheckWave(image);
  ASSERT_TRUE(check) << check.Error;
  EXPECT_EQ(check.Format->FormatTag, kWaveFormatPcm);
}

// Each case edits one header field of a good image and expects the error to contain a fixed
// phrase, so error texts must keep these phrases.
TEST(WaveTest, ImagesThatCannotBePlayedWholeAreRefusedWithTheReason) {
  const std::vector<uint8_t> good = EncodeWave(1, 22050, 16, Sine(100, 1));
  struct Case {
    const char* name;
    std::vector<uint8_t> image;
    const char* reason;
  };
  // Copies the good image for each case, so every edit starts from an unchanged image.
  auto edit = [&good](auto change) {
    std::vector<uint8_t> b = good;
    change(b);
    return b;
  };
  // An image cut at 36 bytes ends just after the format chunk, and "data first" puts a data chunk
  // ahead of "fmt ", which counts as having no format header.
  const std::vector<Case> cases = {
      {"empty", {}, "not a WAVE"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a WAVE"},
      {"cut in the data", std::vector<uint8_t>(good.begin(), good.end() - 20), "cut short"},
      {"cut in the format", std::vector<uint8_t>(good.begin(), good.begin() + 30), "cut short"},
      {"cut before the data", std::vector<uint8_t>(good.begin(), good.begin() + 36), "no sound data"},
      {"no format", edit([](auto& b) { std::memcpy(b.data() + 12, "junk", 4); }), "no format header"},
      {"data first", WithChunkFirst(good, "data", 4), "no format header"},
      {"ADPCM", edit([](auto& b) { Set16(b, 20, 2); }), "cannot play"},
      {"12 bits", edit([](auto& b) { Set16(b, 34, 12); }), "cannot play"},
      {"three channels", edit([](auto& b) { Set16(b, 22, 3); }), "channels"},
      {"no channels", edit([](auto& b) { Set16(b, 22, 0); }), "channels"},
      {"rate too low", edit([](auto& b) { Set32(b, 24, 100); }), "sample rate"},
      {"rate absurd", edit([](auto& b) { Set32(b, 24, 0xFFFFFFFF); }), "sample rate"},
      {"frame size wrong", edit([](auto& b) { Set16(b, 32, 7); }), "does not add up"},
      {"data size huge", edit([](auto& b) { Set32(b, 40, 0xFFFFFFF0); }), "cut short"},
      {"no samples", EncodeWave(1, 22050, 16, {}), "no sound"},
      {"too large", edit([](auto& b) { b.resize(kMaxWaveFileSize + 1); }), "too large"},
  };
  // Each case must both fail and name its reason; a failure for a different reason is still
  // reported.
  for (const Case& c : cases) {
    const WaveCheck check = CheckWave(c.image);
    EXPECT_FALSE(check) << c.name;
    // Searches for the phrase rather than comparing the whole text, so the messages may carry more
    // detail.
    EXPECT_NE(check.Error.find(c.reason), std::string::npos) << c.name << ": " << check.Error;
  }
}

TEST(WaveTest, TrailingBytesAfterTheDataAreIgnored) {
  std::vector<uint8_t> image = EncodeWave(1, 22050, 16, Sine(100, 1));
  // The six extra bytes form an incomplete chunk header that the checker must not treat as an
  // error.
  image.insert(image.end(), {'L', 'I', 'S', 'T', 0xFF, 0xFF});
  EXPECT_TRUE(CheckWave(image));
}

// The built-in sounds as the build synthesised them: their names and formats, and how they sound,
// measured: short, well below full scale, silent at both ends, without a constant offset, and with
// their energy in the low and middle frequencies (a harsh, hissing or clicking sound has a high
// root-mean-square frequency).
TEST(BuiltInSoundsTest, HaveTheirFormatsAndSoundSoft) {
  struct Expected {
    const char* name;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
  };
  const Expected expected[] = {
      {"CARDDEAL", 2, 44100, 16}, {"CARDDRAG", 1, 44100, 16}, {"CARDFLIP", 2, 44100, 16},
      {"COLLECTCARDS", 2, 44100, 16}, {"PLYSEL", 1, 22050, 16}, {"PLYWIN", 1, 44100, 16},
      {"SHUFFLE", 1, 11025, 8}, {"TURN", 1, 32000, 16}, {"YOUARESTUCK", 2, 44100, 16},
  };
  // Keeps the expected table in step with the list of built-in names, so adding a sound without a
  // row fails here.
  ASSERT_EQ(std::size(expected), BuiltInSoundNames().size());
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    // QUILLON_PROGRAM_DATA is the program data folder given to the test build.
    const auto image = ReadWholeFile(std::string(QUILLON_PROGRAM_DATA) + "/Sounds/" + e.name + ".wav");
    ASSERT_TRUE(image);
    const WaveCheck check = CheckWave(*image);
    ASSERT_TRUE(check) << check.Error;
    const WaveFormat& f = *check.Format;
    EXPECT_EQ(f.Channels, e.channels);
    EXPECT_EQ(f.SampleRate, e.rate);
    EXPECT_EQ(f.BitsPerSample, e.bits);
    EXPECT_GT(f.Seconds(), 0.05);
    EXPECT_LT(f.Seconds(), 1.5);

    const std::vector<float> s = WaveSamples(*image, f);
    // Peak and mean check loudness and offset; energy and slope together give the frequency
    // estimate below.
    double peak = 0, sum = 0, energy = 0, slope = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, static_cast<double>(std::fabs(s[i])));
      sum += s[i];
      energy += s[i] * s[i];
      // Subtracts the previous frame's sample of the same channel, since samples are interleaved.
      if (i >= f.Channels) slope += (s[i] - s[i - f.Channels]) * (s[i] - s[i - f.Channels]);
    }
    // Peak between 0.25 and 0.7 of full scale: audible but well short of clipping.
    EXPECT_GT(peak, 0.25);
    EXPECT_LT(peak, 0.7);
    // Mean below 0.005 rules out a constant offset.
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.005);
    // One quantisation step for the sample size; the first and last frame of each channel must be
    // within it of silence.
    const double step = e.bits == 8 ? 2.0 / 256 : 2.0 / 65536;
    for (uint16_t c = 0; c < f.Channels; ++c) {
      EXPECT_LE(std::fabs(s[c]), step);
      EXPECT_LE(std::fabs(s[s.size() - f.Channels + c]), step);
    }
    // For a difference of neighbouring samples, energy ratio = mean of (2 sin(pi f / rate))^2.
    const double rmsFrequency = std::asin(std::min(1.0, std::sqrt(slope / energy) / 2)) * f.SampleRate / M_PI;
    EXPECT_LT(rmsFrequency, 3500.0);
  }
}

}  // namespace
}  // namespace quillon::audio
