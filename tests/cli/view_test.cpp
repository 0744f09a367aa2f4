// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "commands/calibration_table.h"
#include "study/beam_study.h"
#include "study/view_field.h"

using namespace caldeor;

namespace {

// 35 rays over 0.034 rad are 0.001 rad apart: ray 0 is at -0.004, ray 4 at 0 and ray 34 at 0.03.
// The tests below rely on these numbers and on the wall at 200 m, so a change here has to be
// carried into them. Without --format the output is CSV.
const std::vector<std::string> kRoad = {"view", "--flux", "1000", "--height", "1.5", "--wall",
                                        "200", "--field", "-0.004:0.03", "--rows", "35"};

// Takes the arguments by value, so kRoad and the other shared lists stay as they are and calls can
// be nested.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(ViewCommand, WritesOneCsvRowPerRayWithExactAngles) {
  const CliRun run = RunCli(kRoad);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[0],
            "angle,meets,wall_height,floor_distance,turning_height,turning_distance,"
            "vertical_scale");
  ModelParameters p;
  LoadDefaults(p);
  // The pressure "1" is written out here because kRoad gives none: the comparison holds only while
  // the command's default pressure is 1.
  const RayAir air = CaseAir(StudyConditions("1000", "1.5", "1", p), p);
  for (int i = 0; i < 35; ++i) {
    SCOPED_TRACE(lines[size_t(i) + 1]);
    const std::vector<std::string> f = CsvFields(lines[size_t(i) + 1]);
    ASSERT_EQ(f.size(), 7u);
    // Repeats the --field and --rows of kRoad.
    const double angle = FieldAngle(-0.004, 0.03, 35, i);
    // Compared for equality, without a tolerance: the text must have enough digits to read back as
    // the same double.
    EXPECT_EQ(std::strtod(f[0].c_str(), nullptr), angle);
    // The 200.0 is the --wall of kRoad. The expected ray is traced here directly, so the command's
    // output is held against the tracer and not against stored numbers.
    const ViewRay ray = TraceRay(air, angle, 200.0);
    EXPECT_EQ(f[1], ray.meets == RayEnd::Wall ? "wall" : "floor");
    // A value that does not apply is empty: a floor ray has no wall height, an upward one no
    // turning point.
    EXPECT_EQ(f[2].empty(), !ray.wallHeight);
    EXPECT_EQ(f[3].empty(), !ray.floorDistance);
    EXPECT_EQ(f[4].empty(), !ray.turningHeight);
    EXPECT_EQ(f[5].empty(), !ray.turningDistance);
    EXPECT_EQ(f[6].empty(), !ray.verticalScale);
    if (ray.wallHeight) {
      // The height is allowed a difference of 1e-14, unlike the angle above.
      EXPECT_NEAR(std::strtod(f[2].c_str(), nullptr), *ray.wallHeight, 1e-14);
    }
  }
}

