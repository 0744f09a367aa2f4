// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

namespace caldeor::cli {

void OutputBuffer::Flush() {
  if (!text_.empty()) output_->Write(text_);
  text_.clear();
}

}  // namespace caldeor::cli
