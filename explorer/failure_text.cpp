// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/failure_text.h"

QString FailureText(std::string_view message) {
  QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
  return text;
}
