// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_offscreen.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.contains("does not support propagateSizeHints")) return;
  if (previous != nullptr) previous(type, context, message);
}

}  // namespace

void SilenceOffscreenSizeHintWarnings() { previous = qInstallMessageHandler(Filter); }
