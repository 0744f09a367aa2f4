// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drops the offscreen platform's "does not support propagateSizeHints()" warning, which every
// message box triggers, so the tests' own output stays readable; other messages pass through.
// Call it once the test run has begun (in initTestCase), after Qt Test set up its own logging.
void SilenceOffscreenSizeHintWarnings();
