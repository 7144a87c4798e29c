/*
 * Checks the JPEG codec: round trips of gradients in both pixel formats, the effect of quality,
 * scaled decoding and the choice of scale, greyscale input, and rejection of empty, cut, oversized
 * or damaged data. DecodeJpeg's output is compared with what ReadJpegInfo and JpegScaledSize
 * report for the same bytes. Helpers build encoded gradients and measure the mean channel
 * difference between two bitmaps.
 */
#include "imaging/jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <jpeglib.h>

#include "imaging/pictures.h"

namespace quillon::imaging {
namespace {

using testing::Gradient;

// Encodes a Gradient and fails the test, showing the encoder's error text, if no bytes come back.
std::vector<uint8_t> Encoded(int width, int height, int quality = 90) {
  std::string error;
  std::vector<uint8_t> bytes = EncodeJpeg(Gradient(width, height), quality, &error);
  EXPECT_FALSE(bytes.empty()) << error;
  return bytes;
}

// Returns the mean absolute difference per channel over all pixels. Bitmap a sets the size walked,
// so b must be at least as large.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgb p = a.Pixel(x, y), q = b.Pixel(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return sum / (3.0 * a.width() * a.height());
}

TEST(Jpeg, RoundTripKeepsTheColoursInOrder) {
  const Bitmap original = Gradient(64, 48);
  const auto bytes = EncodeJpeg(original, 97);
  ASSERT_TRUE(HasJpegMarkers(bytes));
  for (const PixelFormat format : {PixelFormat::k24Bit, PixelFormat::k32Bit}) {
    JpegDecodeOptions options;
    options.format = format;
    const JpegResult r = DecodeJpeg(bytes, options);
    // A JpegResult tests true on success; on failure its error holds the reason.
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.bitmap->format(), format);
    ASSERT_EQ(r.bitmap->width(), 64);
    ASSERT_EQ(r.bitmap->height(), 48);
    // At quality 97 the mean difference stays within 3 of 255.
    EXPECT_LE(MeanDifference(*r.bitmap, original), 3);
    // Red rises to the right, green downwards: a swapped channel order would fail here.
    EXPECT_GT(r.bitmap->Pixel(60, 2).r, 200);
    // The gradient's red at column 60 of 64 is 60·255/63 = 242, and its green at row 2 of 48 is
    // 2·255/47 = 10. The limits leave room for compression error.
    EXPECT_LT(r.bitmap->Pixel(60, 2).g, 40);
    // Alpha reads 255 whichever format was requested.
    EXPECT_EQ(r.bitmap->Alpha(5, 5), 255);
  }
}

TEST(Jpeg, HigherQualityIsLargerAndCloser) {
  const Bitmap original = Gradient(96, 96);
  const auto low = EncodeJpeg(original, 40);
  const auto high = EncodeJpeg(original, 97);
  // Quality 40 gives fewer bytes, and a larger mean difference, than quality 97.
  EXPECT_LT(low.size(), high.size());
  EXPECT_LT(MeanDifference(*DecodeJpeg(high).bitmap, original), MeanDifference(*DecodeJpeg(low).bitmap, original));
}

TEST(Jpeg, ScaledDecodingRoundsUp) {
  // Odd sizes make every division below leave a remainder.
  const auto bytes = Encoded(1601, 1199, 50);
  const auto info = ReadJpegInfo(bytes);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 1601);
  EXPECT_EQ(info->height, 1199);
  struct Case {
    int denom, width, height;
  };
  // Each scaled size is rounded up: 1601 / 2 = 800.5 gives 801, 1199 / 4 = 299.75 gives 300, and
  // 1601 / 8 = 200.125 gives 201.
  for (const Case c : {Case{1, 1601, 1199}, Case{2, 801, 600}, Case{4, 401, 300}, Case{8, 201, 150}}) {
    JpegDecodeOptions options;
    options.scale_denom = c.denom;
    // Only denominator 4 takes the fast path, so both paths must produce these sizes.
    options.fast = c.denom == 4;
    const JpegResult r = DecodeJpeg(bytes, options);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.bitmap->width(), c.width);
    EXPECT_EQ(r.bitmap->height(), c.height);
    EXPECT_EQ(JpegScaledSize(1601, c.denom), c.width);
    EXPECT_EQ(JpegScaledSize(1199, c.denom), c.height);
  }
  JpegDecodeOptions bad;
  bad.scale_denom = 3;
  // Denominator 3 is refused, unlike 1, 2, 4 and 8.
  EXPECT_FALSE(DecodeJpeg(bytes, bad));
}

