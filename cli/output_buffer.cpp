// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

void OutputBuffer::Flush() {
  if (!text_.empty()) output_->Write(text_);
  text_.clear();
}
