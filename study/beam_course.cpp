// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/beam_course.h"

namespace caldeor {

BeamCourse FollowBeam(const BeamShape& shape, BeamOutcome outcome, double h,
                      std::optional<double> wallDistance) {
  BeamCourse course;
  const double distance = ToDouble(shape.Falling().Distance());
  if (outcome == BeamOutcome::Wall) {
    // A beam that starts level turns where it starts, even where the profile lets it rise a
    // hair before it turns back: the height is kept inside [0, h].
    const Extended top = h;
    const Extended low = shape.LowEnd();
    course.turningHeight =
        ToDouble(shape.Level() || low > top ? top : low < 0 ? Extended(0) : low);
    course.turningDistance = distance;
  } else {
    course.floorDistance = distance;
  }
  if (wallDistance) {
    course.wallHeight = shape.HeightAtDistance(*wallDistance);
    course.reachesFloorFirst = !course.wallHeight;
  }
  return course;
}

}  // namespace caldeor
