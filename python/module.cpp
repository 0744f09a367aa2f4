// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor._caldeor: the beam study for Python. The package caldeor (caldeor/__init__.py) gives
// it its NumPy face: broadcasting, the result's columns, the docstrings.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "model/failure.h"
#include "model/run_state.h"
#include "python/case_columns.h"
#include "python/fit_binding.h"
#include "python/view_binding.h"
#include "study/beam_study.h"
#include "study/calibration_presets.h"
#include "study/parameter_file.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"

namespace py = pybind11;

namespace {

// The window's main page in memory, for one Run.
class MainPageTexts : public TextBoxes {
 public:
  std::string Text(std::string_view control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    texts_[std::string(control)] = std::string(text);
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

const CalibrationEntry& ParameterEntry(std::string_view name) {
  for (const CalibrationEntry& entry : kCalibrationTable) {
    if (entry.name == name) return entry;
  }
  std::string names;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    names += names.empty() ? "" : ", ";
    names += entry.name;
  }
  throw py::key_error("unknown parameter '" + std::string(name) + "'; the names are " + names);
}

// A number as the text a box would hold for it, or a text as it stands.
std::string InputText(const py::handle& value, const char* what) {
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<py::bool_>(value) ||
      !(py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value) ||
        py::hasattr(value, "__float__"))) {
    throw py::type_error(std::string(what) + " must be a number or a text, not " +
                         std::string(py::str(py::type::of(value).attr("__name__"))));
  }
  return RoundTripText(value.cast<double>());
}

std::optional<double> WallDistance(const py::object& wall) {
  if (wall.is_none()) return std::nullopt;
  if (py::isinstance<py::bool_>(wall) ||
      !(py::isinstance<py::float_>(wall) || py::isinstance<py::int_>(wall) ||
        py::hasattr(wall, "__float__"))) {
    throw py::type_error("wall must be a distance in metres or None, not " +
                         std::string(py::str(py::type::of(wall).attr("__name__"))));
  }
  const double distance = wall.cast<double>();
  try {
    AcceptWallDistance(distance);
  } catch (const Failure& failure) {
    throw py::value_error("wall: " + failure.Message());
  }
  return distance;
}

CaseInput ToCaseInput(const py::array& array, const py::object& texts,
                      const std::vector<int64_t>& shape, std::vector<std::string>& textStore) {
  CaseInput input;
  if (array.ndim() != static_cast<py::ssize_t>(shape.size())) {
    throw py::value_error("an input does not have the table's shape");
  }
  for (size_t d = 0; d < shape.size(); ++d) {
    if (array.shape(static_cast<py::ssize_t>(d)) != shape[d]) {
      throw py::value_error("an input does not have the table's shape");
    }
    input.strides.push_back(array.strides(static_cast<py::ssize_t>(d)));
  }
  input.data = static_cast<const char*>(array.data());
  if (texts.is_none()) {
    if (!array.dtype().is(py::dtype::of<double>())) {
      throw py::type_error("a number input must be float64");
    }
    return input;
  }
  if (!array.dtype().is(py::dtype::of<int64_t>())) {
    throw py::type_error("a text input's indices must be int64");
  }
  textStore = texts.cast<std::vector<std::string>>();
  input.texts = &textStore;
  return input;
}

