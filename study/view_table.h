// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "study/view_field.h"

namespace caldeor {

// The rays of a field as the programs write them, one rule for caldeor-cli view and the
// explorer's export.
//   ViewCsv(field) -> "angle,meets,wall_height,...\n-0.004,wall,1.90197620080041,,,,0.99...\n"

// The columns, in their order.
inline constexpr const char* kViewColumns =
    "angle,meets,wall_height,floor_distance,turning_height,turning_distance,vertical_scale";

// An angle with the fewest digits that read back as the same double: 0.0025, -4e-05.
std::string ExactAngleText(double angle);
// A length or a scale as the study writes numbers (15 significant digits); empty for none.
std::string ViewNumberText(const std::optional<double>& x);
// "wall" or "floor".
const char* MeetsText(RayEnd meets);

// The header line and one line per ray; a value that does not apply is empty.
std::string ViewCsv(const ViewField& field);

}  // namespace caldeor
