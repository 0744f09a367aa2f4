// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the study throws when a case fails: the core's own failures, with the Run's messages,
// for the companions, which reach the core through the study.
//   catch (const Failure& failure) { failure.Message(); }  // "Floating point overflow"
// A text that is not a number is a ConversionError ("'abc' is not a valid floating point value").
#include "commands/number_text.h"  // IWYU pragma: export (ConversionError)
#include "model/failure.h"         // IWYU pragma: export
