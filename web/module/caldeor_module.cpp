// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core: the study for JavaScript, the web page's one door to the core. Every function
// takes and gives plain values; a command's failure comes back as its message (the error box
// adds its full stop) beside every text the command had already written, so the page keeps the
// same partial effects as the window. The TypeScript face (web/src/core.ts) gives it types.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/parameters.h"
#include "study/air_profile.h"
#include "study/beam_study.h"
#include "study/calibration.h"
#include "study/calibration_presets.h"
#include "study/case_table.h"
#include "study/celsius.h"
#include "study/critical_angle_curve.h"
#include "study/failure.h"
#include "study/fit.h"
#include "study/free_parameters.h"
#include "study/input_units.h"
#include "study/measurements.h"
#include "study/number_texts.h"
#include "study/number_writing.h"
#include "study/parameter_file.h"
#include "study/plate_heat_transfer.h"
#include "study/run_rules.h"
#include "study/set_case.h"
#include "study/text_reading.h"
#include "study/view_field.h"
#include "study/view_picture.h"
#include "study/view_ray.h"
#include "study/wall_distance.h"
#include "study/window_commands.h"

using emscripten::val;

namespace {

std::vector<std::string> KeysOf(const val& object) {
  const val keys = val::global("Object").call<val>("keys", object);
  std::vector<std::string> names;
  const int count = keys["length"].as<int>();
  for (int i = 0; i < count; ++i) names.push_back(keys[i].as<std::string>());
  return names;
}

// The boxes and labels of the page as texts by control name; what a command writes is kept for
// its next reads and collected in Changed(), in the order it was written.
class PageTexts : public TextBoxes {
 public:
  explicit PageTexts(const val& texts) : changed_(val::object()) {
    if (!texts.isUndefined() && !texts.isNull()) {
      for (const std::string& name : KeysOf(texts)) {
        const val text = texts[name];
        if (text.isString()) texts_[name] = text.as<std::string>();
      }
    }
  }
  std::string Text(std::string_view control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    const std::string name(control);
    texts_[name] = std::string(text);
    changed_.set(name, std::string(text));
  }
  const val& Changed() const { return changed_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  val changed_;
};

// A parameter set from an object {T0, alpha, ...}; a name it lacks, or that is not a number,
// keeps the window's start value.
ModelParameters ToParameters(const val& object) {
  ModelParameters parameters = DefaultParameters();
  if (object.isUndefined() || object.isNull()) return parameters;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    const val value = object[entry.name];
    if (value.isNumber()) parameters.*entry.member = value.as<double>();
  }
  return parameters;
}

val FromParameters(const ModelParameters& parameters) {
  val object = val::object();
  for (const CalibrationEntry& entry : kCalibrationTable) {
    object.set(entry.name, parameters.*entry.member);
  }
  return object;
}

// The hot commands take the parameters as ten numbers in the calibration table's order, and the
// run as its nine numbers in RunState's order, each one copy across: a Run is a few
// microseconds, and every property read from JavaScript would add to it.
ModelParameters FromNumbers(const val& numbers) {
  const std::vector<double> values = emscripten::convertJSArrayToNumberVector<double>(numbers);
  ModelParameters parameters = DefaultParameters();
  for (size_t i = 0; i < values.size() && i < std::size(kCalibrationTable); ++i) {
    parameters.*kCalibrationTable[i].member = values[i];
  }
  return parameters;
}

val ToNumbers(const ModelParameters& parameters) {
  double values[std::size(kCalibrationTable)];
  for (size_t i = 0; i < std::size(kCalibrationTable); ++i) {
    values[i] = parameters.*kCalibrationTable[i].member;
  }
  return val::global("Float64Array").new_(emscripten::typed_memory_view(std::size(values), values));
}

constexpr double RunState::*kRunMembers[] = {&RunState::JQ,   &RunState::h,  &RunState::P,
                                             &RunState::Teta, &RunState::Ts, &RunState::Th,
                                             &RunState::nh,   &RunState::ns, &RunState::CosK};

RunState ToRunState(const val& numbers, const std::string& resultText) {
  RunState run;
  run.ResultText = resultText;
  if (numbers.isUndefined() || numbers.isNull()) return run;
  const std::vector<double> values = emscripten::convertJSArrayToNumberVector<double>(numbers);
  for (size_t i = 0; i < values.size() && i < std::size(kRunMembers); ++i) {
    run.*kRunMembers[i] = values[i];
  }
  return run;
}

// {texts, message}: the texts the command wrote, and the failure's message, or null when it
// ran to its end.
template <class Command>
val RunOnTexts(PageTexts& boxes, Command&& command) {
  val result = val::object();
  result.set("message", val::null());
  try {
    command();
  } catch (const std::exception& failure) {
    result.set("message", FailureMessage(failure));
  }
  result.set("texts", boxes.Changed());
  return result;
}

// The main page's boxes and label for one Run: the four texts it reads come in as arguments,
// and what it writes goes out as one plain struct, so a Run costs no call back into JavaScript
// for its texts (each would cost about as much as the Run's arithmetic).
constexpr const char* kRunControls[] = {"Edit4", "Edit12", "Edit16", "Edit17", "Edit5", "Label26"};

struct RunOutcome {
  std::string Edit4, Edit12, Edit16, Edit17, Edit5, Label26;
  std::string order;    // the controls written, as indices into kRunControls, in order: "1235"
  std::string message;  // the failure's message, when failed
  bool failed = false;
  double JQ = 0, h = 0, P = 0, Teta = 0, Ts = 0, Th = 0, nh = 0, ns = 0, CosK = 0;
  std::string ResultText;
};

class RunBoxes : public TextBoxes {
 public:
  explicit RunBoxes(RunOutcome& outcome) : outcome_(outcome) {}
  std::string Text(std::string_view control) const override { return *Slot(control); }
  void SetText(std::string_view control, std::string_view text) override {
    *Slot(control) = std::string(text);
    outcome_.order += static_cast<char>('0' + Index(control));
  }

