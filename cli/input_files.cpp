// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/input_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/cli_options.h"
#include "cli/usage_error.h"
#include "study/calibration.h"
#include "study/parameter_names.h"
#include "study/wall_distance.h"

namespace caldeor::cli {

std::string ReadWholeFile(const std::string& path, size_t maxBytes) {
  const std::string name = path == "-" ? "the standard input" : "'" + path + "'";
  std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw UsageError("cannot open " + name + ": " + std::strerror(errno));
  // Read in blocks up to the limit, so that a device without end (/dev/zero) is refused too.
  std::string text;
  char block[1 << 14];
  bool failed = false;
  for (;;) {
    errno = 0;
    const size_t read = std::fread(block, 1, sizeof block, file);
    text.append(block, read);
    if (text.size() > maxBytes) break;
    if (read < sizeof block) {
      failed = std::ferror(file) != 0;
      break;
    }
  }
  const int error = errno;
  if (file != stdin) std::fclose(file);
  if (text.size() > maxBytes) {
    throw UsageError(name + ": larger than " + std::to_string(maxBytes) + " bytes");
  }
  if (failed) {
    throw UsageError("cannot read " + name +
                     (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
  }
  return text;
}

ParameterFile ReadParameterOptions(const std::optional<std::string>& paramsFile,
                                   const std::vector<std::string>& params,
                                   const char* stdinTakenBy) {
  ParameterFile file;
  file.parameters = DefaultParameters();
  if (paramsFile) {
    const std::string& path = *paramsFile;
    if (path == "-" && stdinTakenBy != nullptr) {
      throw UsageError(std::string("--params and ") + stdinTakenBy +
                       " cannot both read the standard input");
    }
    try {
      file = ReadParameterFile(ReadWholeFile(path, kMaxParameterFileBytes));
    } catch (const ParameterFileError& error) {
      throw UsageError(path + ": " + error.what());
    }
  }
  ApplyParameterOptions(params, file.parameters);
  return file;
}

void ApplyParameterOptions(const std::vector<std::string>& params, ModelParameters& parameters) {
  for (const std::string& param : params) {
    const size_t equals = param.find('=');
    if (equals == std::string::npos) {
      throw UsageError("--param '" + param + "': expected NAME=VALUE");
    }
    try {
      if (!SetParameter(parameters, param.substr(0, equals), param.substr(equals + 1))) {
        throw UsageError("--param '" + param +
                         "': " + UnknownParameterMessage(param.substr(0, equals)));
      }
    } catch (const Failure& failure) {
      throw UsageError("--param '" + param + "': " + failure.Message());
    }
  }
}

std::optional<double> ReadWallOption(const std::optional<std::string>& text,
                                     const std::string& source) {
  if (!text) return std::nullopt;
  try {
    return ReadWallDistance(*text);
  } catch (const Failure& failure) {
    throw UsageError(source + " '" + *text + "': " + failure.Message());
  }
}

}  // namespace caldeor::cli
