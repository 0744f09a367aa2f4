// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for text files: what a file's first bytes say it is, and how a message shows the
// bytes it quotes.
#include "study/text_file.h"

#include <gtest/gtest.h>

#include <string>

#include "study/shown_text.h"

using namespace caldeor;

namespace {

using namespace std::string_literals;

TEST(TextFile, NamesWhatIsNotUtf8ByItsFirstBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;     // what is left to read, when it is read
    std::string refused;  // the start of the message, when it is not
  };
  const Case cases[] = {
      {"UTF-8 without a mark", "a = 1\n", "a = 1\n", ""},
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "a = 1\n",
       "a = 1\n", ""},
      {"an empty file", "", "", ""},
      {"one byte", "a", "a", ""},
      {"UTF-16LE with its mark",
       "\xFF\xFE"
       "a\0"s,
       "", "the file is UTF-16 text (it starts"},
      {"UTF-16BE with its mark", "\xFE\xFF\0a"s, "", "the file is UTF-16 text (it starts"},
      {"UTF-32LE with its mark",
       "\xFF\xFE\0\0"
       "a\0\0\0"s,
       "", "the file is UTF-32 text"},
      {"UTF-32BE with its mark", "\0\0\xFE\xFF\0\0\0a"s, "", "the file is UTF-32 text"},
      {"UTF-16LE without a mark", "a\0=\0"s, "", "the file looks like UTF-16 text"},
      {"UTF-16BE without a mark", "\0a\0="s, "", "the file looks like UTF-16 text"},
      {"UTF-32LE without a mark", "a\0\0\0=\0\0\0"s, "", "the file looks like UTF-32 text"},
      {"UTF-32BE without a mark", "\0\0\0a"s, "", "the file looks like UTF-32 text"},
      // A NUL later on is a byte of the text, which a message writes as \x00.
      {"a NUL after the first character", "ab\0c"s, "ab\0c"s, ""},
      {"Latin-1", "T\xE9 = 1\n", "T\xE9 = 1\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const std::string_view text = TextOfFile(c.bytes);
      EXPECT_EQ(c.refused, "");
      EXPECT_EQ(std::string(text), c.text);
    } catch (const TextEncodingError& refused) {
      ASSERT_NE(c.refused, "") << refused.what();
      EXPECT_TRUE(std::string(refused.what()).starts_with(c.refused)) << refused.what();
      EXPECT_TRUE(std::string(refused.what()).ends_with("; save it as UTF-8")) << refused.what();
    }
  }
}

// The UTF-8 sequences by RFC 3629's table: well-formed ones are kept, every other byte is
// written as \xNN, so that the message is valid UTF-8 and one line.
TEST(ShownText, WritesControlBytesAndBytesThatAreNotUtf8AsHex) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "line 2: 'hot'", "line 2: 'hot'"},
      {"a NUL",
       "5\0"
       "0"s,
       "5\\x000"},
      {"a line end, a tab, an escape, a delete", "a\nb\tc\x1b[d\x7f", "a\\x0ab\\x09c\\x1b[d\\x7f"},
      {"two bytes: é", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"three bytes: −", "n \xE2\x88\x92 1", "n \xE2\x88\x92 1"},
      {"four bytes: U+1F600", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"Latin-1 é", "caf\xE9!", "caf\\xe9!"},
      {"a lone continuation byte", "\x80", "\\x80"},
      {"an overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
      {"a surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a sequence cut short", "\xE2\x88", "\\xe2\\x88"},
      {"UTF-16's mark", "\xFF\xFE", "\\xff\\xfe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownText(c.text), c.shown);
  }
}

}  // namespace