TEST(Jpeg, ScaleToCoverPicksTheLargestReductionThatStillCovers) {
  struct Case {
    int w, h, tw, th, denom;
  };
  // The expected result is the largest of 1, 2, 4 and 8 whose rounded-up size still reaches the
  // target both ways. At 4, 500×726 becomes 125×182: enough for 110×160, but 126 wide needs 2. At
  // 8 it becomes 63×91, so 63×91 takes 8 while 64×91 takes only 4. A target larger than the source
  // gives 1.
  for (const Case c : {Case{500, 726, 110, 160, 4}, Case{500, 726, 126, 160, 2}, Case{500, 726, 64, 91, 4},
                       Case{500, 726, 63, 91, 8}, Case{500, 726, 600, 800, 1}, Case{1601, 1199, 801, 600, 2},
                       Case{1601, 1199, 802, 600, 1}}) {
    EXPECT_EQ(JpegScaleToCover(c.w, c.h, c.tw, c.th), c.denom) << c.w << "x" << c.h << " -> " << c.tw << "x" << c.th;
  }
}

// A one-component picture written straight with libjpeg: a horizontal grey ramp.
std::vector<uint8_t> EncodedGrey(int width, int height) {
  // jpeg_std_error installs libjpeg's default error exit, which ends the process. That is why this
  // helper is fed only input it builds itself.
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // jpeg_mem_dest points out and size at a buffer that libjpeg allocates and grows. The buffer
  // outlives jpeg_destroy_compress and is released with free.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = width;
  cinfo.image_height = height;
  cinfo.input_components = 1;
  cinfo.in_color_space = JCS_GRAYSCALE;
  // jpeg_set_defaults chooses its settings from in_color_space, so it must come after that field
  // is set.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> line(width);
  // Fills one grey line from 0 at the left to 255 at the right; the division needs a width above
  // 1.
  for (int x = 0; x < width; ++x) line[x] = static_cast<uint8_t>(x * 255 / (width - 1));
  // The same line is written for every row until libjpeg has taken image_height rows.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = line.data();
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  // The bytes are copied out before the libjpeg buffer is freed.
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&cinfo);
  std::free(out);
  return bytes;
}

TEST(Jpeg, GreyPicturesComeOutAsGreyColour) {
  const JpegResult r = DecodeJpeg(EncodedGrey(64, 8));
  ASSERT_TRUE(r) << r.error;
  const Rgb right = r.bitmap->Pixel(63, 4);
  EXPECT_GT(right.r, 240);
  // One-component data is expanded to equal red, green and blue.
  EXPECT_EQ(right.r, right.g);
  EXPECT_EQ(right.g, right.b);
  EXPECT_LT(r.bitmap->Pixel(0, 4).r, 15);
}

TEST(Jpeg, TruncatedHeaderAndEmptyDataAreErrors) {
  const auto bytes = Encoded(64, 64);
  // Each prefix, including the empty one, must make DecodeJpeg fail with error text and
  // ReadJpegInfo fail as well.
  for (const size_t keep : {size_t{0}, size_t{1}, size_t{2}, size_t{20}, size_t{100}}) {
    const std::span<const uint8_t> part(bytes.data(), keep);
    const JpegResult r = DecodeJpeg(part);
    EXPECT_FALSE(r) << keep;
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(ReadJpegInfo(part)) << keep;
  }
}

TEST(Jpeg, TruncatedDataIsAnErrorUnlessWarningsAreAccepted) {
  const auto bytes = Encoded(128, 128);
  // Keeps the first two thirds of the stream, so the scan data ends early.
  const std::span<const uint8_t> part(bytes.data(), bytes.size() * 2 / 3);
  const JpegResult strict = DecodeJpeg(part);
  EXPECT_FALSE(strict);
  // Strict decoding fails, yet it still counts the warnings it met.
  EXPECT_GT(strict.warnings, 0);
  JpegDecodeOptions lenient;
  lenient.accept_warnings = true;
  // With accept_warnings, the same bytes give a bitmap of the full announced width.
  const JpegResult kept = DecodeJpeg(part, lenient);
  ASSERT_TRUE(kept) << kept.error;
  EXPECT_EQ(kept.bitmap->width(), 128);
  EXPECT_GT(kept.warnings, 0);
  // The cut bytes fail HasJpegMarkers, whereas the whole stream passed that check in the
  // round-trip test.
  EXPECT_FALSE(HasJpegMarkers(part));
}

