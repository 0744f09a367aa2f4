// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli stores what the window's Run stores for the same texts: the expected values come
// from RunCommand on boxes holding those texts.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "model/failure.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

struct Texts {
  const char* name;
  const char* flux;
  const char* height;
  const char* pressure;
  const char* angle;
};

// Across the ranges, on and beyond each bound, and needing the Run's quantisation.
const Texts kGoodTexts[] = {
    {"start values", "0", "1", "1", "0"},
    {"typical case, wall", "500", "0.005", "1", "0.002"},
    {"typical case, floor", "500", "0.005", "1", "0.008"},
    {"flux below range", "-5", "0.01", "1", "0.001"},
    {"flux above range", "2500", "0.002", "1", "0.003"},
    {"every upper bound", "1000", "2", "2", "0.05"},
    {"every lower bound", "0", "0.001", "0.3", "0"},
    {"flux with an exponent", "1e2", "0.01", "1", "0.001"},
    {"height below range", "100", "0", "1", "0.001"},
    {"height rounds to the millimetre", "300", "0.0025", "1", "0.0005"},
    {"texts with spaces", "  300 ", " 0.5 ", "1 ", " 0.0005"},
    {"pressure below range", "700", "0.004", "0.1", "0.004"},
    {"pressure above range", "700", "0.004", "9", "0.004"},
    {"pressure rounds to the hundredth", "700", "0.004", "1.2345", "0.004"},
    {"angle above range", "200", "0.003", "1", "0.3"},
    {"angle below range", "200", "0.003", "1", "-0.01"},
    {"angle rounds to the grid", "800", "0.002", "1.5", "0.0036149"},
    {"negative zero", "-0", "1", "1", "-0"},
    {"many digits", "123.456789012345678", "0.0123456", "1.23456", "0.00123456"},
};

// Texts a Run refuses; its message is the row's error.
const Texts kBadTexts[] = {
    {"flux not a number", "abc", "1", "1", "0"},
    {"angle not a number", "500", "0.005", "1", "0.00x"},
    {"empty height", "500", "", "1", "0"},
    {"decimal comma", "500", "0,005", "1", "0"},
    {"flux and angle not numbers: the flux is read first", "x", "1", "1", "y"},
    {"pressure beyond every number", "500", "0.005", "1E99999", "0"},
};

struct RunResult {
  RunState run;
  MemoryTextBoxes boxes = MainPageBoxes();
  std::optional<std::string> failure;
};

RunResult WindowRun(const Texts& texts, const ModelParameters& parameters) {
  RunResult result;
  result.boxes = MainPageBoxes(texts.flux, texts.height, texts.pressure, texts.angle);
  try {
    RunCommand(result.boxes, parameters, result.run, ".");
  } catch (const Failure& failure) {
    result.failure = failure.Message();
  }
  return result;
}

ModelParameters Defaults() {
  ModelParameters parameters;
  LoadDefaults(parameters);
  return parameters;
}

std::string Text(double value) { return FormatNumber(value, "."); }

std::string OutcomeWord(const std::string& sentence) {
  if (sentence == "Light Beam hits the wall") return "wall";
  if (sentence == "Light Beam hits the Floor") return "floor";
  return "unexpected sentence " + sentence;
}

// The first eight columns and the outcome, as a Run stores them.
void ExpectRunColumns(const std::vector<std::string>& fields, const RunState& run) {
  ASSERT_GE(fields.size(), 9u);
  EXPECT_EQ(fields[0], Text(run.JQ));
  EXPECT_EQ(fields[1], Text(run.h));
  EXPECT_EQ(fields[2], Text(run.P));
  EXPECT_EQ(fields[3], Text(run.Teta));
  EXPECT_EQ(fields[4], Text(run.Ts));
  EXPECT_EQ(fields[5], Text(run.Th));
  EXPECT_EQ(fields[6], Text(run.nh));
  EXPECT_EQ(fields[7], Text(run.ns));
  EXPECT_EQ(fields[8], OutcomeWord(run.ResultText));
}

