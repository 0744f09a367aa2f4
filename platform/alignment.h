// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// How a control follows its container: pinned to the top or bottom edge at full width, filling
// what is left, or kept where it was put.
enum TAlign { alNone, alTop, alBottom, alClient };

void SetAlign(QWidget* control, TAlign align);
TAlign AlignOf(const QWidget* control);

// Places the aligned children of container in the order they were created: top ones stacked
// down from the top, bottom ones up from the bottom, client ones in the space between.
void ArrangeAlignedChildren(QWidget* container);
