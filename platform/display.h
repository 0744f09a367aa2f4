// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether Qt will find a display to open its windows on, checked before the application object
// exists (Qt aborts the process when it finds none). A platform that needs no display server
// (QT_QPA_PLATFORM=offscreen, minimal, vnc, eglfs, linuxfb) always has one; for xcb and wayland,
// or when QT_QPA_PLATFORM is unset, DISPLAY or WAYLAND_DISPLAY must name a server that answers.
// A DISPLAY on another host is taken as usable without a connection.
bool DisplayFound();

// The message for when there is none: "no display found ...".
const char* NoDisplayMessage();
