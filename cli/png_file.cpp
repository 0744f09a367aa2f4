// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/png_file.h"

#include <png.h>

#include <cstring>
#include <exception>
#include <string_view>
#include <stdexcept>

#include "cli/input_files.h"
#include "cli/usage_error.h"

namespace caldeor::cli {

bool PngAvailable() { return true; }

namespace {

struct PngFailure {
  char message[256] = {};
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Where libpng's bytes go: the output file, whose error is kept to be thrown once libpng has
// jumped back out of its own frames.
struct PngSink {
  OutputFile* file;
  std::exception_ptr error;
};

void OnPngWrite(png_structp png, png_bytep data, size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  try {
    sink->file->Write(std::string_view(reinterpret_cast<const char*>(data), length));
  } catch (...) {
    sink->error = std::current_exception();
  }
  if (sink->error) png_error(png, "the file's write failed");
}

void OnPngFlush(png_structp) {}

// libpng's own writing, row by row; its errors jump back here, past nothing that needs
// destroying. Returns false with the message in failure.
bool WriteRows(PngSink& sink, const ViewPicture& picture,
               const std::function<void(int64_t)>& rowsWritten, PngFailure& failure) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, OnPngWrite, OnPngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const size_t stride = static_cast<size_t>(picture.width) * 3;
  for (int r = 0; r < picture.height; ++r) {
    png_write_row(png, picture.rgb.data() + stride * static_cast<size_t>(r));
    if (rowsWritten && (r % 64 == 63 || r + 1 == picture.height)) rowsWritten(r + 1);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WritePng(OutputFile& file, const ViewPicture& picture,
              const std::function<void(int64_t)>& rowsWritten) {
  PngFailure failure;
  PngSink sink{&file, nullptr};
  const bool written = WriteRows(sink, picture, rowsWritten, failure);
  if (sink.error) std::rethrow_exception(sink.error);
  if (!written)
    throw std::runtime_error(std::string("cannot write the picture: ") +
                             (failure.message[0] ? failure.message : "no memory"));
}

ViewTarget ReadPngTarget(const std::string& path, const std::string& option) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kMaxPngFileBytes);
  } catch (const UsageError& error) {
    throw UsageError(option + ": " + error.what());
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const auto fail = [&](const std::string& reason) {
    png_image_free(&image);
    throw UsageError(option + " '" + path + "': " + reason);
  };
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    fail(std::string("not a PNG picture that can be read (") + image.message + ")");
  if (image.width < 1 || image.height < 1 || image.width > kMaxPictureSide ||
      image.height > kMaxPictureSide ||
      int64_t{image.width} * int64_t{image.height} > kMaxPicturePixels)
    fail("the picture is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
         " pixels; a target takes at most " + std::to_string(kMaxPictureSide) + " a side and " +
         std::to_string(kMaxPicturePixels) + " in all");
  image.format = PNG_FORMAT_RGB;
  ViewTarget target;
  target.kind = TargetKind::Picture;
  target.columns = static_cast<int>(image.width);
  target.rows = static_cast<int>(image.height);
  target.rgb.resize(PNG_IMAGE_SIZE(image));
  // Transparent parts over the sky's colour.
  png_color background{kSkyColour[0], kSkyColour[1], kSkyColour[2]};
  if (!png_image_finish_read(&image, &background, target.rgb.data(), 0, nullptr))
    fail(std::string("the picture cannot be read (") + image.message + ")");
  return target;
}

}  // namespace caldeor::cli
