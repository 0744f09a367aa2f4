// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace caldeor::cli {

// The prose of --help, laid out so that help2man turns each "Heading:" into a section of the
// man page.
inline constexpr std::string_view kHelpDescription =
    "Studies a light beam above a heated floor, as the Caldeor window does, and\n"
    "more: where the beam ends, from which angle on it reaches the floor, where a\n"
    "bent beam turns and how far away, and where it meets a wall. Each input is\n"
    "read, clamped and rounded exactly as the window's Run reads its boxes (with\n"
    "\".\" as the decimal separator), so the values are bit for bit the window's.";

inline constexpr std::string_view kHelpFooter =
    R"(Cases:
  Options left out take the window's start values: flux 0, height 1, pressure 1,
  angle 0; a --params file may give other defaults. Each of --flux, --height,
  --pressure and --angle takes a number or a range START:STOP:STEP, the values
  START + i*STEP up to STOP and never beyond it; STOP is one of them when a
  value falls on it, to the rounding of its text (0:0.05:0.01 gives 0, 0.01,
  ..., 0.05; 0:1:0.4 gives 0, 0.4, 0.8). The step may not be 0 nor lead away
  from STOP; a sweep may hold at most 100000000 cases and 1000000 (flux,
  height, pressure) combinations. One row is written per case of the product,
  flux outermost, angle innermost. Each combination of flux, height and
  pressure is studied once, however many angles it has.

Input files:
  --input FILE reads one case per row of a CSV file (RFC 4180: quoted fields,
  LF or CRLF line ends; blank lines are skipped) whose header names some of the
  columns flux, height, pressure and angle, in any order. A column the file
  lacks takes the value of its option, or the start value; an option may not
  repeat a column. The file is read, computed and written a batch of rows at a
  time, so it may be of any length; a row may be at most 1048576 bytes long.
  The output has one row per input row, in order, and a last "error" column. A
  row whose fields are not numbers, or whose case fails, is written with its
  input texts and its message in that column (JSON: "input" and "error"); the
  other rows are still computed, the message is also written to standard error
  with the row's line, and the exit status is 1. A malformed file (a quote left
  open, a row too long, UTF-16 text) stops the run with status 2.

Parameter files:
  --params FILE reads "name = value" lines with the names T0, alpha, hDa, hAa,
  hDb, hAb, a, b, Pmin and Pmax; "#" starts a comment, blank lines are skipped,
  and parameters the file leaves out keep the window's start-up values. Lines
  naming flux, height, pressure, angle or wall give those inputs' defaults. An
  unknown name, a name given twice or a value that is not a number is refused
  with its line number. --param NAME=VALUE then sets parameters, in order:
  --param a=0.1 b=0, or --param a=0.1 --param b=0.

Output:
  text (the default for one case given by the options) is a block with units:
  the window's texts (the stored inputs, Ts to 0.1 K, the outcome sentence),
  then every value of the study. csv (the default otherwise, and for --input)
  has the header
    flux,height,pressure,angle,Ts,Th,nh,ns,outcome,critical_grid_angle,
    critical_angle,margin,turning_height,turning_distance,floor_distance,
    wall_height
  on one line. Numbers are written with up to 15 significant digits and ".",
  17 where 15 would round above the largest double; the inputs are the stored
  values and Ts and Th the full stored values. outcome is wall or floor;
  critical_grid_angle is the smallest angle on the window's 1E-5 rad grid that
  reaches the floor, or none; critical_angle is the real angle at which the
  beam grazes the floor and margin the angle minus it; turning_height and
  turning_distance (m) apply to wall, floor_distance (m) to floor; wall_height
  (m, with --wall) is the beam's height at the wall, or floor when it reaches
  the floor before the wall. A field that does not apply is empty. A sweep has
  an error column when some flux, height and pressure fail; a case that fails
  only at its angle, which a sweep cannot know before it writes, has its fields
  empty and its message on standard error.
  json writes an array of objects, all with the same keys: the columns, then
  "input" and "error". Each key holds one type or null: null for a field that
  does not apply, for none and floor, and for the columns of a failed case,
  whose texts as given are under "input" and its message under "error".
  Texts echoed from the input into CSV (a failed row's inputs and message) that
  begin with =, +, -, @, a tab or a carriage return get a leading ' so that a
  spreadsheet does not run them as formulas; numbers are never changed.
  -o FILE writes the output to a temporary file beside FILE and renames it to
  FILE at the end, so a run that fails or is interrupted leaves no half file.
  While a long run goes on, a progress line on standard error says how far it
  is, when standard error is a terminal and --quiet is not given.

Commands:
  caldeor-cli fit --measured FILE --free NAMES fits parameters of the model to
  measured Ts, critical angles, distances or wall heights; caldeor-cli
  calibrate draws parameters from the physics of air (refractivity, heat
  transfer, presets); caldeor-cli view --wall D --field FROM:TO --rows N shows
  what an eye at the beam's height sees through the air: a table of rays, and
  with --image a PNG picture of a target on the wall. Each has its own --help.

Exit status:
  0 every case was computed; 1 some cases failed (their rows say why); 2 a
  malformed option, range, parameter, file or header, refused before any
  output, a malformed input file, no memory left, or output that could not be
  written.

Examples:
  caldeor-cli --flux 500 --height 0.005 --pressure 1 --angle 0.002

  caldeor-cli --flux 0:1000:100 --height 0.002 --angle 0.003 --format json

  caldeor-cli --flux 1000 --height 0.002 --angle 0:0.05:0.0001 --wall 5

  caldeor-cli --input cases.csv --params dry-air.txt --param b=0 -o table.csv
)";

}  // namespace caldeor::cli
