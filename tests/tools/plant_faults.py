#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plants single faults, one at a time, and says which the tests catch.

Works on a copy of the committed tree (git archive HEAD) in a temporary folder, so the work tree
is never touched; each fault is a one-place change of a rounding point, a comparison, an order,
a bound, a table entry, a coefficient or a rule of a file format, in the model, the commands,
the study, caldeor-cli or the explorer. Each fault names the suite that must catch it: the
core's tests, the exponential's and the cosine's against MPFR, the study's, the CLI's (which run
the built program) or the explorer's (offscreen). A fault the tests let through is a test to
write.

Run: python3 tests/tools/plant_faults.py [SUITE...] [--fault TEXT...]   (SUITE: core,
functions, study, cli, python, explorer; all when none is named; --fault TEXT plants only the
faults whose names hold TEXT; the core and the study take a minute or two with -j4, the
functions about ten minutes, the windows more)
Exit status 1 when a fault survives.

Only tests of values count: the comparisons of whole outputs with stored text (the examples of
README.md and docs/, the docstrings' examples, docs/validation.md, the view's pictures) are
ctests of their own that this planter never runs, and the Python suite leaves out the pages' and
docstrings' examples, so that a fault caught only by a changed example shows as let through.

     python3 tests/tools/plant_faults.py --check [TOP]
