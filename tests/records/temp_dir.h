/*
 * Helpers for the statistics tests. TempDir gives each test its own folder under the system temp
 * directory and deletes it when the object is destroyed. ReadBytes and WriteBytes move whole files
 * as raw bytes. Bytes builds expected little-endian file images by offset; because it writes
 * through at(), an offset past the buffer throws instead of writing out of bounds.
 */
#pragma once

#include <atomic>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "damager.h"

namespace quillon::records::test {

// A private folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name, a random number and a process-wide counter keep two TempDirs from sharing a
    // folder, even within one test.
    std::string name = std::string("quillon-rec-") + (info ? info->name() : "x") + "-" + std::to_string(rd()) + "-" +
                       std::to_string(counter++);
    // A '/' in the test name would otherwise create nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Builds expected bytes by offset, independently of the writers under test.
class Bytes {
 public:
  explicit Bytes(std::size_t size) : b_(size, 0) {}
  Bytes& U8(std::size_t at, uint8_t v) {
    b_.at(at) = v;
    return *this;
  }
  Bytes& U16(std::size_t at, uint16_t v) {
    // Low byte first: 0xABCD is stored as CD then AB.
    for (int i = 0; i < 2; ++i) b_.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
    return *this;
  }
  Bytes& I32(std::size_t at, int32_t v) {
    // The shift works on the unsigned value, so -3 becomes FD FF FF FF.
    for (int i = 0; i < 4; ++i) b_.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    return *this;
  }
  Bytes& F64(std::size_t at, double v) {
    uint64_t bits;
    // Copies the raw IEEE bit pattern, which is then laid out low byte first.
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b_.at(at + i) = static_cast<uint8_t>(bits >> (8 * i));
    return *this;
  }
  // A short string: length byte then the (already Windows-1252) characters.
  Bytes& Str(std::size_t at, const std::string& ansi) {
    // The length is a single byte, so only strings of up to 255 bytes are stored as given.
    b_.at(at) = static_cast<uint8_t>(ansi.size());
    for (std::size_t i = 0; i < ansi.size(); ++i) b_.at(at + 1 + i) = static_cast<uint8_t>(ansi[i]);
    return *this;
  }
  const std::vector<uint8_t>& get() const { return b_; }
  std::vector<uint8_t>& get() { return b_; }

 private:
  std::vector<uint8_t> b_;
};

using quillon::test::Damager;

}  // namespace quillon::records::test
