// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/message_text.h"

#include "study/shown_text.h"

namespace caldeor::cli {

namespace {

constexpr size_t kShownHead = 240;
constexpr size_t kShownTail = 120;

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string ShownMessage(std::string_view message) {
  if (message.size() <= kShownMessageBytes) return ShownText(message);
  // Cut between characters, not inside one.
  size_t head = kShownHead;
  while (head > 0 && IsContinuationByte(static_cast<unsigned char>(message[head]))) --head;
  size_t tail = message.size() - kShownTail;
  while (tail < message.size() && IsContinuationByte(static_cast<unsigned char>(message[tail]))) {
    ++tail;
  }
  return ShownText(message.substr(0, head)) + "...[" + std::to_string(tail - head) +
         " bytes left out]..." + ShownText(message.substr(tail));
}

}  // namespace caldeor::cli
