// SPDX-License-Identifier: GPL-3.0-or-later
// The eye's view for Python: the rays of caldeor.view and the picture of caldeor.render_view
// (caldeor/_view.py gives them their NumPy face).
#include "python/view_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "study/failure.h"
#include "study/beam_study.h"
#include "study/ordered_pipeline.h"
#include "study/parameter_file.h"
#include "study/text_reading.h"
#include "study/view_field.h"
#include "study/view_picture.h"
#include "study/wall_distance.h"

namespace caldeor::python {

namespace py = pybind11;

namespace {

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Checks NumPy inputs and Python texts, runs the ray tracing or picture rendering with the GIL
// released, and copies the results into new arrays. View splits its elements into chunks for
// RunOrdered; each element writes its own slot in the preallocated columns, so the chunks share no
// output and need no lock. Render makes one RenderView call for the whole picture. A Failure from
// the study code reaches Python as a ValueError carrying its message, raised once the GIL is held
// again.
constexpr int64_t kCasesPerChunk = 256;
// Marks a value that does not apply, in the wall input as well as in the output columns.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

double Or(const std::optional<double>& x) { return x ? *x : kNone; }

// Needs texts that hold for the whole call, since it names all three in the error. View's
// per-element path calls CaseAir directly, so its errors carry the Failure's message alone.
RayAir AirOf(const std::string& flux, const std::string& height, const std::string& pressure,
             const ModelParameters& parameters) {
  try {
    return CaseAir(StudyConditions(flux, height, pressure, parameters), parameters);
  } catch (const Failure& failure) {
    throw py::value_error("flux '" + flux + "', height '" + height + "', pressure '" + pressure +
                          "': " + failure.Message());
  }
}

// One ray per element of the broadcast inputs: flux, height and pressure as texts (one each, or
// one per element), wall distances (NaN: none) and angles. Returns the columns, NaN where a
// value does not apply, and meets as 1 (wall) or 0 (floor).
py::tuple View(const std::vector<std::string>& flux, const std::vector<std::string>& height,
               const std::vector<std::string>& pressure, const Doubles& wall,
               const Doubles& angles, const ParameterFile& params) {
  const auto count = static_cast<int64_t>(angles.size());
  // The angles alone set the element count: 1000 angles take 1 or 1000 walls, but one angle with
  // three walls is refused.
  const auto sized = [&](size_t n) { return n == 1 || static_cast<int64_t>(n) == count; };
  if (!sized(flux.size()) || !sized(height.size()) || !sized(pressure.size()) ||
      !(wall.size() == 1 || wall.size() == count))
    throw py::value_error("the inputs do not broadcast to the angles");
  const double* angle = angles.data();
  const double* walls = wall.data();
  for (int64_t i = 0; i < count; ++i) {
    // The negated comparison also refuses NaN, which would pass a plain "greater than" test. Both
    // ends of the range are accepted.
    if (!(std::fabs(angle[i]) <= 1.5707963267948966))
      throw py::value_error("angle " + RoundTripText(angle[i]) +
                            ": the ray's angle must lie between -pi/2 and pi/2 rad");
  }
  for (py::ssize_t i = 0; i < wall.size(); ++i) {
    // NaN passes because it means no wall; negative and infinite distances are refused, zero is
    // allowed.
    if (!std::isnan(walls[i]) && !(std::isfinite(walls[i]) && walls[i] >= 0))
      throw py::value_error("wall " + RoundTripText(walls[i]) + ": " +
                            WallDistanceError().Message());
  }
  const auto pick = [](const std::vector<std::string>& v, int64_t i) -> const std::string& {
    return v.size() == 1 ? v[0] : v[static_cast<size_t>(i)];
  };
  // The air once for one set of texts, as the CLI reads it; per element otherwise.
  std::optional<RayAir> shared;
  // Built before the workers start and then only read by them, so one air serves all chunks. Bad
  // texts fail here even when there are no angles.
  if (flux.size() == 1 && height.size() == 1 && pressure.size() == 1)
    shared = AirOf(flux[0], height[0], pressure[0], params.parameters);
  const auto shape = std::vector<py::ssize_t>{static_cast<py::ssize_t>(count)};
  py::array_t<int8_t> meets(shape);
  std::vector<py::array_t<double>> columns;
  for (int c = 0; c < 5; ++c) columns.emplace_back(shape);
  // The raw pointers are taken while the GIL is held; the workers then write through them without
  // touching a Python object.
  int8_t* meet = meets.mutable_data();
  double* out[5];
  for (int c = 0; c < 5; ++c) out[c] = columns[static_cast<size_t>(c)].mutable_data();
  std::exception_ptr failure;
  {
    py::gil_scoped_release unlocked;
    // Rounds up: 600 elements give 855 / 256 = 3 chunks, the last covering 512 to 599, and no
    // elements give 0 chunks.
    const int64_t chunks = (count + kCasesPerChunk - 1) / kCasesPerChunk;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one worker.
    RunOrdered<std::exception_ptr>(
        chunks, std::max(1u, std::thread::hardware_concurrency()),
        [&](int64_t chunk) -> std::exception_ptr {
          // An exception becomes the chunk's return value instead of leaving the worker. The rest
          // of that chunk is then skipped.
          try {
            std::optional<RayAir> local;
            // The element whose texts built the local air; -1 until there is one.
            int64_t localFrom = -1;
            const int64_t end = std::min(count, (chunk + 1) * kCasesPerChunk);
            for (int64_t i = chunk * kCasesPerChunk; i < end; ++i) {
              if (!shared) {
                // Only a run of equal neighbours reuses the air: fluxes a, a, b, b, a within a
                // chunk build it three times. Each chunk starts with its own, so nothing is shared
                // between chunks.
                const bool same = localFrom >= 0 && pick(flux, i) == pick(flux, localFrom) &&
                                  pick(height, i) == pick(height, localFrom) &&
                                  pick(pressure, i) == pick(pressure, localFrom);
                if (!same) {
                  local = CaseAir(StudyConditions(pick(flux, i), pick(height, i),
                                                  pick(pressure, i), params.parameters),
                                  params.parameters);
                  localFrom = i;
                }
              }
              const double D = walls[wall.size() == 1 ? 0 : i];
              const ViewRay ray = TraceRay(shared ? *shared : *local, angle[i],
                                           std::isnan(D) ? std::nullopt : std::optional(D));
              const auto k = static_cast<size_t>(i);
              meet[k] = ray.meets == RayEnd::Wall ? 1 : 0;
              out[0][k] = Or(ray.wallHeight);
              out[1][k] = Or(ray.floorDistance);
              out[2][k] = Or(ray.turningHeight);
              out[3][k] = Or(ray.turningDistance);
              out[4][k] = Or(ray.verticalScale);
            }
          } catch (...) {
            return std::current_exception();
          }
          return nullptr;
        },
        [&](std::exception_ptr& chunkFailure) {
          // Keeps the first failure to arrive and drops later ones, as Python can be given only
          // one.
          if (chunkFailure && !failure) failure = chunkFailure;
        });
  }
  // Runs after the GIL is back. Exceptions other than Failure leave the rethrow unchanged and go
  // on to pybind11's own translation.
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const Failure& e) {
      throw py::value_error(e.Message());
    }
  }
  // Python receives these by position, so their order must match the order in which the loop fills
  // out[0] to out[4].
  return py::make_tuple(meets, columns[0], columns[1], columns[2], columns[3], columns[4]);
}

