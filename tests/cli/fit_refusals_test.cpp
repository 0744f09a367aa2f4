// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli fit refuses bad measurement files and options, naming the line and the column,
// and a file that never ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using namespace std::string_literals;

// Two tables share one Case type and one check: run fit on the case's file, expect status 2 and
// look for the message in standard error. The sets table holds sound measurement files spoiled by
// a --params file. The cases table holds faults of the measurement file itself or of the other
// options, and its loop also checks that nothing was printed.
TEST(CliFit, RefusesBadInputNamingTheLine) {
  struct Case {
    const char* name;
    // A std::string because some cases hold NUL bytes: built from a plain literal it would end at
    // the first NUL, so those literals carry the s suffix. Some are also split in two, because an
    // escape takes the digits after it: "\xFEf" would read f as a third hex digit, and "\00" would
    // be one NUL instead of a NUL and the character 0.
    std::string file;
    // Added at the end of the command line. In the cases table a --free must stand first, since
    // the loop looks for it only there.
    std::vector<std::string> options;
    // A part of standard error, not the whole of it, so a case may stop before the end of a long
    // message.
    std::string message;
  };
  const Case cases[] = {
      {"an unknown column", "flux,Th\n500,477\n", {}, "line 1, header: unknown column 'Th'"},
      {"a repeated column",
       "flux,Ts,flux\n1,2,3\n",
       {},
       "line 1, header: the column flux is repeated"},
      {"no measured column", "flux,angle\n500,0.002\n", {}, "line 1, header: no measured column"},
      {"a sigma without its quantity",
       "flux,Ts,sigma_critical_angle\n1,2,3\n",
       {},
       "sigma_critical_angle without a critical_angle column"},
      {"two quantities of different units without sigmas",
       "flux,Ts,critical_angle\n500,500,0.003\n",
       {},
       "line 1, header: measured quantities of different units need a sigma_ column for each"},
      {"a sigma for one of two quantities of one unit",
       "flux,angle,turning_distance,sigma_turning_distance,floor_distance\n500,0.002,1,0.1,\n",
       {},
       "line 1, header: some measured quantities have a sigma_ column and some not"},
      {"a row with too few fields",
       "flux,Ts\n500,500\n600\n",
       {},
       "line 3, the row has 1 fields and the header 2"},
      {"a flux that is no number",
       "flux,Ts\n500,500\n600,600\nhot,700\n",
       {},
       "line 4, flux: 'hot' is not a valid floating point value"},
      {"a measured value that is no number",
       "flux,Ts\n500,warm\n",
       {},
       "line 2, Ts: 'warm' is not a valid floating point value"},
      {"a sigma of 0", "flux,Ts,sigma_Ts\n500,500,0\n", {}, "line 2, sigma_Ts: not above 0"},
      {"a value without its sigma",
       "flux,Ts,sigma_Ts\n500,500,1\n600,600,\n",
       {},
       "line 3, Ts without its sigma_Ts"},
      {"a row that measures nothing",
       "flux,Ts\n500,500\n600,\n",
       {},
       "line 3, the row measures nothing"},
      {"a wall height without a wall",
       "flux,angle,wall_height\n500,0.001,0.004\n",
       {},
       "line 2, wall_height: no wall distance"},
      {"a quote left open", "flux,Ts\n500,\"500\n", {}, "line 2, a quoted field is not closed"},
      // Every text file is read by one rule: UTF-8, control bytes and other bytes escaped.
      {"UTF-16 with its mark",
       "\xFF\xFE"
       "f\0l\0u\0x\0,\0T\0s\0\n\0"s,
       {},
       "line 1, the file is UTF-16 text (it starts with a UTF-16 byte order mark); save it as "
       "UTF-8"},
      {"UTF-16 without a mark",
       "f\0l\0u\0x\0"s,
       {},
       "line 1, the file looks like UTF-16 text (every other byte is NUL)"},
      {"a NUL in a value",
       "flux,Ts\n500,5\0"
       "0\n"s,
       {},
       "line 2, Ts: '5\\x000' is not a valid floating point value"},
      {"Latin-1 in a column's name",
       "flux,T\xE9\n500,5\n",
       {},
       "line 1, header: unknown column 'T\\xe9'; the columns are"},
      {"a wall before the source",
       "flux,wall,Ts\n500,-1,500\n",
       {},
       "line 2, wall: the wall distance must be 0 m or more"},
      // The Run's rules: a row is fitted at its own inputs or not at all.
      {"a flux a Run would clamp",
       "flux,Ts\n500,500\n5000,600\n",
       {},
       "line 3, flux: '5000' is outside 0 ... 1000 W/m^2, so a Run would study 1000"},
      {"a flux below the range",
       "flux,Ts\n-1,300\n",
       {},
       "line 2, flux: '-1' is outside 0 ... 1000 W/m^2, so a Run would study 0"},
      {"a height a Run would round",
       "flux,height,critical_angle\n500,0.0025,0.003\n",
       {},
       "line 2, height: '0.0025' is not a whole number of 0.001 m (a millimetre), so a Run would "
       "study 0.003"},
      {"a height a Run would clamp",
       "flux,height,critical_angle\n500,3,0.003\n",
       {},
       "line 2, height: '3' is outside 0.001 ... 2 m, so a Run would study 2"},
      {"a pressure above Pmax",
       "flux,pressure,critical_angle\n500,1,0.003\n500,9,0.003\n",
       {"--param", "Pmax=5"},
       "line 3, pressure: '9' is outside 0.3 ... 5 atm, so a Run would study 5"},
      {"a pressure a Run would round",
       "flux,pressure,critical_angle\n500,1.004,0.003\n",
       {},
       "line 2, pressure: '1.004' is not a whole number of 0.01 atm, so a Run would study 1"},
      {"an angle a Run would round",
       "flux,angle,floor_distance\n500,0.000015,0.5\n",
       {},
       "line 2, angle: '0.000015' is not a whole number of 1E-5 rad, so a Run would study 2e-05"},
      {"an angle a Run would clamp",
       "flux,angle,floor_distance\n500,0.06,0.5\n",
       {},
       "line 2, angle: '0.06' is outside 0 ... 0.05 rad, so a Run would study 0.05"},
      {"a turning distance the start values do not give",
       "flux,height,angle,turning_distance\n500,0.005,0.002,0.6\n100,0.005,0.02,0.6\n",
       {},
       "line 3, turning_distance: the beam reaches the floor, so it has no turning distance at "
       "the start values"},
      {"more free parameters than values",
       "flux,Ts\n500,500\n",
       {"--free", "T0,alpha"},
       "1 measured values cannot determine 2 free parameters"},
      {"an unknown free parameter",
       "flux,Ts\n500,500\n",
       {"--free", "alpha,beta"},
       "--free 'alpha,beta': unknown parameter 'beta'"},
      {"a free parameter given twice",
       "flux,Ts\n500,500\n",
       {"--free", "alpha,alpha"},
       "the parameter alpha is given twice"},
      {"a positive parameter starting at 0",
       "flux,Ts\n500,500\n600,600\n",
       {"--param", "alpha=0"},
       "the start value of alpha is 0"},
      {"an empty file", "", {}, "line 1, header: the file is empty"},
      {"more rows than a fit takes",
       [] {
         std::string text = "flux,Ts\n";
         for (int i = 0; i < 20001; ++i) text += "500,500\n";
         return text;
       }(),
       {},
       "line 20002, more than 20000 measured rows"},
  };
  const std::string range = WriteTempFile("range.params", "a = 0.08\nheight = 0:1:0.5\n");
  const std::string high = WriteTempFile("high.params", "height = 3\n");
  const Case sets[] = {
      // The height of a set given for rows without one is the set's fault, not a column's.
      {"a range for the rows' height",
       "flux,critical_angle\n500,0.003\n",
       {"--params", range},
       range + ": line 2: height takes a single value with fit"},
      {"a height a Run would clamp for the rows",
       "flux,critical_angle\n500,0.003\n",
       {"--params", high},
       "line 1, header: no height column, so every row takes the set's height, '3': '3' is "
       "outside 0.001 ... 2 m, so a Run would study 2"},
  };
  for (const Case& c : sets) {
    SCOPED_TRACE(c.name);
    // This loop gives --free itself, so the options of a sets case must not bring another.
    std::vector<std::string> args = {"fit", "--measured", WriteTempFile("bad.csv", c.file),
                                     "--free", "a"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun cli = RunCli(args);
    EXPECT_EQ(cli.status, 2) << cli.err;
    EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
    // critical_angle is the file's only measured column. The whole of standard error is searched,
    // so even a passing mention of it fails the test.
    EXPECT_EQ(cli.err.find("critical_angle"), std::string::npos) << cli.err;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = WriteTempFile("bad.csv", c.file);
    std::vector<std::string> args = {"fit", "--measured", file};
    // The empty check comes first because options[0] does not exist for a case without options.
    const bool hasFree = !c.options.empty() && c.options[0] == "--free";
    // Cases that do not test --free get alpha, so a missing option is not what they are refused
    // for. With --param Pmax=5 the run gets --free alpha --param Pmax=5; with --free T0,alpha it
    // gets only that.
    if (!hasFree) args.insert(args.end(), {"--free", "alpha"});
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun cli = RunCli(args);
    // Status 2 means refused. A fit that ran without converging ends with 1 and still writes its
    // report, so the two must not be confused.
    EXPECT_EQ(cli.status, 2) << cli.err;
    EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
    EXPECT_EQ(cli.out, "");
  }
}

// /dev/zero has no end to reach, so the reader has to stop by its own count of bytes; without that
// limit this run would not finish. Windows has no such device, and there the body is empty.
TEST(CliFit, RefusesAFileWithoutEnd) {
#ifndef _WIN32
  const CliRun cli = RunCli({"fit", "--measured", "/dev/zero", "--free", "alpha"});
  EXPECT_EQ(cli.status, 2);
  // The limit is 16 MiB, 16 * 1024 * 1024 = 16777216 bytes. The input is all NUL bytes, yet the
  // message expected is the one about size, not one about the text's encoding.
  EXPECT_NE(cli.err.find("'/dev/zero': larger than 16777216 bytes"), std::string::npos) << cli.err;
#endif
}

}  // namespace
