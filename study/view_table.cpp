// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/view_table.h"

#include "study/double_chars.h"
#include "study/number_writing.h"

namespace caldeor {

// Writes a field's rays as CSV text, one row per ray under the shared header. ViewCsv sends the
// angle through DoubleToChars and the optional values through WrittenNumber.
std::string ExactAngleText(double angle) {
  char text[32];
  const auto result = DoubleToChars(text, text + sizeof text, angle);
  return std::string(text, result.ptr);
}

std::string ViewNumberText(const std::optional<double>& x) { return x ? WrittenNumber(*x) : ""; }

const char* MeetsText(RayEnd meets) { return meets == RayEnd::Wall ? "wall" : "floor"; }

std::string ViewCsv(const ViewField& field) {
  std::string out = std::string(kViewColumns) + '\n';
  for (const ViewRay& r : field.rays) {
    // The order must match kViewColumns. Absent values still leave their comma, so each row has
    // seven fields.
    out += ExactAngleText(r.angle) + ',' + MeetsText(r.meets) + ',' +
           ViewNumberText(r.wallHeight) + ',' + ViewNumberText(r.floorDistance) + ',' +
           ViewNumberText(r.turningHeight) + ',' + ViewNumberText(r.turningDistance) + ',' +
           ViewNumberText(r.verticalScale) + '\n';
  }
  return out;
}

}  // namespace caldeor
