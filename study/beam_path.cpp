// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extended.h"
#include "study/beam_shape.h"
#include "study/beam_study.h"
#include "study/index_profile.h"

namespace caldeor {

namespace {

constexpr int kPointsPerPanel = 24;

class PathBuilder {
 public:
  explicit PathBuilder(std::optional<double> wall) : wall_(wall) {}

  // Adds a point unless the wall has been passed; false once the path has ended at the wall.
  bool Add(Extended x, Extended z) {
    if (done_) return false;
    points_.push_back({ToDouble(x), ToDouble(z)});
    return true;
  }
  bool Beyond(Extended x) const { return wall_ && Extended(*wall_) < x; }
  void End(double x, double z) {
    if (done_) return;
    points_.push_back({x, z});
    done_ = true;
  }
  bool Done() const { return done_; }
  std::vector<PathPoint> Take() { return std::move(points_); }

 private:
  std::optional<double> wall_;
  std::vector<PathPoint> points_;
  bool done_ = false;
};

}  // namespace

std::vector<PathPoint> BeamPath(const BeamStudy& study, const ModelParameters& parameters) {
  const BeamConditions& c = study.conditions;
  const IndexProfile profile(parameters, c.P, c.z0, Extended(c.nh) * study.CosK);
  const BeamShape shape(profile, c.h, c.nh, study.outcome);
  const std::optional<double> wall = study.wallDistance;
  PathBuilder path(wall);
  const auto endAtWall = [&] {
    if (study.wall && !study.wall->reachesFloorFirst) path.End(*wall, study.wall->height);
  };

  if (shape.Level()) {
    path.Add(0, c.h);
    if (wall) path.End(*wall, c.h);
    return path.Take();
  }

  // The falling stretch, from the source down to the low end.
  const BeamBranch& falling = shape.Falling();
  const Extended fallen = falling.Distance();
  std::vector<std::pair<Extended, Extended>> down;  // (z, distance from the low end)
  falling.Sample(kPointsPerPanel, [&](Extended z, Extended x) { down.emplace_back(z, x); });
  if (down.empty() || !(down.back().first == Extended(c.h)))
    down.emplace_back(Extended(c.h), fallen);
  for (auto it = down.rbegin(); it != down.rend(); ++it) {
    const Extended x = fallen - it->second;
    if (path.Beyond(x)) {
      endAtWall();
      return path.Take();
    }
    path.Add(x, it->first);
  }
  if (study.outcome == BeamOutcome::Floor) {
    if (shape.LowEnd() > 0) path.Add(fallen, 0);
    return path.Take();
  }

  // The rising stretch, up to the starting height or on to the wall.
  const Extended reach = wall && Extended(*wall) > fallen ? Extended(*wall) - fallen : Extended(0);
  const BeamBranch rising = shape.Rising(reach);
  bool first = true;
  rising.Sample(kPointsPerPanel, [&](Extended z, Extended x) {
    if (first) {  // the turning point, already added
      first = false;
      return;
    }
    if (path.Done()) return;
    const Extended at = fallen + x;
    if (path.Beyond(at)) {
      endAtWall();
      return;
    }
    if (!wall && z > Extended(c.h)) return;
    path.Add(at, z);
  });
  endAtWall();
  return path.Take();
}

}  // namespace caldeor
