/*
 * Wraps libjpeg decoding and encoding so that each fatal libjpeg error becomes a message: each
 * entry point installs an ErrorManager and arms setjmp, OnError jumps back there, and the
 * decompressor or compressor is then destroyed. Decoding checks the options, reads the header,
 * refuses oversized pictures and picks an output colour space that matches the Bitmap cell layout.
 * It then reads one scanline at a time into the rows, converting CMYK by hand. Warnings counted
 * during decoding become an error unless the caller accepts them. Encoding writes into a memory
 * buffer that libjpeg allocates, which is copied out and freed on both paths.
 */
#include "imaging/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

#include <jpeglib.h>

#include "io/binary_io.h"

namespace quillon::imaging {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// setjmp in the caller with the message kept.
struct ErrorManager {
  // base must stay the first member so that the jpeg_error_mgr pointer libjpeg holds can be cast
  // back to the whole ErrorManager in OnError.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr cinfo) {
  auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, mgr->message);
  std::longjmp(mgr->jump, 1);
}

// Warnings (level -1) are counted as libjpeg's own handler does, but never printed.
void OnMessage(j_common_ptr cinfo, int level) {
  // The count later feeds JpegResult::warnings and the accept_warnings check; trace messages at
  // level 0 and above are dropped.
  if (level < 0) ++cinfo->err->num_warnings;
}

void InstallErrorManager(ErrorManager& mgr, j_common_ptr cinfo) {
  cinfo->err = jpeg_std_error(&mgr.base);
  mgr.base.error_exit = OnError;
  mgr.base.emit_message = OnMessage;
  // An empty message makes Message fall back to the generic text.
  mgr.message[0] = '\0';
}

// The decompressor with its error manager and the picture being filled, destroyed on every path
// out. Everything that changes between setjmp and a longjmp lives here, in memory whose address
// libjpeg holds, never in a local the compiler could keep in a register.
struct Decompressor {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  Bitmap bitmap;
  Decompressor() {
    InstallErrorManager(err, reinterpret_cast<j_common_ptr>(&cinfo));
    jpeg_create_decompress(&cinfo);
  }
  ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
};

std::string Message(const ErrorManager& err) {
  return err.message[0] ? std::string(err.message) : std::string("Invalid JPEG data");
}

bool ValidDenom(int d) { return d == 1 || d == 2 || d == 4 || d == 8; }

// An empty result means either a failed read, with the error set, or a zero-length file, with the
// error left alone; DecodeJpegFile tells the two apart by the error text.
std::vector<uint8_t> ReadWholeFile(const std::string& path, std::string* error) {
  // Only a regular file is read (never blocked on a FIFO or read from a device).
  std::optional<std::vector<uint8_t>> bytes = quillon::ReadWholeFile(path);
  if (!bytes) {
    if (error) *error = "Cannot open " + path;
    return {};
  }
  return std::move(*bytes);
}

}  // namespace

std::optional<JpegInfo> ReadJpegInfo(std::span<const uint8_t> data, std::string* error) {
  if (data.empty()) {
    if (error) *error = "Empty JPEG data";
    return std::nullopt;
  }
  Decompressor d;
  // setjmp returns 0 when armed and nonzero when OnError jumps back from a later libjpeg call;
  // returning from that branch still runs the Decompressor destructor.
  if (setjmp(d.err.jump)) {
    if (error) *error = Message(d.err);
    return std::nullopt;
  }
  jpeg_mem_src(&d.cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&d.cinfo, TRUE);
  return JpegInfo{static_cast<int>(d.cinfo.image_width), static_cast<int>(d.cinfo.image_height),
                  d.cinfo.num_components};
}

JpegResult DecodeJpeg(std::span<const uint8_t> data, const JpegDecodeOptions& options) {
  JpegResult result;
  if (!ValidDenom(options.scale_denom)) {
    result.error = "Unsupported JPEG scale 1/" + std::to_string(options.scale_denom);
    return result;
  }
  if (options.format != PixelFormat::k24Bit && options.format != PixelFormat::k32Bit) {
    result.error = "Invalid pixelformat";
    return result;
  }
  if (data.empty()) {
    result.error = "Empty JPEG data";
    return result;
  }
  Decompressor d;
  Bitmap& bitmap = d.bitmap;
  if (setjmp(d.err.jump)) {
    result.error = Message(d.err);
    result.warnings = d.err.base.num_warnings;
    return result;
  }
  jpeg_mem_src(&d.cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&d.cinfo, TRUE);
  // The check uses the stored size before jpeg_start_decompress, so it holds whatever the scale:
  // 20000 x 6000 is 120 million pixels and is refused even at 1/8.
  if (static_cast<int64_t>(d.cinfo.image_width) * d.cinfo.image_height > kMaxJpegPixels) {
    result.error = "JPEG picture too large (" + std::to_string(d.cinfo.image_width) + " x " +
                   std::to_string(d.cinfo.image_height) + " pixels)";
    return result;
  }
  d.cinfo.scale_num = 1;
  d.cinfo.scale_denom = static_cast<unsigned>(options.scale_denom);
  const bool alpha = options.format == PixelFormat::k32Bit;
  // CMYK pictures come out through libjpeg's own conversion only as CMYK; everything else can be
  // delivered straight in our byte order.
  const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
  // The extended BGR and BGRA spaces match the Bitmap cell layout, so non-CMYK scanlines are
  // written straight into the rows.
  d.cinfo.out_color_space = cmyk ? JCS_CMYK : (alpha ? JCS_EXT_BGRA : JCS_EXT_BGR);
  if (options.fast) {
    d.cinfo.dct_method = JDCT_IFAST;
    d.cinfo.do_fancy_upsampling = FALSE;
    d.cinfo.do_block_smoothing = FALSE;
  }
  jpeg_start_decompress(&d.cinfo);
  // The output size is known only after jpeg_start_decompress, which applies the 1/denom
  // reduction.
  bitmap.Reset(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height), options.format);
  if (cmyk) {
    std::vector<uint8_t> line(static_cast<size_t>(d.cinfo.output_width) * 4);
    const int cell = CellSize(options.format);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
      uint8_t* dst = bitmap.row(static_cast<int>(d.cinfo.output_scanline));
      JSAMPROW rows[1] = {line.data()};
      jpeg_read_scanlines(&d.cinfo, rows, 1);
      // Adobe writes CMYK inverted; libjpeg hands the stored values back, so k*c/255 is the colour.
      for (size_t x = 0; x < d.cinfo.output_width; ++x, dst += cell) {
        const uint8_t* p = &line[x * 4];
        dst[0] = static_cast<uint8_t>(p[2] * p[3] / 255);
        dst[1] = static_cast<uint8_t>(p[1] * p[3] / 255);
        dst[2] = static_cast<uint8_t>(p[0] * p[3] / 255);
        if (alpha) dst[3] = 255;
      }
    }
  } else {
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
      JSAMPROW rows[1] = {bitmap.row(static_cast<int>(d.cinfo.output_scanline))};
      jpeg_read_scanlines(&d.cinfo, rows, 1);
    }
  }
  // Warnings are read only after finishing, so that data errors found up to the end of the stream
  // are counted.
  jpeg_finish_decompress(&d.cinfo);
  result.warnings = d.err.base.num_warnings;
  if (result.warnings > 0 && !options.accept_warnings) {
    result.error = "Damaged JPEG data";
    return result;
  }
  // The picture is moved out of the Decompressor before its destructor runs.
  result.bitmap = std::move(bitmap);
  return result;
}

