// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class TForm2;

// The program from start to exit: finds the display (or says there is none and returns 1),
// prepares the application object, creates the main window, runs the event loop until the
// window is closed, and returns the loop's status. beforeRun, when given, sees the window
// before the loop starts (the start-up benchmark watches its first show).
int RunProgram(int argc, char* argv[], const std::function<void(TForm2*)>& beforeRun = {});

// What start-up does to the application object before the main window exists: the font and
// icon, the taskbar setting, and how a failure's full message reaches the error box.
void PrepareApplication();
