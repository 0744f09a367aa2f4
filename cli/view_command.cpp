// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/view_command.h"

#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "cli/input_files.h"
#include "cli/output_file.h"
#include "cli/png_file.h"
#include "cli/progress_line.h"
#include "cli/subcommand_support.h"
#include "cli/usage_error.h"
#include "study/failure.h"
#include "study/beam_study.h"
#include "study/number_writing.h"
#include "study/text_reading.h"
#include "study/view_field.h"
#include "study/view_picture.h"
#include "study/view_table.h"

namespace caldeor::cli {

namespace {

constexpr const char* kViewFooter = R"(Output:
  One row per ray, from FROM to TO: angle (rad below the horizontal,
  negative upward, written so that it reads back as the same double), meets
  (wall or floor), wall_height (m), floor_distance (m), turning_height (m),
  turning_distance (m), vertical_scale (1 in uniform air, below 1 squeezed,
  below 0 upside down). A value that does not apply is empty in CSV and null
  in JSON. The text format adds the vanishing line (the angle from which the
  rays meet the floor), the lowest wall height seen and the inverted bands.

  Flux, height and pressure are read as a Run reads them; the angles are
  taken exactly, -pi/2 ... pi/2, neither clamped nor rounded. A downward ray
  turns back up exactly where a Run says "wall" for its angle.

Picture:
  --image writes the view of a target on the wall as a PNG picture: its rows
  are the field's rays, its columns cover --width-field (rad; by default as
  many radians a pixel as the rows), a column at psi reaching the wall after
  D / cos(psi). The target stands on the floor up to --target-height (m;
  2 x the height by default): stripes every --stripe m (a tenth of the
  target's height by default), a checkerboard of that square, or a PNG
  picture as wide as its pixels are square. Floor and sky where no target
  is. With --image the table is written only to -o.

Examples:
  caldeor-cli view --flux 500 --height 0.005 --wall 10 --field -0.001:0.004 --rows 6
  caldeor-cli view --flux 1000 --height 1.5 --wall 200 --field -0.002:0.012 --rows 480 \
      --image road.png --size 640x480 --target stripes --stripe 0.1
)";

constexpr int kMaxRows = kMaxFieldRows;

std::string ExactAngle(double x) { return ExactAngleText(x); }

std::pair<double, double> ReadField(const std::string& text) {
  const size_t colon = text.find(':', 1);
  if (colon == std::string::npos)
    throw UsageError("--field '" + text + "': give FROM:TO in rad, such as -0.001:0.004");
  double from = 0, to = 0;
  try {
    from = ReadText(text.substr(0, colon));
    to = ReadText(text.substr(colon + 1));
  } catch (const Failure& failure) {
    throw UsageError("--field '" + text + "': " + failure.Message());
  }
  if (!(from != to)) throw UsageError("--field '" + text + "': the field is empty");
  try {
    AcceptRayAngle(from);
    AcceptRayAngle(to);
  } catch (const Failure& failure) {
    throw UsageError("--field '" + text + "': " + failure.Message());
  }
  return {from, to};
}

std::pair<int, int> ReadSize(const std::string& text) {
  const size_t x = text.find('x');
  int width = 0, height = 0;
  const char* end = text.data() + text.size();
  const bool read =
      x != std::string::npos &&
      std::from_chars(text.data(), text.data() + x, width).ptr == text.data() + x &&
      std::from_chars(text.data() + x + 1, end, height).ptr == end && x > 0 && x + 1 < text.size();
  if (!read || width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide ||
      int64_t{width} * height > kMaxPicturePixels)
    throw UsageError("--size '" + text + "': give WxH, 1 ... " + std::to_string(kMaxPictureSide) +
                     " pixels a side and at most " + std::to_string(kMaxPicturePixels) +
                     " in all");
  return {width, height};
}

std::string JsonNumber(const std::optional<double>& x) { return x ? WrittenNumber(*x) : "null"; }

std::string Json(const ViewField& field) {
  std::string out = "{\"rays\":[";
  for (size_t i = 0; i < field.rays.size(); ++i) {
    const ViewRay& r = field.rays[i];
    if (i > 0) out += ',';
    out += "\n{\"angle\":" + ExactAngle(r.angle) + ",\"meets\":\"" +
           (r.meets == RayEnd::Wall ? "wall" : "floor") +
           "\",\"wall_height\":" + JsonNumber(r.wallHeight) +
           ",\"floor_distance\":" + JsonNumber(r.floorDistance) +
           ",\"turning_height\":" + JsonNumber(r.turningHeight) +
           ",\"turning_distance\":" + JsonNumber(r.turningDistance) +
           ",\"vertical_scale\":" + JsonNumber(r.verticalScale) + "}";
  }
  out += "],\n\"vanishing_line\":" +
         (field.vanishingLine ? ExactAngle(*field.vanishingLine) : std::string("null")) +
         ",\n\"lowest_wall_height\":" + JsonNumber(field.lowestHeight) +
         ",\n\"inverted_bands\":[";
  for (size_t i = 0; i < field.invertedBands.size(); ++i) {
    const InvertedBand& b = field.invertedBands[i];
    if (i > 0) out += ',';
    out += "{\"from_angle\":" + ExactAngle(b.fromAngle) + ",\"to_angle\":" +
           ExactAngle(b.toAngle) + ",\"low_height\":" + WrittenNumber(b.lowHeight) +
           ",\"high_height\":" + WrittenNumber(b.highHeight) + "}";
  }
  out += "]}\n";
  return out;
}

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string Text(const ViewField& field) {
  const char* names[] = {"angle",          "meets",          "wall_height",   "floor_distance",
                         "turning_height", "turning_distance", "vertical_scale"};
  std::vector<std::vector<std::string>> cells;
  for (const ViewRay& r : field.rays) {
    const auto shown = [](const std::optional<double>& x) { return x ? WrittenNumber(*x) : "-"; };
    cells.push_back({ExactAngle(r.angle), r.meets == RayEnd::Wall ? "wall" : "floor",
                     shown(r.wallHeight), shown(r.floorDistance), shown(r.turningHeight),
                     shown(r.turningDistance), shown(r.verticalScale)});
  }
  size_t widths[7];
  for (size_t c = 0; c < 7; ++c) {
    widths[c] = std::string(names[c]).size();
    for (const auto& row : cells) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string out;
  const auto line = [&](const std::vector<std::string>& row) {
    for (size_t c = 0; c < 7; ++c) out += c + 1 < 7 ? Padded(row[c], widths[c] + 2) : row[c];
    out += '\n';
  };
  line({names, names + 7});
  for (const auto& row : cells) line(row);
  out += "\nvanishing line: " +
         (field.vanishingLine ? ExactAngle(*field.vanishingLine) + " rad (the rays from it down "
                                                                   "meet the floor)"
                              : std::string("none (no ray of the field meets the floor)")) +
         "\n";
  out += "lowest wall height seen: " +
         (field.lowestHeight ? WrittenNumber(*field.lowestHeight) + " m"
                             : std::string("none (no ray meets the wall)")) +
         "\n";
  if (field.invertedBands.empty()) {
    out += "inverted bands: none\n";
  } else {
    out += "inverted bands:\n";
    for (const InvertedBand& b : field.invertedBands)
      out += "  " + ExactAngle(b.fromAngle) + " ... " + ExactAngle(b.toAngle) +
             " rad: wall heights " + WrittenNumber(b.lowHeight) + " ... " +
             WrittenNumber(b.highHeight) + " m upside down\n";
  }
  return out;
}

void Write(const std::optional<std::string>& path, const std::string& text) {
  OutputFile out(path);
  out.Write(text);
  out.Commit();
}

}  // namespace

void DeclareViewOptions(CLI::App& app, ViewOptions& o) {
  app.formatter(std::make_shared<CommandHelp>(
      "What an eye at the beam's height sees through the air: a field of rays from\n"
      "FROM to TO, where each meets a wall at --wall or the floor, and with --image\n"
      "the picture of a target on the wall.",
      34));
  app.footer(kViewFooter);
  app.add_option("--flux", o.flux, "Heat flux JQ into the floor, W/m^2 (a Run's text)")
      ->type_name("JQ");
  app.add_option("--height", o.height, "The eye's height H, m (a Run's text)")->type_name("H");
  app.add_option("--pressure", o.pressure, "Pressure P, atm (a Run's text)")->type_name("P");
  app.add_option("--wall", o.wall, "A wall at D m from the eye, 0 or more")->type_name("D");
  app.add_option("--field", o.field, "The rays' angles, rad below the horizontal")
      ->type_name("FROM:TO")
      ->required();
  app.add_option("--rows", o.rows, "The number of rays, 2 ... " + std::to_string(kMaxRows))
      ->type_name("N")
      ->required();
  app.add_option("--params", o.paramsFile, "Parameters from a parameter file")->type_name("FILE");
  app.add_option("--param", o.params, "Set parameters, e.g. --param a=0.08 b=0 (repeatable)")
      ->type_name("NAME=VALUE...");
  app.add_option("--format", o.format, "Table format")
      ->type_name("csv|json|text")
      ->check(CLI::IsMember({"csv", "json", "text"}));
  app.add_option("-o,--output", o.output, "Write the table here")->type_name("FILE");
  app.add_option("--image", o.image, "Write the picture of the target, PNG")
      ->type_name("FILE.png");
  app.add_option("--size", o.size, "The picture's size in pixels (640x480)")->type_name("WxH");
  app.add_option("--target", o.target, "The target: stripes, checker or a PNG picture")
      ->type_name("stripes|checker|FILE.png");
  app.add_option("--target-height", o.targetHeight, "The target's height above the floor, m")
      ->type_name("M");
  app.add_option("--stripe", o.stripe, "The stripes' interval and the checker's square, m")
      ->type_name("M");
  app.add_option("--width-field", o.widthField, "The picture's horizontal field, rad")
      ->type_name("RAD");
  app.add_flag("-q,--quiet", o.quiet, "No progress line on the terminal");
}

int RunView(const ViewOptions& o) {
  const auto [from, to] = ReadField(o.field);
  if (o.rows < 2 || o.rows > kMaxRows)
    throw UsageError("--rows " + std::to_string(o.rows) + ": give 2 ... " +
                     std::to_string(kMaxRows) + " rays");
  const std::optional<double> wall = ReadWallOption(o.wall, "--wall");
  const ParameterFile set = ReadParameterOptions(o.paramsFile, o.params, nullptr);
  RayAir air;
  try {
    air = CaseAir(StudyConditions(o.flux, o.height, o.pressure, set.parameters), set.parameters);
  } catch (const Failure& failure) {
    throw UsageError("--flux '" + o.flux + "', --height '" + o.height + "', --pressure '" +
                     o.pressure + "': " + failure.Message());
  }

  ViewTarget target;
  std::pair<int, int> size{0, 0};
  if (o.image) {
    if (!wall) throw UsageError("--image needs a wall: give --wall D");
    size = ReadSize(o.size);
    if (o.target == "stripes" || o.target == "checker") {
      target.kind = o.target == "stripes" ? TargetKind::Stripes : TargetKind::Checker;
    } else {
      target = ReadPngTarget(o.target, "--target");
    }
    target.height = o.targetHeight ? *o.targetHeight : DefaultTargetHeight(air.h);
    if (!(std::isfinite(target.height) && target.height > 0))
      throw UsageError("--target-height: give a height above 0 m");
    target.stripe = o.stripe ? *o.stripe : DefaultStripe(target.height);
    if (!(std::isfinite(target.stripe) && target.stripe > 0 && target.height / target.stripe <= 1e9))
      throw UsageError("--stripe: give an interval above 0 m, at most 1e9 stripes high");
    if (o.widthField &&
        !(std::isfinite(*o.widthField) && *o.widthField >= 0 && *o.widthField < 3.14159))
      throw UsageError("--width-field: give 0 ... pi rad");
  }

  const bool showProgress = !o.quiet && ProgressLine::ErrorIsTerminal();
  ViewField field;
  {
    ProgressLine progress(showProgress, o.rows, {}, "rays");
    try {
      field = TraceField(air, from, to, o.rows, wall,
                         [&](int64_t done) { progress.Update(done); });
    } catch (const Failure& failure) {
      // The arithmetic's failure (an overflow far beyond any real wall), for these rays.
      throw UsageError("--field '" + o.field + "'" +
                       (o.wall ? ", --wall '" + *o.wall + "'" : std::string()) + ": " +
                       failure.Message());
    }
  }
  std::string table;
  if (o.format == "json") {
    table = Json(field);
  } else if (o.format == "text") {
    table = Text(field);
  } else {
    table = ViewCsv(field);
  }
  if (!o.image || o.output) Write(o.output, table);

  if (o.image) {
    const auto [width, height] = size;
    const double widthField =
        o.widthField ? *o.widthField : DefaultWidthField(from, to, width, height);
    if (!(widthField < 3.14159))
      throw UsageError("--width-field: the default (the rows' radians a pixel) is beyond pi rad;"
                       " give one");
    // One line for the whole picture: its rows traced, then written (each row counted twice).
    ProgressLine progress(showProgress, 2 * int64_t{height}, {}, "rows");
    ViewPicture picture;
    try {
      picture = RenderView(air, *wall, from, to, width, height, widthField, target,
                           [&](int64_t done) { progress.Update(done); });
    } catch (const Failure& failure) {
      throw UsageError("--image: " + failure.Message());
    }
    OutputFile out(o.image);
    // The height by value: clang 14 (emscripten's) captures no structured binding.
    WritePng(out, picture,
             [&progress, rows = height](int64_t done) { progress.Update(rows + done); });
    progress.Clear();
    out.Commit();
  }
  return 0;
}

Subcommand DeclareViewCommand(CLI::App& app) {
  CLI::App* view = app.add_subcommand("view", "What an eye sees through the air above the floor");
  const auto options = std::make_shared<ViewOptions>();
  DeclareViewOptions(*view, *options);
  return {view, [options] { return RunView(*options); }};
}

}  // namespace caldeor::cli
