// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/view_table.h"

#include <charconv>
#include <system_error>

#include "study/double_chars.h"
#include "study/number_writing.h"

// std::to_chars' plain shortest form on every standard library (libc++ 13 has no to_chars for
// doubles): the shorter of the shortest fixed and scientific texts, the fixed one on a tie.
std::string ExactAngleText(double angle) {
  char fixed[400];  // the longest shortest fixed text, of the smallest subnormal, is 327
  char scientific[32];
  const auto f = DoubleToChars(fixed, fixed + sizeof fixed, angle, std::chars_format::fixed);
  const auto e = DoubleToChars(scientific, scientific + sizeof scientific, angle,
                               std::chars_format::scientific);
  if (f.ec == std::errc() && f.ptr - fixed <= e.ptr - scientific) return std::string(fixed, f.ptr);
  return std::string(scientific, e.ptr);
}

std::string ViewNumberText(const std::optional<double>& x) { return x ? WrittenNumber(*x) : ""; }

const char* MeetsText(RayEnd meets) { return meets == RayEnd::Wall ? "wall" : "floor"; }

std::string ViewCsv(const ViewField& field) {
  std::string out = std::string(kViewColumns) + '\n';
  for (const ViewRay& r : field.rays) {
    out += ExactAngleText(r.angle) + ',' + MeetsText(r.meets) + ',' + ViewNumberText(r.wallHeight) +
           ',' + ViewNumberText(r.floorDistance) + ',' + ViewNumberText(r.turningHeight) + ',' +
           ViewNumberText(r.turningDistance) + ',' + ViewNumberText(r.verticalScale) + '\n';
  }
  return out;
}