 private:
  static size_t Index(std::string_view control) {
    for (size_t i = 0; i < std::size(kRunControls); ++i) {
      if (control == kRunControls[i]) return i;
    }
    throw std::logic_error("the Run has no control " + std::string(control));
  }
  std::string* Slot(std::string_view control) const {
    std::string* slots[] = {&outcome_.Edit4,  &outcome_.Edit12, &outcome_.Edit16,
                            &outcome_.Edit17, &outcome_.Edit5,  &outcome_.Label26};
    return slots[Index(control)];
  }
  RunOutcome& outcome_;
};

RunOutcome Run(const std::string& flux, const std::string& height, const std::string& pressure,
               const std::string& angle, const val& parameters, const std::string& separator,
               const val& previous, const std::string& previousText) {
  RunOutcome outcome;
  outcome.Edit4 = flux;
  outcome.Edit12 = height;
  outcome.Edit16 = pressure;
  outcome.Edit17 = angle;
  RunBoxes boxes(outcome);
  const ModelParameters set = FromNumbers(parameters);
  RunState run = ToRunState(previous, previousText);
  try {
    RunCommand(boxes, set, run, separator);
  } catch (const std::exception& failure) {
    outcome.failed = true;
    outcome.message = FailureMessage(failure);
  }
  outcome.JQ = run.JQ;
  outcome.h = run.h;
  outcome.P = run.P;
  outcome.Teta = run.Teta;
  outcome.Ts = run.Ts;
  outcome.Th = run.Th;
  outcome.nh = run.nh;
  outcome.ns = run.ns;
  outcome.CosK = run.CosK;
  outcome.ResultText = run.ResultText;
  return outcome;
}

// {texts, message, parameters}: the ten numbers after the boxes it read.
val Change(const val& texts, const val& parameters, const std::string& separator) {
  PageTexts boxes(texts);
  ModelParameters set = FromNumbers(parameters);
  val result = RunOnTexts(boxes, [&] { ChangeCommand(boxes, set, separator); });
  result.set("parameters", ToNumbers(set));
  return result;
}

val Test(const val& texts, const val& parameters, const std::string& separator) {
  PageTexts boxes(texts);
  const ModelParameters set = FromNumbers(parameters);
  return RunOnTexts(boxes, [&] { TestCommand(boxes, set, separator); });
}

std::string NumberTextWith(double x, const std::string& separator) {
  return NumberText(x, separator);
}

val CalibrationTable() {
  val rows = val::array();
  int i = 0;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    val row = val::object();
    row.set("control", std::string(entry.control));
    row.set("name", std::string(entry.name));
    row.set("caption", std::string(entry.caption));
    row.set("unit", std::string(entry.unit));
    row.set("defaultValue", entry.defaultValue);
    row.set("mirror", entry.mirror != nullptr ? val(std::string(entry.mirror)) : val::null());
    rows.set(i++, row);
  }
  return rows;
}

