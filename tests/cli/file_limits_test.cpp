// SPDX-License-Identifier: GPL-3.0-or-later
// The largest parameter set caldeor-cli reads: 1 MiB is taken whole, and one byte more is refused
// with the limit. (The measurements' limit is tested with the fit.)
#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"

namespace {

TEST(CliFileLimits, AParameterSetOfTheLimitIsTakenAndOneByteMoreIsNot) {
  constexpr size_t kLimit = size_t{1} << 20;
  struct Case {
    const char* name;
    size_t bytes;
    int status;
  };
  const Case cases[] = {{"exactly the limit", kLimit, 0}, {"one byte over", kLimit + 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string set = WriteTempFile("big.params", PaddedText("alpha = 6\n", "#", c.bytes));
    const CliRun cli = RunCli({"--params", set, "--flux", "500", "--format", "csv"});
    EXPECT_EQ(cli.status, c.status) << cli.err;
    if (c.status == 0) {
      EXPECT_NE(cli.out.find("\n500,1,1,0,389.657333333333,"), std::string::npos) << cli.out;
    } else {
      EXPECT_NE(cli.err.find("larger than 1048576 bytes"), std::string::npos) << cli.err;
    }
  }
}

TEST(CliFileLimits, CalibrateReadsASetUpToTheSameLimit) {
  // calibrate reads --params through its own path; the study's one limit holds there too.
  constexpr size_t kLimit = size_t{1} << 20;
  const std::string full = WriteTempFile("full.params", PaddedText("alpha = 6\n", "#", kLimit));
  const CliRun read = RunCli({"calibrate", "--preset", "Dry air", "--params", full});
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_NE(read.out.find("\nalpha = 6\n"), std::string::npos) << read.out;
  const std::string over = WriteTempFile("over.params", PaddedText("alpha = 6\n", "#", kLimit + 1));
  const CliRun refused = RunCli({"calibrate", "--preset", "Dry air", "--params", over});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("larger than 1048576 bytes"), std::string::npos) << refused.err;
}

}  // namespace
