#include "commands/error_box.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const char* name;
  const char* input;
  const char* expected;
};

TEST(ErrorBoxText, AddsAFullStopAfterCharactersSortingAboveIt) {
  const TextCase cases[] = {
      {"letter", "Floating point overflow", "Floating point overflow."},
      {"quote of a conversion message", "'abc' is not a valid floating point value",
       "'abc' is not a valid floating point value."},
      {"already a full stop", "Done.", "Done."},
      {"sorts below the full stop", "Really?!", "Really?!"},  // '!' < '.'
      {"digit sorts above", "code 7", "code 7."},
      {"non-ASCII last character", "Temp \xc2\xb0", "Temp \xc2\xb0."},
      {"empty", "", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorBoxText(c.input), c.expected);
  }
}

TEST(ApplicationTitle, FollowsTheExecutableFileName) {
  const TextCase cases[] = {
      {"dots and capitals", "Heat.Tool.EXE", "Heat"},
      {"all capitals", "OPTICS.EXE", "Optics"},
      {"with a directory", "/usr/bin/caldeor", "caldeor"},
      {"directory with a dot", "/opt/my.tools/CalDeor", "Caldeor"},
      {"first character kept", "xYZ", "xyz"},
      {"multi-byte first character kept whole", "\xc3\x89TUDE.bin", "\xc3\x89tude"},
      {"leading dot", ".hidden", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ApplicationTitle(c.input), c.expected);
  }
}

}  // namespace