val RunInputs() {
  val inputs = val::object();
  const auto input = [](double min, double max, double step, const StartValue& start) {
    val entry = val::object();
    entry.set("min", min);
    entry.set("max", max);
    entry.set("step", step);
    entry.set("start", std::string(start.text));
    return entry;
  };
  inputs.set("flux", input(kFluxMin, kFluxMax, 0, kStartFlux));
  inputs.set("height", input(kHeightMin, kHeightMax, 1.0 / kHeightSteps, kStartHeight));
  inputs.set("pressure", input(std::nan(""), std::nan(""), 1.0 / kPressureSteps, kStartPressure));
  inputs.set("angle", input(kAngleMin, kAngleMax, 1.0 / kAngleSteps, kStartAngle));
  return inputs;
}

val Presets() {
  val presets = val::array();
  int i = 0;
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    val entry = val::object();
    entry.set("name", preset.name);
    entry.set("source", preset.source);
    val parameters = val::object();
    for (const auto& [name, value] : preset.parameters) parameters.set(name, value);
    entry.set("parameters", parameters);
    val inputs = val::object();
    for (const auto& [name, text] : preset.inputs) inputs.set(name, text);
    entry.set("inputs", inputs);
    presets.set(i++, entry);
  }
  return presets;
}

val Failed(const std::string& message, int line) {
  val failure = val::object();
  failure.set("message", message);
  failure.set("line", line);
  val result = val::object();
  result.set("failure", failure);
  return result;
}

// {parameters, inputs, lines} of a set file's text, or {failure: {message, line}}.
val ReadSet(const std::string& text) {
  try {
    const ParameterFile set = ReadParameterFile(text);
    val inputs = val::object();
    for (const auto& [name, value] : set.inputs) inputs.set(name, value);
    val lines = val::object();
    for (const auto& [name, line] : set.inputLines) lines.set(name, line);
    val result = val::object();
    result.set("parameters", FromParameters(set.parameters));
    result.set("inputs", inputs);
    result.set("lines", lines);
    return result;
  } catch (const ParameterFileError& error) {
    return Failed(error.what(), error.Line());
  }
}

// The one case of a set file's text: {flux, height, pressure, angle, wall}, the wall null when
// the set has none, or {failure}.
val ReadSetCaseText(const std::string& text) {
  try {
    const SetCase inputs = ReadSetCase(ReadParameterFile(text));
    val result = val::object();
    result.set("flux", inputs.flux);
    result.set("height", inputs.height);
    result.set("pressure", inputs.pressure);
    result.set("angle", inputs.angle);
    result.set("wall", inputs.wall ? val(*inputs.wall) : val::null());
    return result;
  } catch (const ParameterFileError& error) {
    return Failed(error.what(), error.Line());
  }
}

