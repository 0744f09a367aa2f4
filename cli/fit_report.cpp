// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fit_report.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "study/number_texts.h"
#include "study/parameter_names.h"

namespace caldeor::cli {

namespace {

// chi^2 is infinite where the residuals overflow, which the reason then says.
std::string Number(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  return NumberText(value, ".");
}

// Uncertainties, ratios and correlations need no more digits than these.
enum class Digits { Three, Four, Signed };
std::string Short(double value, Digits digits) {
  char buffer[64];
  switch (digits) {
    case Digits::Three:
      std::snprintf(buffer, sizeof buffer, "%.3g", value);
      break;
    case Digits::Four:
      std::snprintf(buffer, sizeof buffer, "%.4g", value);
      break;
    case Digits::Signed:
      std::snprintf(buffer, sizeof buffer, "%+.3f", value);
      break;
  }
  return buffer;
}

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// An input's column: the stored flux may have any number of digits.
std::string InputColumn(double value, size_t width) {
  return Padded(Number(value), width) + (Number(value).size() >= width ? " " : "");
}

// The columns are padded; a line ends at its last text.
std::string WithoutTrailingSpaces(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t last = end;
    while (last > start && text[last - 1] == ' ') --last;
    out.append(text, start, last - start);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

const char* UnitOfParameter(const std::string& name) {
  const CalibrationEntry* entry = FindParameter(name);
  return entry ? entry->unit : "";
}

std::string NameList(const FitResult& result) {
  std::string names;
  for (size_t j = 0; j < result.parameters.size(); ++j) {
    if (j > 0) names += ", ";
    names += result.parameters[j].name;
  }
  return names;
}

}  // namespace

std::string FitReportText(const FitResult& result, const std::string& source) {
  std::string out = "Fit of " + NameList(result) + " to " +
                    std::to_string(result.residuals.size()) + " measured values (" + source + ")\n";
  out += "  " + result.reason + ", " + std::to_string(result.iterations) + " iterations\n";
  for (const std::string& statement : result.undetermined) out += "  " + statement + "\n";
  out += "  chi^2 " + Number(result.chi2) + " with " + std::to_string(result.degreesOfFreedom) +
         " degrees of freedom";
  if (result.degreesOfFreedom > 0) {
    out += " (chi^2/dof " + Short(result.chi2 / result.degreesOfFreedom, Digits::Four) + ")";
  }
  out += "\n";
  if (result.errorsScaled) {
    out += "  no sigma given: the standard errors are scaled by sqrt(chi^2/dof)\n";
  }
  out += "\nParameters\n";
  out += "  " + Padded("name", 8) + Padded("start", 22) + Padded("fitted", 22) + "standard error\n";
  for (const FittedParameter& p : result.parameters) {
    const bool shown = result.status == FitStatus::Converged;
    out += "  " + Padded(p.name, 8) + Padded(Number(p.start), 22) +
           Padded(shown ? Number(p.value) : std::string("-"), 22) +
           (p.error ? Short(*p.error, Digits::Three) + " " + UnitOfParameter(p.name)
                    : std::string("not available")) +
           "\n";
  }
  if (!result.correlation.empty()) {
    out += "\nCorrelation\n  " + Padded("", 8);
    for (const FittedParameter& p : result.parameters) out += Padded(p.name, 9);
    out += "\n";
    for (size_t a = 0; a < result.parameters.size(); ++a) {
      out += "  " + Padded(result.parameters[a].name, 8);
      for (size_t b = 0; b < result.parameters.size(); ++b) {
        out += Padded(Short(result.correlation[a][b], Digits::Signed), 9);
      }
      out += "\n";
    }
  }
  out += "\nResiduals (model - measured) / sigma, at the inputs as a Run stores them\n";
  out += "  " + Padded("line", 6) + Padded("flux", 10) + Padded("height", 8) +
         Padded("pressure", 10) + Padded("angle", 9) + Padded("quantity", 18) +
         Padded("measured", 22) + Padded("model", 22) + Padded("sigma", 12) + "residual\n";
  for (const FitResidual& r : result.residuals) {
    out += "  " + Padded(std::to_string(r.line), 6) + InputColumn(r.inputs[0], 10) +
           InputColumn(r.inputs[1], 8) + InputColumn(r.inputs[2], 10) +
           InputColumn(r.inputs[3], 9) + Padded(std::string(ColumnOf(r.quantity)), 18) +
           Padded(Number(r.measured), 22) +
           Padded(r.model ? Number(*r.model) : "-", 22) +
           Padded(Short(r.sigma, Digits::Three), 12) +
           (r.residual ? Short(*r.residual, Digits::Signed) : std::string("-")) + "\n";
  }
  return WithoutTrailingSpaces(out);
}

std::string FitReportJson(const FitResult& result, const std::string& source) {
  using nlohmann::json;
  const bool shown = result.status == FitStatus::Converged;
  json report = {{"measurements", source},
                 {"status", FitStatusWord(result.status)},
                 {"reason", result.reason},
                 {"iterations", result.iterations},
                 {"chi2", result.chi2},
                 {"degrees_of_freedom", result.degreesOfFreedom},
                 {"errors_scaled", result.errorsScaled},
                 {"undetermined", result.undetermined}};
  json parameters = json::array();
  for (const FittedParameter& p : result.parameters) {
    parameters.push_back({{"name", p.name},
                          {"start", p.start},
                          {"value", shown ? json(p.value) : json(nullptr)},
                          {"error", p.error ? json(*p.error) : json(nullptr)},
                          {"unit", UnitOfParameter(p.name)}});
  }
  report["parameters"] = parameters;
  report["correlation"] = result.correlation.empty() ? json(nullptr) : json(result.correlation);
  json residuals = json::array();
  for (const FitResidual& r : result.residuals) {
    residuals.push_back({{"line", r.line},
                         {"flux", r.inputs[0]},
                         {"height", r.inputs[1]},
                         {"pressure", r.inputs[2]},
                         {"angle", r.inputs[3]},
                         {"quantity", std::string(ColumnOf(r.quantity))},
                         {"measured", r.measured},
                         {"sigma", r.sigma},
                         {"model", r.model ? json(*r.model) : json(nullptr)},
                         {"residual", r.residual ? json(*r.residual) : json(nullptr)}});
  }
  report["residuals"] = residuals;
  json set = json::object();
  for (const CalibrationEntry& entry : kCalibrationTable)
    set[entry.name] = result.fitted.*(entry.member);
  report["set"] = shown ? set : json(nullptr);
  return report.dump(2) + "\n";
}

}  // namespace caldeor::cli