builds and plants nothing: says which faults' texts are no longer in the sources under TOP (the
work tree's top when not named) exactly once, as a fault must be planted in one place; exit
status 1 when one is not.
"""

import os
import signal
import subprocess
import sys
import tempfile

# (what the fault is, file, text there, text planted instead[, suite]); the suite is "core"
# unless named.
FAULTS = [
    ("JQ / alpha stored as a double", "model/thermal.cpp",
     "return ToDouble(Extended(JQ) / parameters_.alpha + parameters_.T0);",
     "return ToDouble(Extended(ToDouble(Extended(JQ) / parameters_.alpha)) + parameters_.T0);"),
    ("the profile's partial sum stored as a double", "model/thermal.cpp",
     "const Extended partial = first + p.T0;",
     "const Extended partial = Extended(ToDouble(first + p.T0));"),
    ("the height sum stored as a double", "model/thermal.cpp",
     "const Extended s = Extended(h) + z0;",
     "const Extended s = Extended(ToDouble(Extended(h) + z0));"),
    ("the exponentials summed before T0", "model/thermal.cpp",
     "return ToDouble(partial + second);",
     "(void)partial;\n  return ToDouble((first + second) + p.T0);"),
    ("the grazing factor as a double literal", "model/optical.cpp",
     "static const Extended factor = Extended::Scaled(0x800000000001684Au, -63);",
     "static const Extended factor = Extended(1.00000000000001);"),
    ("the bisection's >= as >", "model/thermal.h",
     "? AirTemperature(0, mid) >= target", "? AirTemperature(0, mid) > target"),
    ("the filter sure of 'below' without a margin", "model/profile_filter.h",
     "if (target_ - profile > margin)", "if (target_ - profile > 0)"),
    ("the filter sure of 'at or above' without a margin", "model/profile_filter.h",
     "if (profile - target_ > margin)", "if (profile - target_ > 0)"),
    ("the filter's margin without the magnitude's share", "model/profile_filter.h",
     "const double margin = magnitude * (largest * 0x1p-50 + 0x1p-38) + targetGap_;",
     "const double margin = targetGap_;"),
    ("the filter sure where a decay height is infinite", "model/profile_filter.h",
     "std::isfinite(p.hDa) && ", ""),
    ("the filter sure by sign whatever the amplitudes' signs", "model/profile_filter.h",
     "atOrAboveBySign_(target <= p.T0 && p.hAa >= 0 && p.hAb >= 0)",
     "atOrAboveBySign_(target <= p.T0)"),
    ("the filter's verdicts swapped", "model/profile_filter.h",
     "if (profile - target_ > margin) return Verdict::kAtOrAbove;",
     "if (profile - target_ > margin) return Verdict::kBelow;"),
    ("the bisection returns lo", "model/thermal.h", "  return mid;\n}", "  return lo;\n}"),
    ("30 bisection steps", "model/thermal.h",
     "for (int step = 0; step < kBisectionSteps; ++step) {",
     "for (int step = 1; step < kBisectionSteps; ++step) {"),
    ("the index's numerator stored as a double", "model/optical.cpp",
     "return ToDouble((Extended(p.a) * P + Extended(p.b) * P * P) / T + 1);",
     "return ToDouble(Extended(ToDouble(Extended(p.a) * P + Extended(p.b) * P * P)) / T + 1);"),
    ("the index's quotient stored as a double", "model/optical.cpp",
     "return ToDouble((Extended(p.a) * P + Extended(p.b) * P * P) / T + 1);",
     "return ToDouble(Extended(ToDouble((Extended(p.a) * P + Extended(p.b) * P * P) / T)) + 1);"),
    ("the decision's > as >=", "model/optical.cpp", "* CosK > ns ?", "* CosK >= ns ?"),
    ("the decision's product stored as a double", "model/optical.cpp",
     "return Extended(nh) * CosK > ns ?", "return Extended(ToDouble(Extended(nh) * CosK)) > ns ?"),
    ("the cosine stored as a double before the factor", "model/optical.cpp",
     "return ToDouble(Cos(Teta) * GrazingFactor());",
     "return ToDouble(Extended(ToDouble(Cos(Teta))) * GrazingFactor());"),
    ("Quantize's product stored as a double", "commands/rounding.cpp",
     "const Extended product = Extended(v) * steps;",
     "const Extended product = Extended(ToDouble(Extended(v) * steps));"),
    ("Quantize's quotient stored as a double", "commands/rounding.cpp",
     "return Extended(RoundToInteger(product)) / steps;",
     "return Extended(ToDouble(Extended(RoundToInteger(product)) / steps));"),
    ("ties rounded away from zero", "commands/rounding.cpp",
     "if (remainder > half || (remainder == half && (magnitude & 1u) != 0)) ++magnitude;",
     "if (remainder >= half) ++magnitude;"),
    ("the pressure quantised before it is clamped", "commands/run_acceptance.cpp",
     "  if (P < parameters.Pmin) P = parameters.Pmin;\n"
     "  if (P > parameters.Pmax) P = parameters.Pmax;\n"
     "  return ToDouble(Quantize(P, kPressureSteps));",
     "  P = ToDouble(Quantize(P, kPressureSteps));\n"
     "  if (P < parameters.Pmin) P = parameters.Pmin;\n"
     "  if (P > parameters.Pmax) P = parameters.Pmax;\n"
     "  return P;"),
    ("the pressure bounds applied in the other order", "commands/run_acceptance.cpp",
     "  if (P < parameters.Pmin) P = parameters.Pmin;\n"
     "  if (P > parameters.Pmax) P = parameters.Pmax;",
     "  if (P > parameters.Pmax) P = parameters.Pmax;\n"
     "  if (P < parameters.Pmin) P = parameters.Pmin;"),
    ("the flux box rewritten at zero", "commands/run_command.cpp",
     'if (typedJQ < kFluxMin) show("Edit4", kFluxMin);',
     'if (typedJQ <= kFluxMin) show("Edit4", kFluxMin);'),
    ("Ts shown to 0.01 K", "commands/run_command.cpp",
     'show("Edit5", Quantize(run.Ts, kTemperatureSteps));',
     'show("Edit5", Quantize(run.Ts, 100));'),
    ("the angle read before the air temperature", "commands/run_command.cpp",
     "  run.Th = thermal.HeightTemperature(run.h, run.JQ);\n\n"
     "  // The angle is read only now, after the air temperature.\n"
     '  run.Teta = AcceptAngle(ReadBox(boxes, "Edit17", separator));',
     '  run.Teta = AcceptAngle(ReadBox(boxes, "Edit17", separator));\n'
     "  run.Th = thermal.HeightTemperature(run.h, run.JQ);\n"),
    ("a pressure-bound label showing the stored value", "commands/calibration_commands.cpp",
     "if (entry.mirror != nullptr) boxes.SetText(entry.mirror, boxes.Text(entry.control));",
     "if (entry.mirror != nullptr)\n"
     "      boxes.SetText(entry.mirror, FormatNumber(parameters.*entry.member, separator));"),
    ("the test reading the flux first", "commands/calibration_commands.cpp",
     '  const double height = ReadBox(boxes, "Edit10", separator);\n'
     '  const double flux = ReadBox(boxes, "Edit9", separator);',
     '  const double flux = ReadBox(boxes, "Edit9", separator);\n'
     '  const double height = ReadBox(boxes, "Edit10", separator);'),
    ("the test clamping the flux as the Run does", "commands/calibration_commands.cpp",
     'const double flux = ReadBox(boxes, "Edit9", separator);',
     'const double flux = ReadBox(boxes, "Edit9", separator) > 1000 ? 1000 : '
     'ReadBox(boxes, "Edit9", separator);'),
    ("P times P rounded to double", "model/optical.cpp",
     "Extended(p.b) * P * P) / T + 1);", "Extended(p.b) * (P * P)) / T + 1);"),
    ("0.5 <= |x| < 1 rounded to 0", "commands/rounding.cpp",
     "if (shift > 64) return 0;", "if (shift >= 64) return 0;"),
    ("the angle's upper bound a step too high", "commands/run_inputs.h",
     "inline constexpr double kAngleMax = 0.05;", "inline constexpr double kAngleMax = 0.05001;"),
    # The number text: the scan, the shortcut, the exact reader and the writer.
    ("a lone separator read as a number", "commands/number_scan.h",
     "if (out.integer.empty() && out.fraction.empty()) return false;", ""),
    ("a separator matched by its first byte alone", "commands/number_scan.h",
     "      (separator.size() == 1 ||\n"
     "       std::memcmp(p + 1, separator.data() + 1, separator.size() - 1) == 0)) {",
     "      (separator.size() >= 1)) {"),
    ("the exponent's sign lost", "commands/number_scan.h",
     "out.exponent = below ? -exponent : exponent;",
     "out.exponent = below && false ? -exponent : exponent;"),
    ("the shortcut's powers one beyond 5^27", "commands/decimal_reader.h",
     "inline constexpr int kShortcutPower = 27;", "inline constexpr int kShortcutPower = 28;"),
    ("the exact reader's ties rounded away from zero", "commands/decimal_reader.cpp",
     "if (half && (sticky || (m & 1u) != 0)) {", "if (half) {"),
    ("the exact reader's digits past those kept ignored", "commands/decimal_reader.cpp",
     "if (c != '0') dropped = true;", "(void)c;"),
    ("fixed notation from 1E-4 down", "commands/number_text.cpp",
     "if (exponent >= -3 && exponent <= 15) {", "if (exponent >= -4 && exponent <= 15) {"),
    ("the fast digits' ties rounded up", "commands/number_text_digits.cpp",
     "(AnyBitBelow(scaled, shift - 1) || (q & 1u) != 0)",
     "(AnyBitBelow(scaled, shift - 1) || true)"),
    # The exponential, the cosine and the arcsine, against MPFR.
    ("the exponential's table entry 2^(320/4096) off in its 56th bit", "model/exp2_table.h",
     "MakeU128(0x871F61969E8D1010U, 0x3A1727C57B52A956U)",
     "MakeU128(0x871F61969E8D1110U, 0x3A1727C57B52A956U)", "functions"),
    ("the exponential's last table entry, 2^(4095/4096), off in its 60th bit",
     "model/exp2_table.h", "MakeU128(0xFFF4E91BFF1B8C3DU, 0x88338E0EBF284A4EU)",
     "MakeU128(0xFFF4E91BFF1B8C2DU, 0x88338E0EBF284A4EU)", "functions"),
    ("the exponential's coefficient 1/3! off in its 28th bit", "model/function_tables.h",
     "kExpTailCoefficients[5] = {\n    0xAAAAAAAAAAAAAAABU,",
     "kExpTailCoefficients[5] = {\n    0xAAAAAABAAAAAAAABU,", "functions"),
    ("the exponential's ln 2/4096 off in its 88th bit", "model/function_tables.h",
     "MakeU128(0xB17217F7D1CF79ABU, 0xC9E3B39803F2F6AFU)",
     "MakeU128(0xB17217F7D1CF79ABU, 0xC9E3B29803F2F6AFU)", "functions"),
    ("the native exponential reading its argument's exponent one binade off",
     "model/extended_native.h", "(top & 0x7fff) - 16383 - 63", "(top & 0x7fff) - 16382 - 63"),
    ("the exponential's rounding test without its margin", "model/exponential.h",
     "inline constexpr std::uint64_t kFastErrorUnits = std::uint64_t{1} << 24;",
     "inline constexpr std::uint64_t kFastErrorUnits = 0;", "functions"),
    ("the cosine's coefficient 1/6! off in its 56th bit", "model/function_tables.h",
     "MakeU128(0x005B05B05B05B05BU, 0x05B05B05B05B05B0U)",
     "MakeU128(0x005B05B05B05B15BU, 0x05B05B05B05B05B0U)", "functions"),
    ("the small cosine's coefficient 1/6! off in its 32nd bit", "model/function_tables.h",
     "kCosSmallTail[5] = {\n    0xB60B60B60B60B60BU,",
     "kCosSmallTail[5] = {\n    0xB60B60B61B60B60BU,", "functions"),
    ("the cosine's rounding test without its margin", "model/cosine.cpp",
     "constexpr std::uint64_t kFastErrorUnits = 32;", "constexpr std::uint64_t kFastErrorUnits = 0;",
     "functions"),
    ("a word of 2/pi off", "model/function_tables.h", "0xFE5163ABDEBBC561U", "0x0E5163ABDEBBC561U",
     "functions"),
    ("the arcsine's coefficients from a wrong recurrence", "model/arcsine.cpp",
     "MulSmall(c, 2 * n - 1), 2 * n), 2 * n - 1), 2 * n + 1);",
     "MulSmall(c, 2 * n - 1), 2 * n), 2 * n - 1), 2 * n + 2);", "functions"),
    # The study.
    ("no critical grid angle when only the last step reaches the floor", "study/critical_angle.cpp",
     "if (first > kAngleGridSteps) return std::nullopt;",
     "if (first >= kAngleGridSteps) return std::nullopt;", "study"),
    ("the critical angle without the grazing factor's share", "study/critical_angle.cpp",
     "((Extended(nh) - ns) + Extended(nh) * e)", "((Extended(nh) - ns) + Extended(nh) * e * 0)",
     "study"),
    ("the turning point's bracket kept on the wrong side", "study/turning_point.cpp",
     "    if (s.excess < 0) {\n      lo = z;\n    } else {\n      hi = z;\n    }",
     "    if (s.excess < 0) {\n      hi = z;\n    } else {\n      lo = z;\n    }", "study"),
    ("a parameter file's line numbers from 0", "study/parameter_file.cpp",
     "  int lineNumber = 0;", "  int lineNumber = -1;", "study"),
    # The fit.
    ("the degrees of freedom without the free parameters", "study/fit.cpp",
     "result.degreesOfFreedom = static_cast<int>(n - p);",
     "result.degreesOfFreedom = static_cast<int>(n);", "study"),
    ("errors from the scatter with no degree of freedom left", "study/fit.cpp",
     "(weighted || result.degreesOfFreedom > 0);", "(weighted || result.degreesOfFreedom >= 0);",
     "study"),
    ("errors scaled by the scatter though sigmas are given", "study/fit.cpp",
     "const double variance = weighted ? 1.0 : result.chi2 / result.degreesOfFreedom;",
     "const double variance = result.chi2 / result.degreesOfFreedom;", "study"),
    ("a logarithm's error not taken back to the parameter", "study/fit.cpp",
     "const double slope = KeptPositive(free[a]) ? result.parameters[a].value : 1.0;",
     "const double slope = 1.0;", "study"),
    ("one iteration past the limit", "study/fit.cpp",
     "if (iteration >= options.maxIterations) {", "if (iteration > options.maxIterations) {",
     "study"),
    # The measurements' reading.
    ("a lone CR at the end kept in the last field", "study/csv_text.cpp",
     "!(text[i] == '\\r' && (i + 1 == n || text[i + 1] == '\\n'))) {",
     "!(text[i] == '\\r' && (i + 1 < n && text[i + 1] == '\\n'))) {", "study"),
    ("one missing sigma column among several let through", "study/measurements.cpp",
     "everySigma = everySigma && hasSigma[q];", "everySigma = true;", "study"),
    ("a wall of 0 refused in measurements", "study/wall_distance.cpp",
     "if (!(std::isfinite(D) && D >= 0))", "if (!(std::isfinite(D) && D > 0))", "study"),
    ("a measured row a Run would clamp or round let through", "study/measurements.cpp",
     "  if (stored == value) return stored;", "  if (stored == value || input != 2) return stored;",
     "cli"),
    ("quantities of one unit refused without sigmas", "study/measurements.cpp",
     "  if (units.size() > 1 && !everySigma) {", "  if (measuredColumns > 1 && !everySigma) {",
     "cli"),
    ("the residuals' overflow taken for no influence", "study/fit.cpp",
     "  if (!std::isfinite(SumOfSquares(f))) {", "  if (false) {", "cli"),
    # The one rule for text files.
    ("UTF-16 without its mark, little-endian, let through", "study/text_file.cpp",
     "if (start.size() >= 2 && nul(0) != nul(1)) {", "if (start.size() >= 2 && nul(0)) {",
     "study"),
    ("a NUL kept in a message", "study/shown_text.cpp",
     "bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }",
     "bool IsControl(unsigned char c) { return (c > 0 && c < 0x20) || c == 0x7F; }", "study"),
    ("a surrogate kept as UTF-8 in a message", "study/shown_text.cpp",
     "    if (lead == 0xED) high = 0x9F;\n", "", "study"),
    # caldeor-cli's files and the explorer's readouts.
    ("a quote in a CSV field written once", "cli/csv_writer.cpp",
     "    if (c == '\"') out += '\"';\n", "", "cli"),
    ("a line end inside quotes not counted as a line", "cli/csv_reader.cpp",
     "            Get();\n          }\n          field += static_cast<char>(c);",
     "            Get();\n          }\n          field += static_cast<char>(c);\n"
     "          if (c == '\\n') --line_;", "cli"),
    ("calibrate refractivity keeps the set's b", "cli/calibrate_command.cpp",
     "      set.parameters.b = 0;\n", "", "cli"),
    ("a preset taken with heat", "cli/calibrate_command.cpp",
     "if (o.preset && (refractivity || heat)) {", "if (o.preset && refractivity) {", "cli"),
    ("fit without the wall of --params", "study/measurements.cpp",
     "    defaults.wall = ReadWallDistance(wall->second);\n", "", "cli"),
    ("fit without the height of --params", "study/measurements.cpp",
     "text(\"height\", kStartHeight.text)", "std::string(kStartHeight.text)", "cli"),
    ("fit's --param one word at a time", "cli/fit_command.cpp",
     "      ->type_name(\"NAME=VALUE...\");", "      ->type_name(\"NAME=VALUE\")->allow_extra_args(false);",
     "cli"),
    ("an unknown preset's names joined by line ends", "study/calibration_presets.cpp",
     "names += (names.empty() ? \"\" : \"; \") + preset.name;",
     "names += \"\\n  \" + preset.name;", "cli"),
    ("a file of exactly the size limit refused", "cli/input_files.cpp",
     "  if (text.size() > maxBytes) {", "  if (text.size() >= maxBytes) {", "cli"),
    ("a failed rename taken for success", "study/file_writer.cpp",
     "  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);",
     "  ::rename(temporary_.c_str(), target_.c_str());", "study"),
    ("SIGXFSZ left to end a writing process", "study/file_writer.cpp",
     "  if (openWriters++ > 0) return;", "  if (openWriters++ >= 0) return;", "study"),
    ("a failed sync taken for success", "study/file_writer.cpp",
     "  if (!direct_ && ::fsync(fd_) != 0) Fail(errno);", "  if (!direct_) ::fsync(fd_);", "cli"),
    ("a signal ignored since the start caught while writing", "study/file_writer.cpp",
     "    if (previousActions[i].sa_handler == SIG_IGN) continue;\n", "", "cli"),
    ("a replaced file's permissions not kept", "study/file_writer.cpp",
     "if (::fchmod(fd_, status.st_mode & 07777) != 0) {", "if (::fchmod(fd_, 0644) != 0) {",
     "cli"),
    ("a symbolic link replaced by a file", "study/file_writer.cpp",
     "    : target_(FollowLinks(path)) {", "    : target_(path.empty() ? FollowLinks(path) : path) {",
     "cli"),
    ("a FIFO replaced by a regular file", "study/file_writer.cpp",
     "  if (exists && !S_ISREG(status.st_mode)) {", "  if (exists && S_ISCHR(status.st_mode)) {",
     "cli"),
    ("SIGXFSZ ends caldeor-cli", "cli/main.cpp", "  std::signal(SIGXFSZ, SIG_IGN);\n", "", "cli"),
    ("the explorer writes into a device", "explorer/file_access.cpp",
     "caldeor::SpecialTarget::kRefuse);", "caldeor::SpecialTarget::kWriteDirectly);", "explorer"),
    ("a FIFO read as a set or as measurements", "explorer/file_access.cpp",
     "  if (!S_ISREG(status.st_mode)) {\n    return refuse(",
     "  if (S_ISDIR(status.st_mode)) {\n    return refuse(",
     "explorer"),
    ("SIGXFSZ ends the explorer", "explorer/explorer_window.cpp",
     "  std::signal(SIGXFSZ, SIG_IGN);\n", "", "explorer"),
    ("Remove takes the case after a difference column's", "explorer/kept_cases_model.cpp",
     "  return (column - 1) / 2;", "  return column / 2;", "explorer"),
    ("kept cases named past Z without the carry", "study/kept_case.cpp",
     "for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) {",
     "for (std::size_t n = index + 1; n > 0; n /= 26) {", "study"),
    ("a fit applied whole, over the edits made while it ran", "explorer/window_lab.cpp",
     "SetParameters(WithFitted(session_.Parameters(), result));", "SetParameters(result.fitted);",
     "explorer"),
    ("a fit started from the set as the dialog opened", "explorer/fit_dialog.cpp",
     "  const Start now = startSource_();", "  static const Start now = startSource_();",
     "explorer"),
    # The Python module.
    ("a streamed chunk one row short", "python/caldeor/_study.py",
     "end = min(table.size, begin + int(rows))", "end = min(table.size, begin + int(rows) - 1)",
     "python"),
    ("every streamed chunk studies the first rows", "python/caldeor/_study.py",
     "table.rows(begin, end)", "table.rows(0, end - begin)", "python"),
    ("a result shares the caller's set", "python/caldeor/_parameters.py",
     "    result = Parameters()\n    if params is not None:\n        result._assign(params)\n"
     "    return result", "    if params is not None:\n        return params\n    return Parameters()",
     "python"),
    ("degrees Celsius from 273 K", "study/celsius.h",
     "kZeroCelsius = 273.15;", "kZeroCelsius = 273.0;", "explorer"),
    # The calibrations from the physics of air.
    ("a dew point's enhancement factor taken at the air temperature", "study/air_refractivity.cpp",
     "return EnhancementFactor(air.pressure, SaturationTemperature(air))",
     "return EnhancementFactor(air.pressure, air.temperature)", "study"),
    ("a vapour mole fraction above 0.2 let through", "study/air_refractivity.cpp",
     "if (xv > kMaxVapourMoleFraction) {", "if (xv > 1) {", "study"),
    ("the ice branch's second exponent", "study/air_refractivity.cpp",
     "A2 * (1 - std::pow(theta, -1.25))", "A2 * (1 - std::pow(theta, -1.5))", "study"),
    ("the Rayleigh number without the Prandtl number", "study/plate_heat_transfer.cpp",
     "/ (air.nu * air.nu) * air.Pr;", "/ (air.nu * air.nu);", "study"),
    ("calibrate's --frost-point not handed to the air", "cli/calibrate_command.cpp",
     "      o.air.frostPoint = o.frostPoint;\n", "", "cli"),
    ("the Dry air preset missing from the catalog", "study/calibration_presets.cpp",
     "  presets.push_back({std::string(kDryAirPreset),", "  if (false) presets.push_back({std::string(kDryAirPreset),", "cli"),
    # Caught by the examples of the pages alone before their values were tested.
    ("the air's specific heat 1005 J/(kg K)", "study/plate_heat_transfer.cpp",
     "kSpecificHeat = 1007;", "kSpecificHeat = 1005;", "study"),
    ("the viscosity's Sutherland constant 111.4 K", "study/plate_heat_transfer.cpp",
     "kViscosityS = 110.4;", "kViscosityS = 111.4;", "study"),
    ("the conductivity's Sutherland constant 198 K", "study/plate_heat_transfer.cpp",
     "kConductivityS = 194;", "kConductivityS = 198;", "study"),
    ("the air's density with Ciddor's gas constant", "study/plate_heat_transfer.cpp",
     "kGasConstant = 8.314462618;", "kGasConstant = 8.314510;", "study"),
    ("the laminar correlation's 0.54 as 0.541", "study/plate_heat_transfer.cpp",
     "0.54 * std::pow(Ra, 0.25)", "0.541 * std::pow(Ra, 0.25)", "study"),
    ("the fit report's chi^2/dof to three digits", "cli/fit_report.cpp",
     "Short(result.chi2 / result.degreesOfFreedom, Digits::Four)",
     "Short(result.chi2 / result.degreesOfFreedom, Digits::Three)", "cli"),
    ("the fit report's correlations to two decimals", "cli/fit_report.cpp",
     "\"%+.3f\"", "\"%+.2f\"", "cli"),
    ("the fit report's standard errors without their unit", "cli/fit_report.cpp",
     "Short(*p.error, Digits::Three) + \" \" + UnitOfParameter(p.name)",
     "Short(*p.error, Digits::Three) + \" \"", "cli"),
    ("the fit report's iterations one too many", "cli/fit_report.cpp",
     "std::to_string(result.iterations) + \" iterations",
     "std::to_string(result.iterations + 1) + \" iterations", "cli"),
    ("the text block's turning distance showing the turning height", "cli/text_writer.cpp",
     "Line(out, \"turning distance\", Number(*s.turningDistance), \"m\");",
     "Line(out, \"turning distance\", Number(*s.turningHeight), \"m\");", "cli"),
    ("the view text's lowest height glued to its unit", "cli/view_command.cpp",
     "WrittenNumber(*field.lowestHeight) + \" m\"", "WrittenNumber(*field.lowestHeight) + \"m\"",
     "cli"),
    ("an inverted band's highest wall height taken from its last ray", "study/view_field.cpp",
     "band->highHeight = std::max(band->highHeight, z);", "band->highHeight = z;", "cli"),
    ("a field's angles kept to 11 digits below the step", "study/view_field.cpp",
     "std::pow(10.0, 12 - std::floor", "std::pow(10.0, 11 - std::floor", "study"),
    ("the view text's inverted bands up to their lowest height", "cli/view_command.cpp",
     "WrittenNumber(b.highHeight) + \" m upside down",
     "WrittenNumber(b.lowHeight) + \" m upside down", "cli"),
]

# What each suite builds and the programs it runs, relative to the build folder; the windows need
# no display.
SUITES = {
    "core": (["caldeor_core_tests"], [["tests/caldeor_core_tests", "--gtest_brief=1"]]),
    "functions": (["caldeor_function_tests"], [["tests/caldeor_function_tests",
                                                "--gtest_brief=1"]]),
    "study": (["caldeor_study_tests"], [["tests/caldeor_study_tests", "--gtest_brief=1"]]),
    "cli": (["caldeor-cli", "caldeor_cli_tests"], [["tests/cli/caldeor_cli_tests",
                                                   "--gtest_brief=1"]]),
    "python": (["caldeor_python", "caldeor-cli"],
               [["/usr/bin/python3", "-m", "pytest", "-q", "-p", "no:cacheprovider",
                 "-k", "not test_page_examples and not test_docstring_examples",
                 "../tests/python"]]),
    "explorer": (["caldeor_explorer_faults_tests", "caldeor_explorer_kept_cases_tests",
                  "caldeor_explorer_file_tests", "caldeor_explorer_lab_tests"],
                 [["tests/explorer/caldeor_explorer_faults_tests"],
                  ["tests/explorer/caldeor_explorer_kept_cases_tests"],
                  ["tests/explorer/caldeor_explorer_file_tests"],
                  ["tests/explorer/caldeor_explorer_lab_tests"]]),
}


def DefaultSignals():
    # A planter started in the background of a shell without job control ignores SIGINT; the
    # tests of signals must see them as a user's shell gives them.
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
        signal.signal(number, signal.SIG_DFL)


def Run(command, cwd, env=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, errors="replace",
                          env=env, preexec_fn=DefaultSignals)


def RunSuite(suite, build, env):
    """The names of the suite's tests that fail, and whether a program failed without naming
    one (a crash)."""
    failed, unnamed = [], False
    for program, *arguments in SUITES[suite][1]:
        result = Run([os.path.join(build, program)] + arguments, build, env)
        names = Failed(result.stdout)
        failed += names
        unnamed = unnamed or (result.returncode != 0 and not names)
    return set(failed), unnamed


def Build(tree, targets):
    return Run(["cmake", "--build", "build", "-j4", "--target"] + targets, tree)


def Failed(output):
    """The failing tests' names, from GoogleTest's, Qt Test's or pytest's report."""
    names = set()
    for line in output.splitlines():
        if line.startswith("[  FAILED  ]") and "(" in line:
            names.add(line.split()[3])
        elif line.startswith("FAIL!  : "):
            names.add(line.split()[2].split("(")[0])
        elif line.startswith("FAILED ") and "::" in line:
            names.add(line.split()[1].split("::", 1)[1])
    return sorted(names)


def Unplantable(top):
    """The faults whose text is not in their file exactly once, each with how often it is."""
    found = []
    for name, path, text, *_ in FAULTS:
        try:
            count = open(os.path.join(top, path), encoding="utf-8").read().count(text)
        except OSError:
            count = 0
        if count != 1:
            found.append((name, path, count))
    return found


def Check(top):
    unplantable = Unplantable(top)
    for name, path, count in unplantable:
        print("%s: %s: its text is there %d times, not once" % (path, name, count))
    return 1 if unplantable else 0


def main():
    if sys.argv[1:2] == ["--check"] and len(sys.argv) <= 3:
        top = sys.argv[2] if len(sys.argv) == 3 else Run(
            ["git", "rev-parse", "--show-toplevel"], os.getcwd()).stdout.strip()
        return Check(top)
    arguments = sys.argv[1:]
    # --fault TEXT (again for more): only the faults whose names hold one of the texts.
    chosen = [arguments[i + 1] for i, a in enumerate(arguments[:-1]) if a == "--fault"]
    arguments = [a for i, a in enumerate(arguments)
                 if a != "--fault" and (i == 0 or arguments[i - 1] != "--fault")]
    wanted = arguments or list(SUITES)
    unknown = [suite for suite in wanted if suite not in SUITES]
    if unknown:
        print("unknown suite:", ", ".join(unknown), "(" + ", ".join(SUITES) + ")")
        return 2
    faults = [fault + ("core",) if len(fault) == 4 else fault for fault in FAULTS]
    faults = [fault for fault in faults if fault[4] in wanted
              and (not chosen or any(text in fault[0] for text in chosen))]
    top = Run(["git", "rev-parse", "--show-toplevel"], os.getcwd()).stdout.strip()
    with tempfile.TemporaryDirectory(prefix="caldeor-faults-") as tree:
        archive = subprocess.run(["git", "archive", "HEAD"], cwd=top, capture_output=True,
                                 check=True).stdout
        subprocess.run(["tar", "-x", "-C", tree], input=archive, check=True)
        windows = "ON" if "explorer" in wanted else "OFF"
        configure = Run(["cmake", "-S", ".", "-B", "build", "-DCALDEOR_BUILD_UI=" + windows,
                         "-DCALDEOR_BUILD_EXPLORER=" + windows,
                         "-DCALDEOR_BUILD_CLI=" + ("ON" if {"cli", "explorer", "python"}
                                                   & set(wanted)
                                                   else "OFF"),
                         "-DCALDEOR_BUILD_PYTHON=" + ("ON" if "python" in wanted else "OFF"),
                         "-DCALDEOR_BUILD_BENCHMARKS=OFF",
                         "-DCALDEOR_CHECK_PACKAGE=OFF", "-DCALDEOR_DIFFERENTIAL=OFF",
                         "-DCALDEOR_WARNINGS_AS_ERRORS=ON"], tree)
        targets = sorted({target for suite in wanted for target in SUITES[suite][0]})
        if configure.returncode != 0 or Build(tree, targets).returncode != 0:
            print(configure.stdout[-2000:], configure.stderr[-2000:])
            return 2
        build = os.path.join(tree, "build")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", PYTHONDONTWRITEBYTECODE="1",
                   PYTHONPATH=os.path.join(build, "python"),
                   CALDEOR_CLI=os.path.join(build, "cli", "caldeor-cli"))
        # A test that fails with no fault planted says nothing of a fault: it is left out.
        broken = {}
        for suite in wanted:
            broken[suite], unnamed = RunSuite(suite, build, env)
            if unnamed:
                print("the %s suite fails with no fault planted" % suite)
                return 2
            if broken[suite]:
                print("failing with no fault planted, not counted:",
                      ", ".join(sorted(broken[suite])))
        survivors = []
        for name, path, text, planted, suite in faults:
            file = os.path.join(tree, path)
            original = open(file, encoding="utf-8").read()
            if original.count(text) != 1:
                print("no longer there, mend the table:", name)
                survivors.append(name)
                continue
            open(file, "w", encoding="utf-8").write(original.replace(text, planted))
            built = Build(tree, SUITES[suite][0])
            if built.returncode != 0:
                print("does not build, mend the table:", name)
                survivors.append(name)
            else:
                failed, unnamed = RunSuite(suite, build, env)
                failed -= broken[suite]
                caught = bool(failed) or unnamed
                if not caught:
                    survivors.append(name)
                print("%-8s %-8s %s%s" % ("caught" if caught else "SURVIVED", suite,
                                          name, (": " + ", ".join(sorted(failed))) if failed
                                          else ""))
            open(file, "w", encoding="utf-8").write(original)
            os.utime(file)  # newer than the planted fault's object, so it is built again
        print("%d faults, %d let through" % (len(faults), len(survivors)))
        return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
