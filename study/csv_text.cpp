// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/csv_text.h"

namespace caldeor {

namespace {

CsvTextError Refuse(int line, const std::string& why) { return CsvTextError(line, why); }

}  // namespace

std::vector<CsvTextRecord> ReadCsvText(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvTextRecord> records;
  size_t i = 0;
  int line = 1;
  const size_t n = text.size();
  while (i < n) {
    CsvTextRecord record;
    record.line = line;
    // One record: fields until an unquoted line end or the end of the text.
    for (;;) {
      std::string field;
      if (i < n && text[i] == '"') {
        const int opened = line;
        ++i;
        for (;;) {
          if (i >= n) throw Refuse(opened, "a quoted field is not closed");
          const char c = text[i++];
          if (c == '"') {
            if (i < n && text[i] == '"') {
              field += '"';
              ++i;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          field += c;
        }
        const bool endsField = i >= n || text[i] == ',' || text[i] == '\n' ||
                               (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ||
                               (text[i] == '\r' && i + 1 == n);
        if (!endsField) throw Refuse(line, "text after a closing quote");
      } else {
        while (i < n && text[i] != ',' && text[i] != '\n' &&
               !(text[i] == '\r' && (i + 1 == n || text[i + 1] == '\n'))) {
          if (text[i] == '"') throw Refuse(line, "a quote inside a field that is not quoted");
          field += text[i++];
        }
      }
      record.fields.push_back(std::move(field));
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < n && text[i] == '\r') ++i;
      if (i < n && text[i] == '\n') {
        ++i;
        ++line;
      }
      break;
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace caldeor