std::string CsvQuoted(const std::string& text) {
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// label -> value with its unit, from the lines "  label   value unit" of a text block.
std::map<std::string, std::string> FirstValues(const std::string& block) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(block)) {
    if (line.rfind("  ", 0) != 0) continue;
    const size_t gap = line.find("  ", 2);
    if (gap == std::string::npos) continue;
    const size_t value = line.find_first_not_of(' ', gap);
    values.emplace(line.substr(2, gap - 2), line.substr(value));
  }
  return values;
}

TEST(CliRunValues, CsvRowsStoreWhatARunStores) {
  const ModelParameters parameters = Defaults();
  for (const Texts& texts : kGoodTexts) {
    SCOPED_TRACE(texts.name);
    const RunResult window = WindowRun(texts, parameters);
    ASSERT_FALSE(window.failure.has_value()) << *window.failure;
    const CliRun cli = RunCli({"--flux", texts.flux, "--height", texts.height, "--pressure",
                               texts.pressure, "--angle", texts.angle, "--format", "csv"});
    ASSERT_EQ(cli.status, 0) << cli.err;
    const auto lines = Lines(cli.out);
    ASSERT_EQ(lines.size(), 2u) << cli.out;
    EXPECT_EQ(lines[0], kCsvHeader);
    ExpectRunColumns(CsvFields(lines[1]), window.run);
  }
}

TEST(CliRunValues, TextBlockShowsTheWindowsTexts) {
  const ModelParameters parameters = Defaults();
  for (const Texts& texts : kGoodTexts) {
    SCOPED_TRACE(texts.name);
    const RunResult window = WindowRun(texts, parameters);
    ASSERT_FALSE(window.failure.has_value()) << *window.failure;
    const CliRun cli = RunCli({"--flux", texts.flux, "--height", texts.height, "--pressure",
                               texts.pressure, "--angle", texts.angle});
    ASSERT_EQ(cli.status, 0) << cli.err;
    const auto values = FirstValues(cli.out);
    const auto value = [&](const std::string& label) {
      const auto found = values.find(label);
      return found == values.end() ? "no line " + label : found->second;
    };
    EXPECT_EQ(value("heat flux JQ"), Text(window.run.JQ) + " W/m^2");
    EXPECT_EQ(value("beam height h"), window.boxes.Text("Edit12") + " m");
    EXPECT_EQ(value("pressure P"), window.boxes.Text("Edit16") + " atm");
    EXPECT_EQ(value("beam angle Teta"), window.boxes.Text("Edit17") + " rad");
    // The first Ts line is the window's 0.1 K text, the study's full value comes later.
    EXPECT_EQ(value("surface temperature Ts"), window.boxes.Text("Edit5") + " K");
    EXPECT_EQ(value("outcome"), window.boxes.Text("Label26"));
    EXPECT_EQ(value("air temperature Th"), Text(window.run.Th) + " K");
    EXPECT_EQ(value("index at the beam nh"), Text(window.run.nh));
    EXPECT_EQ(value("index at the floor ns"), Text(window.run.ns));
    EXPECT_EQ(value("CosK"), Text(window.run.CosK));
  }
}

