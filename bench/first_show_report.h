// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// For the start-up benchmark: once window has been shown and painted for the first time,
// prints "shown" on standard output; after a moment of idling, prints "peak-rss <kB>" (the
// process's peak resident memory) and quits the event loop.
void ReportFirstShowThenQuit(QWidget* window);
