// The yardstick for bench/rescale.sh: libvips' vips_thumbnail on the same files, in one process,
// each result forced into memory; prints the fastest of several rounds in milliseconds.
#include <vips/vips.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (VIPS_INIT(argv[0])) return 1;
  if (argc < 4) {
    std::fprintf(stderr, "usage: vips_thumbnails <width> <rounds> <face.jpg>...\n");
    return 2;
  }
  vips_cache_set_max(0);  // every round does the work again
  const int width = std::atoi(argv[1]);
  const int rounds = std::max(1, std::atoi(argv[2]));
  double best = 1e30;
  unsigned long long checksum = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 3; i < argc; ++i) {
      VipsImage* thumb = nullptr;
      if (vips_thumbnail(argv[i], &thumb, width, nullptr)) return 1;
      VipsImage* memory = vips_image_copy_memory(thumb);
      if (!memory) return 1;
      checksum += static_cast<unsigned long long>(vips_image_get_height(memory));
      g_object_unref(memory);
      g_object_unref(thumb);
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("%.3f\n", best);
  std::fprintf(stderr, "checksum %llu\n", checksum);
  vips_shutdown();
  return 0;
}