TEST(Jpeg, AbsurdPixelCountsAreRefusedBeforeDecoding) {
  auto bytes = Encoded(16, 16);
  // Rewrite the frame header's height and width (SOF0: FF C0, length, precision, H, W).
  size_t sof = 0;
  // Finds the first FF C0 pair. Stopping 8 bytes before the end keeps sof + 8 within the vector.
  for (size_t i = 0; i + 8 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      sof = i;
      break;
    }
  // Offset 0 holds the start-of-image marker, so a result of 0 means no frame header was found.
  ASSERT_NE(sof, 0u);
  // Height sits at sof + 5 and width at sof + 7, each as a big-endian pair of bytes.
  for (const size_t at : {sof + 5, sof + 7}) {
    bytes[at] = 0xFF;
    bytes[at + 1] = 0x00;  // 65280
  }
  const auto info = ReadJpegInfo(bytes);
  ASSERT_TRUE(info);
  // The header reader still reports the rewritten size; only the decoder refuses it.
  EXPECT_EQ(info->width, 65280);
  const JpegResult r = DecodeJpeg(bytes);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("too large"), std::string::npos) << r.error;
}

// Fuzz-style: cut, flipped and random bytes never crash, never hang and never leak; whatever
// decodes has the size the header announced.
TEST(Jpeg, DamagedInputNeverCrashes) {
  const auto good = Encoded(48, 40, 75);
  // A fixed seed gives every run the same damaged inputs.
  std::mt19937 random(1234);
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> bytes = good;
    // round % 4 picks the damage: a cut to a shorter length (possibly empty), 1 to 7 single-bit
    // flips, 4 random bytes, or all-random bytes. In the all-random case, every eighth round
    // restores the start-of-image marker.
    switch (round % 4) {
      case 0:
        bytes.resize(random() % bytes.size());
        break;
      case 1:
        for (int k = 0; k < 1 + round % 7; ++k) bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
        break;
      case 2:
        for (int k = 0; k < 4; ++k) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        break;
      default:
        for (auto& b : bytes) b = static_cast<uint8_t>(random());
        if (round % 8 == 3) bytes[0] = 0xFF, bytes[1] = 0xD8;
        break;
    }
    JpegDecodeOptions options;
    // The scale also follows round % 4, so each kind of damage always meets the same denominator.
    // The fast flag alternates between rounds, and accept_warnings holds every third round.
    options.scale_denom = 1 << (round % 4);
    options.fast = round % 2 == 0;
    options.accept_warnings = round % 3 == 0;
    const JpegResult r = DecodeJpeg(bytes, options);
    // A successful decode must agree with the header: its width is the header width scaled and
    // rounded up.
    if (r) {
      const auto info = ReadJpegInfo(bytes);
      ASSERT_TRUE(info);
      EXPECT_EQ(r.bitmap->width(), JpegScaledSize(info->width, options.scale_denom));
    } else {
      EXPECT_FALSE(r.error.empty());
    }
  }
}

TEST(Jpeg, FilesAreWrittenWholeOrNotAtAll) {
  // Naming the folder after the process id keeps parallel runs apart.
  const auto dir = std::filesystem::temp_directory_path() / ("quillon-jpeg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "back.jpg").string();
  std::string error;
  ASSERT_TRUE(WriteJpegFile(path, Gradient(30, 20), 97, &error)) << error;
  const JpegResult r = DecodeJpegFile(path);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.bitmap->width(), 30);
  // No .tmp file is left beside the written file.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  const std::string missing_folder = (dir / "no" / "such.jpg").string();
  EXPECT_FALSE(WriteJpegFile(missing_folder, Gradient(30, 20), 97, &error));
  // The error names the exact path that could not be created.
  EXPECT_EQ(error, "Can not create file " + missing_folder);
  EXPECT_FALSE(DecodeJpegFile(missing_folder));
  // An empty bitmap encodes to no bytes.
  EXPECT_TRUE(EncodeJpeg(Bitmap(), 90).empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quillon::imaging
