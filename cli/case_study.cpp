// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/case_study.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/ordered_pipeline.h"
#include "model/failure.h"
#include "study/beam_study.h"

namespace {

constexpr int64_t kTriplesPerChunk = 64;
constexpr int64_t kCasesPerChunk = 1024;

struct ConditionsResult {
  std::optional<BeamConditions> conditions;
  std::string error;
};

int64_t ChunkCount(int64_t count, int64_t perChunk) { return (count + perChunk - 1) / perChunk; }

std::vector<ConditionsResult> StudyTriples(const CaseSource& source,
                                           const ModelParameters& parameters, unsigned threads) {
  std::vector<ConditionsResult> triples;
  triples.reserve(static_cast<size_t>(source.TripleCount()));
  const auto compute = [&](int64_t chunk) {
    std::vector<ConditionsResult> results;
    const int64_t end = std::min(source.TripleCount(), (chunk + 1) * kTriplesPerChunk);
    for (int64_t t = chunk * kTriplesPerChunk; t < end; ++t) {
      ConditionsResult& result = results.emplace_back();
      const auto texts = source.TripleTexts(t);
      try {
        result.conditions = StudyConditions(texts[0], texts[1], texts[2], parameters);
      } catch (const Failure& failure) {
        result.error = failure.Message();
      }
    }
    return results;
  };
  const auto consume = [&](std::vector<ConditionsResult>& results) {
    for (ConditionsResult& result : results) triples.push_back(std::move(result));
  };
  RunOrdered<std::vector<ConditionsResult>>(ChunkCount(source.TripleCount(), kTriplesPerChunk),
                                            threads, compute, consume);
  return triples;
}

}  // namespace

int64_t StudyCases(const CaseSource& source, const ModelParameters& parameters,
                   std::optional<double> wallDistance, CaseWriter& writer, unsigned threads,
                   const std::function<void(const std::string&)>& report) {
  const std::vector<ConditionsResult> triples = StudyTriples(source, parameters, threads);
  const bool withErrors = source.HasEarlyErrors() ||
                          std::any_of(triples.begin(), triples.end(),
                                      [](const auto& t) { return !t.conditions.has_value(); });

  // A chunk of rows, studied and formatted on one worker thread.
  struct Chunk {
    std::string text;
    int64_t rows = 0;
    std::vector<std::pair<int64_t, std::string>> failures;  // case index, message
  };
  const auto compute = [&](int64_t chunk) {
    Chunk result;
    const int64_t begin = chunk * kCasesPerChunk;
    const int64_t end = std::min(source.CaseCount(), begin + kCasesPerChunk);
    result.rows = end - begin;
    CaseResult row;
    for (int64_t i = begin; i < end; ++i) {
      row.study.reset();
      const auto fail = [&](std::string message) {
        row.inputs = source.InputTexts(i);
        row.error = std::move(message);
      };
      // As in a Run, the flux, height and pressure are read before the angle: their failure
      // is the row's even when the angle is bad too.
      const int64_t t = source.TripleOf(i);
      const ConditionsResult* triple = t >= 0 ? &triples[static_cast<size_t>(t)] : nullptr;
      if (triple != nullptr && !triple->conditions) {
        fail(triple->error);
      } else if (auto early = source.EarlyError(i)) {
        fail(std::move(*early));
      } else {
        try {
          row.study =
              StudyAngle(*triple->conditions, source.AngleText(i), parameters, wallDistance);
        } catch (const Failure& failure) {
          fail(failure.Message());
        }
      }
      writer.AppendRow(result.text, row, i == 0);
      if (!row.study) result.failures.emplace_back(i, row.error);
    }
    return result;
  };

  // Each failing triple of a sweep is named once, not once per angle.
  std::vector<char> tripleNamed(triples.size(), 0);
  int64_t failed = 0;
  const auto consume = [&](Chunk& chunk) {
    for (const auto& [index, message] : chunk.failures) {
      ++failed;
      const int64_t t = source.TripleOf(index);
      const bool tripleFailed = t >= 0 && !triples[static_cast<size_t>(t)].conditions;
      if (source.NamesEachCase() || !tripleFailed) {
        report(source.CaseName(index) + ": " + message);
      } else if (!tripleNamed[static_cast<size_t>(t)]) {
        tripleNamed[static_cast<size_t>(t)] = 1;
        report(source.TripleName(t) + ": " + message);
      }
    }
    writer.WriteFormatted(chunk.text, chunk.rows);
  };
  writer.Begin(withErrors);
  RunOrdered<Chunk>(ChunkCount(source.CaseCount(), kCasesPerChunk), threads, compute, consume);
  writer.End();
  return failed;
}
