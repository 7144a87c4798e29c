// Card sets: the bytes as a resource library ("cdeck3.dll", "scd2.dll") and as the "strings.txt" of
// a set folder. The set's texts are read as the Card Sets page reads them, and its pictures are decoded
// as the card table decodes them.
#include <fstream>

#include "fuzz_target.h"
#include "imaging/jpeg.h"
#include "presentation/card_set_file.h"
#include "presentation/resource_library.h"

namespace quillon::fuzz {

namespace {
Bytes Picture(int width, int height, uint8_t shade) {
  imaging::Bitmap b(width, height);
  b.Fill({shade, static_cast<uint8_t>(255 - shade), 40});
  return imaging::EncodeJpeg(b, 80);
}

void ReadSet(const CardSetFile& set) {
  set.Name("en");
  set.Name("ru");
  set.Description();
  set.Number(kSetInternalIdString, 0);
  for (uint32_t id : {1u, 2u, kScalableJokerResource, kScalableBackResource, 1u + kSmallSizeOffset}) {
    const Bytes bytes = set.RcData(id);
    if (bytes.empty()) continue;
    imaging::JpegDecodeOptions options;
    options.scale_denom = 8;
    options.fast = true;
    imaging::DecodeJpeg(bytes, options);
  }
}
}  // namespace

std::vector<Bytes> Seeds() {
  ResourceLibraryContent content;
  content.RcData[1] = Picture(20, 29, 200);
  content.RcData[kScalableBackResource] = Picture(20, 29, 30);
  content.Strings[kSetNameString] = "Unsere Karten";
  content.Strings[kSetNameEnglishString] = "Our cards";
  content.Strings[kSetInternalIdString] = "20002";
  content.Strings[kSetDescription1String] = "Large indices";
  const std::string strings = "# our set\n6717=Unsere Karten\n6738=Our cards\n6726=3\n6721=4\n";
  return {WriteResourceLibrary(content), Bytes(strings.begin(), strings.end())};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  if (auto set = OpenCardSetLibrary(Bytes(data, data + size))) ReadSet(*set);
  ClearScratch();
  const auto folder = Scratch() / "cdeck3";
  std::filesystem::create_directory(folder);
  WriteScratch("cdeck3/strings.txt", data, size);
  static const Bytes picture = Picture(8, 8, 100);
  WriteScratch("cdeck3/1.jpg", picture.data(), picture.size());
  if (auto set = OpenCardSetFolder(folder)) ReadSet(*set);
  return 0;
}
