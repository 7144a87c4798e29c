/*
 * Loads a WAVE file from disk and checks it. A file whose size is known to exceed kMaxWaveFileSize
 * is refused unread; otherwise at most that many bytes are read and kept only when CheckWave
 * accepts them.
 */
#include "audio/wave.h"
#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon::audio {

WaveFile ReadWaveFile(const std::filesystem::path& path) {
  WaveFile file;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxWaveFileSize) {
    file.Check = TooLargeWave();
    return file;
  }
  auto bytes = ReadWholeFile(path, kMaxWaveFileSize);
  if (!bytes) {
    file.Check = WaveCheck{std::nullopt, QUILLON_TR("Sounds", "cannot be read.")};
    return file;
  }
  file.Check = CheckWave(*bytes);
  if (file.Check) file.Image = std::move(*bytes);
  return file;
}

}  // namespace quillon::audio