// Rows begin ... end - 1 of the table: (numbers, outcome, failures).
py::tuple StudyRows(const std::vector<int64_t>& shape, const py::list& arrays,
                    const py::list& texts, int64_t begin, int64_t end,
                    const ParameterFile& parameters, const py::object& wall, unsigned threads) {
  if (arrays.size() != 4 || texts.size() != 4) throw py::value_error("four inputs are needed");
  int64_t size = 1;
  for (const int64_t extent : shape) size *= extent;
  if (begin < 0 || end < begin || end > size) throw py::value_error("rows beyond the table");
  const std::optional<double> wallDistance = WallDistance(wall);

  std::array<std::vector<std::string>, 4> textStores;
  std::array<CaseInput, 4> inputs;
  for (size_t k = 0; k < 4; ++k) {
    inputs[k] = ToCaseInput(arrays[k].cast<py::array>(), texts[k], shape, textStores[k]);
  }
  const py::ssize_t rows = end - begin;
  CaseColumns columns;
  py::list numbers;
  for (size_t k = 0; k < kNumberColumnCount; ++k) {
    py::array_t<double> column(rows);
    columns.numbers[k] = column.mutable_data();
    numbers.append(column);
  }
  py::array outcome(py::dtype("<U5"), std::vector<py::ssize_t>{rows});
  columns.outcome = static_cast<uint32_t*>(outcome.mutable_data());

  // Ctrl+C reaches the interpreter only when it runs: it is asked every 64 chunks.
  int chunksSinceAsked = 0;
  bool interrupted = false;
  const auto stop = [&] {
    if (++chunksSinceAsked < 64) return false;
    chunksSinceAsked = 0;
    const py::gil_scoped_acquire acquired;
    interrupted = PyErr_CheckSignals() != 0;
    return interrupted;
  };
  std::vector<std::pair<int64_t, std::string>> failures;
  try {
    const py::gil_scoped_release released;
    failures = StudyColumns(shape, inputs, begin, end, parameters.parameters, wallDistance, threads,
                            columns, stop);
  } catch (const StudyStopped&) {
    // the signal handler's exception (KeyboardInterrupt) is set
    if (interrupted) throw py::error_already_set();
    throw;
  }
  py::list failed;
  for (auto& [index, message] : failures) {
    failed.append(py::make_tuple(index, py::str(message.data(), message.size())));
  }
  return py::make_tuple(numbers, outcome, failed);
}

// The Run on the window's four boxes: the texts it leaves there.
py::dict RunTexts(const py::handle& flux, const py::handle& height, const py::handle& pressure,
                  const py::handle& angle, const ParameterFile& parameters) {
  MainPageTexts boxes;
  boxes.SetText("Edit4", InputText(flux, "flux"));
  boxes.SetText("Edit12", InputText(height, "height"));
  boxes.SetText("Edit16", InputText(pressure, "pressure"));
  boxes.SetText("Edit17", InputText(angle, "angle"));
  RunState run;
  RunCommand(boxes, parameters.parameters, run, ".");
  py::dict texts;
  texts["flux"] = boxes.Text("Edit4");
  texts["height"] = boxes.Text("Edit12");
  texts["pressure"] = boxes.Text("Edit16");
  texts["angle"] = boxes.Text("Edit17");
  texts["Ts"] = boxes.Text("Edit5");
  texts["outcome"] = boxes.Text("Label26");
  return texts;
}

void SetParameterValue(ParameterFile& file, const std::string& name, const py::handle& value) {
  const CalibrationEntry& entry = ParameterEntry(name);
  const std::string text = InputText(value, entry.name);
  try {
    SetParameter(file.parameters, entry.name, text);
  } catch (const Failure& failure) {
    // Change's own message, after the name of the box it came from.
    throw py::value_error(name + ": " + failure.Message());
  }
}

py::object parameterFileErrorType;

// A parameter file's error, naming its line (and the file, when there is one).
[[noreturn]] void RaiseParameterFileError(const ParameterFileError& error, const py::object& path) {
  std::string message = error.what();
  if (!path.is_none()) message = std::string(py::str(path)) + ": " + message;
  py::object exception = parameterFileErrorType(message);
  exception.attr("line") = error.Line();
  exception.attr("path") = path;
  PyErr_SetObject(parameterFileErrorType.ptr(), exception.ptr());
  throw py::error_already_set();
}

ParameterFile FromText(const std::string& text, const py::object& path) {
  try {
    return ReadParameterFile(text);
  } catch (const ParameterFileError& error) {
    RaiseParameterFileError(error, path);
  }
}

std::string ToText(const ParameterFile& file) {
  try {
    return WriteParameterFile(file);
  } catch (const std::invalid_argument& error) {
    throw py::value_error(error.what());
  }
}

