// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core's views for the explorer: one case with its path and air profile, the critical
// angle against the flux, and what the observer's eye sees on the wall.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "module_values.h"
#include "study/air_profile.h"
#include "study/beam_study.h"
#include "study/case_table.h"
#include "study/critical_angle_curve.h"
#include "study/failure.h"
#include "study/number_writing.h"
#include "study/text_reading.h"
#include "study/view_field.h"
#include "study/view_picture.h"
#include "study/view_ray.h"
#include "study/wall_distance.h"
#include "study/window_commands.h"

namespace caldeor::web {

using emscripten::val;

namespace {

// The explorer's case: inputs {flux, height, pressure, angle, wall} as texts in the Run's units
// (the wall "" for none), studied as caldeor-cli studies them. {fields: [16 texts in the CLI's
// columns], values: {...}, path: {x, z}, profile: {z, T, n}} or {message} of the failure.
val ExplorerCase(const val& inputs, const val& parameters, double profileTop) {
  val result = val::object();
  try {
    const ModelParameters set = ToParameters(parameters);
    const std::string wallText = inputs["wall"].as<std::string>();
    std::optional<double> wall;
    if (!wallText.empty()) wall = ReadWallDistance(wallText);
    const BeamStudy study = StudyCase(
        inputs["flux"].as<std::string>(), inputs["height"].as<std::string>(),
        inputs["pressure"].as<std::string>(), inputs["angle"].as<std::string>(), set, wall);
    val fields = val::array();
    int i = 0;
    for (const CaseField& field : CaseFields(study)) fields.set(i++, field.text);
    result.set("fields", fields);
    val values = val::object();
    const BeamConditions& c = study.conditions;
    values.set("h", c.h);
    values.set("JQ", c.JQ);
    values.set("Teta", study.Teta);
    values.set("criticalAngle", c.criticalAngle);
    values.set("Ts", c.Ts);
    values.set("Th", c.Th);
    values.set("wall", wall ? val(*wall) : val::null());
    values.set("floor", study.outcome == BeamOutcome::Floor);
    result.set("values", values);
    std::vector<double> x, z;
    for (const PathPoint& point : BeamPath(study, set)) {
      x.push_back(point.x);
      z.push_back(point.z);
    }
    val path = val::object();
    path.set("x", Doubles(x));
    path.set("z", Doubles(z));
    result.set("path", path);
    std::vector<double> pz, pT, pn;
    const double top = std::isfinite(profileTop) && profileTop > 0 ? profileTop : c.h * 1.25;
    for (const AirSample& sample : AirProfile(study, set, top, 200)) {
      pz.push_back(sample.z);
      pT.push_back(sample.T);
      pn.push_back(sample.n);
    }
    val profile = val::object();
    profile.set("z", Doubles(pz));
    profile.set("T", Doubles(pT));
    profile.set("n", Doubles(pn));
    result.set("profile", profile);
  } catch (const std::exception& failure) {
    result.set("message", FailureMessage(failure));
  }
  return result;
}

// The critical angle against the flux at the case's height and pressure texts: {flux,
// critical} over 0 ... 1000 W/m^2, and the failure's message that stopped it, "" when none.
val CriticalCurve(const std::string& height, const std::string& pressure, const val& parameters,
                  int intervals) {
  const CriticalAngleCurve curve =
      StudyCriticalAngleCurve(height, pressure, ToParameters(parameters), intervals);
  std::vector<double> flux, critical;
  for (const BeamConditions& c : curve.points) {
    flux.push_back(c.JQ);
    critical.push_back(c.criticalAngle);
  }
  val result = val::object();
  result.set("flux", Doubles(flux));
  result.set("critical", Doubles(critical));
  result.set("failure", curve.failure);
  return result;
}

// What the eye at the beam's height sees of a striped target on the wall, as the desktop
// explorer's eye view draws it: {width, height, rgb (Uint8Array, the top row first), angle and
// wallHeight (Float64Array, NaN where a ray meets the floor), vanishingLine, lowestHeight (null
// when none; the texts caldeor-cli view writes), bands} or {message}.
val EyeView(const val& inputs, const val& parameters, double from, double to, int width,
            int height) {
  val result = val::object();
  try {
    const ModelParameters set = ToParameters(parameters);
    const std::string wallText = inputs["wall"].as<std::string>();
    if (wallText.empty()) {
      result.set("message", std::string("Set a wall to see a picture on it."));
      return result;
    }
    const double wall = ReadWallDistance(wallText);
    const BeamConditions conditions =
        StudyConditions(inputs["flux"].as<std::string>(), inputs["height"].as<std::string>(),
                        inputs["pressure"].as<std::string>(), set);
    const RayAir air = CaseAir(conditions, set);
    const ViewField field = TraceField(air, from, to, height, wall);
    ViewTarget target;
    target.kind = TargetKind::Stripes;
    target.height = DefaultTargetHeight(conditions.h);
    target.stripe = DefaultStripe(target.height);
    const ViewPicture picture = RenderView(air, wall, from, to, width, height,
                                           DefaultWidthField(from, to, width, height), target);
    result.set("width", picture.width);
    result.set("height", picture.height);
    const val pixels(emscripten::typed_memory_view(picture.rgb.size(), picture.rgb.data()));
    result.set("rgb", val::global("Uint8Array").new_(pixels));
    std::vector<double> angle, wallHeight;
    for (const ViewRay& ray : field.rays) {
      angle.push_back(ray.angle);
      wallHeight.push_back(ray.wallHeight.value_or(std::nan("")));
    }
    result.set("angle", Doubles(angle));
    result.set("wallHeight", Doubles(wallHeight));
    // As caldeor-cli view writes them.
    result.set("vanishingLine",
               field.vanishingLine ? val(WrittenNumber(*field.vanishingLine)) : val::null());
    result.set("lowestHeight",
               field.lowestHeight ? val(WrittenNumber(*field.lowestHeight)) : val::null());
    result.set("bands", static_cast<int>(field.invertedBands.size()));
  } catch (const std::exception& failure) {
    result.set("message", FailureMessage(failure));
  }
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_explorer_views) {
  emscripten::function("explorerCase", &ExplorerCase);
  emscripten::function("criticalCurve", &CriticalCurve);
  emscripten::function("eyeView", &EyeView);
}

}  // namespace caldeor::web