// The block's study lines hold the same case's CSV fields, each under its own name: a beam bent
// back before the wall, one that meets the wall, one that reaches the floor first.
TEST(CliRunValues, TextBlockShowsEachStudyValueUnderItsName) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {"bent back before the wall", {"--flux", "500", "--height", "0.005", "--angle", "0.002"}},
      {"bent back, met by a wall at 0.5 m",
       {"--flux", "500", "--height", "0.002", "--angle", "0.003", "--wall", "0.5"}},
      {"uniform air, the floor first",
       {"--flux", "0", "--height", "0.002", "--angle", "0.003", "--wall", "0.5"}},
      {"uniform air, the wall first",
       {"--flux", "0", "--height", "0.002", "--angle", "0.003", "--wall", "0.1"}},
  };
  // block label -> CSV column, unit
  const std::vector<std::array<std::string, 3>> lines = {
      {"air temperature Th", "Th", " K"},
      {"index at the beam nh", "nh", ""},
      {"index at the floor ns", "ns", ""},
      {"critical grid angle", "critical_grid_angle", " rad"},
      {"critical angle", "critical_angle", " rad"},
      {"margin", "margin", " rad"},
      {"turning height", "turning_height", " m"},
      {"turning distance", "turning_distance", " m"},
      {"floor distance", "floor_distance", " m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> csvOptions = c.options;
    csvOptions.insert(csvOptions.end(), {"--format", "csv"});
    const CliRun csv = RunCli(csvOptions);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = Lines(csv.out);
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    const auto header = CsvFields(rows[0]);
    const auto fields = CsvFields(rows[1]);
    ASSERT_EQ(header.size(), fields.size());
    std::map<std::string, std::string> field;
    for (size_t i = 0; i < header.size(); ++i) field[header[i]] = fields[i];
    const CliRun text = RunCli(c.options);
    ASSERT_EQ(text.status, 0) << text.err;
    // The study's block, after the window's.
    const size_t study = text.out.find("Study\n");
    ASSERT_NE(study, std::string::npos) << text.out;
    const auto values = FirstValues(text.out.substr(study));
    for (const auto& [label, column, unit] : lines) {
      SCOPED_TRACE(label);
      const auto found = values.find(label);
      if (field.at(column).empty()) {
        EXPECT_EQ(found, values.end()) << found->second;
      } else {
        ASSERT_NE(found, values.end()) << text.out;
        EXPECT_EQ(found->second, field.at(column) + unit);
      }
    }
    const std::string wall = field.at("wall_height");
    if (c.options.back() == "0.5" || c.options.back() == "0.1") {
      const std::string label = "height at the wall (" + c.options.back() + " m)";
      ASSERT_EQ(values.count(label), 1u) << text.out;
      EXPECT_EQ(values.at(label),
                wall.empty() ? "none: the beam reaches the floor first" : wall + " m");
    }
  }
}

TEST(CliRunValues, InputRowsFailWithTheRunsMessage) {
  const ModelParameters parameters = Defaults();
  // Good and bad rows interleaved: a failure leaves the rows after it alone.
  std::vector<const Texts*> rows;
  for (size_t i = 0; i < std::size(kBadTexts); ++i) {
    rows.push_back(&kGoodTexts[i]);
    rows.push_back(&kBadTexts[i]);
  }
  rows.push_back(&kGoodTexts[std::size(kBadTexts)]);
  std::string input = "flux,height,pressure,angle\n";
  for (const Texts* texts : rows) {
    input += CsvQuoted(texts->flux) + "," + CsvQuoted(texts->height) + "," +
             CsvQuoted(texts->pressure) + "," + CsvQuoted(texts->angle) + "\n";
  }
  const CliRun cli = RunCli({"--input", WriteTempFile("cases.csv", input)});
  EXPECT_EQ(cli.status, 1);
  const auto lines = Lines(cli.out);
  ASSERT_EQ(lines.size(), rows.size() + 1) << cli.out;
  EXPECT_EQ(lines[0], std::string(kCsvHeader) + ",error");
  for (size_t i = 0; i < rows.size(); ++i) {
    const Texts& texts = *rows[i];
    SCOPED_TRACE(texts.name);
    const RunResult window = WindowRun(texts, parameters);
    const auto fields = CsvFields(lines[i + 1]);
    ASSERT_EQ(fields.size(), 17u) << lines[i + 1];
    if (window.failure) {
      // The texts as given, nothing computed, the message last.
      EXPECT_EQ(fields[0], texts.flux);
      EXPECT_EQ(fields[1], texts.height);
      EXPECT_EQ(fields[2], texts.pressure);
      EXPECT_EQ(fields[3], texts.angle);
      for (size_t f = 4; f < 16; ++f) EXPECT_EQ(fields[f], "") << "column " << f;
      EXPECT_EQ(fields[16], *window.failure);
      // Standard error names the line of the file: the header is line 1.
      EXPECT_NE(cli.err.find("line " + std::to_string(i + 2) + ": " + *window.failure),
                std::string::npos)
          << cli.err;
    } else {
      ExpectRunColumns(fields, window.run);
      EXPECT_EQ(fields[16], "");
    }
  }
}