py::array_t<uint8_t> Render(const std::string& flux, const std::string& height,
                            const std::string& pressure, double wall, double from, double to,
                            int width, int rows, std::optional<double> widthField,
                            const std::string& kind, std::optional<double> targetHeight,
                            std::optional<double> stripe, const py::object& picture,
                            const ParameterFile& params) {
  const RayAir air = AirOf(flux, height, pressure, params.parameters);
  ViewTarget target;
  // The picture object is looked at only for this kind; the other kinds leave the target's pixels
  // unset.
  if (kind == "picture") {
    const auto pixels =
        picture.cast<py::array_t<uint8_t, py::array::c_style | py::array::forcecast>>();
    // The dimension count comes first, because shape(2) exists only for a three-dimensional array.
    if (pixels.ndim() != 3 || pixels.shape(2) != 3)
      throw py::value_error("target: a picture is an H x W x 3 array of uint8");
    // The side limits are tested before the product and also bound the values later narrowed to
    // int.
    if (pixels.shape(0) > kMaxPictureSide || pixels.shape(1) > kMaxPictureSide ||
        pixels.shape(0) * pixels.shape(1) > kMaxPicturePixels || pixels.shape(0) < 1 ||
        pixels.shape(1) < 1)
      throw py::value_error("target: a picture takes 1 ... " + std::to_string(kMaxPictureSide) +
                            " pixels a side and at most " + std::to_string(kMaxPicturePixels) +
                            " in all");
    target.kind = TargetKind::Picture;
    target.rows = static_cast<int>(pixels.shape(0));
    target.columns = static_cast<int>(pixels.shape(1));
    // Copies the pixels, contiguous by the c_style cast, so that rendering without the GIL does
    // not read the NumPy array.
    target.rgb.assign(pixels.data(), pixels.data() + pixels.size());
  } else {
    // Any kind other than "picture" and "checker" gives stripes.
    target.kind = kind == "checker" ? TargetKind::Checker : TargetKind::Stripes;
  }
  // The height must be settled first, since the default stripe is derived from it.
  target.height = targetHeight ? *targetHeight : DefaultTargetHeight(air.h);
  target.stripe = stripe ? *stripe : DefaultStripe(target.height);
  const double field = widthField ? *widthField : DefaultWidthField(from, to, width, rows);
  ViewPicture result;
  try {
    // Unwinding destroys this guard before the handler runs, so the GIL is held again there.
    py::gil_scoped_release unlocked;
    result = RenderView(air, wall, from, to, width, rows, field, target);
  } catch (const Failure& failure) {
    throw py::value_error(failure.Message());
  }
  py::array_t<uint8_t> image({static_cast<py::ssize_t>(rows), static_cast<py::ssize_t>(width),
                              py::ssize_t{3}});
  // The length comes from the result, which must hold exactly rows x width x 3 bytes to fit the
  // image.
  std::memcpy(image.mutable_data(), result.rgb.data(), result.rgb.size());
  return image;
}

}  // namespace

// No argument names or defaults are registered, so callers must pass every argument by position.
void BindView(py::module_& m) {
  m.def("_view", &View);
  m.def("_render_view", &Render);
}

}  // namespace caldeor::python