JpegResult DecodeJpegFile(const std::string& path, const JpegDecodeOptions& options) {
  JpegResult result;
  const std::vector<uint8_t> data = ReadWholeFile(path, &result.error);
  if (data.empty()) {
    // No error from the read means the file was empty.
    if (result.error.empty()) result.error = "Empty JPEG file " + path;
    return result;
  }
  return DecodeJpeg(data, options);
}

// With denom 1 or less, the size is returned unchanged; otherwise it is rounded up, so 1601 at 1/2
// gives 801.
int JpegScaledSize(int size, int denom) { return denom <= 1 ? size : (size + denom - 1) / denom; }

int JpegScaleToCover(int width, int height, int target_width, int target_height) {
  // The largest reduction is tried first: 1600 x 1200 aimed at 300 x 300 fails at 8 (200 x 150)
  // and returns 4 (400 x 300).
  for (int denom : {8, 4, 2}) {
    if (JpegScaledSize(width, denom) >= target_width && JpegScaledSize(height, denom) >= target_height)
      return denom;
  }
  return 1;
}

std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality, std::string* error) {
  if (bitmap.empty() || (bitmap.format() != PixelFormat::k24Bit && bitmap.format() != PixelFormat::k32Bit)) {
    if (error) *error = bitmap.empty() ? "Empty picture" : "Invalid pixelformat";
    return {};
  }
  jpeg_compress_struct cinfo{};
  ErrorManager err{};
  InstallErrorManager(err, reinterpret_cast<j_common_ptr>(&cinfo));
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  std::vector<uint8_t> bytes;
  // On a jump, the compressor and any buffer jpeg_mem_dest has allocated are released.
  if (setjmp(err.jump)) {
    if (error) *error = Message(err);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return {};
  }
  jpeg_create_compress(&cinfo);
  // libjpeg allocates and grows out as it writes, and out_size receives the final length; the
  // buffer is released with free.
  jpeg_mem_dest(&cinfo, &out, &out_size);
  cinfo.image_width = static_cast<JDIMENSION>(bitmap.width());
  cinfo.image_height = static_cast<JDIMENSION>(bitmap.height());
  // Three or four input components; with BGRA input the alpha byte is dropped from the JPEG.
  cinfo.input_components = CellSize(bitmap.format());
  cinfo.in_color_space = bitmap.format() == PixelFormat::k32Bit ? JCS_EXT_BGRA : JCS_EXT_BGR;
  jpeg_set_defaults(&cinfo);
  // Quality outside 1..100 is clamped, so 0 becomes 1 and 150 becomes 100; TRUE limits the
  // quantisation tables to baseline values.
  jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
  // Huffman tables are computed for this picture rather than taken from the defaults, giving a
  // smaller file.
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg's row type is non-const, but the rows are only read.
    JSAMPROW rows[1] = {const_cast<uint8_t*>(bitmap.row(static_cast<int>(cinfo.next_scanline)))};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  bytes.assign(out, out + out_size);
  jpeg_destroy_compress(&cinfo);
  std::free(out);
  return bytes;
}

bool WriteJpegFile(const std::string& path, const Bitmap& bitmap, int quality, std::string* error) {
  const std::vector<uint8_t> bytes = EncodeJpeg(bitmap, quality, error);
  if (bytes.empty()) return false;
  // A write failure replaces any message with one naming the path.
  if (!WriteFileAtomic(path, bytes)) {
    if (error) *error = "Can not create file " + path;
    return false;
  }
  return true;
}

bool HasJpegMarkers(std::span<const uint8_t> data) {
  // Only the first two and the last two bytes are checked, so bytes trailing after the end marker
  // fail the test.
  return data.size() >= 4 && data[0] == 0xFF && data[1] == 0xD8 && data[data.size() - 2] == 0xFF &&
         data.back() == 0xD9;
}

}  // namespace quillon::imaging
