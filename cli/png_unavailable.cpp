// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli built without libpng: the view's tables work, its pictures do not.
#include "cli/png_file.h"
#include "cli/usage_error.h"

namespace caldeor::cli {

bool PngAvailable() { return false; }

void WritePng(OutputFile&, const ViewPicture&, const std::function<void(int64_t)>&) {
  throw UsageError("--image: this caldeor-cli was built without libpng and writes no pictures");
}

ViewTarget ReadPngTarget(const std::string&, const std::string& option) {
  throw UsageError(option + ": this caldeor-cli was built without libpng and reads no pictures");
}

}  // namespace caldeor::cli
