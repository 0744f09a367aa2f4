// SPDX-License-Identifier: GPL-3.0-or-later
#include "differential/case_line.h"

#include <cstdio>

#include "commands/calibration_commands.h"
#include "commands/run_command.h"
#include "model/failure.h"
#include "support/bits.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

std::string Hex(double value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Bits(value)));
  return text;
}

// The outcome of one command: "ok", or "!" and the failure's message.
template <typename Command>
std::string Outcome(Command command) {
  try {
    command();
    return "ok";
  } catch (const Failure& failure) {
    return "!" + failure.Message();
  }
}

std::string Joined(std::initializer_list<std::string> parts) {
  std::string line;
  for (const std::string& part : parts) {
    if (!line.empty()) line += '|';
    line += part;
  }
  return line;
}

}  // namespace

std::string CaseLine(uint64_t index, const RandomCase& c) {
  const auto& k = c.calibration;
  MemoryTextBoxes calibration =
      CalibrationBoxes(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9]);
  ModelParameters parameters;
  const std::string changed = Outcome([&] { ChangeCommand(calibration, parameters, "."); });

  MemoryTextBoxes main = MainPageBoxes(c.flux, c.height, c.pressure, c.angle);
  RunState run;
  const std::string ran = Outcome([&] { RunCommand(main, parameters, run, "."); });

  MemoryTextBoxes test{{"Edit10", c.height}, {"Edit9", c.flux}, {"Edit11", ""}};
  const std::string tested = Outcome([&] { TestCommand(test, parameters, "."); });

  const auto shown = [&](const char* control) { return main.Text(control); };
  std::string line = std::to_string(index);
  line += "\tin " + Joined({c.flux, c.height, c.pressure, c.angle});
  line += "\tcal " + Joined({k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9]}) + " " +
          changed;
  line += "\trun " +
          Joined({shown("Edit4"), shown("Edit5"), shown("Edit12"), shown("Edit16"), shown("Edit17"),
                  shown("Label26")}) +
          " " + ran;
  line += "\ttest " + test.Text("Edit11") + " " + tested;
  line += "\tstored " + Joined({Hex(run.JQ), Hex(run.h), Hex(run.P), Hex(run.Teta), Hex(run.Ts),
                                Hex(run.Th), Hex(run.nh), Hex(run.ns), Hex(run.CosK)});
  line += "\tparameters " +
          Joined({Hex(parameters.T0), Hex(parameters.alpha), Hex(parameters.hDa),
                  Hex(parameters.hAa), Hex(parameters.hDb), Hex(parameters.hAb), Hex(parameters.a),
                  Hex(parameters.b), Hex(parameters.Pmin), Hex(parameters.Pmax)});
  return line;
}
