#pragma once

// What every fuzz target here shares. A target defines LLVMFuzzerTestOneInput, which hands one input
// to one reader of the player's files exactly as the program reads them, and Seeds(), the valid files
// our own writers produce, which start the search. The same target builds two ways: with libFuzzer
// (clang, `make fuzz`), or as a plain program that runs the seeds, a deterministic set of damaged
// copies of them and any corpus files it is given (every build, from ctest).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace quillon::fuzz {

using Bytes = std::vector<uint8_t>;

// Defined by each target.
std::vector<Bytes> Seeds();

// A private folder of this process for readers that take a path (made at first use, removed at exit).
const std::filesystem::path& Scratch();
// Writes the bytes to that folder under the name (replacing what was there) and returns the path.
std::filesystem::path WriteScratch(const std::string& name, const uint8_t* data, std::size_t size);
// Empties the scratch folder.
void ClearScratch();

// A broken invariant: prints what and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Broken(const char* what);
inline void Check(bool holds, const char* what) {
  if (!holds) Broken(what);
}

}  // namespace quillon::fuzz
