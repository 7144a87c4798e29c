// Decodes and rescales a folder of card faces the way a scalable card set is drawn at a new
// width, and prints the time of the fastest of several rounds. `make-faces <folder>` writes the
// 54 procedural faces first. Used by bench/rescale.sh.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imaging/jpeg.h"
#include "imaging/resample.h"
#include "procedural_faces.h"

namespace {

using namespace quillon::imaging;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads, decodes at the largest DCT reduction that still covers the target and resamples with the
// high-quality filter; returns a checksum so the work cannot be skipped.
uint64_t RescaleAll(const std::vector<std::string>& paths, int width) {
  uint64_t checksum = 0;
  ResetAreaResampleCache();
  for (const std::string& path : paths) {
    const std::vector<uint8_t> bytes = ReadFile(path);
    const auto info = ReadJpegInfo(bytes);
    if (!info) continue;
    const int height = static_cast<int>(std::lround(static_cast<double>(width) * info->height / info->width));
    JpegDecodeOptions options;
    options.fast = true;
    options.scale_denom = JpegScaleToCover(info->width, info->height, width, height);
    const JpegResult decoded = DecodeJpeg(bytes, options);
    if (!decoded) continue;
    Bitmap face(width, height);
    AreaResampleCached(*decoded.bitmap, face, 2.7);
    checksum += face.row(height / 2)[width / 2 * 3];
  }
  return checksum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "make-faces") {
    const auto paths = quillon::bench::WriteProceduralFaces(argv[2]);
    std::printf("%zu faces of 500 x 726\n", paths.size());
    return paths.size() == 54 ? 0 : 1;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: rescale_faces make-faces <folder> | <width> <rounds> <face.jpg>...\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int rounds = std::max(1, std::atoi(argv[2]));
  const std::vector<std::string> paths(argv + 3, argv + argc);
  double best = 1e30;
  uint64_t checksum = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    checksum += RescaleAll(paths, width);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("%.3f\n", best);
  std::fprintf(stderr, "checksum %llu\n", static_cast<unsigned long long>(checksum));
  return 0;
}