TEST(ViewCommand, WritesNullsInJsonAndTheFieldsSummary) {
  const CliRun run = RunCli(With(kRoad, {"--format", "json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  ASSERT_EQ(j["rays"].size(), 35u);
  // The first ray has a negative angle, which points upward: it meets the wall and has neither a
  // turning point nor a floor distance. In JSON such values are null, where the CSV leaves the
  // field empty.
  const nlohmann::json& up = j["rays"][0];
  EXPECT_EQ(up["angle"].get<double>(), -0.004);
  EXPECT_EQ(up["meets"], "wall");
  EXPECT_TRUE(up["turning_height"].is_null());
  EXPECT_TRUE(up["floor_distance"].is_null());
  // The last and steepest ray, at 0.03 rad, reaches the floor, so it has no wall height and no
  // scale.
  const nlohmann::json& down = j["rays"][34];
  EXPECT_EQ(down["meets"], "floor");
  EXPECT_TRUE(down["wall_height"].is_null());
  EXPECT_TRUE(down["vertical_scale"].is_null());
  EXPECT_TRUE(down["floor_distance"].is_number());
  EXPECT_TRUE(j["vanishing_line"].is_number());
  EXPECT_TRUE(j["lowest_wall_height"].is_number());
  ASSERT_EQ(j["inverted_bands"].size(), 1u);
}

TEST(ViewCommand, TextNamesTheVanishingLineTheLowestHeightAndTheBands) {
  const CliRun run = RunCli(With(kRoad, {"--format", "text"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // 0.025 is ray 29, so the six rays from 0.025 to 0.03 meet the floor. The inverted band ends at
  // 0.024, one ray before it.
  EXPECT_NE(run.out.find("vanishing line: 0.025 rad"), std::string::npos) << run.out;
  // Only the first digits are fixed; the digits that follow are left open.
  EXPECT_NE(run.out.find("lowest wall height seen: 0.18"), std::string::npos);
  EXPECT_NE(run.out.find("inverted bands:\n  0.009 ... 0.024 rad"), std::string::npos);
}

// The text's summary follows from the rays of the CSV: the vanishing line is the smallest angle
// of the unbroken run of floor rays from the steepest down, the lowest height the least wall
// height, and each inverted band a run of rays (in the field's order) with a negative vertical
// scale, from its first angle to its last, between its least and its greatest wall height.
TEST(ViewCommand, TextSummaryFollowsFromTheRays) {
  // Uniform air (flux 0) by hand: straight rays meet the wall at 1.5 - 200 tan(angle), so from
  // atan(1.5 / 200) = 0.0074999 rad on they reach the floor, and the lowest wall height seen is
  // 1.5 - 200 tan(0.007) = 0.0999771328851377 m (mpmath).
  struct Case {
    const char* name;
    std::vector<std::string> args;
    // By hand where known: the vanishing line's text and the lowest height, m (the tracer holds
    // a straight ray to 1e-9 m); 0 to take both from the rays alone.
    const char* vanishing;
    double lowest;
  };
  const Case cases[] = {
      {"the road: one inverted band", kRoad, nullptr, 0},
      // The same rays from the steepest up: the band starts at its highest wall height.
      {"the road, its field run downward",
       {"view", "--flux", "1000", "--height", "1.5", "--wall", "200", "--field", "0.03:-0.004",
        "--rows", "35"},
       nullptr, 0},
      {"uniform air",
       {"view", "--flux", "0", "--height", "1.5", "--wall", "200", "--field", "0:0.01", "--rows",
        "11"},
       "0.008", 0.0999771328851377},
      {"upward rays only",
       {"view", "--flux", "1000", "--height", "1.5", "--wall", "200", "--field", "-0.004:0",
        "--rows", "5"},
       nullptr, 0},
  };
  // Reads the rays from the CSV, builds the summary from them by the rules above, and compares it
  // with the text output of the same arguments.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun csv = RunCli(c.args);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The angle and the height are kept as texts because the summary must repeat them digit for
    // digit; they are turned into numbers only to be compared.
    struct Ray {
      std::string angle, meets, height;
      double scale;
    };
    std::vector<Ray> rays;
    const std::vector<std::string> lines = Lines(csv.out);
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> f = CsvFields(lines[i]);
      ASSERT_EQ(f.size(), 7u);
      // A missing scale becomes 0, which is not negative, so such a ray never counts as part of a
      // band.
      rays.push_back({f[0], f[1], f[2], f[6].empty() ? 0 : std::strtod(f[6].c_str(), nullptr)});
    }
    // The vanishing line needs the rays by steepness and the bands need them in the field's order,
    // so only a copy is sorted. For the field that runs downward the two orders are opposite.
    std::vector<Ray> byAngle = rays;
    std::sort(byAngle.begin(), byAngle.end(), [](const Ray& a, const Ray& b) {
      return std::strtod(a.angle.c_str(), nullptr) < std::strtod(b.angle.c_str(), nullptr);
    });
    std::string vanishing;
    // Walks from the largest angle down and stops at the first ray that is not a floor ray. In
    // uniform air it passes 0.01, 0.009 and 0.008 and stops at 0.007, which leaves "0.008". If the
    // steepest ray meets the wall, the text stays empty and the summary says "none".
    for (auto r = byAngle.rbegin(); r != byAngle.rend() && r->meets == "floor"; ++r)
      vanishing = r->angle;
    std::string lowest;
    for (const Ray& r : rays) {
      if (!r.height.empty() && (lowest.empty() || std::strtod(r.height.c_str(), nullptr) <
                                                      std::strtod(lowest.c_str(), nullptr)))
        lowest = r.height;
    }
    std::string bands;
    // The loop has no step of its own: a ray outside a band moves i on by one, and a band moves it
    // to the first ray behind the band.
    for (size_t i = 0; i < rays.size();) {
      if (!(rays[i].scale < 0 && !rays[i].height.empty())) {
        ++i;
        continue;
      }
      const size_t first = i;
      // Both ends start at the band's first ray and widen from there, so a band of a single ray
      // shows the same height twice.
      std::string low = rays[i].height, high = rays[i].height;
      for (; i < rays.size() && rays[i].scale < 0 && !rays[i].height.empty(); ++i) {
        const double z = std::strtod(rays[i].height.c_str(), nullptr);
        if (z < std::strtod(low.c_str(), nullptr)) low = rays[i].height;
        if (z > std::strtod(high.c_str(), nullptr)) high = rays[i].height;
      }
      // i is one past the band here, hence i - 1. The angles keep the field's order, so the
      // downward field names the larger one first, while the heights go from least to greatest in
      // either direction.
      bands += "  " + rays[first].angle + " ... " + rays[i - 1].angle + " rad: wall heights " +
               low + " ... " + high + " m upside down\n";
    }
    const std::string derived =
        "vanishing line: " +
        (vanishing.empty() ? "none (no ray of the field meets the floor)"
                           : vanishing + " rad (the rays from it down meet the floor)") +
        "\nlowest wall height seen: " +
        (lowest.empty() ? "none (no ray meets the wall)" : lowest + " m") +
        "\ninverted bands:" + (bands.empty() ? " none\n" : "\n" + bands);
    // The figures worked out by hand check the rays themselves; the comparison below would not
    // notice an error that the CSV and the text share. Straight rays turn nothing upside down, so
    // there must be no band.
    if (c.vanishing) {
      EXPECT_EQ(vanishing, c.vanishing);
      EXPECT_NEAR(std::strtod(lowest.c_str(), nullptr), c.lowest, 1e-9);
      EXPECT_EQ(bands, "");
    }
    const CliRun text = RunCli(With(c.args, {"--format", "text"}));
    ASSERT_EQ(text.status, 0) << text.err;
    // The first blank line ends the table of rays. Adding 2 steps over both line breaks, and
    // everything from there to the end must equal the derived text, so nothing may follow the
    // summary.
    const size_t table = text.out.find("\n\n");
    ASSERT_NE(table, std::string::npos) << text.out;
    EXPECT_EQ(text.out.substr(table + 2), derived);
  }
}

TEST(ViewCommand, NamesTheBadOptionWithStatus2) {
  // The length is passed because the literal has zero bytes in it; without it the string would end
  // at the first of them.
  const std::string png = WriteTempFile("huge.png", std::string(
      "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x02\x00\x00\x00"
      "\x6c\x12\xd1\x6e",
      33));
  const std::string notPng = WriteTempFile("text.png", "not a picture\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  };
  // base, field and image are put together in front of the option under test, so that this option
  // is what the command has to object to.
  const std::vector<std::string> base = {"view", "--flux", "500", "--height", "0.005"};
  const std::vector<std::string> field = {"--field", "0:0.01", "--rows", "10"};
  const std::vector<std::string> image = {"--wall", "10", "--image", TestFolder() + "/v.png"};
  const Case cases[] = {
      {"an empty field", With(base, {"--field", "0.01:0.01", "--rows", "10"}), "--field"},
      {"a field without a colon", With(base, {"--field", "0.01", "--rows", "10"}), "--field"},
      {"an angle beyond a quarter turn", With(base, {"--field", "0:2", "--rows", "10"}),
       "--field"},
      {"one ray", With(base, {"--field", "0:0.01", "--rows", "1"}), "--rows"},
      {"too many rays", With(base, {"--field", "0:0.01", "--rows", "1000001"}), "--rows"},
      {"a negative wall", With(With(base, field), {"--wall", "-1"}), "--wall"},
      {"a picture without a wall", With(With(base, field), {"--image", "v.png"}), "--image"},
      {"a size of zero", With(With(With(base, field), image), {"--size", "0x10"}), "--size"},
      {"a size beyond the limit", With(With(With(base, field), image), {"--size", "20000x10"}),
       "--size"},
      {"a size that is no size", With(With(With(base, field), image), {"--size", "big"}),
       "--size"},
      {"an unreadable target", With(With(With(base, field), image), {"--target", "/no/such.png"}),
       "--target"},
      {"a target that is no PNG", With(With(With(base, field), image), {"--target", notPng}),
       "--target"},
      {"a huge target picture", With(With(With(base, field), image), {"--target", png}),
       "--target"},
      {"a target without height",
       With(With(With(base, field), image), {"--target-height", "0"}), "--target-height"},
      {"stripes of no width", With(With(With(base, field), image), {"--stripe", "-1"}),
       "--stripe"},
      {"a bad flux", With(With({"view", "--flux", "hot"}, field), {}), "--flux"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCli(c.args);
    // A refused option gives status 2, its name on standard error and nothing on standard output.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

#ifndef _WIN32
// Whether this build's view writes pictures (it needs libpng).
bool ViewDrawsPictures() {
  const CliRun probe = RunCli({"view", "--flux", "0", "--height", "1", "--wall", "1", "--field",
                               "0:0.01", "--rows", "2", "--image", TestFolder() + "/probe.png",
                               "--size", "2x2"});
  // Any other status counts as a build without pictures, and the test below is then skipped.
  return probe.status == 0;
}

// A large picture shows its progress on a terminal, in rows, and only there; --quiet hides it.
TEST(ViewCommand, ShowsProgressOnATerminalForALargePicture) {
  if (!CliRunsNatively()) GTEST_SKIP() << "script(1) cannot start an emulated program";
  if (!ViewDrawsPictures()) GTEST_SKIP() << "this build writes no pictures";
  const std::string folder = TestFolder();
  // 8192 x 8192 pixels: over a second, so the line shows.
  const std::vector<std::string> large = {"view", "--flux", "1000", "--height", "1.5", "--wall",
                                          "200", "--field", "-0.004:0.028", "--rows", "2",
                                          "--image", folder + "/large.png", "--size", "8192x8192"};
  // What the terminal showed is in out, so both the progress and any error text are looked for
  // there.
  const CliRun shown = RunCliOnTerminal(large);
  ASSERT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find("\rcaldeor-cli: "), std::string::npos) << shown.out;
  // The total is 2 * 8192, twice the height in --size, so the two have to be changed together.
  EXPECT_NE(shown.out.find(" of 16384 rows ("), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(" rows/s"), std::string::npos) << shown.out;

  auto quiet = large;
  quiet.push_back("--quiet");
  // Runs on a terminal again, so that --quiet is the only difference from the run above.
  const CliRun quietRun = RunCliOnTerminal(quiet);
  EXPECT_EQ(quietRun.status, 0);
  EXPECT_EQ(quietRun.out.find("rows/s"), std::string::npos) << quietRun.out;

  // The same command without --quiet and without a terminal: standard error must stay completely
  // empty, so that logs of redirected runs hold no progress lines.
  const CliRun redirected = RunCli(large);
  EXPECT_EQ(redirected.status, 0);
  EXPECT_EQ(redirected.err, "");
}
#endif

}  // namespace
