// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor._caldeor: the beam study for Python. The package caldeor (caldeor/_study.py and its
// siblings) gives it its NumPy face: broadcasting, the result's columns, units, the docstrings.
// Like every companion it reaches the core through study/ alone. Each part of the module is
// registered by one Bind function, so a new part is one more call at the end of this file.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/parameters.h"
#include "python/case_columns.h"
#include "python/fit_binding.h"
#include "python/view_binding.h"
#include "study/calibration_presets.h"
#include "study/failure.h"
#include "study/input_units.h"
#include "study/number_writing.h"
#include "study/parameter_file.h"
#include "study/parameter_table.h"
#include "study/processor_count.h"
#include "study/run_texts.h"
#include "study/shown_text.h"
#include "study/text_reading.h"

namespace py = pybind11;

namespace caldeor::python {
namespace {

// What each parameter is, for help(): the calibration page gives only its caption.
struct ParameterMeaning {
  const char* name;
  const char* meaning;
};
constexpr ParameterMeaning kMeanings[] = {
    {"T0", "temperature of the air far above the floor (Ts = JQ / alpha + T0)"},
    {"alpha", "heat transfer coefficient of the floor's surface (Ts = JQ / alpha + T0)"},
    {"hDa", "decay height of the air profile's first exponential"},
    {"hAa", "amplitude of the air profile's first exponential"},
    {"hDb", "decay height of the air profile's second exponential"},
    {"hAb", "amplitude of the air profile's second exponential"},
    {"a", "refractivity's first coefficient: n - 1 = (a P + b P^2) / T"},
    {"b", "refractivity's second coefficient: n - 1 = (a P + b P^2) / T"},
    {"Pmin", "lowest pressure the Run accepts; lower pressures are raised to it"},
    {"Pmax", "highest pressure the Run accepts; higher pressures are lowered to it"},
};

std::string MeaningOf(std::string_view name) {
  for (const ParameterMeaning& m : kMeanings) {
    if (m.name == name) return m.meaning;
  }
  return {};
}

std::string TypeName(const py::handle& value) {
  return py::str(py::type::of(value).attr("__name__"));
}

// A number as the text a box would hold for it, or a text as it stands.
std::string InputText(const py::handle& value, const std::string& what) {
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  const auto refuse = [&] {
    return py::type_error(what + " must be a number or a text, not " + TypeName(value));
  };
  if (py::isinstance<py::bool_>(value) ||
      !(py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value) ||
        py::hasattr(value, "__float__"))) {
    throw refuse();
  }
  // float() of the value, as Python converts it; an integer too large for a double and an
  // array of several numbers are refused with the argument's name, not pybind11's cast error.
  const py::object number = py::reinterpret_steal<py::object>(PyNumber_Float(value.ptr()));
  if (!number) {
    const bool overflow = PyErr_ExceptionMatches(PyExc_OverflowError) != 0;
    PyErr_Clear();
    if (overflow) throw py::value_error(what + " is too large for a double");
    throw refuse();
  }
  return RoundTripText(PyFloat_AsDouble(number.ptr()));
}

// The exception types the package made (caldeor._caldeor.ParameterFileError ...), looked up
// when raised rather than kept in a static, which would outlive the interpreter.
py::object ModuleError(const char* name) {
  return py::module_::import("caldeor._caldeor").attr(name);
}

[[noreturn]] void RaiseWithAttributes(const char* type, const std::string& message, int line,
                                      const py::object& path) {
  const py::object errorType = ModuleError(type);
  py::object exception = errorType(message);
  exception.attr("line") = line;
  exception.attr("path") = path;
  PyErr_SetObject(errorType.ptr(), exception.ptr());
  throw py::error_already_set();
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

// The columns a study writes, by their names in the package (COLUMNS without outcome and error).
constexpr std::array<const char*, kNumberColumnCount> kNumberColumns = {"flux",
                                                                        "height",
                                                                        "pressure",
                                                                        "angle",
                                                                        "Ts",
                                                                        "Th",
                                                                        "nh",
                                                                        "ns",
                                                                        "critical_grid_angle",
                                                                        "critical_angle",
                                                                        "margin",
                                                                        "turning_height",
                                                                        "turning_distance",
                                                                        "floor_distance",
                                                                        "wall_height"};

// Rows begin ... end - 1 of the table: ({column: array}, failures). wall is None or a float64
// array of the table's shape (checked by the package); wanted names the columns to compute.
py::tuple StudyRows(const std::vector<int64_t>& shape, const py::list& arrays,
                    const py::list& texts, int64_t begin, int64_t end,
                    const ParameterFile& parameters, const py::object& wall, unsigned threads,
                    const std::vector<std::string>& wanted) {
  if (arrays.size() != 4 || texts.size() != 4) throw py::value_error("four inputs are needed");
  int64_t size = 1;
  for (const int64_t extent : shape) size *= extent;
  if (begin < 0 || end < begin || end > size) throw py::value_error("rows beyond the table");

  std::array<std::vector<std::string>, 4> textStores;
  std::array<CaseInput, 4> inputs;
  for (size_t k = 0; k < 4; ++k) {
    inputs[k] = ToCaseInput(arrays[k].cast<py::array>(), texts[k], shape, textStores[k]);
  }
  std::optional<CaseInput> wallInput;
  std::vector<std::string> noTexts;
  if (!wall.is_none()) wallInput = ToCaseInput(wall.cast<py::array>(), py::none(), shape, noTexts);

  const py::ssize_t rows = end - begin;
  CaseColumns columns;
  py::dict computed;
  const auto isWanted = [&](std::string_view name) {
    for (const std::string& w : wanted) {
      if (w == name) return true;
    }
    return false;
  };
  for (size_t k = 0; k < kNumberColumnCount; ++k) {
    if (!isWanted(kNumberColumns[k])) continue;
    py::array_t<double> column(rows);
    columns.numbers[k] = column.mutable_data();
    computed[kNumberColumns[k]] = column;
  }
  if (isWanted("outcome")) {
    py::array outcome(py::dtype("<U5"), std::vector<py::ssize_t>{rows});
    columns.outcome = static_cast<uint32_t*>(outcome.mutable_data());
    computed["outcome"] = outcome;
  }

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
    failures = StudyColumns(shape, inputs, begin, end, parameters.parameters, wallInput, threads,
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
  return py::make_tuple(computed, failed);
}

// One case of four numbers (the package's fast way for scalars): (numbers, outcome, error).
py::tuple StudyCase(double flux, double height, double pressure, double angle,
                    const ParameterFile& parameters, std::optional<double> wall,
                    const std::vector<std::string>& wanted) {
  std::array<bool, kNumberColumnCount + 1> flags{};
  for (const std::string& name : wanted) {
    for (size_t k = 0; k < kNumberColumnCount; ++k)
      flags[k] = flags[k] || name == kNumberColumns[k];
    flags[kNumberColumnCount] = flags[kNumberColumnCount] || name == "outcome";
  }
  CaseRow row;
  {
    const py::gil_scoped_release released;
    row = StudyOneCase({flux, height, pressure, angle}, parameters.parameters, wall, flags);
  }
  py::tuple numbers(kNumberColumnCount);
  for (size_t k = 0; k < kNumberColumnCount; ++k) numbers[k] = row.numbers[k];
  return py::make_tuple(numbers, row.outcome, row.error);
}

py::tuple Run(const py::handle& flux, const py::handle& height, const py::handle& pressure,
              const py::handle& angle, const ParameterFile& parameters) {
  const RunTexts texts =
      RunOnTexts(InputText(flux, "flux"), InputText(height, "height"),
                 InputText(pressure, "pressure"), InputText(angle, "angle"), parameters.parameters);
  return py::make_tuple(texts.flux, texts.height, texts.pressure, texts.angle, texts.Ts,
                        texts.outcome);
}

void SetParameterValue(ParameterFile& file, const std::string& name, const py::handle& value) {
  const CalibrationEntry* entry = FindParameter(name);
  if (entry == nullptr) throw py::attribute_error("no parameter '" + name + "'");
  const std::string text = InputText(value, name);
  try {
    SetParameter(file.parameters, entry->name, text);
  } catch (const Failure& failure) {
    // Change's own message, after the name of the box it came from.
    throw py::value_error(name + ": " + failure.Message());
  }
}

ParameterFile FromText(const std::string& text, const py::object& path) {
  try {
    return ReadParameterFile(text);
  } catch (const ParameterFileError& error) {
    std::string message = error.what();
    if (!path.is_none()) message = std::string(py::str(path)) + ": " + message;
    RaiseWithAttributes("ParameterFileError", message, error.Line(), path);
  }
}

std::string ToText(const ParameterFile& file) {
  try {
    return WriteParameterFile(file);
  } catch (const std::invalid_argument& error) {
    throw py::value_error(error.what());
  }
}

ParameterFile WithPreset(const ParameterFile& file, const std::string& name) {
  if (const CalibrationPreset* preset = FindPreset(name)) return ApplyPreset(*preset, file);
  throw py::value_error(UnknownPresetMessage(name));
}

void BindFailures(py::module_& m) {
  // The program's failures keep their messages; each becomes the Python error of its kind.
  py::register_exception_translator([](std::exception_ptr failure) {
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const ConversionError& e) {
      PyErr_SetString(PyExc_ValueError, ShownText(e.Message()).c_str());
    } catch (const DivisionByZeroError& e) {
      PyErr_SetString(PyExc_ZeroDivisionError, ShownText(e.Message()).c_str());
    } catch (const OverflowError& e) {
      PyErr_SetString(PyExc_OverflowError, ShownText(e.Message()).c_str());
    } catch (const InvalidOperationError& e) {
      PyErr_SetString(PyExc_FloatingPointError, ShownText(e.Message()).c_str());
    } catch (const Failure& e) {
      PyErr_SetString(PyExc_ValueError, ShownText(e.Message()).c_str());
    }
  });
  m.attr("ParameterFileError") = py::reinterpret_steal<py::object>(PyErr_NewExceptionWithDoc(
      "caldeor.ParameterFileError",
      "A parameter file that cannot be read; line is its line number, path the file or None.",
      PyExc_ValueError, nullptr));
}

void BindParameters(py::module_& m) {
  py::class_<ParameterFile> parameters(m, "_Parameters");
  parameters.def(py::init([] {
    ParameterFile file;
    LoadDefaults(file.parameters);
    return file;
  }));
  py::list names;
  py::dict defaults;
  py::dict units;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    const auto member = entry.member;
    const std::string name = entry.name;
    names.append(name);
    defaults[entry.name] = entry.defaultValue;
    units[entry.name] = entry.unit;
    parameters.def_property(
        entry.name, [member](const ParameterFile& file) { return file.parameters.*member; },
        [name](ParameterFile& file, const py::handle& value) {
          SetParameterValue(file, name, value);
        },
        (name + ", " + entry.unit + ": " + MeaningOf(name) + ". The window's start value is " +
         WrittenNumber(entry.defaultValue) + " " + entry.unit + ".")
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
      .def("_assign", [](ParameterFile& file, const ParameterFile& other) { file = other; })
      .def("_with_preset", &WithPreset);
  m.attr("_parameter_names") = py::tuple(names);
  m.attr("_defaults") = defaults;
  m.attr("_units") = units;

  // The one catalog of presets, the command line's and the explorer's.
  py::list presets;
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    presets.append(py::make_tuple(preset.name, preset.parameters, preset.inputs, preset.source));
  }
  m.attr("_presets") = presets;
}

// A unit table as {name: perValue as the nearest double} and a converter that divides in
// extended precision, as the explorer's boxes do.
py::dict UnitTable(const InputUnit* units, size_t count) {
  py::dict table;
  for (size_t i = 0; i < count; ++i) {
    table[py::str(std::string(units[i].name))] = static_cast<double>(units[i].perValue);
  }
  return table;
}

py::array_t<double> FromUnitArray(
    const py::array_t<double, py::array::c_style | py::array::forcecast>& values,
    const std::string& kind, const std::string& name) {
  const InputUnit* found = nullptr;
  const auto look = [&](const auto& table) {
    for (const InputUnit& unit : table) {
      if (unit.name == name) found = &unit;
    }
  };
  if (kind == "angle") look(kAngleUnits);
  if (kind == "pressure") look(kPressureUnits);
  if (found == nullptr) throw py::value_error("no " + kind + " unit '" + name + "'");
  py::array_t<double> result(values.request().shape);
  const double* from = values.data();
  double* to = result.mutable_data();
  for (py::ssize_t i = 0; i < values.size(); ++i) to[i] = FromUnit(from[i], *found);
  return result;
}

void BindStudy(py::module_& m) {
  m.def("_study_rows", &StudyRows);
  m.def("_study_case", &StudyCase);
  m.attr("_number_columns") = kNumberColumns;
  m.def("_run", &Run);
  m.def("_round_trip_text", [](double value) { return RoundTripText(value); });
  m.def("_read_text", [](const std::string& text) { return ReadText(text); });
  m.def("_number_texts",
        [](const py::array_t<double, py::array::c_style | py::array::forcecast>& values) {
          py::list texts;
          const double* data = values.data();
          for (py::ssize_t i = 0; i < values.size(); ++i) {
            // NaN is the table's empty field.
            const double x = data[i];
            texts.append(std::isnan(x)   ? ""
                         : std::isinf(x) ? (x < 0 ? "-inf" : "inf")
                                         : WrittenNumber(x));
          }
          return texts;
        });
  m.attr("_angle_units") = UnitTable(kAngleUnits, std::size(kAngleUnits));
  m.attr("_pressure_units") = UnitTable(kPressureUnits, std::size(kPressureUnits));
  m.def("_from_unit", &FromUnitArray);
  m.def("_available_processors", [] { return AvailableProcessors(); });
  m.def("_peak_concurrent_studies", &PeakConcurrentStudies, py::arg("reset") = false);
}

}  // namespace
}  // namespace caldeor::python

PYBIND11_MODULE(_caldeor, m) {
  m.doc() = "The Caldeor beam study (the compiled part of the caldeor package).";
  m.attr("__version__") = CALDEOR_VERSION;
  caldeor::python::BindFailures(m);
  caldeor::python::BindParameters(m);
  caldeor::python::BindStudy(m);
  caldeor::python::BindFit(m);
  caldeor::python::BindView(m);
}