// The set with a preset's parameters (and a scene's inputs) in place.
ParameterFile WithPreset(const ParameterFile& file, const std::string& name) {
  if (const CalibrationPreset* preset = FindPreset(name)) return ApplyPreset(*preset, file);
  throw py::value_error(UnknownPresetMessage(name));
}

}  // namespace

PYBIND11_MODULE(_caldeor, m) {
  m.doc() = "The Caldeor beam study (the compiled part of the caldeor package).";

  // The program's failures keep their messages; each becomes the Python error of its kind.
  py::register_exception_translator([](std::exception_ptr failure) {
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const ConversionError& e) {
      PyErr_SetString(PyExc_ValueError, e.Message().c_str());
    } catch (const DivisionByZeroError& e) {
      PyErr_SetString(PyExc_ZeroDivisionError, e.Message().c_str());
    } catch (const OverflowError& e) {
      PyErr_SetString(PyExc_OverflowError, e.Message().c_str());
    } catch (const InvalidOperationError& e) {
      PyErr_SetString(PyExc_FloatingPointError, e.Message().c_str());
    } catch (const Failure& e) {
      PyErr_SetString(PyExc_ValueError, e.Message().c_str());
    }
  });

  parameterFileErrorType = py::reinterpret_steal<py::object>(PyErr_NewExceptionWithDoc(
      "caldeor.ParameterFileError",
      "A parameter file that cannot be read; line is its line number, path the file or None.",
      PyExc_ValueError, nullptr));
  m.attr("ParameterFileError") = parameterFileErrorType;

  py::class_<ParameterFile> parameters(m, "_Parameters");
  parameters.def(py::init([] {
    ParameterFile file;
    LoadDefaults(file.parameters);
    return file;
  }));
  for (const CalibrationEntry& entry : kCalibrationTable) {
    const auto member = entry.member;
    const std::string name = entry.name;
    parameters.def_property(
        entry.name, [member](const ParameterFile& file) { return file.parameters.*member; },
        [name](ParameterFile& file, const py::handle& value) {
          SetParameterValue(file, name, value);
        },
        (std::string(entry.caption) + " the parameter " + entry.name + ", in " + entry.unit +
         "; the window's start value is " + FormatNumber(entry.defaultValue, "."))
            .c_str());
  }
  parameters.def("_set", &SetParameterValue)
      .def_property(
          "_inputs", [](const ParameterFile& file) { return file.inputs; },
          [](ParameterFile& file, const std::map<std::string, std::string, std::less<>>& inputs) {
            file.inputs = inputs;
          })
      .def("_to_text", &ToText)
      .def("_load_text", [](ParameterFile& file, const std::string& text,
                            const py::object& path) { file = FromText(text, path); })
      .def("_with_preset", &WithPreset)
      .def("__copy__", [](const ParameterFile& file) { return file; })
      .def("__deepcopy__", [](const ParameterFile& file, const py::object&) { return file; });

  py::dict defaults;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    defaults[entry.name] = entry.defaultValue;
  }
  m.attr("_defaults") = defaults;
  // The explorer's presets, with their sources.
  py::dict presets;
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    py::dict values;
    values["parameters"] = preset.parameters;
    values["inputs"] = preset.inputs;
    values["source"] = preset.source;
    presets[preset.name.c_str()] = values;
  }
  m.attr("_presets") = presets;

  m.def("_study_rows", &StudyRows);
  m.def("_run_texts", &RunTexts);
  m.def("_round_trip_text", [](double value) { return RoundTripText(value); });
  m.def("_number_texts",
        [](const py::array_t<double, py::array::c_style | py::array::forcecast>& values) {
          py::list texts;
          const double* data = values.data();
          for (py::ssize_t i = 0; i < values.size(); ++i) {
            // NaN is the table's empty field.
            const double x = data[i];
            texts.append(std::isnan(x)   ? ""
                         : std::isinf(x) ? (x < 0 ? "-inf" : "inf")
                                         : FormatNumber(x, "."));
          }
          return texts;
        });
  BindFit(m);
  BindView(m);
  m.def("_peak_concurrent_studies", &PeakConcurrentStudies, py::arg("reset") = false);
}
