// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cli/output_file.h"

namespace caldeor::cli {

// Output gathered in large blocks, so a sweep of millions of rows costs a few thousand system
// calls. Text() is the block being filled; call Drain() after appending. A failed write throws
// OutputFile's std::runtime_error, with the system's reason.
class OutputBuffer {
 public:
  explicit OutputBuffer(OutputFile& output) : output_(&output) { text_.reserve(2 * kBlock); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  std::string& Text() { return text_; }
  void Append(std::string_view text) { text_ += text; }
  void Drain() {
    if (text_.size() >= kBlock) Flush();
  }
  void Flush();

 private:
  static constexpr size_t kBlock = 1 << 20;
  OutputFile* output_;
  std::string text_;
};

}  // namespace caldeor::cli
