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
#include "study/view_table.h"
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

// The user's picture for the eye's target, RGB with the top row first, as the page decoded it
// (set by setEyePicture; this worker's module holds one).
ViewTarget eyePicture;

// The limits and colours the page needs to take a picture of one's own: {maxSide, maxPixels,
// maxFileBytes, sky: [r, g, b]} (transparent parts go over the sky, as caldeor-cli view reads a
// PNG).
val EyePictureRules() {
  val rules = val::object();
  rules.set("maxSide", kMaxPictureSide);
  rules.set("maxPixels", static_cast<double>(kMaxPicturePixels));
  rules.set("maxFileBytes", static_cast<double>(kMaxPngFileBytes));
  val sky = val::array();
  for (int i = 0; i < 3; ++i) sky.set(i, static_cast<int>(kSkyColour[i]));
  rules.set("sky", sky);
  return rules;
}

// Takes columns x rows RGB pixels (a Uint8Array) as the picture target; the picture's limits
// are RenderView's. "" or why not.
std::string SetEyePicture(const val& rgb, int columns, int rows) {
  if (columns < 1 || rows < 1) return "the picture has no pixels";
  const size_t size = static_cast<size_t>(columns) * static_cast<size_t>(rows) * 3;
  if (rgb["length"].as<double>() != static_cast<double>(size))
    return "the picture's pixels do not fill its size";
  ViewTarget target;
  target.kind = TargetKind::Picture;
  target.columns = columns;
  target.rows = rows;
  target.rgb.resize(size);
  val(emscripten::typed_memory_view(size, target.rgb.data())).call<void>("set", rgb);
  eyePicture = std::move(target);
  return "";
}

// The air the eye looks through: the explorer's case's.
RayAir CaseRayAir(const val& inputs, const ModelParameters& set) {
  return CaseAir(
      StudyConditions(inputs["flux"].as<std::string>(), inputs["height"].as<std::string>(),
                      inputs["pressure"].as<std::string>(), set),
      set);
}

// What the eye at the beam's height sees of a target on the wall, as the desktop explorer's
// eye view draws it. view: {from, to (rad), columns, rows, target: "stripes" | "checker" |
// "picture", targetHeight, stripe (m, NaN for caldeor-cli view's defaults)}. {width, height,
// rgb (Uint8Array, the top row first), angle and wallHeight (Float64Array, NaN where a ray meets
// the floor), csv (the rays as caldeor-cli view writes them), vanishingLine, lowestHeight (null
// when none; the texts caldeor-cli view writes), bands} or {message}.
val EyeView(const val& inputs, const val& parameters, const val& view) {
  val result = val::object();
  try {
    const ModelParameters set = ToParameters(parameters);
    const std::string wallText = inputs["wall"].as<std::string>();
    if (wallText.empty()) {
      result.set("message", std::string("Set a wall to see a picture on it."));
      return result;
    }
    const std::string kind = view["target"].as<std::string>();
    if (kind == "picture" && eyePicture.rgb.empty()) {
      result.set("message", std::string("Open or drop a picture for the target."));
      return result;
    }
    const double wall = ReadWallDistance(wallText);
    const RayAir air = CaseRayAir(inputs, set);
    const double from = view["from"].as<double>(), to = view["to"].as<double>();
    const int width = view["columns"].as<int>(), height = view["rows"].as<int>();
    const ViewField field = TraceField(air, from, to, height, wall);
    // The user's picture in place, not copied: its height and stripe are set for each view.
    ViewTarget pattern;
    pattern.kind = kind == "checker" ? TargetKind::Checker : TargetKind::Stripes;
    ViewTarget& target = kind == "picture" ? eyePicture : pattern;
    const double targetHeight = view["targetHeight"].as<double>();
    const double stripe = view["stripe"].as<double>();
    target.height = std::isnan(targetHeight) ? DefaultTargetHeight(air.h) : targetHeight;
    target.stripe = std::isnan(stripe) ? DefaultStripe(target.height) : stripe;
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
    result.set("csv", ViewCsv(field));
    // As caldeor-cli view writes them.
    result.set("vanishingLine",
               field.vanishingLine ? val(ExactAngleText(*field.vanishingLine)) : val::null());
    result.set("lowestHeight",
               field.lowestHeight ? val(WrittenNumber(*field.lowestHeight)) : val::null());
    result.set("bands", static_cast<int>(field.invertedBands.size()));
  } catch (const std::exception& failure) {
    result.set("message", FailureMessage(failure));
  }
  return result;
}

// The eye's ray fan on the beam's chart, as the desktop explorer draws it: rays of the field
// from `from` to `to` (rad), each to the wall or, without one (or at 0 m), to `reach` m, in
// points + 1 points. {rays: [{x, z (Float64Array), meets: "wall" | "floor"}]} or {message}.
val RayFan(const val& inputs, const val& parameters, double from, double to, int rays, double reach,
           int points) {
  val result = val::object();
  try {
    const ModelParameters set = ToParameters(parameters);
    const std::string wallText = inputs["wall"].as<std::string>();
    const double wall = wallText.empty() ? 0 : ReadWallDistance(wallText);
    const double end = wall > 0 ? wall : reach;
    AcceptFieldAngles(from, to);
    if (rays < 2 || rays > 100 || points < 1 || points > 1000)
      throw FieldError("the fan takes 2 ... 100 rays of 1 ... 1000 points");
    const RayAir air = CaseRayAir(inputs, set);
    val fan = val::array();
    for (int i = 0; i < rays; ++i) {
      const double angle = FieldAngle(from, to, rays, i);
      std::vector<double> x, z;
      for (const PathPoint& point : RayPath(air, angle, end, points)) {
        x.push_back(point.x);
        z.push_back(point.z);
      }
      val ray = val::object();
      ray.set("angle", angle);
      ray.set("x", Doubles(x));
      ray.set("z", Doubles(z));
      ray.set("meets", std::string(MeetsText(TraceRay(air, angle, end).meets)));
      fan.set(i, ray);
    }
    result.set("rays", fan);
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
  emscripten::function("eyePictureRules", &EyePictureRules);
  emscripten::function("setEyePicture", &SetEyePicture);
  emscripten::function("rayFan", &RayFan);
}

}  // namespace caldeor::web
