// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor: the surface temperature of a heated floor, and where a light beam above it ends.
#include "ui/program.h"

int main(int argc, char* argv[]) { return RunProgram(argc, argv); }
