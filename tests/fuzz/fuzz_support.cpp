#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fuzz_target.h"

namespace quillon::fuzz {

namespace {

void RemoveScratch();

std::filesystem::path MakeScratch() {
  // In memory where there is such a folder: the writers flush every file to the disk.
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                                                  : std::filesystem::temp_directory_path();
  std::string pattern = (base / "quillon-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Broken("cannot make a scratch folder");
  std::atexit(RemoveScratch);
  return pattern;
}

void RemoveScratch() {
  std::error_code ec;
  std::filesystem::remove_all(Scratch(), ec);
}

bool WriteFile(const std::filesystem::path& path, const uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = MakeScratch();
  return folder;
}

std::filesystem::path WriteScratch(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::filesystem::path path = Scratch() / name;
  if (!WriteFile(path, data, size)) Broken("cannot write to the scratch folder");
  return path;
}

void ClearScratch() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: broken invariant: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace quillon::fuzz

// libFuzzer calls this before it reads its corpus folders: a first folder that holds no file yet is
// filled with the seeds, so that a fresh run starts from valid files.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const char* arg = (*argv)[i];
    if (arg[0] == '-') continue;
    std::error_code ec;
    std::filesystem::create_directories(arg, ec);
    if (!std::filesystem::is_directory(arg, ec) || !std::filesystem::is_empty(arg, ec)) break;
    int n = 0;
    for (const quillon::fuzz::Bytes& seed : quillon::fuzz::Seeds())
      quillon::fuzz::WriteFile(std::filesystem::path(arg) / ("seed-" + std::to_string(n++)), seed.data(), seed.size());
    break;
  }
  return 0;
}
