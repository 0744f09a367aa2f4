// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include "platform/alignment.h"

// A captioned frame around controls; it can be pinned to an edge of its container.
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  TGroupBox(QWidget* parent, const char* name, QRect bounds, int tabOrder, const QString& caption,
            TAlign align = alNone);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
