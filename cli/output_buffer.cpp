// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

void OutputBuffer::Flush() {
  errno = 0;
  if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size()) {
    throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(errno));
  }
  text_.clear();
  if (std::fflush(file_) != 0) {
    throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(errno));
  }
}
