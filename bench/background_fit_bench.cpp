// Fitting a photo to the table: a 4000 x 3000 JPEG made 1920 x 1080, as the background worker does it
// (the JPEG decoded at the largest reduction that still covers the table, then the area resampler),
// next to libvips' vips_thumbnail on the same file in the same run. Prints both and the ratio.
// libvips (through GLib) comes before Qt, whose "signals" macro its headers would trip over.
#include <vips/vips.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "imaging/jpeg.h"
#include "presentation/picture_files.h"

namespace {

constexpr int kWidth = 4000, kHeight = 3000, kTableWidth = 1920, kTableHeight = 1080;

std::string& PhotoPath() {
  static std::string path;
  return path;
}

// A picture with photo-like detail: smooth light, texture and edges, so the JPEG has real content.
void WritePhoto(const std::string& path) {
  quillon::imaging::Bitmap photo(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* row = photo.row(y);
    for (int x = 0; x < kWidth; ++x) {
      const double light = 0.5 + 0.5 * std::sin(x * 0.0015) * std::cos(y * 0.002);
      const double texture = std::sin(x * 0.05 + std::sin(y * 0.03) * 4) * 0.15;
      const uint32_t h = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
      const double grain = ((h >> 13) & 0xFF) / 255.0 * 0.08;
      const double v = std::clamp(light + texture + grain, 0.0, 1.0);
      row[3 * x + 0] = uint8_t(255 * v * 0.6);
      row[3 * x + 1] = uint8_t(255 * v * 0.8);
      row[3 * x + 2] = uint8_t(255 * v);
    }
  }
  if (!quillon::imaging::WriteJpegFile(path, photo, 90)) std::abort();
}

void BM_QuillonFit(benchmark::State& state) {
  const QString path = QString::fromStdString(PhotoPath());
  for (auto _ : state) {
    const quillon::LoadedPicture picture = quillon::LoadPicture(path, QSize(kTableWidth, kTableHeight));
    const quillon::imaging::Bitmap fitted = quillon::ResamplePicture(picture.Bitmap, QSize(kTableWidth, kTableHeight));
    benchmark::DoNotOptimize(fitted.data());
  }
}
BENCHMARK(BM_QuillonFit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_VipsThumbnail(benchmark::State& state) {
  for (auto _ : state) {
    VipsImage* thumb = nullptr;
    if (vips_thumbnail(PhotoPath().c_str(), &thumb, kTableWidth, "height", kTableHeight, "size", VIPS_SIZE_FORCE,
                       nullptr))
      std::abort();
    VipsImage* memory = vips_image_copy_memory(thumb);
    benchmark::DoNotOptimize(VIPS_IMAGE_ADDR(memory, 0, 0));
    g_object_unref(memory);
    g_object_unref(thumb);
  }
}
BENCHMARK(BM_VipsThumbnail)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Remembers each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (VIPS_INIT(argv[0])) return 1;
  vips_cache_set_max(0);  // every round decodes again
  vips_concurrency_set(1);  // one thread each: the background worker is one thread
  QTemporaryDir dir;
  PhotoPath() = QDir(dir.path()).filePath("photo.jpg").toStdString();
  WritePhoto(PhotoPath());
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto q = reporter.times.find("BM_QuillonFit/min_time:2.000");
  const auto v = reporter.times.find("BM_VipsThumbnail/min_time:2.000");
  if (q != reporter.times.end() && v != reporter.times.end())
    std::printf("fit 4000x3000 JPEG to 1920x1080: quillon %.1f ms, vips_thumbnail %.1f ms, ratio quillon/vips %.2f\n",
                q->second, v->second, q->second / v->second);
  vips_shutdown();
  return 0;
}
