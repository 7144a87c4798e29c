// The fuzz target as a plain program, for builds without libFuzzer:
//   <target> [--damaged N] [--write-seeds FOLDER] [FILE | FOLDER]...
// runs every seed, N damaged copies of the seeds (default 300, or QUILLON_FUZZ_DAMAGED; the default
// stops early after a few seconds, so that every build can run it) and every file given or found in
// a given folder. A crash or a broken invariant ends the program as it would
// under the fuzzer, after writing the input to "<target>-failed-input" in the current folder; a normal
// end means every input was read safely.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "damager.h"
#include "fuzz_target.h"

namespace {

using quillon::fuzz::Bytes;

const Bytes* current = nullptr;
std::string failedInputFile;

// Keeps the input that ended the run (a sanitizer's report or an abort).
void KeepFailedInput() {
  if (!current) return;
  if (std::FILE* f = std::fopen(failedInputFile.c_str(), "wb")) {
    std::fwrite(current->data(), 1, current->size(), f);
    std::fclose(f);
    std::fprintf(stderr, "the input is kept in %s\n", failedInputFile.c_str());
  }
  current = nullptr;
}

void OnAbort(int) {
  KeepFailedInput();
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

void Run(const Bytes& input) {
  current = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  current = nullptr;
}

int RunFiles(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) {
    int n = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
      if (entry.is_regular_file()) n += RunFiles(entry.path());
    return n;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(2);
  }
  Run(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  return 1;
}

}  // namespace

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

int main(int argc, char** argv) {
  failedInputFile = std::filesystem::path(argv[0]).filename().string() + "-failed-input";
  std::signal(SIGABRT, OnAbort);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(KeepFailedInput);
  const char* env = std::getenv("QUILLON_FUZZ_DAMAGED");
  long damaged = env ? std::strtol(env, nullptr, 10) : 300;
  bool timeBound = !env;
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--damaged" && i + 1 < argc) {
      damaged = std::strtol(argv[++i], nullptr, 10);
      timeBound = false;
    } else if (arg == "--write-seeds" && i + 1 < argc) {
      const std::filesystem::path folder = argv[++i];
      std::filesystem::create_directories(folder);
      int n = 0;
      for (const Bytes& seed : quillon::fuzz::Seeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
      }
      return 0;
    } else {
      inputs.emplace_back(arg);
    }
  }

  const std::vector<Bytes> seeds = quillon::fuzz::Seeds();
  for (const Bytes& seed : seeds) Run(seed);
  quillon::test::Damager damager(20261213);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  long i = 0;
  for (; i < damaged && !seeds.empty(); ++i) {
    if (timeBound && std::chrono::steady_clock::now() > deadline) break;
    Bytes input = seeds[static_cast<std::size_t>(i) % seeds.size()];
    // One to three rounds of damage, so that damage in a later part of a file is reached too.
    for (uint32_t rounds = 1 + damager.Next() % 3; rounds > 0; --rounds) input = damager.Damage(std::move(input));
    Run(input);
  }
  int files = 0;
  for (const auto& path : inputs) files += RunFiles(path);
  std::printf("%zu seeds, %ld damaged copies, %d corpus files: read safely\n", seeds.size(), i, files);
  return 0;
}
