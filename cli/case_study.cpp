// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/case_study.h"

#include <algorithm>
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
  const bool withErrors =
      source.HasEarlyErrors() || std::any_of(triples.begin(), triples.end(), [](const auto& t) {
        return !t.conditions.has_value();
      });

  // 0: not failed, 1: failed and named.
  std::vector<char> tripleNamed(triples.size(), 0);
  int64_t failed = 0;
  const auto compute = [&](int64_t chunk) {
    std::vector<CaseResult> rows;
    const int64_t end = std::min(source.CaseCount(), (chunk + 1) * kCasesPerChunk);
    rows.reserve(static_cast<size_t>(end - chunk * kCasesPerChunk));
    for (int64_t i = chunk * kCasesPerChunk; i < end; ++i) {
      CaseResult& row = rows.emplace_back();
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
        continue;
      }
      if (auto early = source.EarlyError(i)) {
        fail(std::move(*early));
        continue;
      }
      try {
        row.study = StudyAngle(*triple->conditions, source.AngleText(i), parameters, wallDistance);
      } catch (const Failure& failure) {
        fail(failure.Message());
      }
    }
    return rows;
  };
  int64_t index = 0;
  const auto consume = [&](std::vector<CaseResult>& rows) {
    for (const CaseResult& row : rows) {
      if (!row.study) {
        ++failed;
        const int64_t t = source.TripleOf(index);
        const bool tripleFailed = t >= 0 && !triples[static_cast<size_t>(t)].conditions;
        if (source.NamesEachCase() || !tripleFailed) {
          report(source.CaseName(index) + ": " + row.error);
        } else if (!tripleNamed[static_cast<size_t>(t)]) {
          tripleNamed[static_cast<size_t>(t)] = 1;
          report(source.TripleName(t) + ": " + row.error);
        }
      }
      writer.Write(row);
      ++index;
    }
  };
  writer.Begin(withErrors);
  RunOrdered<std::vector<CaseResult>>(ChunkCount(source.CaseCount(), kCasesPerChunk), threads,
                                      compute, consume);
  writer.End();
  return failed;
}
