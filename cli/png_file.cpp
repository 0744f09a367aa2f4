// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/png_file.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

#include "cli/input_files.h"
#include "cli/usage_error.h"

bool PngAvailable() { return true; }

void WritePng(std::FILE* file, const ViewPicture& picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_stdio(&image, file, 0, picture.rgb.data(), 0, nullptr)) {
    const std::string reason = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot write the picture: " + reason);
  }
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