// {text} of a set file, or {failure} for an input text a file cannot hold.
val WriteSet(const val& parameters, const val& inputs) {
  ParameterFile set;
  set.parameters = ToParameters(parameters);
  if (!inputs.isUndefined() && !inputs.isNull()) {
    for (const std::string& name : KeysOf(inputs)) {
      const val text = inputs[name];
      if (text.isString()) set.inputs[name] = text.as<std::string>();
    }
  }
  try {
    val result = val::object();
    result.set("text", WriteParameterFile(set));
    return result;
  } catch (const std::exception& error) {
    return Failed(error.what(), 0);
  }
}

std::vector<double> Numbers(const val& array) {
  return emscripten::convertJSArrayToNumberVector<double>(array);
}

bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The study's case columns but outcome, as the page's keys: critical_grid_angle ->
// criticalGridAngle.
constexpr size_t kOutcomeColumn = 8;
static_assert(kCaseColumnNames[kOutcomeColumn] == "outcome");
constexpr size_t kColumnCount = kCaseColumnCount - 1;

std::vector<std::string> ColumnKeys() {
  std::vector<std::string> keys;
  for (size_t k = 0; k < kCaseColumnCount; ++k) {
    if (k == kOutcomeColumn) continue;
    std::string key;
    bool upper = false;
    for (const char c : kCaseColumnNames[k]) {
      if (c == '_') {
        upper = true;
      } else {
        key += upper ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
      }
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

// Cases as columns: each of flux, height, pressure and angle a Float64Array (or array) of one
// value or of the table's length, each case studied as a Run reads the same numbers. Gives a
// Float64Array per column (NaN where a field does not apply and for a failed case), outcome as
// a Uint8Array (1 wall, 2 Floor, 0 failed) and failures [{index, message}]; or {failure} for a
// wall distance that breaks the wall's rule, or inputs of different lengths.
val Study(const val& cases, const val& parameters, const val& wall) {
  const std::vector<double> inputs[4] = {Numbers(cases["flux"]), Numbers(cases["height"]),
                                         Numbers(cases["pressure"]), Numbers(cases["angle"])};
  size_t count = 1;
  for (const auto& input : inputs) {
    if (input.empty()) return Failed("an input has no values", 0);
    if (input.size() != 1 && count != 1 && input.size() != count) {
      return Failed("the inputs have different lengths", 0);
    }
    if (input.size() != 1) count = input.size();
  }
  std::optional<double> wallDistance;
  if (wall.isNumber()) {
    try {
      wallDistance = AcceptWallDistance(wall.as<double>());
    } catch (const Failure& failure) {
      return Failed("wall: " + failure.Message(), 0);
    }
  }
  const ModelParameters set = ToParameters(parameters);
  const auto at = [&](size_t k, size_t i) { return inputs[k][inputs[k].size() == 1 ? 0 : i]; };

  std::vector<std::vector<double>> columns(kColumnCount, std::vector<double>(count, std::nan("")));
  std::vector<uint8_t> outcome(count, 0);
  val failures = val::array();
  int failed = 0;
  // A case with the flux, height and pressure of the one before shares their study, as the
  // angles of a sweep do.
  std::optional<BeamConditions> shared;
  double sharedInputs[3] = {};
  for (size_t i = 0; i < count; ++i) {
    try {
      if (!shared || !SameBits(at(0, i), sharedInputs[0]) || !SameBits(at(1, i), sharedInputs[1]) ||
          !SameBits(at(2, i), sharedInputs[2])) {
        shared.reset();
        for (size_t k = 0; k < 3; ++k) sharedInputs[k] = at(k, i);
        shared = StudyConditions(RoundTripText(at(0, i)), RoundTripText(at(1, i)),
                                 RoundTripText(at(2, i)), set);
      }
      const BeamStudy study = StudyAngle(*shared, RoundTripText(at(3, i)), set, wallDistance);
      const BeamConditions& c = study.conditions;
      const double nan = std::nan("");
      // The study's column order, outcome apart.
      const double values[kColumnCount] = {
          c.JQ,
          c.h,
          c.P,
          study.Teta,
          c.Ts,
          c.Th,
          c.nh,
          c.ns,
          c.criticalGridAngle.value_or(nan),
          c.criticalAngle,
          study.margin,
          study.turningHeight.value_or(nan),
          study.turningDistance.value_or(nan),
          study.floorDistance.value_or(nan),
          study.wall && !study.wall->reachesFloorFirst ? study.wall->height : nan};
      for (size_t k = 0; k < kColumnCount; ++k) columns[k][i] = values[k];
      outcome[i] = study.outcome == BeamOutcome::Wall ? 1 : 2;
    } catch (const std::exception& failure) {
      val entry = val::object();
      entry.set("index", static_cast<double>(i));
      entry.set("message", FailureMessage(failure));
      failures.set(failed++, entry);
    }
  }
  val result = val::object();
  const std::vector<std::string> keys = ColumnKeys();
  for (size_t k = 0; k < kColumnCount; ++k) {
    const val view(emscripten::typed_memory_view(count, columns[k].data()));
    result.set(keys[k], val::global("Float64Array").new_(view));
  }
  const val outcomes(emscripten::typed_memory_view(count, outcome.data()));
  result.set("outcome", val::global("Uint8Array").new_(outcomes));
  result.set("failures", failures);
  return result;
}

// The boxes' units, the Run's own first for each quantity, by the symbols the page shows and
// RunUnitValue takes: {quantity, name, decimals}.
val Units() {
  val units = val::array();
  int i = 0;
  const auto add = [&](const char* quantity, std::string_view name, int decimals) {
    val entry = val::object();
    entry.set("quantity", std::string(quantity));
    entry.set("name", std::string(name));
    entry.set("decimals", decimals);
    units.set(i++, entry);
  };
  for (const InputUnit& unit : kAngleUnits) add("angle", unit.symbol, unit.decimals);
  for (const InputUnit& unit : kPressureUnits) add("pressure", unit.symbol, unit.decimals);
  add("temperature", "K", 6);
  add("temperature", "\u00b0C", 6);
  return units;
}

val Doubles(const std::vector<double>& values) {
  const val view(emscripten::typed_memory_view(values.size(), values.data()));
  return val::global("Float64Array").new_(view);
}

// One box of the explorer: its text read as a box is read, in its unit, then written as the
// text that reads back as the value in the Run's unit. {text} or {message}.
val BoxValue(const std::string& text, const std::string& unit) {
  val result = val::object();
  try {
    const double number = ReadText(text);
    const double value = unit.empty() ? number : RunUnitValue(number, unit);
    if (!std::isfinite(value)) throw std::range_error("the value is beyond the doubles");
    result.set("value", value);
    result.set("text", RoundTripText(value));
  } catch (const std::exception& failure) {
    result.set("message", FailureMessage(failure));
  }
  return result;
}

val UnitValueOf(double value, const std::string& unit) {
  try {
    return val(UnitValue(value, unit));
  } catch (const std::exception&) {
    return val::null();
  }
}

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

val OptionalNumber(const std::optional<double>& x) { return x ? val(*x) : val::null(); }

const char* StatusWord(FitStatus status) {
  switch (status) {
    case FitStatus::Converged:
      return "converged";
    case FitStatus::NotConverged:
      return "not converged";
    case FitStatus::Undetermined:
      return "undetermined";
    case FitStatus::Cancelled:
      return "cancelled";
  }
  return "";
}

// The fit of a measurement file's text, as caldeor-cli fit gives it: the file's missing inputs
// take the set's (inputs: {flux, height, pressure, angle} texts), a missing wall column the wall
// (a text, "" for none); free is --free's list ("alpha,a"). The result has the fields of
// caldeor-cli fit --format json, as numbers: {status, reason, iterations, chi2,
// degrees_of_freedom, errors_scaled, undetermined, parameters: [{name, start, value, error}],
// correlation, residuals: [{line, quantity, measured, sigma, model, residual}], set}; or
// {failure: {message, line}} for a file, a list or a start the fit refuses.
val Fit(const std::string& text, const val& parameters, const val& inputs, const std::string& free,
        int maxIterations) {
  if (!FitAvailable()) return Failed("this build has no fit: it needs GSL", 0);
  std::vector<FreeParameter> freeParameters;
  try {
    freeParameters = ParseFreeParameters(free);
  } catch (const std::invalid_argument& error) {
    return Failed("the free parameters '" + free + "': " + error.what(), 0);
  }
  MeasurementDefaults defaults;
  defaults.inputs = {inputs["flux"].as<std::string>(), inputs["height"].as<std::string>(),
                     inputs["pressure"].as<std::string>(), inputs["angle"].as<std::string>()};
  const std::string wallText = inputs["wall"].as<std::string>();
  FitResult result;
  try {
    if (!wallText.empty()) defaults.wall = ReadWallDistance(wallText);
    const ModelParameters start = ToParameters(parameters);
    const MeasurementSet measurements = ReadMeasurements(text, defaults, start);
    FitOptions options;
    options.maxIterations = maxIterations;
    result = FitMeasurements(measurements, start, freeParameters, options);
  } catch (const MeasurementError& error) {
    return Failed(error.what(), error.Line());
  } catch (const std::exception& error) {
    return Failed(FailureMessage(error), 0);
  }
  const bool shown = result.status == FitStatus::Converged;
  val report = val::object();
  report.set("status", std::string(StatusWord(result.status)));
  report.set("reason", result.reason);
  report.set("iterations", result.iterations);
  report.set("chi2", result.chi2);
  report.set("degrees_of_freedom", result.degreesOfFreedom);
  report.set("errors_scaled", result.errorsScaled);
  val undetermined = val::array();
  for (size_t i = 0; i < result.undetermined.size(); ++i) {
    undetermined.set(i, result.undetermined[i]);
  }
  report.set("undetermined", undetermined);
  val fitted = val::array();
  for (size_t i = 0; i < result.parameters.size(); ++i) {
    const FittedParameter& p = result.parameters[i];
    val entry = val::object();
    entry.set("name", p.name);
    entry.set("start", p.start);
    entry.set("value", shown ? val(p.value) : val::null());
    entry.set("error", OptionalNumber(p.error));
    fitted.set(i, entry);
  }
  report.set("parameters", fitted);
  if (result.correlation.empty()) {
    report.set("correlation", val::null());
  } else {
    val rows = val::array();
    for (size_t i = 0; i < result.correlation.size(); ++i)
      rows.set(i, Doubles(result.correlation[i]));
    report.set("correlation", rows);
  }
  val residuals = val::array();
  for (size_t i = 0; i < result.residuals.size(); ++i) {
    const FitResidual& r = result.residuals[i];
    val entry = val::object();
    entry.set("line", r.line);
    entry.set("quantity", std::string(ColumnOf(r.quantity)));
    entry.set("measured", r.measured);
    entry.set("sigma", r.sigma);
    entry.set("model", OptionalNumber(r.model));
    entry.set("residual", OptionalNumber(r.residual));
    residuals.set(i, entry);
  }
  report.set("residuals", residuals);
  report.set("set", shown ? FromParameters(result.fitted) : val::null());
  return report;
}

// The calibration's helpers, as caldeor-cli calibrate computes them. The air: {wavelength (nm),
// temperature (deg C), pressure (Pa), humidity (0 ... 1), co2 (umol/mol)} and "ciddor" or
// "edlen": {a, refractivity, source}, with b = 0 beside a. The floor: {length, width (m),
// emissivity, temperature (deg C), pressure (Pa), flux (W/m^2)}: {T0, alpha, Ts, h, radiated,
// Ra, L, source}. Or {failure: {message}} for conditions outside the equations' range.
val CalibrateAir(const val& conditions, const std::string& equation) {
  AirConditions air;
  air.wavelength = conditions["wavelength"].as<double>();
  air.temperature = conditions["temperature"].as<double>();
  air.pressure = conditions["pressure"].as<double>();
  air.humidity = conditions["humidity"].as<double>();
  air.co2 = conditions["co2"].as<double>();
  try {
    const RefractivityCalibration r =
        CalibrateRefractivity(air, equation == "edlen" ? RefractivityEquation::ModifiedEdlen
                                                       : RefractivityEquation::Ciddor);
    val result = val::object();
    result.set("a", r.a);
    result.set("refractivity", r.refractivity);
    result.set("source", r.source);
    return result;
  } catch (const std::exception& error) {
    return Failed(error.what(), 0);
  }
}

val CalibrateFloor(const val& conditions) {
  FloorHeating floor;
  floor.length = conditions["length"].as<double>();
  floor.width = conditions["width"].as<double>();
  floor.emissivity = conditions["emissivity"].as<double>();
  floor.airTemperature = KelvinFromCelsius(conditions["temperature"].as<double>());
  floor.pressure = conditions["pressure"].as<double>();
  floor.flux = conditions["flux"].as<double>();
  try {
    const HeatTransferCalibration r = CalibrateHeatTransfer(floor);
    val result = val::object();
    result.set("T0", floor.airTemperature);
    result.set("alpha", r.alpha);
    result.set("Ts", r.Ts);
    result.set("h", r.convective);
    result.set("radiated", r.radiatedFlux);
    result.set("Ra", r.Ra);
    result.set("L", r.L);
    result.set("source", HeatTransferSource(floor, r));
    return result;
  } catch (const std::exception& error) {
    return Failed(error.what(), 0);
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core) {
  emscripten::value_object<RunOutcome>("RunOutcome")
      .field("Edit4", &RunOutcome::Edit4)
      .field("Edit12", &RunOutcome::Edit12)
      .field("Edit16", &RunOutcome::Edit16)
      .field("Edit17", &RunOutcome::Edit17)
      .field("Edit5", &RunOutcome::Edit5)
      .field("Label26", &RunOutcome::Label26)
      .field("order", &RunOutcome::order)
      .field("message", &RunOutcome::message)
      .field("failed", &RunOutcome::failed)
      .field("JQ", &RunOutcome::JQ)
      .field("h", &RunOutcome::h)
      .field("P", &RunOutcome::P)
      .field("Teta", &RunOutcome::Teta)
      .field("Ts", &RunOutcome::Ts)
      .field("Th", &RunOutcome::Th)
      .field("nh", &RunOutcome::nh)
      .field("ns", &RunOutcome::ns)
      .field("CosK", &RunOutcome::CosK)
      .field("ResultText", &RunOutcome::ResultText);
  emscripten::function("run", &Run);
  emscripten::function("change", &Change);
  emscripten::function("test", &Test);
  emscripten::function("numberText", &NumberTextWith);
  emscripten::function("calibrationTable", &CalibrationTable);
  emscripten::function(
      "defaults", +[] { return FromParameters(DefaultParameters()); });
  emscripten::function("runInputs", &RunInputs);
  emscripten::function("presets", &Presets);
  emscripten::function("readSet", &ReadSet);
  emscripten::function("readSetCase", &ReadSetCaseText);
  emscripten::function("writeSet", &WriteSet);
  emscripten::function("study", &Study);
  emscripten::function("units", &Units);
  emscripten::function("boxValue", &BoxValue);
  emscripten::function("unitValue", &UnitValueOf);
  emscripten::function("explorerCase", &ExplorerCase);
  emscripten::function("criticalCurve", &CriticalCurve);
  emscripten::function("eyeView", &EyeView);
  emscripten::function("fit", &Fit);
  emscripten::function("calibrateAir", &CalibrateAir);
  emscripten::function("calibrateFloor", &CalibrateFloor);
  emscripten::function("fitAvailable", &FitAvailable);
  emscripten::function(
      "roundTripText", +[](double x) { return RoundTripText(x); });
}