TEST(CliRunValues, ParameterSetReachesTheRun) {
  struct Case {
    const char* name;
    std::string file;                 // --params file, empty for none
    std::vector<std::string> params;  // --param options
    ModelParameters expected;
  };
  ModelParameters dryAir = Defaults();
  dryAir.a = 0.08;
  dryAir.b = 0;
  ModelParameters overridden = dryAir;
  overridden.a = 0.1;
  overridden.T0 = 290;
  ModelParameters narrow = Defaults();
  narrow.Pmin = 0.9;
  narrow.Pmax = 1.1;
  ModelParameters warm = Defaults();
  warm.alpha = 5;
  warm.hAa = 300;
  const Case cases[] = {
      {"a file with comments", "# dry air\na = 0.08\n\nb = 0  # no quadratic term\n", {}, dryAir},
      {"--param after the file", "a = 0.08\nb = 0\n", {"a=0.1", "T0=290"}, overridden},
      {"pressure bounds clamp the pressure", "Pmin = 0.9\nPmax = 1.1\n", {}, narrow},
      {"--param alone", "", {"alpha=5", "hAa=300"}, warm},
  };
  const Texts texts[] = {{"wall", "600", "0.004", "1.5", "0.001"},
                         {"floor", "900", "0.003", "0.5", "0.02"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--format", "csv", "--input", "-"};
    if (!c.file.empty()) {
      args.push_back("--params");
      args.push_back(WriteTempFile("parameters.txt", c.file));
    }
    for (const std::string& param : c.params) {
      args.push_back("--param");
      args.push_back(param);
    }
    std::string input = "flux,height,pressure,angle\n";
    for (const Texts& t : texts) {
      input += std::string(t.flux) + "," + t.height + "," + t.pressure + "," + t.angle + "\n";
    }
    const CliRun cli = RunCli(args, input);
    ASSERT_EQ(cli.status, 0) << cli.err;
    const auto lines = Lines(cli.out);
    ASSERT_EQ(lines.size(), std::size(texts) + 1) << cli.out;
    for (size_t i = 0; i < std::size(texts); ++i) {
      SCOPED_TRACE(texts[i].name);
      const RunResult window = WindowRun(texts[i], c.expected);
      ASSERT_FALSE(window.failure.has_value());
      ExpectRunColumns(CsvFields(lines[i + 1]), window.run);
    }
  }
}

TEST(CliRunValues, ArithmeticFailuresHaveTheRunsMessage) {
  struct Case {
    const char* name;
    const char* param;  // NAME=VALUE
    double ModelParameters::*member;
    double value;
  };
  const Case cases[] = {
      {"no first decay height", "hDa=0", &ModelParameters::hDa, 0},
      {"no heat transfer", "alpha=0", &ModelParameters::alpha, 0},
      {"air at 0 K", "T0=0", &ModelParameters::T0, 0},
      {"refractivity beyond every number", "a=1E308", &ModelParameters::a, 1e308},
  };
  // The second and fourth rows also have an angle that is not a number: a Run reads the angle
  // before it computes the indices, so which message wins depends on where the arithmetic fails.
  const Texts rows[] = {{"flux 0", "0", "0.5", "1", "0.001"},
                        {"flux 0, bad angle", "0", "0.5", "1", "steep"},
                        {"flux 800", "800", "0.003", "1.2", "0.004"},
                        {"flux 800, bad angle", "800", "0.003", "1.2", "steep"}};
  std::string input = "flux,height,pressure,angle\n";
  for (const Texts& t : rows) {
    input += std::string(t.flux) + "," + t.height + "," + t.pressure + "," + t.angle + "\n";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelParameters parameters = Defaults();
    parameters.*c.member = c.value;
    const CliRun cli = RunCli({"--input", "-", "--param", c.param}, input);
    const auto lines = Lines(cli.out);
    ASSERT_EQ(lines.size(), std::size(rows) + 1) << cli.out << cli.err;
    bool someFailed = false;
    for (size_t i = 0; i < std::size(rows); ++i) {
      SCOPED_TRACE(rows[i].name);
      const RunResult window = WindowRun(rows[i], parameters);
      const auto fields = CsvFields(lines[i + 1]);
      ASSERT_EQ(fields.size(), 17u) << lines[i + 1];
      if (window.failure) {
        someFailed = true;
        EXPECT_EQ(fields[16], *window.failure);
        EXPECT_EQ(fields[4], "");
      } else {
        ExpectRunColumns(fields, window.run);
        EXPECT_EQ(fields[16], "");
      }
    }
    EXPECT_TRUE(someFailed);
    EXPECT_EQ(cli.status, 1);
  }
}

}  // namespace
