// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/tone_label.h"

#include <QEvent>

namespace caldeor::explorer {

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QColor ToneColour(Tone tone, const QPalette& palette) {
  const bool dark = IsDarkPalette(palette);
  switch (tone) {
    case Tone::Error:
      return dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20);
    case Tone::Warning:
      return dark ? QColor(0xff, 0xc1, 0x6b) : QColor(0x8a, 0x4b, 0x00);
  }
  return palette.color(QPalette::WindowText);
}

ToneLabel::ToneLabel(Tone tone, QWidget* parent) : QLabel(parent), tone_(tone) {
  setWordWrap(true);
  FollowPalette();
}

void ToneLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    FollowPalette();
  }
}

// The label's own text colour only: the rest of its palette goes on following its parent's.
// Setting it sends one more palette change, which then finds the colour in place.
void ToneLabel::FollowPalette() {
  const QPalette inherited = parentWidget() ? parentWidget()->palette() : palette();
  const QColor colour = ToneColour(tone_, inherited);
  if (palette().color(QPalette::WindowText) == colour) return;
  QPalette own = palette();
  own.setColor(QPalette::WindowText, colour);
  setPalette(own);
}

}  // namespace caldeor::explorer
