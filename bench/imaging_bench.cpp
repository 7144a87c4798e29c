// Imaging figures: decoding and rescaling card faces the way a scalable set is drawn.
#include <benchmark/benchmark.h>

#include <cmath>

#include "imaging/downscale.h"
#include "imaging/jpeg.h"
#include "imaging/resample.h"
#include "procedural_faces.h"

namespace quillon::bench {
namespace {

using namespace imaging;

const std::vector<std::vector<uint8_t>>& FaceJpegs() {
  static const std::vector<std::vector<uint8_t>> faces = [] {
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < 54; ++i) out.push_back(EncodeJpeg(ProceduralFace(i), 90));
    return out;
  }();
  return faces;
}

// All 54 faces from JPEG bytes to `width` pixels wide: decode at the DCT reduction that still
// covers the width, then the high-quality area resampler.
void BM_RescaleSetFromJpeg(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const auto& faces = FaceJpegs();
  for (auto _ : state) {
    ResetAreaResampleCache();
    for (const auto& bytes : faces) {
      const int height = static_cast<int>(std::lround(width * 726.0 / 500));
      JpegDecodeOptions options;
      options.fast = true;
      options.scale_denom = JpegScaleToCover(500, 726, width, height);
      const JpegResult decoded = DecodeJpeg(bytes, options);
      Bitmap face(width, height);
      AreaResampleCached(*decoded.bitmap, face, 2.7);
      benchmark::DoNotOptimize(face.data());
    }
  }
}
BENCHMARK(BM_RescaleSetFromJpeg)->Arg(110)->Arg(250)->Unit(benchmark::kMillisecond);

// All 54 faces from sources already decoded at full size (the rescale after a window resize).
void BM_RescaleSetFromSources(benchmark::State& state) {
  const bool high_quality = state.range(0) != 0;
  std::vector<Bitmap> sources;
  for (const auto& bytes : FaceJpegs()) sources.push_back(*DecodeJpeg(bytes).bitmap);
  for (auto _ : state) {
    ResetAreaResampleCache();
    for (const Bitmap& src : sources) {
      Bitmap face(110, 160);
      if (high_quality)
        AreaResampleCached(src, face, 2.7);
      else
        BoxDownscale24Cached(src, face);
      benchmark::DoNotOptimize(face.data());
    }
  }
}
BENCHMARK(BM_RescaleSetFromSources)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DecodeFace(benchmark::State& state) {
  const auto& bytes = FaceJpegs()[12];
  JpegDecodeOptions options;
  options.fast = true;
  options.scale_denom = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(bytes, options).bitmap->data());
}
BENCHMARK(BM_DecodeFace)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon::bench
