// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core: the study for JavaScript, the web page's one door to the core. Every function
// takes and gives plain values; a command's failure comes back as its message (the error box
// adds its full stop) beside every text the command had already written, so the page keeps the
// same partial effects as the window. The TypeScript face (web/src/core.ts) gives it types.
// This part: the window's commands Run, Change and Test.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "module_values.h"
#include "study/calibration.h"
#include "study/failure.h"
#include "study/run_rules.h"
#include "study/window_commands.h"

namespace caldeor::web {

using emscripten::val;

namespace {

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

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_window_commands) {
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
}

}  // namespace caldeor::web
