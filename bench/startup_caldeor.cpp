// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor's start-up as the program does it, reporting when its window is first shown.
#include "first_show_report.h"
#include "ui/program.h"
#include "ui/Unit2.h"

int main(int argc, char* argv[]) {
  return RunProgram(argc, argv, [](TForm2* form) { ReportFirstShowThenQuit(form); });
}
