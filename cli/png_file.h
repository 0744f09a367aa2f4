// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cli/output_file.h"
#include "study/view_picture.h"

namespace caldeor::cli {

// PNG files through libpng, for the eye's view. Where the program was built without libpng,
// both throw UsageError saying so.

// Whether this build reads and writes PNG.
bool PngAvailable();

// Writes the picture as an 8-bit RGB PNG to file, calling rowsWritten(n) now and then;
// std::runtime_error when libpng fails, or the file's own error when a write fails.
void WritePng(OutputFile& file, const ViewPicture& picture,
              const std::function<void(int64_t)>& rowsWritten = {});

// The picture in path as RGB, the top row first, as a target; UsageError naming `option` for a
// file that cannot be read, is no PNG, or is beyond the picture limits (kMaxPictureSide a
// side, kMaxPicturePixels in all, kMaxPngFileBytes on disk).
ViewTarget ReadPngTarget(const std::string& path, const std::string& option);

}  // namespace caldeor::cli
